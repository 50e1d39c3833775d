/*
 * Maps control ids to render-queue panel calls. Toggles, edits and the list are applied when they
 * report a selection, the push buttons when they are released. No value is passed along for most
 * controls, so the panel has to fetch the new setting itself.
 */
#include "browse/panels/ProcessPanelControlGroup.h"

#include "browse/MenuPanel.h"
#include "browse/panels/VornProcessPanelWidget.h"

ProcessPanelControlGroup::~ProcessPanelControlGroup() = default;

void ProcessPanelControlGroup::ControlSelected(unsigned id, VornControl*)
{
    using P = VornProcessPanelWidget;
    switch (id)
    {
    // The two toggles have a case here and another in ControlUnSelected, so switching on and
    // switching off both reach the panel.
    case P::ShadowsToggle:
        panel->ApplyShadows();
        break;
    case P::WidthEdit:
        panel->ApplyWidth();
        break;
    case P::HeightEdit:
        panel->ApplyHeight();
        break;
    case P::FileNameEdit:
        panel->ApplyFileName();
        break;
    case P::SettingList:
        panel->ApplyRenderSetting();
        break;
    case P::CubicToggle:
        panel->ApplyCubicVR();
        break;
    // The four movie fields share one call, which gets the id to tell them apart.
    case P::DurationEdit:
    case P::FrameRateEdit:
    case P::StartFrameEdit:
    case P::EndFrameEdit:
        panel->ApplyMovieField(static_cast<int>(id));
        break;
    default:
        break;
    }
}

void ProcessPanelControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    using P = VornProcessPanelWidget;
    switch (id)
    {
    case P::CloseButton:
        // A parent that is not a MenuPanel makes the cast null, and the button then does nothing.
        if (auto* frame = dynamic_cast<MenuPanel*>(panel->GetParent()))
            frame->ShowDefaultPanel(true);
        break;
    case P::DeleteButton:
        panel->DeleteSelectedJob();
        break;
    case P::DuplicateButton:
        panel->DuplicateSelectedJob();
        break;
    case P::StartButton:
        panel->ProcessQueue();
        break;
    case P::FileButton:
        panel->ChooseOutputFile();
        break;
    case P::ShadowsToggle:
        panel->ApplyShadows();
        break;
    case P::CubicToggle:
        panel->ApplyCubicVR();
        break;
    case P::JumpButton:
        panel->JumpToSelectedJob();
        break;
    default:
        break;
    }
}
