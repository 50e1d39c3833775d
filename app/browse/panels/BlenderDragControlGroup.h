#pragma once

#include "VornUI/VornControlGroupValue.h"
#include "browse/ControlGroup.h"

class BlendOMatic;

// The blender's scroll bar and sliders: each drag step scrolls the columns
// or marks the sliders as waiting to be applied.
class BlenderDragControlGroup : public ControlGroup<BlendOMatic, VornControlGroupValue>
{
public:
    using ControlGroup::ControlGroup;
    ~BlenderDragControlGroup() override;

    void ControlDrag(unsigned id, VornControl* control) override;
};
