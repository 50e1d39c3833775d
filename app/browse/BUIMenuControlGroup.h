#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/BUIOwnedGroup.h"

// The commands of the browse render menu: add the view to the log, queue
// it for rendering, render a cubic panorama.
class BUIMenuControlGroup : public BUIOwnedGroup<VornControlGroup>
{
public:
    using BUIOwnedGroup::BUIOwnedGroup;
    ~BUIMenuControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override;
    void ControlUnSelected(unsigned id, VirtualControl* control) override;
};
