#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class VornProcessPanelWidget;

// The caption buttons of the render-queue rows: pressing one selects its job.
class ProcessBtnControlGroup : public VornControlGroup1ofN
{
public:
    explicit ProcessBtnControlGroup(VornProcessPanelWidget* panel) : panel(panel) {}
    ~ProcessBtnControlGroup() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornProcessPanelWidget* panel;
};
