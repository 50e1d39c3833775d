#pragma once

#include "VornUI/VornAngleControlB.h"

// A tree row's angle dial: follows real, int and text hints as its value.
class MUITreeSubAngle : public VornAngleControlB
{
public:
    using VornAngleControlB::VornAngleControlB;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
};
