/*
 * Filters the group's events down to the two dials and passes them to the time panel. The panel is
 * told which dial moved, while the start and end of a drag are the same call for both.
 */
#include "browse/panels/TimeDragControlGroup.h"

#include "browse/panels/VornTimePanelWidget.h"

namespace
{
bool IsDial(unsigned id) { return id == VornTimePanelWidget::DayDialId || id == VornTimePanelWidget::YearDialId; }
} // namespace

TimeDragControlGroup::TimeDragControlGroup(VornTimePanelWidget* owner) : panel(owner) {}

TimeDragControlGroup::~TimeDragControlGroup() = default;

void TimeDragControlGroup::ControlSelected(unsigned id, VornControl*)
{
    if (IsDial(id))
        panel->BeginDrag();
}

void TimeDragControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (IsDial(id))
        panel->EndDrag();
}

void TimeDragControlGroup::ControlDrag(unsigned id, VornControl*)
{
    if (IsDial(id))
        panel->DialMoved(id);
}
