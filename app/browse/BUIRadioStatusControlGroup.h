#pragma once

#include "VornUI/VornControlGroup1ofN.h"
#include "browse/ControlGroup.h"

class VornBUIHQ;

// The browse navigation-model buttons: walk, fly and UFO, the last two
// with their speed lists.
class BUIRadioStatusControlGroup : public ControlGroup<VornBUIHQ, VornControlGroup1ofN>
{
public:
    using ControlGroup::ControlGroup;
    ~BUIRadioStatusControlGroup() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
};
