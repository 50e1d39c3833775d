/*
 * Carries an editor through loading a library item. The constructor sets up the busy state and the
 * dialog, Run must confirm an item before Stream, Load or LoadAll yield anything, and Holds and
 * LinkTexture then judge what arrived. They share the list of created objects, which Discard
 * deletes and LinkTexture hands to the undo step. A refused item is discarded before its error is
 * shown.
 */
#include "edit/editors/LibraryLoadSession.h"

#include <algorithm>

#include "edit/AttachmentStep.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/Plugged.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornLibraryImport.h"

LibraryLoadSession::LibraryLoadSession(int libraryTypeCode)
{
    if (VornApp* app = GetVornApp())
    {
        app->BeginBusy();
        if (globalCore != nullptr)
            globalCore->SetLoading(1);
        // Without an application or a main window, dialog stays null and Run answers false.
        if (MainWindow* main = app->GetMainWindow())
            dialog = main->CreateLibraryImport(libraryTypeCode);
    }
}

LibraryLoadSession::~LibraryLoadSession()
{
    if (dialog != nullptr)
        dialog->Destroy();
    if (VornApp* app = GetVornApp())
    {
        if (globalCore != nullptr)
            globalCore->SetLoading(0);
        app->EndBusy();
    }
}

bool LibraryLoadSession::Run()
{
    // The order matters: the selection can be judged only after the modal dialog has closed, and a
    // cancel skips that test. A later Run replaces the earlier answer.
    confirmed = dialog != nullptr && dialog->ShowModal() != 0 && dialog->IsValidSelection();
    return confirmed;
}

VornInputStream* LibraryLoadSession::Stream() { return confirmed ? dialog->GetInputStream() : nullptr; }

Plugged* LibraryLoadSession::Load()
{
    std::vector<Plugged*> loaded;
    return LoadAll(loaded) && !loaded.empty() ? loaded.front() : nullptr;
}

bool LibraryLoadSession::LoadAll(std::vector<Plugged*>& loaded)
{
    VornInputStream* in = Stream();
    return in != nullptr && globalCore != nullptr && globalCore->LoadFromLibrary(loaded, *in, &created) != 0;
}

bool LibraryLoadSession::Holds(const std::vector<Plugged*>& loaded, std::initializer_list<OTYPE> kinds,
                               const std::string& expected)
{
    // One fitting object is enough; others of different kinds may come with it.
    for (const Plugged* object : loaded)
        if (std::find(kinds.begin(), kinds.end(), object->ObjectType()) != kinds.end())
            return true;
    // Each name is listed once, in order of appearance: two objects called "Moon" and one called
    // "Ring" read as "Moon, Ring".
    std::vector<std::string> names;
    for (const Plugged* object : loaded)
    {
        const std::string name = object->TypeName().empty() ? object->Name() : object->TypeName();
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    }
    std::string held = names.empty() ? "nothing usable" : names.front();
    for (std::size_t i = 1; i < names.size(); ++i)
        held += ", " + names[i];
    // Comes after the names are copied, because it deletes the objects that loaded points to. The
    // caller must not use loaded after a false answer.
    Discard();
    ShowLoadError("Sorry, that library item holds " + held + ", not " + expected + ".");
    return false;
}

bool LibraryLoadSession::LinkTexture(Param* param, Function& texture, std::unique_ptr<AttachmentStep>& step)
{
    ParamObj* holder = param != nullptr ? param->GetOwner() : nullptr;
    // Read before SetFunction replaces it, so that the undo step can put it back.
    Function* previous = param != nullptr ? param->GetFunction() : nullptr;
    const std::string refusal = param != nullptr ? param->LinkRefusal(&texture) : std::string();
    // The link is attempted only when there is an owner and no refusal. If SetFunction itself
    // fails there is no reason to quote, and the message ends in a plain full stop.
    if (holder == nullptr || !refusal.empty() || param->SetFunction(&texture) == 0)
    {
        Discard();
        ShowLoadError("Sorry, that texture cannot be used here" +
                      (refusal.empty() ? std::string(".") : ": " + refusal));
        return false;
    }
    step = AttachmentStep::Attached(*holder, AttachmentStep::Slot::Function, holder->FindParamFromPtr(param),
                                    previous, texture, created);
    return true;
}

void LibraryLoadSession::Discard()
{
    if (globalCore != nullptr)
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            globalCore->Delete(*it);
    // Emptied so that a second Discard does not delete the same objects again.
    created.clear();
}

void LibraryLoadSession::ShowLoadError(const std::string& message)
{
    if (UIServices* ui = GetGlobalUIServices())
        ui->ShowDialog(UIDialogInfo::OkDialog(message, "Library Load Error"), false, "");
}
