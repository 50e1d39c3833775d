/*
 * Makes, edits, restores and stores render jobs. A new job freezes the current planet as a
 * snapshot string with its two time positions; LoadWorld and JumpTo put these back into the global
 * core, the snapshot first and the times after it. Size changes pass through Update, which squares
 * a panorama and clamps the sides before the base class takes the values over. ReadJob and Write
 * walk the same sequence of fields, so a change to one needs its counterpart in the other.
 */
#include "renderroom/VornUplinkEntry.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include <wx/image.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/UserFileFolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "renderroom/RenderImageLimit.h"
#include "renderroom/SceneWarmUp.h"
#include "services/RecordFields.h"
#include "shell/VornApp.h"
#include "view/ViewFraming.h"

namespace
{
// Both texts are thrown as plain pointers. They are literals, so they are still valid wherever the
// message is caught.
constexpr const char* Damage = "Damaged render job: one of its texts cannot be read";
constexpr const char* EndsEarly = "Damaged render job: its record ends early";

void BusyCursor(bool on)
{
    if (GlobalUIServicesObject != nullptr)
        GlobalUIServicesObject->BusyCursor(on, false);
}

// Null when there is no application object or it is of another class, so callers test the result.
VornApp* RunningApp() { return dynamic_cast<VornApp*>(wxTheApp); }
} // namespace

VornUplinkEntry::VornUplinkEntry() : cameraPath(CameraPathRecorder::DefaultIntervalMs)
{
    TakeSnapshot();
    // Inside the constructor the virtual ApplySizeLimits call resolves to this class's version,
    // also when a derived object is being built.
    SetKind(Still);
}

VornUplinkEntry::VornUplinkEntry(const VornRenderEntry& settings)
    : VornRenderEntry(settings), cameraPath(CameraPathRecorder::DefaultIntervalMs),
      sourceSettingsId(settings.GetId())
{
    TakeSnapshot();
    SetKind(Still);
}

// Members missing from this list start at their defaults, so a new field is not copied until it is
// added here. Copying a wxImage object only shares its pixels; Copy gives the new job pixels of
// its own.
VornUplinkEntry::VornUplinkEntry(const VornUplinkEntry& other)
    : VornRenderEntry(other), outputPathChosen(other.outputPathChosen), kind(other.kind), cameraPath(CameraPathRecorder::DefaultIntervalMs),
      sourceSettingsId(other.sourceSettingsId),
      thumbnail(other.thumbnail ? std::make_unique<wxImage>(other.thumbnail->Copy()) : nullptr),
      planetSnapshot(other.planetSnapshot), snapshotDamage(other.snapshotDamage),
      rotationPosition(other.rotationPosition), yearPosition(other.yearPosition), startFrame(other.startFrame), endFrame(other.endFrame),
      fileName(other.fileName), outputPath(other.outputPath)
{
    if (kind == Movie)
        cameraPath = other.cameraPath;
}

VornUplinkEntry::~VornUplinkEntry() { cameraPath.SetListener(nullptr); }

std::string VornUplinkEntry::TypeName() const { return "Still Render Entry"; }

void VornUplinkEntry::TakeSnapshot()
{
    // The snapshot then stays empty and both times stay 0.
    if (globalCore == nullptr || globalCore->IsLoading())
        return;
    FunContext* ctx = globalCore->BaseFunContext();
    Camera* camera = globalCore->GetCurrentCamera();
    // The snapshot keeps the camera's own field of view, not a zoom of the moment.
    const double zoomed = camera != nullptr ? camera->GetFieldOfView(ctx) : 0.0;
    // With a base field of view of 45 and a zoom to 10, the camera goes to 45, the snapshot is
    // saved, and the camera returns to 10, so the user's view ends as it was.
    const bool unzoom = camera != nullptr && zoomed != camera->GetBaseFieldOfView(ctx);
    if (unzoom)
        camera->SetFieldOfView(camera->GetBaseFieldOfView(ctx), ctx);
    planetSnapshot = globalCore->SaveSnapshot();
    if (unzoom)
        camera->SetFieldOfView(zoomed, ctx);
    rotationPosition = globalCore->GetRelativeRotationPosition();
    yearPosition = globalCore->GetBUIYearTime();
}

void VornUplinkEntry::CopySettingsFrom(const VornRenderEntry& settings)
{
    // The assignment ends in the job's own Update, so a cubic panorama is squared again after
    // taking over a setting.
    VornRenderEntry::operator=(settings);
    sourceSettingsId = settings.GetId();
}

void VornUplinkEntry::SetKind(int newKind)
{
    kind = newKind;
    ApplySizeLimits();
}

// Every kind takes any size from 1 up; Update keeps a cubic panorama square.
void VornUplinkEntry::ApplySizeLimits() { VornRenderEntry::ApplySizeLimits(); }

void VornUplinkEntry::Update(int index, FunContext* ctx)
{
    if (kind == CubicPanorama)
    {
        const int w = GetParam(WidthParam)->GetInt(ctx);
        const int h = GetParam(HeightParam)->GetInt(ctx);
        // The fields still hold the last accepted size here, which shows the side that moved. With
        // fields of 512 by 512 and index -1, parameters of 768 by 512 give 768 square, and 512 by
        // 1024 give 1024 square; when both moved, the height wins. SetSize is told not to notify,
        // as that would call Update again.
        if (w != h)
        {
            // Follow the side that changed.
            if (index == WidthParam || (index == -1 && h == height))
                SetSize(w, w, false);
            else if (index == HeightParam || index == -1)
                SetSize(h, h, false);
            // Both sides may have changed, so the base class is asked to take all parameters, not
            // just one.
            index = -1;
        }
    }
    // ClampSize corrects only the parameters; the base update after it carries the result into the
    // fields.
    if (ClampSize(ctx))
        index = -1;
    VornRenderEntry::Update(index, ctx);
}

bool VornUplinkEntry::SetFrameRate(int rate)
{
    cameraPath.SetFrameRate(std::max(rate, 1));
    return rate > 0;
}

int VornUplinkEntry::GetFrameRate() const { return cameraPath.GetFrameRate(); }

double VornUplinkEntry::GetMovieDuration() const { return cameraPath.GetPlaybackDuration(); }

bool VornUplinkEntry::SetMovieDuration(double seconds)
{
    // Written as a negated test so that NaN is refused too; a test for 0 or less would let it
    // through.
    if (!(seconds > 0.0))
        return false;
    cameraPath.SetPlaybackDuration(seconds);
    return true;
}

void VornUplinkEntry::SetCameraPath(CameraPathRecorder path)
{
    cameraPath = path;
    // The copied path may bring along a listener meant for its original.
    cameraPath.SetListener(nullptr);
}

CameraPathRecorder VornUplinkEntry::GetCameraPath() const { return cameraPath; }

void VornUplinkEntry::ApplyCameraAt(Camera* camera, double seconds) const
{
    cameraPath.ApplyCameraAt(camera, seconds);
}

void VornUplinkEntry::SetThumbnail(std::unique_ptr<wxImage> image) { thumbnail = std::move(image); }

void VornUplinkEntry::SetImageHandler(std::unique_ptr<ImageFileHandler> handler)
{
    imageHandler = std::move(handler);
}

// A missing core counts as a failed load, so code that runs after a success may use the core
// without testing it.
bool VornUplinkEntry::LoadSnapshot() const
{
    return globalCore != nullptr && globalCore->LoadSnapshot(planetSnapshot) != 0;
}

// Call it only after a successful load: the core is not tested here, and the job's times have to
// replace those of the loaded planet. The light sources are updated last, when both positions are
// in place.
void VornUplinkEntry::RestoreTimes() const
{
    globalCore->SetRelativeRotationPosition(rotationPosition, rotationFlag);
    globalCore->SetBUIYearTime(yearPosition);
    globalCore->UpdateForLightSourceChanges();
}

bool VornUplinkEntry::LoadWorld()
{
    BusyCursor(true);
    ReportRestoreStep("Loading Render....", 0.0f);
    if (!LoadSnapshot())
    {
        // The failure path has to take the busy cursor down as well.
        BusyCursor(false);
        return false;
    }
    RestoreTimes();
    // Asked for after the load, so that it is the restored planet's camera.
    Camera* camera = globalCore->GetCurrentCamera();
    if (camera != nullptr)
        camera->Invalidate();
    ReportRestoreStep("Initialising Planet.....", 0.0f);
    if (PlanetBody* body = globalCore->PlanetObject())
        body->SetPlanetBodyValue(1.0);
    WarmUpSceneForCamera(camera);
    ReportRestoreStep(std::string(), -1.0f);
    BusyCursor(false);
    return true;
}

bool VornUplinkEntry::JumpTo()
{
    if (globalCore == nullptr)
        return false;
    VornApp* app = RunningApp();
    if (app != nullptr)
        app->BeginBusy();
    BusyCursor(true);
    // The window's framing stays; the planet and its times come from the job.
    const ViewFraming framing(globalCore->GetCurrentCamera());

    ReportRestoreStep("Loading Log entry....", 0.0f);
    const bool loaded = LoadSnapshot();
    if (loaded)
    {
        RestoreTimes();
        Camera* restored = globalCore->GetCurrentCamera();
        // The framing was captured before the load and is applied to the camera found after it.
        // Without this the view would jump to the one saved in the snapshot.
        if (restored != nullptr)
            framing.ApplyTo(*restored, globalCore->BaseFunContext());
        if (PlanetBody* body = globalCore->PlanetObject())
            body->SetPlanetBodyValue(1.0);
        ReportRestoreStep("Initialising Planet.....", 0.0f);
        WarmUpSceneForCamera(restored);
        ReportRestoreStep(std::string(), -1.0f);
    }
    else
        ReportRestoreStep("Error Occurred....", 0.0f);
    // Runs after success and failure alike, so each BeginBusy is matched by one EndBusy.
    if (app != nullptr)
        app->EndBusy();
    BusyCursor(false);
    return loaded;
}

std::string VornUplinkEntry::SizeProblem() const { return RenderImageLimit::Problem(width, height); }

std::string VornUplinkEntry::RenderSizeProblem() const
{
    if (kind != CubicPanorama)
        return SizeProblem();
    // The sides as stored first: squaring a side beyond reach would only
    // name a larger square.
    if (std::string problem = SizeProblem(); !problem.empty())
        return problem;
    // A panorama of 2048 by 1024 is judged here as 2048 by 2048, the square that TakeRenderSize
    // gives it.
    const int side = std::max(width, height);
    return RenderImageLimit::Problem(side, side);
}

void VornUplinkEntry::TakeRenderSize()
{
    if (kind != CubicPanorama)
        return;
    const int side = std::max(width, height);
    SetSize(side, side, true);
}

std::string VornUplinkEntry::OutputFileName(const std::string& name)
{
    // Cuts after the last slash or backslash, whichever comes later: "shots/a.png" gives "a.png"
    // and "shots/" gives an empty name.
    std::string part = name.substr(name.find_last_of("/\\") == std::string::npos ? 0 : name.find_last_of("/\\") + 1);
    // A drive prefix ("C:") is no part of a name.
    if (part.size() >= 2 && part[1] == ':')
        part.erase(0, 2);
    // Tested after the drive prefix is cut, so "C:.." ends up empty too.
    if (part == "." || part == "..")
        part.clear();
    return part;
}

void VornUplinkEntry::SetOutputPath(const std::string& path)
{
    outputPath = path;
    outputPathChosen = true;
}

std::string VornUplinkEntry::GetOutputTarget() const
{
    // A chosen path makes no use of the folder, so the costly search for it is skipped and an
    // empty string passed.
    return GetOutputTarget(outputPathChosen ? std::string() : UserFileFolder::ForProgram().OutputFolder());
}

std::string VornUplinkEntry::GetOutputTarget(const std::string& outputFolder) const
{
    if (outputPathChosen)
        return outputPath;
    // A stored path of a folder alone, or none, leaves the job's file name.
    const std::string name = OutputFileName(outputPath);
    // Folder and name are joined as they stand, so the folder must bring its trailing separator.
    // The job's file name is cut to its name part as well.
    return outputFolder + (name.empty() ? OutputFileName(fileName) : name);
}

void VornUplinkEntry::ReadV1(VornInputStream& in)
{
    // The flag is not part of the record. Version 1 implies true, version 3 false, and version 2
    // gets it from the caller; RestoreTimes passes it to the core.
    rotationFlag = true;
    ReadJob(in, 1);
}

void VornUplinkEntry::ReadV2(VornInputStream& in, bool rotation)
{
    rotationFlag = rotation;
    ReadJob(in, 2);
}

// Apart from the flag, version 3 is read exactly like version 2.
void VornUplinkEntry::ReadV3(VornInputStream& in) { ReadV2(in, false); }

void VornUplinkEntry::ReadJob(VornInputStream& in, unsigned version)
{
    // When no layout fits, the state of the stream tells settings that make no sense from a record
    // that stops short.
    if (!ReadFields(in))
        throw in.good() ? "Damaged render job: its render settings cannot be read" : EndsEarly;
    // Tested on the raw stored values, before ApplyFields runs the update that would clamp them.
    if (width <= 0 || height <= 0)
        throw "Damaged render job: its image size is not above 0";
    // A size no image can have is no damage to the record: the job keeps
    // every field as stored, so a save writes it back, and the queues leave
    // it queued and say why.
    if (SizeProblem().empty())
        ApplyFields();
    else
    {
        // ApplyFields would also run the update and clamp the size, so the parameters and the tile
        // count are brought in line without it.
        UpdateParamsFromFields();
        ComputeTileCount();
    }
    rotationPosition = ReadFloatField(in, "Damaged render job: its rotation position is not a number it can hold");
    yearPosition = ReadFloatField(in, "Damaged render job: its year position is not a number it can hold");
    if (!ReadRecordString(in, fileName, Damage) || !ReadRecordString(in, outputPath, Damage))
        throw EndsEarly;
    // The member starts as true, so it must be cleared here for GetOutputTarget to use only the
    // name part of a stored path.
    outputPathChosen = false;
    in >> queued >> rendered;
    startFrame = endFrame = 0;
    if (version >= 2)
        in >> startFrame >> endFrame;
    planetSnapshot.clear();
    snapshotDamage.clear();
    if (!ReadRecordString(in, planetSnapshot, Damage))
        throw EndsEarly;
    if (globalCore != nullptr && !planetSnapshot.empty())
    {
        std::istringstream bytes(planetSnapshot, std::ios::binary);
        VornInputStream snapshot(bytes);
        // Only noted, not thrown, so the rest of the job can still be read. An empty text would
        // mean a loadable snapshot, hence the fallback when the core names no error.
        if (globalCore->CheckTheFile(snapshot) == 0)
            snapshotDamage = globalCore->FileError().empty() ? std::string("it is no planet") : globalCore->FileError();
    }
    int code = 0;
    in >> code;
    // Checked before the range test, so a record that was cut short is not reported as one of an
    // unknown kind.
    if (!in.good())
        throw EndsEarly;
    // Codes 100 to 102 pass; 101, for example, becomes kind 1, a movie.
    if (code < KindCodeBase + Still || code > KindCodeBase + CubicPanorama)
        throw "Damaged render job: it is of no kind the program renders";
    kind = code - KindCodeBase;
    if (kind == Movie)
    {
        if (!cameraPath.Read(in))
            throw EndsEarly;
        if (version == 1)
        {
            // Stored times may be anything finite; the frame stays an int.
            const double frames = cameraPath.GetPlaybackDuration() * cameraPath.GetFrameRate();
            // A path of 10 seconds at 25 frames a second ends at frame 250. The clamp has to come
            // before the cast, because converting a double beyond the range of int is undefined.
            endFrame = static_cast<int>(std::clamp(frames, 0.0, double(std::numeric_limits<int>::max())));
        }
    }
    in >> sourceSettingsId;
    // The stream test also covers the source settings id read just before.
    if (!ReadThumbnail(in, thumbnail) || !in.good())
        throw EndsEarly;
}

bool VornUplinkEntry::Write(VornOutputStream& out) const
{
    if (!VornRenderEntry::Write(out))
        return false;
    // The casts store the two float positions as doubles, the form the record uses. Both frames
    // are written for every kind, as ReadJob expects them from version 2 on.
    out << double(rotationPosition) << double(yearPosition) << fileName << outputPath << queued << rendered
        << startFrame << endFrame << planetSnapshot << (KindCodeBase + kind);
    // Only a movie has this part; ReadJob decides by the kind code written just before whether to
    // look for it.
    if (kind == Movie)
        cameraPath.Write(out);
    out << sourceSettingsId;
    WriteThumbnail(out, thumbnail.get());
    return out.good();
}
