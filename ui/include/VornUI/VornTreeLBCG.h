#pragma once

#include "VornUI/VornControlGroup.h"

class MUITreeLB;

// The group of a list row's list box: a pick reaches the row.
class VornTreeLBCG : public VornControlGroup
{
public:
    explicit VornTreeLBCG(MUITreeLB* owner) : row(owner) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    MUITreeLB* row;
};
