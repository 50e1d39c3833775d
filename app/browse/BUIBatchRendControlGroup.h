#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/BUIOwnedGroup.h"

// The cancel, cancel-all and pause buttons shown while the render queue is
// processed; they act on the uplink queue panel.
class BUIBatchRendControlGroup : public BUIOwnedGroup<VornControlGroup>
{
public:
    using BUIOwnedGroup::BUIOwnedGroup;
    ~BUIBatchRendControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
};
