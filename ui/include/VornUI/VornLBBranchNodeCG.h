#pragma once

#include "VornUI/VornControlGroup.h"

class VornLBBranchNode;

// The group of a list-box branch's list box: a pick reaches the branch.
class VornLBBranchNodeCG : public VornControlGroup
{
public:
    explicit VornLBBranchNodeCG(VornLBBranchNode* branch) : owner(branch) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornLBBranchNode* owner;
};
