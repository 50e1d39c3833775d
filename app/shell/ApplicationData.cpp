/*
 * Reads and writes the program's own part of a planet file: a magic number, then chunks that start
 * with an id, up to an end mark. ReadAppData clears the lists and lets ReadChunks pass each chunk
 * to its reader, which appends to a list or replaces a value. Readers throw a message on damage,
 * and ReadChunks turns it into the text kept as lastError. What was read before the damage stays.
 * Check runs the same path on a scratch object with checkOnly set, which keeps the core untouched
 * and the dialogs closed. Chunks carry no length, so readers and writers must agree exactly on
 * their fields.
 */
#include "shell/ApplicationData.h"

#include <algorithm>

#include "VornCore/Core.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "browse/VornLogEntry.h"
#include "browse/VornStateEntry.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/LoadingScope.h"
#include "services/RecordFields.h"

namespace
{
constexpr const char* EndsEarly = "The planet's application data ends early";

// The time of day is the planet's rotation. The time chunk keeps it as the
// sun position that gives the same sun to a planet at its starting rotation:
// files written before kept the sun position alone, and planets were opened
// at that rotation, so they keep the sun they had.
constexpr double StartingRotation = 0.25;

// With a rotation of 0.5 and a sun position of 0.1 this stores 0.5 + (0.1 - 0.25) = 0.35.
double StoredSunPosition(const Core& core)
{
    return core.GetRelativeRotationPosition() + (core.GetBUISunPosition() - StartingRotation);
}

// Takes off the same bracket that StoredSunPosition adds: 0.35 - (0.1 - 0.25) gives 0.5 again. The
// result depends on the core's sun position at the time of the call, and a stored value equal to
// it gives the starting rotation.
float RotationFromStored(const Core& core, double stored)
{
    return static_cast<float>(stored - (core.GetBUISunPosition() - StartingRotation));
}

bool RotationFlag(const VornLogEntry& entry) { return entry.rotationFlag; }
bool RotationFlag(const VornUplinkEntry& job) { return job.GetRotationFlag(); }

// Chunks of one kind in runs of one version each, so every entry keeps its
// rotation flag and the list its order.
template <typename Entry, typename WriteRun>
void WriteRuns(const std::vector<std::unique_ptr<Entry>>& entries, WriteRun writeRun)
{
    std::size_t start = 0;
    // The body runs once even for an empty list, so a chunk with a count of 0 is still written.
    // Flags of true, true, false, true give the runs 0 to 2, 2 to 3 and 3 to 4, the end not
    // included.
    do
    {
        std::size_t end = start;
        while (end < entries.size() && RotationFlag(*entries[end]) == RotationFlag(*entries[start]))
            ++end;
        // The bounds test comes first because an empty list has no entry at start to ask; its flag
        // is then false.
        writeRun(start, end, start < entries.size() && RotationFlag(*entries[start]));
        start = end;
    } while (start < entries.size());
}
} // namespace

ApplicationData::ApplicationData() : cameraPath(CameraPathRecorder::DefaultIntervalMs) {}

ApplicationData::~ApplicationData() = default;

void ApplicationData::ClearApplicationData() { ClearLists(true); }

void ApplicationData::ClearAll() { ClearLists(false); }

// Each id counter restarts together with its emptied list. If the user keeps the render jobs,
// their counter must go on too, or new jobs would get ids already in use.
void ApplicationData::ClearLists(bool askAboutRenderJobs)
{
    nextSceneStateId = 1;
    sceneStates.clear();
    nextLogId = 1;
    logEntries.clear();
    // The question comes up only when there are jobs to lose and a dialog can be shown; without
    // the UI services the jobs are cleared unasked. An answer other than 0 keeps them.
    if (askAboutRenderJobs && !renderJobs.empty() && GlobalUIServicesObject != nullptr &&
        GlobalUIServicesObject->ShowDialog(
            UIDialogInfo::YesNoDialog("Do you wish to clear all uplink queue entries?", "Clear Uplink Queue"), true,
            std::string()) != 0)
        return;
    nextRenderJobId = 1;
    renderJobs.clear();
}

namespace
{
// Checks the stream before the caller sees the number, so a file cut off here is reported as
// ending early and not as an unknown version.
unsigned ReadVersion(VornInputStream& in)
{
    const unsigned version = in.Read32();
    if (!in.good())
        throw EndsEarly;
    return version;
}

unsigned ReadCount(VornInputStream& in)
{
    const unsigned count = in.Read32();
    if (!in.good())
        throw EndsEarly;
    return count;
}

std::string JobName(const VornUplinkEntry& job)
{
    return job.GetFileName().empty() ? std::string() : " (\"" + job.GetFileName() + "\")";
}
} // namespace

bool ApplicationData::ReadSceneStateChunk(VornInputStream& in)
{
    if (ReadVersion(in) != 1)
        throw "Unknown Settings Chunk";
    const unsigned count = ReadCount(in);
    // The count is tested against the bytes left before the loop starts, so a false one cannot set
    // off a long run of allocations.
    CheckRecordCount(in, count, MaxSceneStates, VornStateEntry::MinStoredBytes,
                     "Damaged scene states: more states than the data holds");
    for (unsigned i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<VornStateEntry>();
        if (!entry->Read(in))
            throw EndsEarly;
        // Ids are given out after reading, so an entry that failed to read uses none up.
        entry->id = TakeSceneStateId();
        sceneStates.push_back(std::move(entry));
    }
    return in.good();
}

bool ApplicationData::ReadTimeChunk(VornInputStream& in)
{
    if (ReadVersion(in) != 1)
        throw "Unknown time chunk version";
    constexpr const char* Damage = "Damaged time of day or year: it is not a number the planet can hold";
    // Stays a double because the rotation is worked out from it first and narrowed to a float
    // afterwards.
    const double storedSunPosition = ReadFloatRangeField(in, Damage);
    const float yearTime = ReadFloatField(in, Damage);
    if (!in.good())
        throw EndsEarly;
    // Both values are read and checked before the core is touched, so damage in the second does
    // not leave the first applied alone.
    if (!checkOnly && globalCore != nullptr)
    {
        globalCore->SetRelativeRotationPosition(RotationFromStored(*globalCore, storedSunPosition), false);
        globalCore->SetBUIYearTime(yearTime);
        // Follows both setters so that the update sees the new rotation and the new year time
        // together.
        globalCore->UpdateForLightSourceChanges();
    }
    return in.good();
}

// A file may hold several log chunks, one for each run of entries with the same rotation flag.
// They are appended in file order, which restores the list as it was.
bool ApplicationData::ReadLogChunk(VornInputStream& in)
{
    const unsigned version = ReadVersion(in);
    if (version != 1 && version != 2)
        throw "Unknown Log Chunk";
    const unsigned count = ReadCount(in);
    CheckRecordCount(in, count, VornLogEntry::MaxEntries, VornLogEntry::MinStoredBytes,
                     "Damaged log: more entries than the data holds");
    for (unsigned i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<VornLogEntry>();
        if (!entry->Read(in, version == 1))
            throw EndsEarly;
        entry->id = TakeLogId();
        logEntries.push_back(std::move(entry));
    }
    return in.good();
}

bool ApplicationData::ReadCameraPathChunk(VornInputStream& in)
{
    // Reads into a temporary, so a path that ends early leaves the present one as it was.
    CameraPathRecorder read(CameraPathRecorder::DefaultIntervalMs);
    if (!read.Read(in))
        throw EndsEarly;
    // The listener belongs to the running program and not to the file, so it is carried over the
    // assignment.
    AnimationCallBack* listener = cameraPath.GetListener();
    cameraPath = read;
    cameraPath.SetListener(listener);
    return in.good();
}

bool ApplicationData::ReadRenderJobChunk(VornInputStream& in)
{
    const unsigned version = ReadVersion(in);
    if (version < 1 || version > 3)
        throw "Unknown Uplink Chunk";
    // The same 32 bits mean different things by version: 4294967295 is taken as that many jobs in
    // version 1 and fails the check below, but as -1, and so no jobs, in versions 2 and 3.
    const unsigned stored = ReadCount(in);
    // Versions 2 and 3 store a signed count; one not above 0 holds no job.
    const std::int64_t count = version == 1 ? std::int64_t(stored) : std::max(0, static_cast<int>(stored));
    CheckRecordCount(in, count, MaxRenderJobs, VornUplinkEntry::MinStoredBytes,
                     "Damaged render jobs: more jobs than the data holds");
    // Jobs read from a file take no snapshot of the world of their own.
    const LoadingScope loading;
    for (std::int64_t i = 0; i < count; ++i)
    {
        auto job = std::make_unique<VornUplinkEntry>();
        switch (version)
        {
        case 1:
            job->ReadV1(in);
            break;
        case 2:
            job->ReadV2(in, true);
            break;
        default:
            job->ReadV3(in);
            break;
        }
        job->SetId(TakeRenderJobId());
        // Uses the size before the job is added, so numbering starts at 1 and goes on across
        // chunks: after two jobs from an earlier chunk the next is "Render job 3".
        const std::string label = "Render job " + std::to_string(renderJobs.size() + 1) + JobName(*job);
        if (!job->SnapshotDamage().empty())
            notices.push_back(label + ": its planet snapshot cannot be loaded (" + job->SnapshotDamage() +
                              "). It stays in the queue as it was stored, and the queue skips it.");
        // Independent of the snapshot test, so one job can give two notices. Neither stops the
        // load.
        if (const std::string problem = job->SizeProblem(); !problem.empty())
            notices.push_back(label + " cannot be rendered. " + problem +
                              " It stays in the queue as it was stored, and the queue skips it: give it a smaller "
                              "size.");
        renderJobs.push_back(std::move(job));
    }
    // No result of the job readers is looked at in the loop, so data that ran out shows here as
    // false, which ReadChunks reports as ending early.
    return in.good();
}

bool ApplicationData::ReadAuthorChunk(VornInputStream& in)
{
    if (ReadVersion(in) != 1)
        throw "Unknown Author chunk version";
    // Read into a local first, so the old author text survives a failed read.
    std::string text;
    if (!ReadRecordString(in, text, "Damaged author text"))
        throw EndsEarly;
    author = std::move(text);
    return in.good();
}

bool ApplicationData::ReadChunk(VornInputStream& in, unsigned id)
{
    switch (id)
    {
    case SceneStateChunk:
        return ReadSceneStateChunk(in);
    case TimeChunk:
        return ReadTimeChunk(in);
    case LogChunk:
        return ReadLogChunk(in);
    case CameraPathChunk:
        return ReadCameraPathChunk(in);
    case RenderJobChunk:
        return ReadRenderJobChunk(in);
    case AuthorChunk:
        return ReadAuthorChunk(in);
    default:
        // With no length stored there is no way to step over an unknown chunk, so reading has to
        // stop.
        throw "Unknown Application Data Chunk";
    }
}

// Returns an empty string on success and the message otherwise; exceptions end here. Chunks are
// taken in whatever order they come, and the end mark is the one way to succeed.
std::string ApplicationData::ReadChunks(VornInputStream& in)
{
    try
    {
        const unsigned magic = in.Read32();
        if (!in.good() || magic != Magic)
            throw "Old file format, or corrupt file";
        for (;;)
        {
            const unsigned id = in.Read32();
            if (!in.good())
                throw EndsEarly;
            if (id == EndChunk)
                return std::string();
            if (!ReadChunk(in, id))
                throw EndsEarly;
        }
    }
    catch (const char* message)
    {
        return message;
    }
    catch (const std::string& message)
    {
        return message;
    }
    catch (...)
    {
        return "Unknown error Application Data Error";
    }
}

// Puts the error and the notices into one dialog. Notices alone are shown as well, without the
// warning about lost data.
void ApplicationData::Tell() const
{
    if (checkOnly || GlobalUIServicesObject == nullptr || (lastError.empty() && notices.empty()))
        return;
    std::string message = lastError;
    if (!lastError.empty())
        message += "\nWhat was read before the damage is kept; what follows it in the file is lost. Arvelle will "
                   "not save over the file without asking.";
    for (const std::string& notice : notices)
        message += (message.empty() ? "" : "\n") + notice;
    GlobalUIServicesObject->ShowDialog(UIDialogInfo::OkDialog(message, "File Loading"), true, std::string());
}

// The result depends on lastError alone: a file with notices about its jobs still counts as read.
// If the user chose to keep the old render jobs while clearing, those from the file are added
// after them.
bool ApplicationData::ReadAppData(VornInputStream& in)
{
    lastError.clear();
    notices.clear();
    ClearApplicationData();
    lastError = ReadChunks(in);
    // What is now in memory differs from the damaged file, so the planet is marked as changed.
    if (!lastError.empty() && !checkOnly && globalCore != nullptr)
        globalCore->SetModified(true);
    Tell();
    return lastError.empty();
}

std::string ApplicationData::Check(VornInputStream& in)
{
    // The scratch object starts without render jobs, so clearing it asks no question, and what it
    // reads goes away with it.
    ApplicationData scratch;
    scratch.checkOnly = true;
    scratch.ReadAppData(in);
    return scratch.LastError();
}

// The field types matter as much as the order, since the readers take fixed widths: versions and
// unsigned counts go out as unsigned values to match Read32.
bool ApplicationData::WriteAppData(VornOutputStream& out) const
{
    out << Magic;

    out << SceneStateChunk << 1u << static_cast<unsigned>(sceneStates.size());
    for (const auto& entry : sceneStates)
        entry->Write(out);

    // The year time is widened to a double because ReadFloatField reads one. Without a core the
    // chunk is left out, which the reader accepts since it requires no particular chunk.
    if (globalCore != nullptr)
        out << TimeChunk << 1u << StoredSunPosition(*globalCore) << double(globalCore->GetBUIYearTime());

    // Version 1 restores the rotation with the flag set, version 2 without.
    WriteRuns(logEntries, [&](std::size_t begin, std::size_t end, bool rotationFlag) {
        out << LogChunk << (rotationFlag ? 1u : 2u) << static_cast<unsigned>(end - begin);
        for (std::size_t i = begin; i < end; ++i)
            logEntries[i]->Write(out);
    });

    out << CameraPathChunk;
    cameraPath.Write(out);

    // Version 2 restores the rotation with the flag set, version 3 without.
    WriteRuns(renderJobs, [&](std::size_t begin, std::size_t end, bool rotationFlag) {
        // The count goes out signed, as ReadRenderJobChunk reads it for versions 2 and 3. Version
        // 1 is still read but no longer written.
        out << RenderJobChunk << (rotationFlag ? 2u : 3u) << static_cast<int>(end - begin);
        for (std::size_t i = begin; i < end; ++i)
            renderJobs[i]->Write(out);
    });

    // The end mark must come last, because ReadChunks stops there and reads nothing after it.
    out << AuthorChunk << 1u << author << EndChunk;
    return out.good();
}

namespace
{
// True, after showing the message, when a list already holds the most a
// planet file can carry back.
bool RefuseWhenFull(std::size_t held, std::int64_t most, const std::string& message, const char* title)
{
    // The limit itself is allowed but cannot be passed: with a limit of 100, a list of 99 may grow
    // and one of 100 is refused.
    if (static_cast<std::int64_t>(held) < most)
        return false;
    if (GlobalUIServicesObject != nullptr)
        GlobalUIServicesObject->ShowDialog(UIDialogInfo::OkDialog(message, title), false, std::string());
    return true;
}
} // namespace

// To be asked before an entry is added. The limit is the one ReadLogChunk applies, so a longer run
// of entries would be saved but refused as damage on loading.
bool ApplicationData::RefuseLogEntryWhenFull() const
{
    return RefuseWhenFull(logEntries.size(), VornLogEntry::MaxEntries,
                          "The log already holds " + std::to_string(VornLogEntry::MaxEntries) +
                              " entries, as many as a planet file can hold. Remove an entry before adding another.",
                          "Log Full");
}

// Uses the limit that ReadRenderJobChunk checks, for the same reason as the log.
bool ApplicationData::RefuseRenderJobWhenFull() const
{
    return RefuseWhenFull(renderJobs.size(), MaxRenderJobs,
                          "The uplink queue already holds " + std::to_string(MaxRenderJobs) +
                              " jobs, as many as a planet file can hold. Remove a job before adding another.",
                          "Uplink Queue Full");
}
