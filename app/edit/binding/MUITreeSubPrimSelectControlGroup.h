#pragma once

#include "VornUI/VornControlGroup.h"

class SubPrimSelectBase;

// The group of a sub-plug chooser's list box: a choice reaches the chooser.
class MUITreeSubPrimSelectControlGroup : public VornControlGroup
{
public:
    explicit MUITreeSubPrimSelectControlGroup(SubPrimSelectBase* chooser) : owner(chooser) {}

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void SetOwner(SubPrimSelectBase* chooser) { owner = chooser; }

private:
    SubPrimSelectBase* owner;
};
