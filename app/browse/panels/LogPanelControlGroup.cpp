/*
 * Turns the release of a log panel button into one call on the panel, chosen by the button's id;
 * an id outside the four cases does nothing.
 */
#include "browse/panels/LogPanelControlGroup.h"

#include "browse/MenuPanel.h"
#include "browse/panels/VornLogPanelWidget.h"

LogPanelControlGroup::LogPanelControlGroup(VornLogPanelWidget* owner) : panel(owner) {}

LogPanelControlGroup::~LogPanelControlGroup() = default;

void LogPanelControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    switch (id)
    {
    case VornLogPanelWidget::AddId:
        panel->AddEntry(0);
        break;
    case VornLogPanelWidget::RemoveId:
        panel->RemoveSelectedEntry();
        break;
    case VornLogPanelWidget::CloseId:
        // The cast gives null when the panel's parent is not a MenuPanel, and closing then has no
        // effect.
        if (auto* frame = dynamic_cast<MenuPanel*>(panel->GetParent()))
            frame->ShowDefaultPanel(true);
        break;
    case VornLogPanelWidget::JumpId:
        panel->JumpToSelectedEntry();
        break;
    default:
        break;
    }
}
