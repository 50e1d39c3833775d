// Small services through which the rest of the program reads and changes
// the application's shared state.
#include <utility>

#include "VornCore/Core.h"
#include "VornUtil/Bitmap.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornAppUIServices.h"
#include "shell/SettingsFile.h"
#include "view/CameraPathRecorder.h"
#include "shell/VornApp.h"

int VornApp::SetTransformTool(int tool) { return std::exchange(transformTool, tool); }

int VornApp::SetTransformSpace(int space) { return std::exchange(transformSpace, space); }

void VornApp::SetStatusText(const std::string& text, bool yield)
{
    // While a long operation shows the progress window, it reports there;
    // each new text is drawn at once.
    if (VornProgressBar* bar = uiServices->GetProgressBar())
        bar->SetText(text.c_str(), true);
    else if (mainWindow != nullptr)
        mainWindow->SetStatusText(text, yield);
}

void VornApp::SetProgress(float percent, bool yield)
{
    if (VornProgressBar* bar = uiServices->GetProgressBar())
    {
        if (percent >= 0.0f)
            bar->SetValue(percent / 100.0f, false);
        bar->Ping();
    }
    else if (mainWindow != nullptr)
        mainWindow->SetProgress(percent, yield);
}

void VornApp::RefreshModeUI()
{
    if (mainWindow != nullptr)
        mainWindow->RefreshModeUI();
}

void VornApp::OpenQuickStartTutorial()
{
    if (mainWindow == nullptr)
        return;
    if (mainWindow->GetMode() == AM_BUI)
        mainWindow->PostCommand(CMD_BROWSE_TUTORIAL);
    else if (mainWindow->GetMode() == AM_MUI)
        mainWindow->PostCommand(CMD_EDIT_TUTORIAL);
}

void VornApp::SetLastRender(const Bitmap* image)
{
    if (image == nullptr || !*image)
        return;
    lastRender = std::make_unique<Bitmap>(*image);
}

void VornApp::RestoreLastRender(std::unique_ptr<Bitmap> image)
{
    lastRender = std::move(image);
}

bool VornApp::ShowCropWindow(bool show)
{
    if (mainWindow == nullptr)
        return false;
    mainWindow->ShowCropWindow(show);
    return true;
}

bool VornApp::GetShowRecording() const { return mainWindow != nullptr && mainWindow->GetShowRecording(); }

CameraPathRecorder& VornApp::GetCameraPath() { return applicationData->CameraPath(); }

bool VornApp::SetPathRecording(bool on)
{
    CameraPathRecorder& path = GetCameraPath();
    // A recording replaces the path the planet is saved with.
    if (globalCore != nullptr && (on || path.IsRecording()))
        globalCore->SetModified(true);
    if (on)
        path.StartRecording();
    else
        path.StopRecording();
    const bool shown = mainWindow != nullptr && mainWindow->SetShowRecording(on);
    // A recording ended by key leaves the movie panel's controls as they were.
    if (!on && mainWindow != nullptr)
        mainWindow->UpdateMovieDisplay();
    return shown;
}

bool VornApp::StartPathPlayback() { return GetCameraPath().StartPlayback(); }

void VornApp::StopPathPlayback() { GetCameraPath().StopPlaying(); }

bool VornApp::IsPathPlaying() const { return applicationData->CameraPath().IsPlaying(); }

int VornApp::GetStartupMode() const { return settings->startupMode; }

void VornApp::SetStartupMode(int mode) { settings->startupMode = mode; }

// The five built-in presets come with rendering; their ids stay free.
bool VornApp::LoadSettings() { return settingsFile->Load(*settings, BuiltInRenderPresets); }

bool VornApp::SaveSettings() { return settingsFile->Save(*settings, mainWindow != nullptr ? mainWindow->GetMode() : 0); }
