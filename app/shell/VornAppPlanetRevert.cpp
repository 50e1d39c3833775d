// VornApp: going back to the saved planet, and the planet's author text.
#include <string>

#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornOhNo/UIServices.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornPlanetInfoDialog.h"

namespace
{
// Puts the planet back to its last saved file and lets the user edit its author text. A revert
// needs a core and a file name, asks first when there are changes, ends a path recording that is
// shown, then loads the file again under the busy state. Both commands work through the core's
// modified flag: an accepted author edit sets it, while a revert clears it and restores it if the
// load fails. Without UI services a question counts as answered 1, which is not Yes, so a changed
// planet is kept.
int ShowRevertMessage(const UIDialogInfo& info)
{
    UIServices* ui = GetGlobalUIServices();
    return ui != nullptr ? ui->ShowDialog(info, false, "") : 1;
}
} // namespace

bool VornApp::RevertPlanet()
{
    if (globalCore == nullptr)
        return false;
    if (planetFileName.empty())
    {
        ShowRevertMessage(UIDialogInfo::OkDialog("This planet has not been saved to a file yet, so there is no saved planet "
                                         "to go back to.",
                                         "Revert to last save", 0));
        return false;
    }
    if (globalCore->IsModified() &&
        ShowRevertMessage(UIDialogInfo::YesNoDialog("Do you wish to throw away the changes you have made since the planet "
                                            "was last saved?",
                                            "ALERT!", 0)) != 0)
        return false;
    if (mainWindow != nullptr)
    {
        if (GetShowRecording())
            SetPathRecording(false);
        mainWindow->ResetNavigationKeys();
        mainWindow->ResetNavMode();
    }
    BeginBusy();
    wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    // Read after the recording was stopped, because SetPathRecording marks the planet changed when
    // a recording was running. A failed load puts this value back, so OfferToSaveChanges still
    // asks about a changed planet.
    const bool wasModified = globalCore->IsModified();
    globalCore->SetModified(false);
    std::string refused;
    const bool loaded = LoadPlanetFile(planetFileName, &refused);
    if (!loaded)
        globalCore->SetModified(wasModified);
    wxEndBusyCursor();
    EndBusy();
    ClearLoadReports();
    // A body the core refused has been reported by the load itself.
    if (!refused.empty())
        ShowRevertMessage(UIDialogInfo::OkDialog("Sorry, that file is either corrupt or not a Arvelle Planet File\n" +
                                             refused + "\nThe planet stays as it is.",
                                         "File Load Error", 0));
    return loaded;
}

void VornApp::EditPlanetInfo()
{
    if (mainWindow == nullptr || globalCore == nullptr)
        return;
    VornPlanetInfoDialog* dialog =
        mainWindow->CreatePlanetInfoDialog(GetApplicationData().Author(), "Author Information", wxDefaultPosition);
    if (dialog == nullptr)
        return;
    if (dialog->ShowModal() == wxID_OK)
    {
        // OK marks the planet changed even if the text is the same as before. The text has to be
        // read before the dialog is destroyed.
        GetApplicationData().SetAuthor(dialog->GetText());
        globalCore->SetModified(true);
    }
    dialog->Destroy();
}
