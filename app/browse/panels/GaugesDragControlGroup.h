#pragma once

#include "VornUI/VornControlGroupValue.h"
#include "browse/ControlGroup.h"

class VornGaugesPanelWidget;

// The navigation gauges' instruments that are dragged (horizon, globe,
// altitude wheel and callipers): drag steps and the globe's release go to
// the panel.
class GaugesDragControlGroup : public ControlGroup<VornGaugesPanelWidget, VornControlGroupValue>
{
public:
    using ControlGroup::ControlGroup;
    ~GaugesDragControlGroup() override;

    using VornControlGroup::ControlUnSelected;
    void ControlDrag(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
};
