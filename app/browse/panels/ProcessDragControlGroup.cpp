/*
 * Reacts to drag steps of the scroll bar's id and lets the panel work out the new scroll position.
 */
#include "browse/panels/ProcessDragControlGroup.h"

#include "browse/panels/VornProcessPanelWidget.h"

ProcessDragControlGroup::~ProcessDragControlGroup() = default;

void ProcessDragControlGroup::ControlDrag(unsigned id, VornControl*)
{
    if (id == VornProcessPanelWidget::ScrollBarId)
        panel->ScrollEntries();
}
