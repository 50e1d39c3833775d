// VornApp::Quit, OnExit and the information box.
#include <wx/app.h>
#include <wx/utils.h>

#include "VornCore/Core.h"
#include "VornOhNo/CheckGL.h"
#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/UIDialogInfo.h"
#include "VornOhNo/UIServices.h"
#include "VornUI/AssetManager.h"
#include "shell/AppWorldObserver.h"
#include "services/GlobalAssets.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/PreferencesFile.h"
#include "shell/SettingsFile.h"
#include "shell/VornAppUIServices.h"
#include "shell/VornApp.h"
#include "shell/VornInfomationDialog.h"
#include "view/CameraPathRecorder.h"
#include "view/MainGLWindow.h"

// Closes the program down and shows the information box. Quit asks about unsaved changes first and
// can still be called off there; after that it saves the settings, takes down the mode managers,
// the GL window, the core and the main window in that order, and ends the main loop. OnExit then
// drops what the application object still holds before wxWidgets cleans up.
void VornApp::Quit()
{
    if (globalCore == nullptr)
        return;
    dprintf("Starting VornApp::Quit");
    SaveUserPreferences();
    BeginBusy();
    wxSetCursor(*wxSTANDARD_CURSOR);
    // False means the user cancelled or the save failed, and the program goes on running. The
    // preferences have been saved by then either way.
    if (!OfferToSaveChanges())
    {
        if (mainWindow != nullptr)
            mainWindow->EnableMenuBar(true);
        EndBusy();
        return;
    }
    if (mainWindow != nullptr)
    {
        mainWindow->SetMenuBar(nullptr);
        // The wizard and the start-up mode keep the mode the program started in.
        if (IsStartableMode(mainWindow->GetMode()))
            SetStartupMode(mainWindow->GetMode());
        CheckGL();
        mainWindow->Show(false);
        mainWindow->CentreFrame();
        CheckGL();
        mainWindow->SetInfoText("Deleting old windows");
    }
    wxYield();
    DeletePendingObjects();
    // Has to come after SetStartupMode, so that the new mode is saved, and before the main window
    // goes, because SaveSettings asks it for its mode.
    SaveSettings();
    if (mainWindow != nullptr)
    {
        mainWindow->Show(false);
        mainWindow->DeleteModeManagers();
        CheckGL();
        mainWindow->DeleteGL();
        CheckGL();
        mainWindow->DestroyGLWindow();
        wxYield();
        DeletePendingObjects();
        dprintf("Uninitialise core");
        // The observer is taken off while the core still exists.
        globalCore->RemoveWorldObserver(worldObserver.get());
        VornUninitialize(globalCore);
        // The camera path was given a plain pointer to the main window, so it must let go before
        // the window is deleted.
        GetCameraPath().SetListener(nullptr);
        mainWindow.reset();
    }
    dprintf("Elvis has left the building");
    wxYield();
    DeletePendingObjects();
    quitDone = true;
    ExitMainLoop();
}

int VornApp::OnExit()
{
    for (auto* cursor : {&rotateCursor, &scaleCursor, &translateCursor, &createCursor, &expandCursor, &arrowCursor,
                         &selectCursor})
        cursor->reset();
    GlobalAssetManager.Clear();
    // Cleared only if the global pointer is this application's own object; another one registered
    // since is left in place.
    if (GlobalUIServicesObject == uiServices.get())
        SetGlobalUIServices(nullptr);
    return wxApp::OnExit();
}

std::string VornApp::AboutText() const
{
    std::string text = "Build : Arvelle : v2.0\nLinux Build: v2.0\n"
                       "Arvelle makes, explores and renders procedurally generated planets.\n"
                       "Free software built from its own sources.";
    // The machine details come from the core, so without one the text ends after the fixed lines.
    if (globalCore != nullptr)
        text += "\n\n\n" + globalCore->GetMachineInfo();
    return text;
}

void VornApp::ShowAbout()
{
    if (mainWindow == nullptr)
        return;
    VornInfomationDialog* box = mainWindow->CreateInformationDialog(AboutText(), "Information", wxDefaultPosition);
    BeginBusy();
    box->ShowModal();
    box->Destroy();
    EndBusy();
}
