#pragma once

#include "VornUI/VornControlGroupValue.h"

class VornProcessPanelWidget;

// The render-queue panel's scroll bar: each drag step scrolls the rows.
class ProcessDragControlGroup : public VornControlGroupValue
{
public:
    explicit ProcessDragControlGroup(VornProcessPanelWidget* panel) : panel(panel) {}
    ~ProcessDragControlGroup() override;

    void ControlDrag(unsigned id, VornControl* control) override;

private:
    VornProcessPanelWidget* panel;
};
