#pragma once

#include "VornUI/VornControlGroup.h"

class BlendOMatic;

// The blender's randomise, perturb and apply buttons.
class TwoDiceControlGroup : public VornControlGroup
{
public:
    explicit TwoDiceControlGroup(BlendOMatic* blender) : blender(blender) {}
    ~TwoDiceControlGroup() override;

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    BlendOMatic* blender;
};
