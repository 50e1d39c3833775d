#pragma once

#include "VornUI/VornSliderB.h"

// A tree row's slider: follows real and text hints as its position.
class MUITreeSubSlider : public VornSliderB
{
public:
    using VornSliderB::VornSliderB;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
};
