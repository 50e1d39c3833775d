#pragma once

#include "VornUI/VornControlGroup.h"

class VornSettingsPanelWidget;

// The settings panel's buttons and fields: close, add, remove, and the
// finished edits of the title and description.
class SettingsPanelControlGroup : public VornControlGroup
{
public:
    explicit SettingsPanelControlGroup(VornSettingsPanelWidget* panel) : panel(panel) {}
    ~SettingsPanelControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornSettingsPanelWidget* panel;
};
