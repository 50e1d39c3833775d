/*
 * Sends both edges of a toggle to the same panel call with just the row's id, not the new state.
 */
#include "browse/panels/StatusBtnControlGroup.h"

#include "browse/panels/VornProcessPanelWidget.h"

StatusBtnControlGroup::~StatusBtnControlGroup() = default;

void StatusBtnControlGroup::ControlSelected(unsigned id, VornControl*)
{
    panel->UpdateStatusText(static_cast<int>(id));
}

void StatusBtnControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    panel->UpdateStatusText(static_cast<int>(id));
}
