/*
 * Updates the attached panel when the slider changes, if there is one.
 */
#include "VornUI/VornTreeRootScrollControl.h"

#include "VornUI/VornMainMUITreeControl.h"

void VornTreeRootScrollControl::OnSliderChange()
{
    if (panel != nullptr)
        panel->Update();
}
