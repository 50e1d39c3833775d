#include "shell/ApplicationData.h"

#include <algorithm>
#include <optional>

#include "VornCore/Core.h"
#include "VornOhNo/UIServices.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "browse/VornLogEntry.h"
#include "browse/VornStateEntry.h"
#include "render/VornUplinkEntry.h"
#include "shell/LoadingScope.h"
#include "shell/RecordFields.h"

namespace
{
constexpr const char* EndsEarly = "The planet's application data ends early";

// Kept by the core as floats.
struct TimeValues
{
    float sunPosition = 0.0f;
    float yearTime = 0.0f;
};

bool RotationFlag(const VornLogEntry& entry) { return entry.rotationFlag; }
bool RotationFlag(const VornUplinkEntry& job) { return job.GetRotationFlag(); }

// Chunks of one kind in runs of one version each, so every entry keeps its
// rotation flag and the list its order.
template <typename Entry, typename WriteRun>
void WriteRuns(const std::vector<std::unique_ptr<Entry>>& entries, WriteRun writeRun)
{
    std::size_t start = 0;
    do
    {
        std::size_t end = start;
        while (end < entries.size() && RotationFlag(*entries[end]) == RotationFlag(*entries[start]))
            ++end;
        writeRun(start, end, start < entries.size() && RotationFlag(*entries[start]));
        start = end;
    } while (start < entries.size());
}
} // namespace

struct ApplicationData::Staged
{
    std::vector<std::unique_ptr<VornStateEntry>> sceneStates;
    std::vector<std::unique_ptr<VornLogEntry>> logEntries;
    std::vector<std::unique_ptr<VornUplinkEntry>> renderJobs;
    std::unique_ptr<CameraPathRecorder> cameraPath;
    std::optional<std::string> author;
    std::optional<TimeValues> time;
};

ApplicationData::ApplicationData() : cameraPath(CameraPathRecorder::DefaultIntervalMs) {}

ApplicationData::~ApplicationData() = default;

void ApplicationData::Clear() { ClearLists(true); }

void ApplicationData::ClearAll() { ClearLists(false); }

void ApplicationData::ClearLists(bool askAboutRenderJobs)
{
    nextSceneStateId = 1;
    sceneStates.clear();
    nextLogId = 1;
    logEntries.clear();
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
unsigned ReadVersion(VornInputStream& in)
{
    const unsigned version = in.Read32();
    if (!in.good())
        throw EndsEarly;
    return version;
}

void ReadSceneStates(VornInputStream& in, std::vector<std::unique_ptr<VornStateEntry>>& out)
{
    if (ReadVersion(in) != 1)
        throw "Unknown Settings Chunk";
    const unsigned count = in.Read32();
    if (!in.good())
        throw EndsEarly;
    CheckRecordCount(in, count, ApplicationData::MaxSceneStates, VornStateEntry::MinStoredBytes,
                     "Damaged scene states: more states than the data holds");
    for (unsigned i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<VornStateEntry>();
        if (!entry->Read(in))
            throw EndsEarly;
        out.push_back(std::move(entry));
    }
}

TimeValues ReadTime(VornInputStream& in)
{
    if (ReadVersion(in) != 1)
        throw "Unknown time chunk version";
    constexpr const char* Damage = "Damaged time of day or year: it is not a number the planet can hold";
    TimeValues time;
    time.sunPosition = ReadFloatField(in, Damage);
    time.yearTime = ReadFloatField(in, Damage);
    if (!in.good())
        throw EndsEarly;
    return time;
}

void ReadLogEntries(VornInputStream& in, std::vector<std::unique_ptr<VornLogEntry>>& out)
{
    const unsigned version = ReadVersion(in);
    if (version != 1 && version != 2)
        throw "Unknown Log Chunk";
    const unsigned count = in.Read32();
    if (!in.good())
        throw EndsEarly;
    CheckRecordCount(in, count, VornLogEntry::MaxEntries, VornLogEntry::MinStoredBytes,
                     "Damaged log: more entries than the data holds");
    for (unsigned i = 0; i < count; ++i)
    {
        auto entry = std::make_unique<VornLogEntry>();
        if (!entry->Read(in, version == 1))
            throw EndsEarly;
        out.push_back(std::move(entry));
    }
}

void ReadRenderJobs(VornInputStream& in, std::vector<std::unique_ptr<VornUplinkEntry>>& out)
{
    const unsigned version = ReadVersion(in);
    if (version < 1 || version > 3)
        throw "Unknown Uplink Chunk";
    const unsigned stored = in.Read32();
    if (!in.good())
        throw EndsEarly;
    // Versions 2 and 3 store a signed count; one not above 0 holds no job.
    const std::int64_t count = version == 1 ? std::int64_t(stored) : std::max(0, static_cast<int>(stored));
    CheckRecordCount(in, count, ApplicationData::MaxRenderJobs, VornUplinkEntry::MinStoredBytes,
                     "Damaged render jobs: more jobs than the data holds");
    // Jobs read from a file take no snapshot of the world of their own.
    const LoadingScope loading;
    for (std::int64_t i = 0; i < count; ++i)
    {
        out.push_back(std::make_unique<VornUplinkEntry>());
        switch (version)
        {
        case 1:
            out.back()->ReadV1(in);
            break;
        case 2:
            out.back()->ReadV2(in, true);
            break;
        default:
            out.back()->ReadV3(in);
            break;
        }
    }
}
} // namespace

std::string ApplicationData::ReadAside(VornInputStream& in, Staged& staged)
{
    try
    {
        ReadChunks(in, staged);
        return std::string();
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

void ApplicationData::ReadChunks(VornInputStream& in, Staged& staged)
{
    const unsigned magic = in.Read32();
    if (!in.good() || magic != Magic)
        throw "Old file format, or corrupt file";
    for (;;)
    {
        const unsigned id = in.Read32();
        if (!in.good())
            throw EndsEarly;
        switch (id)
        {
        case SceneStateChunk:
            ReadSceneStates(in, staged.sceneStates);
            break;
        case TimeChunk:
            staged.time = ReadTime(in);
            break;
        case LogChunk:
            ReadLogEntries(in, staged.logEntries);
            break;
        case CameraPathChunk:
            staged.cameraPath = std::make_unique<CameraPathRecorder>(CameraPathRecorder::DefaultIntervalMs);
            if (!staged.cameraPath->Read(in))
                throw EndsEarly;
            break;
        case RenderJobChunk:
            ReadRenderJobs(in, staged.renderJobs);
            break;
        case AuthorChunk:
        {
            if (ReadVersion(in) != 1)
                throw "Unknown Author chunk version";
            std::string text;
            if (!ReadRecordString(in, text, "Damaged author text"))
                throw EndsEarly;
            staged.author = std::move(text);
            break;
        }
        case EndChunk:
            return;
        default:
            throw "Unknown Application Data Chunk";
        }
    }
}

void ApplicationData::TakeIn(Staged& staged)
{
    for (auto& entry : staged.sceneStates)
    {
        entry->id = TakeSceneStateId();
        sceneStates.push_back(std::move(entry));
    }
    for (auto& entry : staged.logEntries)
    {
        entry->id = TakeLogId();
        logEntries.push_back(std::move(entry));
    }
    for (auto& job : staged.renderJobs)
    {
        job->SetId(TakeRenderJobId());
        renderJobs.push_back(std::move(job));
    }
    if (staged.cameraPath)
    {
        AnimationCallBack* listener = cameraPath.GetListener();
        cameraPath = *staged.cameraPath;
        cameraPath.SetListener(listener);
    }
    if (staged.author)
        author = *staged.author;
    if (staged.time && globalCore != nullptr)
    {
        globalCore->SetBUISunPosition(staged.time->sunPosition);
        globalCore->SetBUIYearTime(staged.time->yearTime);
        globalCore->UpdateForLightSourceChanges();
    }
}

void ApplicationData::Fail(const std::string& message)
{
    lastError = message;
    if (globalCore != nullptr)
        globalCore->SetModified(true);
    if (GlobalUIServicesObject != nullptr)
        GlobalUIServicesObject->ShowDialog(UIDialogInfo::OkDialog(message, "File Loading"), true, std::string());
}

bool ApplicationData::ReadAppData(VornInputStream& in)
{
    lastError.clear();
    Clear();
    Staged staged;
    if (const std::string problem = ReadAside(in, staged); !problem.empty())
    {
        Fail(problem);
        return false;
    }
    TakeIn(staged);
    return true;
}

std::string ApplicationData::Check(VornInputStream& in)
{
    Staged staged;
    return ReadAside(in, staged);
}

bool ApplicationData::WriteAppData(VornOutputStream& out) const
{
    out << Magic;

    out << SceneStateChunk << 1u << static_cast<unsigned>(sceneStates.size());
    for (const auto& entry : sceneStates)
        entry->Write(out);

    if (globalCore != nullptr)
        out << TimeChunk << 1u << double(globalCore->GetBUISunPosition()) << double(globalCore->GetBUIYearTime());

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
        out << RenderJobChunk << (rotationFlag ? 2u : 3u) << static_cast<int>(end - begin);
        for (std::size_t i = begin; i < end; ++i)
            renderJobs[i]->Write(out);
    });

    out << AuthorChunk << 1u << author << EndChunk;
    return out.good();
}
