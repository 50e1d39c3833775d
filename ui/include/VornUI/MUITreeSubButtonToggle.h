#pragma once

#include "VornUI/VornButtonToggle.h"

// A tree row's toggle: an int hint switches it on when not 0.
class MUITreeSubButtonToggle : public VornButtonToggle
{
public:
    using VornButtonToggle::VornButtonToggle;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
};
