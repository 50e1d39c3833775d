#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/ControlGroup.h"

class VornBUIHQ;

// The browse tool strip: crop toggle, render button, real-time view-mode
// list, minimise and close.
class BUIStatusControlGroup : public ControlGroup<VornBUIHQ, VornControlGroup>
{
public:
    using ControlGroup::ControlGroup;
    ~BUIStatusControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
};
