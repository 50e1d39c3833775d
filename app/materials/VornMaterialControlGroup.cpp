#include "materials/VornMaterialControlGroup.h"

#include "materials/MUIMaterialTreePanel.h"

void VornMaterialControlGroup::ControlSelected(unsigned id, VornControl*)
{
    panel->OnControl(id, true);
}

// A toggle reports its release as well; the other controls only their press.
void VornMaterialControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (id >= MUIMaterialTreePanel::FirstToggle && id < MUIMaterialTreePanel::FirstLeafButton)
        panel->OnControl(id, false);
}
