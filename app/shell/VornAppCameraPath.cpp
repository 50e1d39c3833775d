// VornApp: the application's camera path, recorded, played and seeked.
#include <algorithm>
#include <cmath>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "shell/ApplicationData.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/CameraPathRecorder.h"

void VornApp::SetCameraPath(const CameraPathRecorder& other)
{
    CameraPathRecorder& path = GetCameraPath();
    path = other;
    path.SetListener(mainWindow.get());
    if (mainWindow != nullptr)
        mainWindow->UpdateMovieDisplay();
}

void VornApp::RecordPathSample(Camera* camera) { GetCameraPath().RecordSample(camera); }

bool VornApp::PlayPathStep(Camera* camera) { return GetCameraPath().PlaybackStep(camera); }

bool VornApp::HasPath() const { return applicationData->CameraPath().HasPath(); }

void VornApp::ClearPath()
{
    CameraPathRecorder& path = GetCameraPath();
    // The path is saved with the planet, and so are the samples of a
    // recording too short to make one: clearing either is a change the save
    // question must know of.
    if ((path.HasPath() || path.TotalSamples() > 0) && globalCore != nullptr)
        globalCore->SetModified(true);
    path.Clear();
    if (mainWindow != nullptr)
        mainWindow->UpdateMovieDisplay();
}

double VornApp::GetPathDuration() const { return applicationData->CameraPath().GetDuration(); }

double VornApp::GetPathRangeStart() const { return applicationData->CameraPath().GetRangeStart(); }

double VornApp::GetPathRangeEnd() const { return applicationData->CameraPath().GetRangeEnd(); }

double VornApp::GetPathTime() const { return applicationData->CameraPath().GetCurrentTime(); }

double VornApp::GetPathPlaybackDuration() const { return applicationData->CameraPath().GetPlaybackDuration(); }

int VornApp::GetPathFrameRate() const { return applicationData->CameraPath().GetFrameRate(); }

// The range and playback duration are saved with the path: a new one is a
// change the save question must know of.
void VornApp::MarkIfPathTimingChanged(double rangeStart, double rangeEnd, double playback)
{
    const CameraPathRecorder& path = GetCameraPath();
    if (globalCore != nullptr && (path.GetRangeStart() != rangeStart || path.GetRangeEnd() != rangeEnd ||
                                  path.GetPlaybackDuration() != playback))
        globalCore->SetModified(true);
}

bool VornApp::SetPathRangeStart(double seconds)
{
    CameraPathRecorder& path = GetCameraPath();
    const double start = path.GetRangeStart(), end = path.GetRangeEnd(), playback = path.GetPlaybackDuration();
    path.SetRangeStart(seconds);
    MarkIfPathTimingChanged(start, end, playback);
    return true;
}

bool VornApp::SetPathRangeEnd(double seconds)
{
    CameraPathRecorder& path = GetCameraPath();
    const double start = path.GetRangeStart(), end = path.GetRangeEnd(), playback = path.GetPlaybackDuration();
    path.SetRangeEnd(seconds);
    MarkIfPathTimingChanged(start, end, playback);
    return true;
}

bool VornApp::SetPathPlaybackDuration(double seconds)
{
    CameraPathRecorder& path = GetCameraPath();
    const double start = path.GetRangeStart(), end = path.GetRangeEnd(), playback = path.GetPlaybackDuration();
    // An endless playback would never leave the first frame.
    const bool usable = std::isfinite(seconds) && seconds > 0.0;
    path.SetPlaybackDuration(usable ? seconds : playback);
    MarkIfPathTimingChanged(start, end, playback);
    return usable;
}

bool VornApp::SeekPath(double seconds)
{
    GetCameraPath().SeekTo(seconds);
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    if (camera == nullptr)
        return true;
    Vec3d eye;
    camera->GetPosition(eye, globalCore->BaseFunContext());
    const double water = globalCore->PlanetRadius() + globalCore->SeaLevel();
    double ground = globalCore->PlanetHeight(eye, 1.0);
    if (globalCore->HasOcean() && ground < water)
        ground = water;
    // A path point under the ground would give a step of no size or the
    // wrong sign: the step stays that of one unit up, as navigation keeps it.
    globalCore->navigationStep = 5.0 * std::max(eye.Length() - ground, 1.0);
    camera->SetClipPlanes(globalCore->navigationStep, ground);
    return true;
}

bool VornApp::SeekPathToFraction(double fraction)
{
    // Playback time already counts from the range start.
    return SeekPath(GetPathPlaybackDuration() * fraction);
}
