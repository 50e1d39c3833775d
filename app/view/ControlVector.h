/*
 * Holds the state of each control axis and changes it through numbered operations. Apply checks
 * the axis number, reads the old value, velocity and acceleration, and sends the new figure
 * through small helpers that also decide whether the axis becomes absolute or relative and which
 * of its other fields are zeroed. Nothing here integrates over time: velocities and accelerations
 * are only stored for whoever reads the axes through Get. Get does no range check, so an index
 * from outside has to pass HasAxis first.
 */
#pragma once

#include <cmath>
#include <vector>

#include "view/VornFlight.h"

// One control axis. An absolute axis holds a value the models do not apply;
// a relative one moves the camera by its integrated velocity.
struct ControlAxis
{
    bool absolute = false;
    double value = 0.0;
    double velocity = 0.0;
    double acceleration = 0.0;
};

// The axes keys and mouse drive, numbered by Axis and changed by the
// operations numbered by Type.
template <typename Axis, typename Type>
class ControlVector
{
public:
    ControlVector() : axes(static_cast<std::size_t>(VornFlightAxisCount)) {}
    virtual ~ControlVector() = default;

    int Count() const { return axisCount; }
    const ControlAxis& Get(int axis) const { return axes[static_cast<std::size_t>(axis)]; }
    ControlAxis& Get(int axis) { return axes[static_cast<std::size_t>(axis)]; }
    bool HasAxis(int axis) const { return axis >= 0 && axis < axisCount; }

    // Every axis relative with value and velocity at the reset value;
    // accelerations survive.
    void Reset()
    {
        for (ControlAxis& a : axes)
        {
            a.absolute = false;
            a.value = resetValue;
            a.velocity = resetValue;
        }
    }

    // False, changing nothing, for an unknown axis or operation.
    bool Apply(int axis, int type, double x, double s)
    {
        if (!HasAxis(axis))
            return false;
        ControlAxis& a = Get(axis);
        const double v0 = a.value;
        const double v = a.velocity;
        const double acc = a.acceleration;
        auto absoluteValue = [&a](double value) {
            a.value = value;
            a.absolute = true;
        };
        // Setting a velocity makes the axis relative and drops any acceleration, so the speed is
        // not changed further by an older command.
        auto relativeVelocity = [&a](double velocity) {
            a.velocity = velocity;
            a.absolute = false;
            a.acceleration = 0.0;
        };
        auto relativeAcceleration = [&a](double acceleration) {
            a.acceleration = acceleration;
            a.absolute = false;
            a.velocity = 0.0;
        };
        // Unlike absoluteValue alone, this also stops the axis: no velocity or acceleration is
        // left to act once it turns relative again.
        auto stillValue = [&a, &absoluteValue](double value) {
            absoluteValue(value);
            a.velocity = 0.0;
            a.acceleration = 0.0;
        };
        switch (type)
        {
        case VT_SET_VALUE: stillValue(x); break;
        case VT_SET_VELOCITY: relativeVelocity(x); break;
        case VT_SET_ACCELERATION: relativeAcceleration(x); break;
        case VT_VALUE: absoluteValue(x); break;
        // The plain and offset forms for velocity and acceleration write that one field and leave
        // the absolute flag and the other fields as they are.
        case VT_VELOCITY: a.velocity = x; break;
        case VT_ACCELERATION: a.acceleration = x; break;
        case VT_ADD_VALUE: stillValue(v0 + x); break;
        case VT_ADD_VELOCITY: relativeVelocity(v + x); break;
        case VT_ADD_ACCELERATION: relativeAcceleration(acc + x); break;
        case VT_OFFSET_VALUE: absoluteValue(v0 + x); break;
        case VT_OFFSET_VELOCITY: a.velocity = v + x; break;
        case VT_OFFSET_ACCELERATION: a.acceleration = acc + x; break;
        case VT_SCALE_VALUE: stillValue(v0 * x); break;
        case VT_SCALE_VELOCITY: relativeVelocity(v * x); break;
        case VT_SCALE_ACCELERATION: relativeAcceleration(acc * x); break;
        case VT_RESCALE_VALUE: absoluteValue(v0 * x); break;
        case VT_VALUE_FROM_VELOCITY: absoluteValue(v * x); break;
        case VT_VALUE_FROM_ACCELERATION: absoluteValue(acc * x); break;
        // Scaling by the size of v makes the sign of x a direction: with x = 0.5, v = 2 becomes 3
        // and v = -2 becomes -1. A resting axis would stay at 0 under that formula, so it starts
        // at s in the direction of x instead.
        case VT_SCALEAC_VELOCITY_LEAVEZERO:
            if (v == 0.0 && x != 0.0)
                relativeVelocity(x > 0.0 ? s : -s);
            else
                relativeVelocity(v + x * std::fabs(v));
            break;
        // Same scaling, but an axis being slowed snaps to rest once it is slower than s: v = 2, x
        // = -0.9, s = 0.5 gives n = 0.2, which becomes 0. With x = -1.5, n is -1 and the axis
        // reverses, since the push and the motion now agree. An x of 0 stops the axis at any
        // speed, and a resting axis stays at rest.
        case VT_SCALEAC_VELOCITY_CLAMPZERO:
        {
            const double n = v + x * std::fabs(v);
            const bool stops = x == 0.0 || (std::fabs(n) < s && ((x < 0.0 && n > 0.0) || (x > 0.0 && n < 0.0)));
            relativeVelocity(stops ? 0.0 : n);
            break;
        }
        default:
            return false;
        }
        return true;
    }

    std::vector<ControlAxis> axes;
    // The limit HasAxis tests; it must not exceed the size of axes, because Get indexes the vector
    // unchecked.
    int axisCount = VornFlightAxisCount;
    double resetValue = 0.0;
};

using FlightControls = ControlVector<VornFlight, VornVectorType>;
