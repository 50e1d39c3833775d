#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/ControlGroup.h"

class VornGaugesPanelWidget;

// The navigation gauges' buttons, compass, shading list, pause toggle and
// number boxes: presses and releases go to the panel, which knows by the
// sender what was touched.
class GaugesPanelControlGroup : public ControlGroup<VornGaugesPanelWidget, VornControlGroup>
{
public:
    using ControlGroup::ControlGroup;
    ~GaugesPanelControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
};
