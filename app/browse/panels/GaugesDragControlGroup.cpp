/*
 * Hands each drag step and each release of an instrument straight to the owning panel, with id and
 * sender unchanged.
 */
#include "browse/panels/GaugesDragControlGroup.h"

#include "browse/panels/VornGaugesPanelWidget.h"

GaugesDragControlGroup::~GaugesDragControlGroup() = default;

void GaugesDragControlGroup::ControlDrag(unsigned id, VornControl* control) { owner->OnInstrumentDrag(id, control); }

void GaugesDragControlGroup::ControlUnSelected(unsigned id, VornControl* control)
{
    owner->OnInstrumentRelease(id, control);
}
