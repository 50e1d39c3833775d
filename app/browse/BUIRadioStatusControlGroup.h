#pragma once

#include "VornUI/VornControlGroup1ofN.h"
#include "browse/BUIOwnedGroup.h"

// The browse navigation-model buttons: walk, fly and UFO, the last two
// with their speed lists.
class BUIRadioStatusControlGroup : public BUIOwnedGroup<VornControlGroup1ofN>
{
public:
    using BUIOwnedGroup::BUIOwnedGroup;
    ~BUIRadioStatusControlGroup() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
};
