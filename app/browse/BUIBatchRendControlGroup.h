#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/ControlGroup.h"

class VornBUIHQ;

// The cancel, cancel-all and pause buttons shown while the render queue is
// processed; they act on the uplink queue panel.
class BUIBatchRendControlGroup : public ControlGroup<VornBUIHQ, VornControlGroup>
{
public:
    using ControlGroup::ControlGroup;
    ~BUIBatchRendControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
};
