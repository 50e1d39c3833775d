/*
 * Passes a choice in the space list to the panel, and ignores other ids and all unselect reports.
 */
#include "edit/panels/TransformPanelControlGroup.h"

#include "edit/panels/VornMUITransformPanel.h"

void TransformPanelControlGroup::ControlSelected(unsigned id, VornControl*)
{
    if (id == VornMUITransformPanel::SpaceListId && panel != nullptr)
        panel->ApplyTransformSpace();
}

void TransformPanelControlGroup::ControlUnSelected(unsigned, VornControl*)
{
}
