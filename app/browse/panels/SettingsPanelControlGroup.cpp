/*
 * Routes the settings panel's controls by id: the two text fields act when they report a
 * selection, the three buttons when they are released. Other ids are ignored in both handlers.
 */
#include "browse/panels/SettingsPanelControlGroup.h"

#include "browse/MenuPanel.h"
#include "browse/panels/VornSettingsPanelWidget.h"

SettingsPanelControlGroup::~SettingsPanelControlGroup() = default;

void SettingsPanelControlGroup::ControlSelected(unsigned id, VornControl*)
{
    if (id == VornSettingsPanelWidget::TitleId)
        panel->CommitTitle();
    else if (id == VornSettingsPanelWidget::DescriptionId)
        panel->CommitDescription();
}

void SettingsPanelControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    switch (id)
    {
    case VornSettingsPanelWidget::CloseId:
        // If the parent is not a MenuPanel the cast yields null and nothing is closed.
        if (auto* frame = dynamic_cast<MenuPanel*>(panel->GetParent()))
            frame->ShowDefaultPanel(true);
        break;
    case VornSettingsPanelWidget::AddId:
        panel->AddState();
        break;
    case VornSettingsPanelWidget::RemoveId:
        panel->RemoveSelectedState();
        break;
    default:
        break;
    }
}
