#include "materials/VornTextureControlGroup.h"

#include "materials/MUITextureTreePanel.h"

void VornTextureControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    if (panel != nullptr)
        panel->OnControl(id, control, true);
}

// A toggle reports its release here; push buttons act on their press.
void VornTextureControlGroup::ControlUnSelected(unsigned id, VornControl* control)
{
    if (panel != nullptr)
        panel->OnControl(id, control, false);
}
