#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "view/CameraPathRecorder.h"

class VornUplinkEntry;
class VornInputStream;
class VornLogEntry;
class VornOutputStream;
class VornStateEntry;

// The application's own data of a planet, which planet files store after the
// planet body: scene states, the browse time of day and year, log entries,
// the camera path, render jobs and the author text. VornApp keeps the open
// planet's (VornApp::GetApplicationData).
//
// Layout: u32 magic 0x8a8b8c8d; chunks, each a u32 id and its payload, in any
// order; u32 0xffff. Chunks: 2 scene states (u32 version 1, u32 count,
// records); 3 time (u32 version 1, double sun position, double year time;
// the planet's rotation, the time of day, is kept in the sun position);
// 4 log entries (u32 version 1 or 2, u32 count, records); 5 the camera-path
// record; 6 render jobs (u32 version 1, 2 or 3, count (u32 in version 1, i32
// after), records); 15 author (u32 version 1, string).
class ApplicationData
{
public:
    static constexpr unsigned Magic = 0x8a8b8c8d;
    static constexpr unsigned EndChunk = 0xffff;
    static constexpr unsigned SceneStateChunk = 2;
    static constexpr unsigned TimeChunk = 3;
    static constexpr unsigned LogChunk = 4;
    static constexpr unsigned CameraPathChunk = 5;
    static constexpr unsigned RenderJobChunk = 6;
    static constexpr unsigned AuthorChunk = 15;
    static constexpr std::int64_t MaxSceneStates = 100000;
    static constexpr std::int64_t MaxRenderJobs = 100000;

    ApplicationData();
    ~ApplicationData();
    ApplicationData(const ApplicationData&) = delete;
    ApplicationData& operator=(const ApplicationData&) = delete;

    // Reads the application data that follows a planet body read by
    // Core::LoadTheFile. It first empties the scene states and log entries
    // (and the render jobs, after asking when there are any), then hands
    // every chunk to its reader. Damage stops the reading, as nothing tells
    // where the next chunk begins: what was read whole before it is kept
    // (the camera path, author and time change only when the file has their
    // chunk whole), the answer is false, the message is shown under "File
    // Loading" (and kept in LastError) and the planet is marked modified.
    // The file then held more than a save would write: callers must not
    // write over it without asking. Jobs whose planet snapshot cannot be
    // loaded or whose size no image can have are kept and only reported
    // (Notices).
    bool ReadAppData(VornInputStream& in);
    // Writes the magic, every chunk and the end marker; false when the
    // stream failed.
    bool WriteAppData(VornOutputStream& out) const;
    // Reads application data as ReadAppData does and lets it go, telling
    // nobody and leaving the core alone: the damage message ReadAppData
    // would show, empty when sound.
    static std::string Check(VornInputStream& in);
    const std::string& LastError() const { return lastError; }
    // What the last read found wrong without losing anything: one sentence
    // per render job whose planet snapshot cannot be loaded, and one per job
    // whose size cannot be rendered.
    const std::vector<std::string>& Notices() const { return notices; }

    // The chunk readers: each reads the payload after its chunk id, appends
    // the records it reads whole (with the next ids), throws a message
    // (const char* or std::string) on damage, and answers the stream's good
    // state after its chunk.
    bool ReadSceneStateChunk(VornInputStream& in);
    // Hands the sun position and year time to the core.
    bool ReadTimeChunk(VornInputStream& in);
    bool ReadLogChunk(VornInputStream& in);
    // Replaces the camera path, which keeps its listener.
    bool ReadCameraPathChunk(VornInputStream& in);
    bool ReadRenderJobChunk(VornInputStream& in);
    bool ReadAuthorChunk(VornInputStream& in);

    // Empties the scene states and log entries (ids from 1 again) and, after
    // asking "Clear Uplink Queue" when there are any and UI services are
    // installed, the render jobs.
    void ClearApplicationData();
    // Empties all three lists without asking (a new planet).
    void ClearAll();

    std::vector<std::unique_ptr<VornStateEntry>>& SceneStates() { return sceneStates; }
    std::vector<std::unique_ptr<VornLogEntry>>& LogEntries() { return logEntries; }
    std::vector<std::unique_ptr<VornUplinkEntry>>& RenderJobs() { return renderJobs; }
    // The next id of each list, then incremented.
    int TakeSceneStateId() { return nextSceneStateId++; }
    // Puts the scene-state counter where a caller that took ids found it.
    void SetNextSceneStateId(int id) { nextSceneStateId = id; }
    int TakeLogId() { return nextLogId++; }
    // True, after telling the user why, when the log holds as many entries
    // as a planet file can carry back: one more and every save would be
    // refused as a damaged log.
    bool RefuseLogEntryWhenFull() const;
    int TakeRenderJobId() { return nextRenderJobId++; }
    // True, after telling the user why, when the queue holds as many jobs as
    // a planet file can carry back: one more and every save would be refused
    // as damaged render jobs.
    bool RefuseRenderJobWhenFull() const;
    CameraPathRecorder& CameraPath() { return cameraPath; }
    const std::string& Author() const { return author; }
    void SetAuthor(const std::string& text) { author = text; }

private:
    void ClearLists(bool askAboutRenderJobs);
    // The damage message, empty when every chunk was sound.
    std::string ReadChunks(VornInputStream& in);
    bool ReadChunk(VornInputStream& in, unsigned id);
    void Tell() const;

    std::vector<std::unique_ptr<VornStateEntry>> sceneStates;
    int nextSceneStateId = 1;
    std::vector<std::unique_ptr<VornLogEntry>> logEntries;
    int nextLogId = 1;
    std::vector<std::unique_ptr<VornUplinkEntry>> renderJobs;
    int nextRenderJobId = 1;
    CameraPathRecorder cameraPath;
    std::string author;
    std::string lastError;
    std::vector<std::string> notices;
    // A check reads without telling anyone or touching the core.
    bool checkOnly = false;
};
