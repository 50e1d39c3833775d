// The dialog factories of the main window: every dialog is a child of the
// main frame.
#include "shell/MainWindow.h"

#include <wx/dirdlg.h>
#include <wx/filedlg.h>

#include "renderroom/VornMUIRenderDialog.h"
#include "renderroom/VornMUIUplinkSettingsEdit.h"
#include "shell/MainAppWindow.h"
#include "shell/VornApp.h"
#include "shell/VornInfomationDialog.h"
#include "shell/VornLibraryImport.h"
#include "shell/VornMessageDialog.h"
#include "shell/VornMUIPrefDialog.h"
#include "shell/VornPlanetInfoDialog.h"
#include "shell/VornProgressBarDialog.h"
#include "shell/VornStartUpScreenDialog.h"

namespace
{
// Creates the main window's dialogs with its frame as parent and hands them back as raw pointers
// that are not kept here. Some are finished by their constructor; others are built in a second
// step by BuildContents, and a failed build is deleted and answered with null. OpenPreferences is
// the exception: it runs its dialog from creation to Destroy itself. Text reads std::string as
// UTF-8, and bytes that are not valid UTF-8 come out as an empty wxString.
wxString Text(const std::string& text) { return wxString::FromUTF8(text); }
} // namespace

wxFileDialog* MainWindow::CreateFileDialog(const std::string& message, const std::string& folder,
                                           const std::string& file, const std::string& wildcard, long style,
                                           const wxPoint& position) const
{
    return new wxFileDialog(frame, Text(message), Text(folder), Text(file), Text(wildcard), style, position);
}

wxDirDialog* MainWindow::CreateDirDialog(const std::string& message, const std::string& folder) const
{
    // The 0 replaces wxDD_DEFAULT_STYLE, so none of its flags, such as the resizable border, are
    // asked for.
    return new wxDirDialog(frame, Text(message), Text(folder), 0, wxDefaultPosition);
}

VornMessageDialog* MainWindow::CreateMessageDialog(const std::string& title, const std::string& message,
                                                   long style) const
{
    // A style of 0 means "use the default", so a caller cannot ask for a box with no flags at all.
    // The constructor takes the message before the title, the reverse of this method's parameters.
    return new VornMessageDialog(frame, Text(message), Text(title), style != 0 ? style : VMD_DEFAULT_STYLE,
                                 wxDefaultPosition);
}

VornInfomationDialog* MainWindow::CreateInformationDialog(const std::string& message, const std::string& caption,
                                                          const wxPoint& position) const
{
    return new VornInfomationDialog(frame, Text(message), Text(caption), position);
}

VornPlanetInfoDialog* MainWindow::CreatePlanetInfoDialog(const std::string& authorText, const std::string& caption,
                                                         const wxPoint& position) const
{
    // Only the caption is converted here; the author text goes on as the plain std::string.
    return new VornPlanetInfoDialog(frame, authorText, Text(caption), position);
}

VornProgressBarDialog* MainWindow::CreateProgressDialog() const
{
    if (frame == nullptr)
        return nullptr;
    auto* dialog = new VornProgressBarDialog;
    // On success the caller takes over the built dialog. Null therefore means either no frame or a
    // failed build, and callers must test for it.
    if (dialog->BuildContents(frame, wxDefaultPosition))
        return dialog;
    // Never made into a window, so there is nothing to destroy later.
    delete dialog;
    return nullptr;
}

VornLibraryImport* MainWindow::CreateLibraryImport(int kind) const
{
    if (frame == nullptr)
        return nullptr;
    return new VornLibraryImport(frame, kind, wxDefaultPosition);
}

VornStartUpScreenDialog* MainWindow::CreateStartUpScreen() const
{
    if (frame == nullptr)
        return nullptr;
    return new VornStartUpScreenDialog(frame, "ALERT!", "Welcome to Arvelle 2.0");
}

VornMUIRenderDialog* MainWindow::CreateRenderDialog(int id, const std::string& title, const std::string& icon) const
{
    if (frame == nullptr)
        return nullptr;
    return new VornMUIRenderDialog(frame, id, title, icon, wxDefaultPosition);
}

VornMUIUplinkSettingsEdit* MainWindow::CreateUplinkSettingsEdit(int id, ImageFileHandler*, std::string title,
                                                                bool toolBar, wxPoint position, wxSize) const
{
    if (frame == nullptr)
        return nullptr;
    return new VornMUIUplinkSettingsEdit(frame, id, Text(title), toolBar, position);
}

void MainWindow::OpenPreferences()
{
    if (frame == nullptr)
        return;
    VornApp* app = GetVornApp();
    // Both branches below run on to EndBusy, which keeps the pair balanced. An early return added
    // between them would leave the busy state on.
    app->BeginBusy();
    auto* dialog = new VornMUIPrefDialog;
    if (dialog->BuildContents(frame))
    {
        // The modal call returns once the dialog is closed, so Destroy comes after it and not
        // before.
        dialog->ShowModalAtMouse();
        dialog->Destroy();
    }
    else
        // Never made into a window, so there is nothing to destroy later.
        delete dialog;
    app->EndBusy();
}
