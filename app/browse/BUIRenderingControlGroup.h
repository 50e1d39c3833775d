#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/ControlGroup.h"

class VornBUIHQ;

// The save, close and pause buttons of a still render in the browse tool
// strip, shown only while a render is on screen.
class BUIRenderingControlGroup : public ControlGroup<VornBUIHQ, VornControlGroup>
{
public:
    using ControlGroup::ControlGroup;
    ~BUIRenderingControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
};
