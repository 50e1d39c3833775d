#include "shell/VornAppUIServices.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/utils.h>

#include <memory>

#include "VornCore/Core.h"
#include "VornUI/ParseFileTypeList.h"
#include "services/DontShowMeAgainReg.h"
#include "shell/FileDialogFilter.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornMessageDialog.h"

namespace
{
MainWindow* TheMainWindow() { return GetVornApp() != nullptr ? GetVornApp()->GetMainWindow() : nullptr; }

// The main window, with the start-up splash taken down so the dialog about
// to open is seen above everything.
MainWindow* MainWindowForDialog()
{
    MainWindow* main = TheMainWindow();
    if (main != nullptr)
        main->CloseSplash();
    return main;
}

void SetStable(bool toggle, int state)
{
    if (toggle && globalCore != nullptr)
        globalCore->SetStableState(state);
}

// The bracket of every modal service: busy (core frozen, idle work stopped,
// view paused) and, when asked, the core's stable state, both restored on
// the way out.
class ModalBracket
{
public:
    explicit ModalBracket(bool stableState) : toggle(stableState)
    {
        if (GetVornApp() != nullptr)
            GetVornApp()->BeginBusy();
        SetStable(toggle, 0);
    }
    ~ModalBracket()
    {
        SetStable(toggle, 1);
        if (GetVornApp() != nullptr)
            GetVornApp()->EndBusy();
        // The dialog, and the yield that took it down, left the keys nowhere;
        // a render under way turns no idle step that would give them back.
        if (MainWindow* main = TheMainWindow())
            main->RestoreViewFocus();
    }
    ModalBracket(const ModalBracket&) = delete;
    ModalBracket& operator=(const ModalBracket&) = delete;

private:
    const bool toggle;
};

// Destroys a dialog and lets the GUI library really delete it before the
// caller goes on.
template <class Dialog>
struct DestroyDialog
{
    void operator()(Dialog* dialog) const
    {
        dialog->Destroy();
        wxSafeYield(nullptr, true);
    }
};
template <class Dialog>
using DialogHandle = std::unique_ptr<Dialog, DestroyDialog<Dialog>>;

// The answer index of a result code: the pressed button's place in the
// description's captions, which the buttons were labelled from.
int AnswerIndex(int result, std::size_t captions)
{
    if (captions == 1)
        return 0;
    int index = 3;
    switch (result)
    {
    case wxID_YES:
        index = 0;
        break;
    case wxID_NO:
        index = 1;
        break;
    case wxID_OK:
        index = 2;
        break;
    default:
        break;
    }
    // Only a button the dialog showed is an answer.
    return index < static_cast<int>(captions) ? index : -1;
}
} // namespace

VornAppUIServices::~VornAppUIServices() = default;

void VornAppUIServices::BusyCursor(bool on, bool stableState)
{
    SetStable(stableState, 0);
    if (on)
        wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    else if (wxIsBusy())
        wxEndBusyCursor();
    SetStable(stableState, 1);
}

bool VornAppUIServices::FileDialog(UIFileDialogInfo& info, std::string& path, bool stableState)
{
    long style = info.saveMode != 0 ? wxFD_SAVE : wxFD_OPEN;
    if (info.saveMode != 0 && info.overwritePrompt)
        style |= wxFD_OVERWRITE_PROMPT;
    const std::string wildcard = ParseFileTypeList(info.types, info.allSupportedEntry);
    const int filter = InitialFilterIndex(info.types, info.defaultFile, wildcard);
    ModalBracket bracket(stableState);
    MainWindow* main = MainWindowForDialog();
    if (main == nullptr)
        return false;
    DialogHandle<wxFileDialog> dialog(main->CreateFileDialog(info.title, info.defaultFolder, info.defaultFile,
                                                             wildcard, style, wxDefaultPosition));
    dialog->SetFilterIndex(filter);
    if (dialog->ShowModal() != wxID_OK)
        return false;
    path = dialog->GetPath().utf8_string();
    return true;
}

bool VornAppUIServices::DirectoryDialog(UIFileDialogInfo& info, std::string& path, bool stableState)
{
    ModalBracket bracket(stableState);
    MainWindow* main = MainWindowForDialog();
    if (main == nullptr)
        return false;
    DialogHandle<wxDirDialog> dialog(main->CreateDirDialog("Choose a directory", info.defaultFolder));
    if (dialog->ShowModal() != wxID_OK)
        return false;
    path = dialog->GetPath().utf8_string();
    return true;
}

long VornAppUIServices::MessageStyle(const UIDialogInfo& info, bool withDontShowBox)
{
    long style = info.kind == 0 ? VMD_ICON_QUESTION : (info.kind == 1 ? VMD_ICON_IMPORTANT : VMD_PLAIN);
    if (withDontShowBox)
        style |= VMD_DONT_SHOW_CHECK;
    switch (info.buttons.size())
    {
    case 1:
        style |= VMD_OK;
        break;
    case 2:
        style |= VMD_YES_NO;
        break;
    case 3:
        style |= VMD_OK | VMD_YES_NO;
        break;
    default:
        style |= VMD_OK | VMD_CANCEL | VMD_YES_NO;
        break;
    }
    return style | VMD_MESSAGE_TEXT;
}

int VornAppUIServices::ShowDialog(UIDialogInfo info, bool stableState, std::string key)
{
    const std::size_t n = info.buttons.size();
    if (n == 0 || n > 4)
        return -1;
    ModalBracket bracket(stableState);
    MainWindow* main = MainWindowForDialog();
    if (main == nullptr)
        return 0;
    DialogHandle<VornMessageDialog> dialog(
        main->CreateMessageDialog(info.title, info.message, MessageStyle(info, !key.empty())));
    dialog->placement = info.placement;
    // Captions in the row's order: Yes, No, Ok, Cancel; one caption is Ok.
    if (n == 1)
        dialog->SetOkButtonText(info.buttons[0]);
    else
    {
        dialog->SetYesButtonText(info.buttons[0]);
        dialog->SetNoButtonText(info.buttons[1]);
        if (n >= 3)
            dialog->SetOkButtonText(info.buttons[2]);
        if (n == 4)
            dialog->SetCancelButtonText(info.buttons[3]);
    }
    dialog->defaultIndex = info.defaultButton;
    dialog->cancelIndex = info.cancelButton;
    dialog->SetDontShowAgain(GetDontShowAgain(key));
    const int result = dialog->ShowModal();
    if (!key.empty())
        GlobalDontShowMeAgainReg.SetDontShow(key, dialog->GetDontShowAgain());
    return AnswerIndex(result, n);
}

bool VornAppUIServices::GetDontShowAgain(std::string key) const { return GlobalDontShowMeAgainReg.GetDontShow(key); }

std::string VornAppUIServices::GetCurrentFileName() const
{
    return GetVornApp() != nullptr ? GetVornApp()->GetCurrentFileName() : std::string();
}

bool VornAppUIServices::StartProgress(int mode, std::string title, bool cancellable, std::uint32_t)
{
    return progress.Start(mode, std::move(title), cancellable);
}

void VornAppUIServices::EndProgress() { progress.End(); }

VornProgressBar* VornAppUIServices::GetProgressBar() const { return progress.GetTopBar(); }

int VornAppUIServices::GetProgressDepth() const { return progress.GetDepth(); }
