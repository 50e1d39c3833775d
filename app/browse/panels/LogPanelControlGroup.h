#pragma once

#include "VornUI/VornControlGroup.h"

class VornLogPanelWidget;

// The log panel's buttons that act on release: add, remove, close and jump.
class LogPanelControlGroup : public VornControlGroup
{
public:
    explicit LogPanelControlGroup(VornLogPanelWidget* panel);
    ~LogPanelControlGroup() override;

    using VornControlGroup::ControlUnSelected;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornLogPanelWidget* panel;
};
