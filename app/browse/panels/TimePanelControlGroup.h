#pragma once

#include "VornUI/VornControlGroup.h"

class VornTimePanelWidget;

// The time panel's close button and its two degree fields.
class TimePanelControlGroup : public VornControlGroup
{
public:
    explicit TimePanelControlGroup(VornTimePanelWidget* panel);
    ~TimePanelControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    // A field reports a finished change.
    void ControlSelected(unsigned id, VornControl* control) override;
    // The close button was let go.
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornTimePanelWidget* panel;
};
