/*
 * Links one graph editor to one parameter slot of an owner object. Attach registers with the owner
 * and keeps both the slot number and the parameter first asked for; the owner's notifications then
 * refresh the title, repaint the graph, bind the editor again or close it. Detach ends the link
 * and can be repeated, since it leaves every field in its unbound state.
 */
#include "graph/PUIParamCallback.h"

#include "edit/binding/LeafParams.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUIHQ.h"
#include "graph/VornPUIGraphEdit.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"

#include <algorithm>
#include <cctype>

namespace
{
VornMUIHQ* EditModeManager()
{
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    return main != nullptr ? main->GetMUIHQ() : nullptr;
}

std::string Capitals(std::string text)
{
    // std::toupper is undefined for negative values, so each char goes through unsigned char
    // first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}
} // namespace

PUIParamCallback::~PUIParamCallback()
{
    Detach();
}

void PUIParamCallback::Attach(VornPUIGraphEdit* newEditor, ParamObj* newOwner, int newIndex, Param* newRequested)
{
    Detach();
    editor = newEditor;
    owner = newOwner;
    index = newIndex;
    requested = newRequested;
    if (owner != nullptr)
        owner->RegisterCallback(this);
    UpdateTitle();
}

void PUIParamCallback::Detach()
{
    if (owner != nullptr && owner->CurrentlyRegistered(this))
        owner->DeRegisterCallback(this);
    editor = nullptr;
    owner = nullptr;
    index = -1;
    requested = nullptr;
}

std::string PUIParamCallback::GetShortTitle() const
{
    const Param* param = owner != nullptr ? owner->GetParam(index) : nullptr;
    if (param == nullptr)
        return std::string();
    return Capitals(owner->Name()) + ":" + Capitals(param->GetName());
}

void PUIParamCallback::UpdateTitle()
{
    const std::string shortTitle = GetShortTitle();
    if (editor != nullptr && !shortTitle.empty())
        editor->SetTitleText("Function Graph Editor [" + shortTitle + "]");
}

void PUIParamCallback::HaveChanged(int changed)
{
    VornMUIHQ* manager = EditModeManager();
    if (manager == nullptr || owner == nullptr || editor == nullptr)
        return;
    if (owner->GetParam(index) != GetBaseParam(requested))
    {
        // The owner's parameters were rebuilt: bind again to what was asked for.
        editor->EditParam(requested, nullptr);
        // EditParam has detached and attached this object again, so index may already differ from
        // the one this notification was about.
        return;
    }
    VornMUIEditStowPanel* stow = manager->GetEditStowPanel();
    // With index 3, a change of 3 refreshes the title if there is a stow panel and repaints, -1
    // does both, -2 refreshes only the texts, and 2 does nothing.
    if (changed == -2 || changed == -1 || (changed == index && stow != nullptr))
    {
        if (stow != nullptr)
            stow->UpdateStowTooltip(editor, GetShortTitle());
        UpdateTitle();
    }
    if (changed != index && changed != -1)
        return;
    editor->RepaintGraph();
}

void PUIParamCallback::Destroying()
{
    VornPUIGraphEdit* const closing = editor;
    if (owner != nullptr && owner->CurrentlyRegistered(this))
        owner->DeRegisterCallback(this);
    // Forgotten before the editor closes, because CloseEditor comes back to Detach, which would
    // otherwise turn to the dying owner again.
    owner = nullptr;
    if (closing != nullptr)
        closing->CloseEditor();
    Detach();
}

void PUIParamCallback::GainFocus()
{
    if (editor != nullptr)
        editor->GainFocus();
}

void PUIParamCallback::Close()
{
    if (editor != nullptr)
        editor->CloseEditor();
    // CloseEditor already detaches through Teardown; this covers a callback that has no editor.
    Detach();
}

void PUIParamCallback::PrepareForParameterSetChange(ParamObj*)
{
    Close();
}
