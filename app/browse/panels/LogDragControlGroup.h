#pragma once

#include "VornUI/VornControlGroupValue.h"

class VornLogPanelWidget;

// The log panel's scroll bar: press, drag steps and release step through
// the entries.
class LogDragControlGroup : public VornControlGroupValue
{
public:
    explicit LogDragControlGroup(VornLogPanelWidget* panel);
    ~LogDragControlGroup() override;

    using VornControlGroupValue::ControlSelected;
    using VornControlGroupValue::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void ControlDrag(unsigned id, VornControl* control) override;

private:
    VornLogPanelWidget* panel;
};
