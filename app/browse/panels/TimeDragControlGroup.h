/*
 * Declares the link between the dials and the time panel, where a drag runs as one press, a number
 * of steps and one release. The handlers keep nothing between these events; the drag's state
 * belongs to the panel.
 */
#pragma once

#include "VornUI/VornControlGroupValue.h"

class VornTimePanelWidget;

// The time panel's two dials: press, drag steps and release.
class TimeDragControlGroup : public VornControlGroupValue
{
public:
    explicit TimeDragControlGroup(VornTimePanelWidget* panel);
    ~TimeDragControlGroup() override;

    using VornControlGroupValue::ControlSelected;
    using VornControlGroupValue::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void ControlDrag(unsigned id, VornControl* control) override;

private:
    // Not owned: the destructor leaves the panel alone.
    VornTimePanelWidget* panel;
};
