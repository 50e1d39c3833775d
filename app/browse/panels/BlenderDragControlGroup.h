#pragma once

#include "VornUI/VornControlGroupValue.h"

class BlendOMatic;

// The blender's scroll bar and sliders: each drag step scrolls the columns
// or marks the sliders as waiting to be applied.
class BlenderDragControlGroup : public VornControlGroupValue
{
public:
    explicit BlenderDragControlGroup(BlendOMatic* blender) : blender(blender) {}
    ~BlenderDragControlGroup() override;

    void ControlDrag(unsigned id, VornControl* control) override;

private:
    BlendOMatic* blender;
};
