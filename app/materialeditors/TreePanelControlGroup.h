#pragma once

#include "VornUI/VornControlGroup.h"

// A tree panel's controls report through this group; every report also
// refreshes the editors that share the tree's parts.
template <class Panel>
class TreePanelControlGroup : public VornControlGroup
{
public:
    explicit TreePanelControlGroup(Panel* panel) : panel(panel) {}

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override
    {
        if (panel != nullptr)
            panel->OnControl(id, control, true);
    }
    // A toggle reports its release as well; the other controls only their press.
    void ControlUnSelected(unsigned id, VornControl* control) override
    {
        if (panel != nullptr && id >= Panel::FirstToggle && id < Panel::FirstLeafButton)
            panel->OnControl(id, control, false);
    }
    void Update(unsigned, VornControl*, VornControlHint*) override {}

private:
    Panel* panel;
};
