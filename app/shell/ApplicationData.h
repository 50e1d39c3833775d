#pragma once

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
// the camera path, render jobs and the author text.
//
// Layout: u32 magic 0x8a8b8c8d; chunks, each a u32 id and its payload, in any
// order; u32 0xffff. Chunks: 2 scene states (u32 version 1, u32 count,
// records); 3 time (u32 version 1, double sun position, double year time);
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
    // (and the render jobs, after asking when there are any), then reads
    // every chunk aside and takes them in only when all were sound; the
    // camera path, author and time change only when the file has their
    // chunk. On damage or data that ends early the answer is false: the
    // message is shown under "File Loading" (and kept in LastError), nothing
    // read is taken in, and the planet is marked modified, so that a save
    // does not quietly drop what the file held. Callers must not clear the
    // modified flag after a false answer.
    bool ReadAppData(VornInputStream& in);
    // Writes the magic, every chunk and the end marker; false when the
    // stream failed.
    bool WriteAppData(VornOutputStream& out) const;
    // Reads application data as ReadAppData does and lets it go, telling
    // nobody: the damage message ReadAppData would show, empty when sound.
    static std::string Check(VornInputStream& in);
    const std::string& LastError() const { return lastError; }

    // Empties the scene states and log entries (ids from 1 again) and, after
    // asking "Clear Uplink Queue" when there are any and UI services are
    // installed, the render jobs.
    void Clear();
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
    int TakeRenderJobId() { return nextRenderJobId++; }
    CameraPathRecorder& CameraPath() { return cameraPath; }
    const std::string& Author() const { return author; }
    void SetAuthor(const std::string& text) { author = text; }

private:
    struct Staged;

    void ClearLists(bool askAboutRenderJobs);
    // The damage message, empty when every chunk was sound.
    static std::string ReadAside(VornInputStream& in, Staged& staged);
    static void ReadChunks(VornInputStream& in, Staged& staged);
    void TakeIn(Staged& staged);
    void Fail(const std::string& message);

    std::vector<std::unique_ptr<VornStateEntry>> sceneStates;
    int nextSceneStateId = 1;
    std::vector<std::unique_ptr<VornLogEntry>> logEntries;
    int nextLogId = 1;
    std::vector<std::unique_ptr<VornUplinkEntry>> renderJobs;
    int nextRenderJobId = 1;
    CameraPathRecorder cameraPath;
    std::string author;
    std::string lastError;
};
