/*
 * Turns the scroll bar's press, drag steps and release into begin, preview and end calls on the
 * log panel, ignoring other ids. The panel is held by plain pointer and must outlive its use here.
 */
#include "browse/panels/LogDragControlGroup.h"

#include "browse/panels/VornLogPanelWidget.h"

LogDragControlGroup::LogDragControlGroup(VornLogPanelWidget* owner) : panel(owner) {}

LogDragControlGroup::~LogDragControlGroup() = default;

void LogDragControlGroup::ControlSelected(unsigned id, VornControl*)
{
    if (id == VornLogPanelWidget::ScrollId)
        panel->BeginScrollDrag();
}

void LogDragControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (id == VornLogPanelWidget::ScrollId)
        panel->EndScrollDrag();
}

void LogDragControlGroup::ControlDrag(unsigned id, VornControl*)
{
    if (id == VornLogPanelWidget::ScrollId)
        panel->PreviewScrollPosition();
}
