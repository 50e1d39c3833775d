/*
 * Forwards each press and release to the owning panel with id and sender unchanged, and does no
 * filtering by id.
 */
#include "browse/panels/GaugesPanelControlGroup.h"

#include "browse/panels/VornGaugesPanelWidget.h"

GaugesPanelControlGroup::~GaugesPanelControlGroup() = default;

void GaugesPanelControlGroup::ControlSelected(unsigned id, VornControl* control) { owner->OnPanelPress(id, control); }

void GaugesPanelControlGroup::ControlUnSelected(unsigned id, VornControl* control)
{
    owner->OnPanelRelease(id, control);
}
