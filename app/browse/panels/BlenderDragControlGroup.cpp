/*
 * Passes drag steps to the blender by id: 101 scrolls, while 102 and up count as slider moves.
 */
#include "browse/panels/BlenderDragControlGroup.h"

#include "browse/panels/BlendOMatic.h"

BlenderDragControlGroup::~BlenderDragControlGroup() = default;

void BlenderDragControlGroup::ControlDrag(unsigned id, VornControl*)
{
    if (id == BlendOMatic::ScrollBarId)
        owner->OnScroll();
    else if (id >= BlendOMatic::FirstSliderId)
        owner->OnSliderChanged();
}
