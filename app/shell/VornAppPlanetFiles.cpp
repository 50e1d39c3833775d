// VornApp: opening, loading and making planets, and the window title.
#include <memory>

#include <wx/filefn.h>
#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/CoreCallback.h"
#include "VornCore/DefaultScene.h"
#include "VornOhNo/ErrorReports.h"
#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIServices.h"
#include "libraryfiles/LastWorkingDirHolder.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/MainWindow.h"
#include "shell/ProgressScope.h"
#include "shell/ApplicationData.h"
#include "services/LoadingScope.h"
#include "shell/VornApp.h"

namespace
{
// The double cast keeps the fraction: a 1600 by 1000 view gives an aspect of 1.6, where integer
// division would give 1.
void UpdateCameraImageSize(Camera* camera, int width, int height)
{
    if (camera == nullptr || globalCore == nullptr)
        return;
    // A view with no height would mean dividing by zero, so the camera keeps its old aspect; the
    // clip planes are brought up to date either way.
    if (height > 0)
        camera->SetAspect(static_cast<double>(width) / height, globalCore->BaseFunContext());
    globalCore->UpdateClipPlanes();
}

// Without UI services the message is dropped silently, so callers can't rely on it having been
// seen.
void ShowOk(const std::string& message, const std::string& title)
{
    if (UIServices* ui = GetGlobalUIServices())
        ui->ShowDialog(UIDialogInfo::OkDialog(message, title, 0), false, "");
}
} // namespace

// A false answer has two forms: with refused filled in, nothing has been shown yet; with refused
// untouched, the body failed and LoadPlanetFromStream has already warned the user.
bool VornApp::LoadPlanetFile(const std::string& path, std::string* refused)
{
    // The body stream comes from this handler, which therefore has to stay in scope until the load
    // returns.
    LibraryInputHandler handler(path, LibraryTypeTag(PlanetLibraryType));
    VornInputStream* body = handler.HoldsRequestedKind() ? handler.OpenStream() : nullptr;
    if (body == nullptr)
    {
        if (refused != nullptr)
            *refused = handler.GetFailure().empty() ? "It holds no planet." : handler.GetFailure();
        return false;
    }
    return LoadPlanetFromStream(body);
}

bool VornApp::LoadStartUpPlanet(const std::string& namedFile, CoreCallback& progress)
{
    const bool planetNamed = !namedFile.empty();
    planetFileName = planetNamed ? namedFile : programDirectory + "/vorndata/default.pkx";
    const std::string name = wxFileNameFromPath(wxString::FromUTF8(planetFileName)).utf8_string();
    progress.StatusText(planetNamed ? "Loading " + name : std::string("Loading default Planet"));
    // Cleared before the load, not after it, because damaged application data marks the planet
    // modified and that mark has to survive.
    globalCore->SetModified(false);
    std::string refused;
    const bool loaded = LoadPlanetFile(planetFileName, &refused);
    // An empty refused after a failure means the load showed its own warning, so a second dialog
    // is held back.
    if (!loaded && !refused.empty())
        ShowOk("Sorry, that file is either corrupt or not a Arvelle Planet File\n" + refused +
                   "\nArvelle starts with the default planet; \"" + planetFileName + "\" is left as it is.",
               "File Load Error");
    // Without a name a save asks where to write, so a file that could not
    // be loaded is never written over.
    if (!loaded || !planetNamed)
        planetFileName.clear();
    // The load titled the window while the name was still set. The default planet goes from
    // "[default.pkx]" to "[Default Planet]" here, now that its name is cleared.
    UpdateWindowTitle();
    progress.StatusText(planetNamed ? "Preparing " + name : std::string("Preparing Default Planet"));
    return loaded && !GetApplicationData().LastError().empty();
}

bool VornApp::LoadPlanetFromStream(VornInputStream* stream)
{
    // Tested before anything is begun, so this return has no busy count or cursor to undo.
    if (globalCore == nullptr || stream == nullptr)
        return false;
    // The count nests: called from OpenPlanet it goes from 1 to 2 and back, so the core stays
    // frozen until the outer EndBusy. Each return below needs its own EndBusy and wxEndBusyCursor.
    BeginBusy();
    ProgressScope progress("Loading Planet");
    wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    SetStatusText("Loading File.....", false);
    {
        LoadingScope loading;
        if (globalCore->LoadTheFile(*stream) == 0)
        {
            const std::string why = globalCore->FileError();
            // Ended explicitly so that the progress is over before the warning appears; the object
            // itself lives until the return.
            progress.End();
            WarningMessage("File Load Error",
                           "An error occurred loading the file" + (why.empty() ? "" : ":\n" + why));
            EndBusy();
            wxEndBusyCursor();
            return false;
        }
        // Damage here is reported by the reader, which keeps the planet
        // marked modified. The file then holds more than a save would write:
        // without a name a save asks where to write, as after a file that
        // could not be loaded, so it is never written over unasked.
        if (!GetApplicationData().ReadAppData(*stream))
            planetFileName.clear();
        // Busy cursors nest as well: under OpenPlanet's own hourglass this pair only lowers the
        // count for the refresh and raises it again, leaving the pointer unchanged.
        wxEndBusyCursor();
        SetStatusText("Updating UI.....", false);
        if (mainWindow != nullptr)
            mainWindow->RefreshModeUI();
        wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    }
    // Without a window a square 10 by 10 size stands in, giving the camera an aspect of 1.
    const wxSize size = mainWindow != nullptr ? mainWindow->GetGLWindowSize() : wxSize(10, 10);
    UpdateCameraImageSize(globalCore->GetCurrentCamera(), size.x, size.y);
    SetStatusText("Initialising Planet.....", false);
    SetProgress(0, false);
    InitPreviewObjects(globalCore, globalCore->GetCurrentCamera());
    SetProgress(-1, false);
    wxEndBusyCursor();
    EndBusy();
    UpdateWindowTitle();
    TellPlanetMatchesFile();
    return true;
}

// A cancelled dialog and missing UI services both give an empty path, which OpenPlanet treats as
// nothing chosen.
std::string VornApp::ChoosePlanetWithDialog()
{
    UIServices* ui = GetGlobalUIServices();
    if (ui == nullptr)
        return "";
    UIFileDialogInfo info = LibraryLoadDialogInfo(PlanetLibraryType);
    info.defaultFolder = GetLastWorkingDirHolder()->GetDirectory(PlanetLibraryType);
    std::string path;
    return ui->FileDialog(info, path, false) ? path : "";
}

void VornApp::RememberPlanetDirectory()
{
    // ToPathOnly cuts the string down in place, so it works on a copy and planetFileName stays
    // whole.
    std::string folder = planetFileName;
    if (ToPathOnly(folder))
        GetLastWorkingDirHolder()->SetDirectory(PlanetLibraryType, folder);
}

bool VornApp::OpenPlanet(bool useLibraryBrowser)
{
    if (globalCore == nullptr)
        return false;
    if (mainWindow != nullptr)
    {
        // Recording marks the planet changed, so it stops before the save question, which then
        // covers the finished path.
        if (GetShowRecording())
            SetPathRecording(false);
        mainWindow->ResetNavigationKeys();
    }
    // Asked before BeginBusy, so a cancel leaves with no busy state to undo.
    if (!OfferToSaveChanges())
        return false;
    BeginBusy();
    const std::string previousName = planetFileName;
    std::unique_ptr<LibraryInputHandler> handler;
    if (useLibraryBrowser)
        handler = ChoosePlanetFromLibrary();
    else if (const std::string path = ChoosePlanetWithDialog(); !path.empty())
        handler = std::make_unique<LibraryInputHandler>(path, LibraryTypeTag(PlanetLibraryType));
    if (handler == nullptr)
    {
        EndBusy();
        return false;
    }
    VornInputStream* body = handler->HoldsRequestedKind() ? handler->OpenStream() : nullptr;
    // Up to here the held planet, its name and its modified flag are untouched, so a refused file
    // needs no restoring.
    if (body == nullptr)
    {
        ShowOk("Sorry, that file is either corrupt or not a Arvelle Planet File", "File Load Error");
        EndBusy();
        return false;
    }
    // Set before the load, which titles the window from it and may clear it when the application
    // data is damaged.
    planetFileName = handler->GetPath();
    if (mainWindow != nullptr)
        mainWindow->ResetNavMode();
    wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    // A clean body keeps the modified flag the application data left.
    const bool wasModified = globalCore->IsModified();
    globalCore->SetModified(false);
    const bool loaded = LoadPlanetFromStream(body);
    if (!loaded)
    {
        // The old planet is still held, so its name and flag return. If the user declined to save,
        // wasModified is true and the next open asks again.
        planetFileName = previousName;
        globalCore->SetModified(wasModified);
    }
    wxEndBusyCursor();
    // Released only now, as body belongs to the handler's file and was read during the load.
    handler.reset();
    EndBusy();
    ClearLoadReports();
    // After a failed load the previous name is already back, so the folder remembered is that of
    // the planet still held.
    RememberPlanetDirectory();
    return loaded;
}

void VornApp::ClearLoadReports()
{
    SetProgress(-1, false);
    SetStatusText("", false);
    UpdateWindowTitle();
    if (mainWindow != nullptr)
        mainWindow->SetInfoText("");
}

bool VornApp::OpenPlanetFromLibrary() { return OpenPlanet(true); }

bool VornApp::NewPlanet()
{
    if (globalCore == nullptr)
        return false;
    if (mainWindow != nullptr && GetShowRecording())
        SetPathRecording(false);
    BeginBusy();
    // Disabled before the save question, so the cancel path has to enable the frame again just as
    // the normal end does.
    if (mainWindow != nullptr)
        mainWindow->DisableFrame(true);
    if (!OfferToSaveChanges())
    {
        EndBusy();
        if (mainWindow != nullptr)
            mainWindow->DisableFrame(false);
        return false;
    }
    globalCore->SetModified(false);
    wxBeginBusyCursor(wxHOURGLASS_CURSOR);
    // A new planet starts with empty lists; only loading a file asks about the queue.
    GetApplicationData().ClearAll();
    // Cleared directly and not through ClearPath, which would mark the planet modified when a path
    // exists.
    GetApplicationData().CameraPath().Clear();
    GetApplicationData().SetAuthor("");
    if (mainWindow != nullptr)
        mainWindow->SetInfoText("Creating New Planet...");
    planetFileName.clear();
    globalCore->CleanUp();
    BuildDefaultScene(*globalCore);
    // CleanUp left the world not ready, and the view shows black until it
    // is: the frame it kept of the old world went with it.
    globalCore->UpdateClipPlanes();
    globalCore->SetWorldReady(globalCore->GetCurrentCamera() != nullptr);
    const wxSize size = mainWindow != nullptr ? mainWindow->GetGLWindowSize() : wxSize(10, 10);
    UpdateCameraImageSize(globalCore->GetCurrentCamera(), size.x, size.y);
    InitPreviewObjects(globalCore, globalCore->GetCurrentCamera());
    if (mainWindow != nullptr)
        mainWindow->RefreshModeUI();
    // Cleared a second time so that nothing marked while the scene was built counts as a user's
    // change; the listener is told only afterwards, since it counts changes from that moment.
    globalCore->SetModified(false);
    TellPlanetMatchesFile();
    UpdateWindowTitle();
    if (mainWindow != nullptr)
        mainWindow->SetInfoText("");
    wxEndBusyCursor();
    EndBusy();
    if (mainWindow != nullptr)
        mainWindow->DisableFrame(false);
    return true;
}

// Only the last part of the path is shown: "/planets/Moon.pkx" becomes "[Moon.pkx]". The name is
// held as UTF-8 and converted both ways, so accented letters survive.
std::string VornApp::WindowTitle() const
{
    if (planetFileName.empty())
        return "Arvelle - [Default Planet]";
    return "Arvelle - [" + std::string(wxFileNameFromPath(wxString::FromUTF8(planetFileName)).utf8_str()) + "]";
}

void VornApp::UpdateWindowTitle()
{
    if (mainWindow != nullptr)
        mainWindow->SetTitle(WindowTitle());
}
