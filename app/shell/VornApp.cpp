/*
 * Owns the application's long-lived objects and controls the states that hold the main view still.
 * Busy sections nest through a counter: the first BeginBusy freezes the core, stops idle work and
 * pauses the view, and the EndBusy that brings the count to zero undoes this. The user's pause is
 * a separate flag, announced to the control group by hints and then to the main window. The core
 * and the main window may be absent, so they are checked before use.
 */
#include "shell/VornApp.h"

#include <wx/cursor.h>
#include <wx/log.h>

#include "VornCore/Core.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/Bitmap.h"
#include "shell/AppHints.h"
#include "shell/ApplicationData.h"
#include "shell/AppWorldObserver.h"
#include "shell/MainAppWindow.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/SettingsFile.h"
#include "shell/VornAppUIServices.h"
#include "materialeditors/MaterialPreviewTable.h"
#include "renderroom/VornRenderEntry.h"
#include "view/MainGLWindow.h"

// clang-format off
wxBEGIN_EVENT_TABLE(VornApp, wxApp)
    EVT_MENU(CMD_QUIT, VornApp::OnQuitCommand)
wxEND_EVENT_TABLE()
// clang-format on

VornApp* GetVornApp() { return static_cast<VornApp*>(wxTheApp); }

VornApp::VornApp()
{
    uiServices = std::make_unique<VornAppUIServices>();
    applicationData = std::make_unique<ApplicationData>();
    settings = std::make_unique<AppSettings>();
    settingsFile = std::make_unique<SettingsFile>(UserFileFolder::ForProgram());
    // A frame the paused view kept shows the world that went.
    worldObserver = std::make_unique<AppWorldObserver>([this] {
        // The observer is created before mainWindow, so the window can still be null when this
        // runs.
        if (mainWindow != nullptr && mainWindow->GetGLWindow() != nullptr)
            mainWindow->GetGLWindow()->ForgetKeptFrame();
    });
    mainWindow = std::make_unique<MainWindow>();
    applicationData->CameraPath().SetListener(mainWindow.get());
}

// Withdraws the raw pointers to this object's members from the globals before the members are
// destroyed.
VornApp::~VornApp()
{
    if (globalCore != nullptr)
        globalCore->RemoveWorldObserver(worldObserver.get());
    // Clears the global only while it is still ours, so services installed by someone else stay in
    // place.
    if (GlobalUIServicesObject == uiServices.get())
        SetGlobalUIServices(nullptr);
}

// One listener serves the whole process, and setting another replaces it. The local static is
// built on first use, so it does not depend on the start order of other globals.
std::function<void()>& VornApp::PlanetFileListener()
{
    static std::function<void()> listener;
    return listener;
}

void VornApp::SetPlanetFileListener(std::function<void()> listener) { PlanetFileListener() = std::move(listener); }

void VornApp::TellPlanetMatchesFile()
{
    // Calling an empty std::function throws, so having no listener is checked first.
    if (PlanetFileListener())
        PlanetFileListener()();
}

std::string VornApp::GetProgramDirectory() const { return GetApplicationPath(); }

const std::string& VornApp::GetCurrentFileName() const
{
    // During a library import the library's file stands in as the current one.
    return libraryImportActive != 0 ? libraryFilePath : planetFileName;
}

// Only the step from 0 to 1 changes anything; inner calls just count. The result is the new depth,
// and each call needs its own EndBusy.
int VornApp::BeginBusy(int)
{
    if (busyCount == 0)
    {
        if (globalCore != nullptr)
            globalCore->SetFrozen(1);
        if (mainWindow != nullptr)
        {
            busy = true;
            if (MainAppWindow* frame = mainWindow->GetFrame())
                frame->DisconnectIdle();
            mainWindow->SetViewPaused(true);
        }
    }
    return ++busyCount;
}

int VornApp::EndBusy(int)
{
    // The count stops at zero, so a surplus call does not go negative and cancel out a later
    // BeginBusy; it runs the release steps again.
    busyCount = busyCount > 0 ? busyCount - 1 : 0;
    if (busyCount != 0)
        return busyCount;
    if (globalCore != nullptr)
        globalCore->SetFrozen(0);
    if (mainWindow != nullptr)
    {
        busy = false;
        if (MainAppWindow* frame = mainWindow->GetFrame())
        {
            frame->SetOwner(mainWindow.get());
            frame->ConnectIdle();
        }
        mainWindow->SetViewPaused(false);
    }
    return 0;
}

// Ends the pause and all busy sections at once, whatever their depth.
int VornApp::ResetBusy(int)
{
    SetPaused(false);
    // Zeroed first so that EndBusy goes straight to its release steps. From a depth of 3 it would
    // otherwise only reach 2 and leave the core frozen.
    busyCount = 0;
    paused = false;
    busy = false;
    return EndBusy();
}

void VornApp::SetPaused(bool p)
{
    // Without a change no hint is sent, so repeated calls do not notify the controls again.
    if (p == paused)
        return;
    if (p)
    {
        // The hint lives on the stack and is valid only during the Update call.
        PauseTextHint hint;
        controlGroup.Update(0, nullptr, &hint);
    }
    else
    {
        UnPauseTextHint hint;
        controlGroup.Update(0, nullptr, &hint);
    }
    paused = p;
    if (mainWindow != nullptr)
        mainWindow->ShowPausedState(p);
}

void VornApp::LoadCursors()
{
    const std::string folder = GetApplicationPath() + "/vorndata/";
    // A missing cursor file leaves an invalid cursor; nothing is reported.
    wxLogNull quiet;
    auto load = [&folder](const char* file) {
        return std::make_unique<wxCursor>(wxString::FromUTF8(folder + file), wxBITMAP_TYPE_CUR, 0, 0);
    };
    scaleCursor = load("mui_vorn_scale.cur");
    translateCursor = load("mui_vorn_trans.cur");
    createCursor = load("mui_vorn_create.cur");
    expandCursor = load("mui_vorn_expand.cur");
    rotateCursor = load("mui_vorn_rotate.cur");
}

// The setters below pass their cursor through here as a raw pointer, null if it has not been
// loaded; this object keeps ownership.
void VornApp::SetViewCursor(wxCursor* cursor)
{
    if (mainWindow != nullptr)
        mainWindow->SetCursor(cursor);
}

void VornApp::SetRotateCursor() { SetViewCursor(rotateCursor.get()); }
void VornApp::SetScaleCursor() { SetViewCursor(scaleCursor.get()); }
void VornApp::SetTranslateCursor() { SetViewCursor(translateCursor.get()); }
void VornApp::SetCreateCursor() { SetViewCursor(createCursor.get()); }
void VornApp::SetArrowCursor() { SetViewCursor(arrowCursor.get()); }
void VornApp::SetSelectCursor() { SetViewCursor(selectCursor.get()); }
void VornApp::SetExpandCursor() { SetViewCursor(expandCursor.get()); }

void VornApp::OnQuitCommand(wxCommandEvent&) { Quit(); }

void VornApp::ResampleMaterialPreview(double width)
{
    // Resampling needs both the preview and the core, so a call made without either of them is
    // dropped.
    if (materialPreview && globalCore != nullptr)
        materialPreview->Resample(*globalCore, width);
}
