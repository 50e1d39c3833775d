#pragma once

#include "VornUI/VornControlGroup.h"

class MUITextureTreePanel;

// The texture tree panel's controls report through this group; every
// report also refreshes the editors that share the tree's parts.
class VornTextureControlGroup : public VornControlGroup
{
public:
    explicit VornTextureControlGroup(MUITextureTreePanel* panel) : panel(panel) {}

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void Update(unsigned, VornControl*, VornControlHint*) override {}

private:
    MUITextureTreePanel* panel;
};
