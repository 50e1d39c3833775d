#pragma once

#include "VornUI/VornControlGroup.h"

class VornProcessPanelWidget;

// The queued toggles of the render-queue rows: either flip updates the
// status text of the shown job.
class StatusBtnControlGroup : public VornControlGroup
{
public:
    explicit StatusBtnControlGroup(VornProcessPanelWidget* panel) : panel(panel) {}
    ~StatusBtnControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornProcessPanelWidget* panel;
};
