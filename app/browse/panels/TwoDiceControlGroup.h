/*
 * Declares a button handler whose constructors and owner pointer come from the ControlGroup
 * template, with BlendOMatic as the owner's type.
 */
#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/ControlGroup.h"

class BlendOMatic;

// The blender's randomise, perturb and apply buttons.
class TwoDiceControlGroup : public ControlGroup<BlendOMatic, VornControlGroup>
{
public:
    using ControlGroup::ControlGroup;
    ~TwoDiceControlGroup() override;

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
};
