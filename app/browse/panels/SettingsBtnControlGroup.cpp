/*
 * Passes the pressed button's id to ShowState unchanged, so ids and state numbers must agree.
 */
#include "browse/panels/SettingsBtnControlGroup.h"

#include "browse/panels/VornSettingsPanelWidget.h"

SettingsBtnControlGroup::~SettingsBtnControlGroup() = default;

void SettingsBtnControlGroup::ControlSelected(unsigned id, VornControl*)
{
    panel->ShowState(static_cast<int>(id));
}
