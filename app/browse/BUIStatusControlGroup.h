#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/BUIOwnedGroup.h"

// The browse tool strip: crop toggle, render button, real-time view-mode
// list, minimise and close.
class BUIStatusControlGroup : public BUIOwnedGroup<VornControlGroup>
{
public:
    using BUIOwnedGroup::BUIOwnedGroup;
    ~BUIStatusControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
};
