#pragma once

#include <memory>
#include <string>

#include "renderroom/VornRenderEntry.h"
#include "view/CameraPathRecorder.h"

class Camera;
class ImageFileHandler;
class VornInputStream;
class VornOutputStream;
class wxImage;

// One render job: render settings together with everything needed to render
// it later without the user: a snapshot of the planet taken when the job was
// made, its time of day and year, what to render (a still, a movie along a
// camera path or the six faces of a cubic panorama), where to, the queue
// state, the movie's frame range and a thumbnail. For a cubic panorama the
// size is that of each face, and it is kept square.
//
// Record (planet files, application-data chunk 6): the render settings
// record; rotation and year position (doubles); file name and output path
// (strings); queued and rendered (one byte each); start and end frame (i32,
// chunk versions 2 and 3 only); planet snapshot (string); kind code (i32:
// 100 still, 101 movie, 102 cubic panorama); the camera-path record for a
// movie; source settings id (i32); thumbnail width and height (i32) and its
// pixels, rows from the top, red, green, blue.
class VornUplinkEntry : public VornRenderEntry
{
public:
    enum Kind : int
    {
        Still = 0,
        Movie = 1,
        CubicPanorama = 2
    };
    static constexpr int KindCodeBase = 100;
    // Smallest stored record of any chunk version (version 1 has no frames).
    static constexpr unsigned MinStoredBytes = VornRenderEntry::MinStoredBytes + 20 + 16 + 2 + 8 + 4 + 4 + 8;

    // Default settings; a snapshot of the current planet and its times
    // (none while the core is loading a planet). No source settings (-1).
    VornUplinkEntry();
    // The settings, name and id of the entry, remembered as the source.
    explicit VornUplinkEntry(const VornRenderEntry& settings);
    // A copy that is queued, not rendered, without rotation flag or image
    // handler; the camera path only for a movie.
    VornUplinkEntry(const VornUplinkEntry& other);
    VornUplinkEntry& operator=(const VornUplinkEntry&) = delete;
    ~VornUplinkEntry() override;

    std::string TypeName() const override;
    // A cubic panorama stays square, following the side that changed.
    void Update(int index, FunContext* ctx) override;
    bool Write(VornOutputStream& out) const override;
    void ApplySizeLimits() override;

    // Settings and name of the entry; the job keeps its id.
    void CopySettingsFrom(const VornRenderEntry& settings);

    void SetKind(int newKind);
    int GetKind() const { return kind; }
    // A rate of 0 or less stores 1 and answers false.
    bool SetFrameRate(int rate);
    int GetFrameRate() const;
    double GetMovieDuration() const;
    // A duration of 0 or less changes nothing and answers false.
    bool SetMovieDuration(double seconds);
    // The job keeps a copy without listener.
    void SetCameraPath(CameraPathRecorder path);
    CameraPathRecorder GetCameraPath() const;
    void ApplyCameraAt(Camera* camera, double seconds) const;

    // Restores the job's planet and times before it is rendered. False when
    // the snapshot cannot be loaded; the world is then as it was.
    bool LoadWorld();
    // The user's look at the job's place: the planet and times come from the
    // job, the window's framing stays. False (status "Error Occurred....")
    // when the snapshot cannot be loaded; the world is then as it was.
    bool JumpTo();

    // One job record of chunk version 1, 2 (rotationFlag true from the
    // application) or 3. A record that cannot be read whole throws a message
    // (const char*): the settings are unusable, a side is not above 0, the
    // kind code is unknown, or the data ends early. The job is then partly
    // read and must be dropped. A snapshot that does not load and a size no
    // image can have are no such damage: the job keeps what was stored (see
    // SnapshotDamage and SizeProblem).
    void ReadV1(VornInputStream& in);
    void ReadV2(VornInputStream& in, bool rotation);
    void ReadV3(VornInputStream& in);

    // The name part of an output file name: no folders, drive prefix, "."
    // or ".."; empty when nothing usable is left.
    static std::string OutputFileName(const std::string& name);

    bool GetRotationFlag() const { return rotationFlag; }
    const std::string& GetPlanetSnapshot() const { return planetSnapshot; }
    // Why the snapshot read with the record cannot be loaded; empty when it
    // loads. Such a job is kept as read, and the queue skips it.
    const std::string& SnapshotDamage() const { return snapshotDamage; }
    // Why the job's size cannot be rendered; empty when it can.
    std::string SizeProblem() const;
    // Why the job cannot be rendered at the size it renders at (a cubic
    // panorama's faces are squares of its longer side); empty when it can.
    std::string RenderSizeProblem() const;
    // Gives a cubic panorama the square size it renders at.
    void TakeRenderSize();
    const std::string& GetFileName() const { return fileName; }
    void SetFileName(const std::string& name) { fileName = name; }
    const std::string& GetOutputPath() const { return outputPath; }
    // A path the user gave in this run; one read from a planet file is not
    // trusted (see GetOutputTarget).
    void SetOutputPath(const std::string& path);
    // Where the job's output goes: the path the user gave in this run, or
    // for a job read from a planet file its file name in the user's output
    // folder, so a planet from elsewhere cannot choose where files are written.
    // The name is the stored path's, or the job's file name where the path
    // names no file.
    std::string GetOutputTarget() const;
    // The same with the user's output folder found already, for many jobs
    // at once: finding it makes and removes a file.
    std::string GetOutputTarget(const std::string& outputFolder) const;
    bool IsQueued() const { return queued; }
    void SetQueued(bool on) { queued = on; }
    bool IsRendered() const { return rendered; }
    void SetRendered(bool on) { rendered = on; }
    int GetStartFrame() const { return startFrame; }
    void SetStartFrame(int frame) { startFrame = frame; }
    int GetEndFrame() const { return endFrame; }
    void SetEndFrame(int frame) { endFrame = frame; }
    float GetRotationPosition() const { return rotationPosition; }
    void SetRotationPosition(float position) { rotationPosition = position; }
    float GetYearPosition() const { return yearPosition; }
    void SetYearPosition(float position) { yearPosition = position; }
    wxImage* GetThumbnail() const { return thumbnail.get(); }
    void SetThumbnail(std::unique_ptr<wxImage> image);
    int GetSourceSettingsId() const { return sourceSettingsId; }
    void SetSourceSettingsId(int settingsId) { sourceSettingsId = settingsId; }
    ImageFileHandler* GetImageHandler() const { return imageHandler.get(); }
    void SetImageHandler(std::unique_ptr<ImageFileHandler> handler);

private:
    void ReadJob(VornInputStream& in, unsigned version);
    void TakeSnapshot();
    // Loads the snapshot with the loading flag raised; false on failure.
    bool LoadSnapshot() const;
    void RestoreTimes() const;

    bool rotationFlag = false;
    bool outputPathChosen = true;
    int kind = Still;
    CameraPathRecorder cameraPath;
    int sourceSettingsId = -1;
    std::unique_ptr<wxImage> thumbnail;
    std::string planetSnapshot;
    std::string snapshotDamage;
    float rotationPosition = 0.0f;
    float yearPosition = 0.0f;
    int startFrame = 0;
    int endFrame = 0;
    bool queued = true;
    bool rendered = false;
    std::string fileName;
    std::string outputPath;
    std::unique_ptr<ImageFileHandler> imageHandler;
};
