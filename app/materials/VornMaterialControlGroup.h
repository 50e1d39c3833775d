#pragma once

#include "VornUI/VornControlGroup.h"

class MUIMaterialTreePanel;

// The material tree panel's controls report through this group; every
// report also refreshes the editors that share the tree's parts.
class VornMaterialControlGroup : public VornControlGroup
{
public:
    explicit VornMaterialControlGroup(MUIMaterialTreePanel* panel) : panel(panel) {}

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void Update(unsigned, VornControl*, VornControlHint*) override {}

private:
    MUIMaterialTreePanel* panel;
};
