#pragma once

#include "VornUI/VornControlGroupValue.h"

class VornSettingsPanelWidget;

// The settings panel's scroll bar: each drag step scrolls the buttons.
class SettingsDragControlGroup : public VornControlGroupValue
{
public:
    explicit SettingsDragControlGroup(VornSettingsPanelWidget* panel) : panel(panel) {}
    ~SettingsDragControlGroup() override;

    void ControlDrag(unsigned id, VornControl* control) override;

private:
    VornSettingsPanelWidget* panel;
};
