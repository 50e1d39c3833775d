#pragma once

#include "VornUI/StoredVal.h"
#include "VornUI/ValInterface.h"

// All nine value interfaces over one stored value per type, for rows that
// show no value (separators, error rows, texture and function buttons): the
// value transfer never needs to treat them specially. The slots are
// independent; nothing is reported or redrawn.
class MUITreeValueStore
    : public StoredVals<IntVal, RealVal, Vec2dVal, Vec3dVal, Vec4dVal, QuaternionVal, ColorVal, ColorAVal, VornStringVal>
{
};
