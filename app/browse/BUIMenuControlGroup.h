#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/ControlGroup.h"

class VornBUIHQ;

// The commands of the browse render menu: add the view to the log, queue
// it for rendering, render a cubic panorama.
class BUIMenuControlGroup : public ControlGroup<VornBUIHQ, VornControlGroup>
{
public:
    using ControlGroup::ControlGroup;
    ~BUIMenuControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override;
    void ControlUnSelected(unsigned id, VirtualControl* control) override;
};
