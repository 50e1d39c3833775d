#pragma once

#include "VornUI/VornThumbWheelControl.h"

// A tree row's thumb wheel: follows real, int and text hints as its value.
class MUITreeSubThumbWheel : public VornThumbWheelControl
{
public:
    using VornThumbWheelControl::VornThumbWheelControl;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
};
