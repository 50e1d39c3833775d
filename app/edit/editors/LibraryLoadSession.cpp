#include "edit/editors/LibraryLoadSession.h"

#include "VornCore/Core.h"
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
    confirmed = dialog != nullptr && dialog->ShowModal() != 0 && dialog->IsValidSelection();
    return confirmed;
}

VornInputStream* LibraryLoadSession::Stream() { return confirmed ? dialog->GetInputStream() : nullptr; }

Plugged* LibraryLoadSession::Load()
{
    VornInputStream* in = Stream();
    if (in == nullptr || globalCore == nullptr)
        return nullptr;
    std::vector<Plugged*> loaded;
    if (globalCore->LoadFromLibrary(loaded, *in, &created) == 0 || loaded.empty())
        return nullptr;
    return loaded.front();
}

void LibraryLoadSession::Discard()
{
    if (globalCore != nullptr)
        for (auto it = created.rbegin(); it != created.rend(); ++it)
            globalCore->Delete(*it);
    created.clear();
}

void LibraryLoadSession::ShowLoadError(const std::string& message)
{
    if (UIServices* ui = GetGlobalUIServices())
        ui->ShowDialog(UIDialogInfo::OkDialog(message, "Library Load Error"), false, "");
}
