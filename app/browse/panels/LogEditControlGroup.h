#pragma once

#include "VornUI/VornControlGroup.h"

class VornLogPanelWidget;

// The shown entry's title and description fields (and the movie time):
// every finished edit goes into the entry.
class LogEditControlGroup : public VornControlGroup
{
public:
    explicit LogEditControlGroup(VornLogPanelWidget* panel);
    ~LogEditControlGroup() override;

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornLogPanelWidget* panel;
};
