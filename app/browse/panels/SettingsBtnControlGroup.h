#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class VornSettingsPanelWidget;

// The settings panel's state buttons: pressing one shows its setting.
class SettingsBtnControlGroup : public VornControlGroup1ofN
{
public:
    explicit SettingsBtnControlGroup(VornSettingsPanelWidget* panel) : panel(panel) {}
    ~SettingsBtnControlGroup() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornSettingsPanelWidget* panel;
};
