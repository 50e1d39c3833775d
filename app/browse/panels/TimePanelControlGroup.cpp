/*
 * Sends a finished edit of either degree field to the time panel along with its id, so one call
 * serves both, and closes the panel when the close button is released.
 */
#include "browse/panels/TimePanelControlGroup.h"

#include "browse/panels/VornTimePanelWidget.h"

TimePanelControlGroup::TimePanelControlGroup(VornTimePanelWidget* owner) : panel(owner) {}

TimePanelControlGroup::~TimePanelControlGroup() = default;

void TimePanelControlGroup::ControlSelected(unsigned id, VornControl*)
{
    if (id == VornTimePanelWidget::YearFieldId || id == VornTimePanelWidget::DayFieldId)
        panel->TakeTypedValue(id);
}

void TimePanelControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (id == VornTimePanelWidget::CloseId)
        panel->Close();
}
