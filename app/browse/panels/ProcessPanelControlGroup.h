#pragma once

#include "VornUI/VornControlGroup.h"

class VornProcessPanelWidget;

// The render-queue panel's buttons, toggles, list box and edits: each id
// reaches the panel operation it stands for.
class ProcessPanelControlGroup : public VornControlGroup
{
public:
    explicit ProcessPanelControlGroup(VornProcessPanelWidget* panel) : panel(panel) {}
    ~ProcessPanelControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornProcessPanelWidget* panel;
};
