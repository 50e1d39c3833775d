/*
 * Passes the pressed button's id on as SelectJob's argument, so the ids must be the numbers
 * SelectJob takes.
 */
#include "browse/panels/ProcessBtnControlGroup.h"

#include "browse/panels/VornProcessPanelWidget.h"

ProcessBtnControlGroup::~ProcessBtnControlGroup() = default;

void ProcessBtnControlGroup::ControlSelected(unsigned id, VornControl*)
{
    panel->SelectJob(static_cast<int>(id));
}
