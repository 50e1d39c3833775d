#pragma once

// The control axes of camera navigation. Keys and mouse drive axes 1 to 4,
// 8 and 9; the others exist and are integrated but move nothing.
enum VornFlight
{
    VF_PITCH = 1,    // U and F about R; positive turns F towards U
    VF_YAW = 2,      // R and F about U; positive turns F towards -R
    VF_ROLL = 3,     // R and U about F; positive turns R towards -U
    VF_FORWARD = 4,  // along F
    VF_SIDEWAYS = 8, // along R
    VF_VERTICAL = 9  // along the local vertical (walk: also the eye height)
};

constexpr int VornFlightAxisCount = 11;

// What an operation does to one axis (value, velocity, acceleration).
enum VornVectorType
{
    VT_SET_VALUE = 1,
    VT_SET_VELOCITY = 2,
    VT_SET_ACCELERATION = 3,
    VT_VALUE = 4,
    VT_VELOCITY = 5,
    VT_ACCELERATION = 6,
    VT_ADD_VALUE = 7,
    VT_ADD_VELOCITY = 8,
    VT_ADD_ACCELERATION = 9,
    VT_OFFSET_VALUE = 10,
    VT_OFFSET_VELOCITY = 11,
    VT_OFFSET_ACCELERATION = 12,
    VT_SCALE_VALUE = 13,
    VT_SCALE_VELOCITY = 14,
    VT_SCALE_ACCELERATION = 15,
    VT_RESCALE_VALUE = 16,
    VT_VALUE_FROM_VELOCITY = 17,
    VT_VALUE_FROM_ACCELERATION = 18,
    // From rest: starts at the speed s; otherwise scales the speed by 1 + x.
    VT_SCALEAC_VELOCITY_LEAVEZERO = 19,
    // Scales the speed by 1 + x and stops the axis when slowing would leave
    // it below s.
    VT_SCALEAC_VELOCITY_CLAMPZERO = 20
};
