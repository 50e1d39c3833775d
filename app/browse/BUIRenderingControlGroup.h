#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/BUIOwnedGroup.h"

// The save, close and pause buttons of a still render in the browse tool
// strip, shown only while a render is on screen.
class BUIRenderingControlGroup : public BUIOwnedGroup<VornControlGroup>
{
public:
    using BUIOwnedGroup::BUIOwnedGroup;
    ~BUIRenderingControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
};
