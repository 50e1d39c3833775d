/*
 * Reacts to drag steps of the scroll bar's id and leaves the scrolling itself to the settings
 * panel.
 */
#include "browse/panels/SettingsDragControlGroup.h"

#include "browse/panels/VornSettingsPanelWidget.h"

SettingsDragControlGroup::~SettingsDragControlGroup() = default;

void SettingsDragControlGroup::ControlDrag(unsigned id, VornControl*)
{
    if (id == VornSettingsPanelWidget::ScrollId)
        panel->ScrollStates();
}
