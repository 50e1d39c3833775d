/*
 * Captures the current world as a log entry, stores and reads it as a record, and brings it back.
 * The capturing constructor takes the snapshot, the times and the camera's place from the core;
 * Restore loads the snapshot first and then sets the times and framing on top of it. Read and
 * Write must keep the same field order, with kind ahead of the camera path because it decides
 * whether a path follows.
 */
#include "browse/VornLogEntry.h"

#include <algorithm>
#include <cstdio>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/utils.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "VornUtil/TextForms.h"

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/SceneWarmUp.h"
#include "services/RecordFields.h"
#include "shell/ProgressScope.h"
#include "shell/VornApp.h"
#include "view/ViewFraming.h"

namespace
{
constexpr const char* Damage = "Damaged log entry";
} // namespace

VornLogEntry::VornLogEntry() : cameraPath(CameraPathRecorder::DefaultIntervalMs) {}

// Assigning a wxImage shares its pixels, so Copy is used to give the new entry pixels of its own.
VornLogEntry::VornLogEntry(const VornLogEntry& other)
    : id(other.id), title(other.title), description(other.description), latitudeText(other.latitudeText),
      longitudeText(other.longitudeText), yearText(other.yearText), rotationText(other.rotationText),
      durationText(other.durationText),
      thumbnail(other.thumbnail ? std::make_unique<wxImage>(other.thumbnail->Copy()) : nullptr),
      snapshot(other.snapshot), rotationPosition(other.rotationPosition), yearPosition(other.yearPosition),
      kind(other.kind), cameraPath(other.cameraPath)
{
}

VornLogEntry::~VornLogEntry()
{
    // The listener is removed first, so that Clear runs with nobody left to notify.
    cameraPath.SetListener(nullptr);
    cameraPath.Clear();
}

// Fields are filled as they are read, so after a false return or an exception the entry is partly
// overwritten and should be discarded.
bool VornLogEntry::Read(VornInputStream& in, bool rotation)
{
    rotationFlag = rotation;
    in >> id;
    if (!in.good())
        return false;
    for (std::string* text : {&title, &description, &latitudeText, &longitudeText, &yearText, &rotationText,
                              &durationText, &snapshot})
        if (!ReadRecordString(in, *text, Damage))
            return false;
    in >> kind;
    if (!in.good())
        return false;
    if (IsMovie() && !cameraPath.Read(in))
        return false;
    // Both positions are stored as doubles but held as floats; a value that does not fit is
    // reported as damage.
    rotationPosition = ReadFloatField(in, "Damaged log entry: its rotation position is not a number it can hold");
    yearPosition = ReadFloatField(in, "Damaged log entry: its year position is not a number it can hold");
    return ReadThumbnail(in, thumbnail) && in.good();
}

bool VornLogEntry::Write(VornOutputStream& out) const
{
    out << id << title << description << latitudeText << longitudeText << yearText << rotationText << durationText
        << snapshot << kind;
    if (IsMovie())
        cameraPath.Write(out);
    out << double(rotationPosition) << double(yearPosition);
    WriteThumbnail(out, thumbnail.get());
    return out.good();
}

namespace
{
std::string Formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The program object when it runs; null in tools and plain tests.
VornApp* RunningApp() { return dynamic_cast<VornApp*>(wxTheApp); }
} // namespace

VornLogEntry::VornLogEntry(int entryKind, const CameraPathRecorder& path)
    : title("Untitled"), description("Enter Description Here...."), kind(entryKind),
      cameraPath(CameraPathRecorder::DefaultIntervalMs)
{
    if (IsMovie())
    {
        cameraPath = path;
        durationText = DurationText(cameraPath.GetPlaybackDuration());
    }
    if (globalCore == nullptr)
        return;
    if (!globalCore->IsLoading())
        snapshot = globalCore->SaveSnapshot();
    rotationPosition = globalCore->GetRelativeRotationPosition();
    yearPosition = globalCore->GetBUIYearTime();
    // Positions are fractions of a full turn, shown in degrees: 0.25 becomes "90.00".
    yearText = Formatted("%.2f", yearPosition * 360.0);
    rotationText = Formatted("%.2f", rotationPosition * 360.0);
    if (Camera* camera = globalCore->GetCurrentCamera())
    {
        double longitude = 0.0, latitude = 0.0;
        camera->GetLongLat(longitude, latitude);
        latitudeText = MakeLat(latitude);
        longitudeText = MakeLong(longitude);
    }
}

std::string VornLogEntry::DurationText(double seconds)
{
    // The clamp keeps the conversion to int in range for huge values. For 125.5 seconds, minutes
    // is 2 and 125.5 - 120 leaves 5.5, which gives " 2m 05.5s".
    const int minutes = static_cast<int>(std::clamp(seconds / 60.0, -1e6, 1e6));
    char text[64];
    std::snprintf(text, sizeof text, "%2dm %04.1fs", minutes, seconds - 60.0 * minutes);
    return text;
}

bool VornLogEntry::Restore() const
{
    if (globalCore == nullptr)
        return false;
    VornApp* app = RunningApp();
    // The busy state and the busy cursor are each begun here and must be ended on both the failure
    // and the success path; the app may be null, the cursor calls need no such test.
    if (app != nullptr)
        app->BeginBusy();
    wxBeginBusyCursor();
    const ProgressScope progress("Restoring Log Entry");
    // The view's framing stays; the planet and its times come from the entry.
    const ViewFraming framing(globalCore->GetCurrentCamera());

    ReportRestoreStep("Loading Log entry....", 0.0f);
    if (globalCore->LoadSnapshot(snapshot) == 0)
    {
        ReportRestoreStep("Error Occurred....", 0.0f);
        if (app != nullptr)
            app->EndBusy();
        wxEndBusyCursor();
        return false;
    }
    // The times are set after the load, so that the entry's values are the ones left standing.
    globalCore->SetRelativeRotationPosition(rotationPosition, rotationFlag);
    globalCore->SetBUIYearTime(yearPosition);
    globalCore->UpdateForLightSourceChanges();

    // The camera is asked for again because loading may have replaced the one the framing was
    // taken from.
    if (Camera* restored = globalCore->GetCurrentCamera())
    {
        framing.ApplyTo(*restored, globalCore->BaseFunContext());
        if (PlanetBody* body = globalCore->PlanetObject())
            body->SetPlanetBodyValue(1.0);
        ReportRestoreStep("Initialising Planet.....", 0.0f);
        WarmUpSceneForCamera(restored);
    }
    ReportRestoreStep(std::string(), -1.0f);
    if (app != nullptr)
        app->EndBusy();
    wxEndBusyCursor();
    return true;
}
