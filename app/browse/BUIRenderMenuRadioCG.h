#pragma once

#include "VornUI/VornControlGroup1ofN.h"
#include "browse/ControlGroup.h"

class VornBUIHQ;

// The render-setting entries of the browse render menu, one on at a time:
// an entry's id is the id of the render setting it makes current.
class BUIRenderMenuRadioCG : public ControlGroup<VornBUIHQ, VornControlGroup1ofN>
{
public:
    using ControlGroup::ControlGroup;
    ~BUIRenderMenuRadioCG() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    template <class Control>
    void Choose(unsigned id, Control* control);
};
