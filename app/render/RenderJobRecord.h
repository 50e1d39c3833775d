#pragma once

#include <memory>
#include <string>

#include "render/RenderSettingsRecord.h"
#include "view/CameraPathRecorder.h"

class VornInputStream;
class VornOutputStream;
class wxImage;

// One queued render job as planet files store it: its render settings, the
// planet snapshot and times it renders, what to render and where to, the
// queue state, the frame range and a thumbnail. Rendering does not exist
// yet, so jobs are only kept, read and written, so that nothing of a planet
// is lost on its way through the program.
//
// Record: render settings; rotation and year position (doubles); file name
// and output path (strings); queued and rendered (one byte each); start and
// end frame (i32, chunk versions 2 and 3 only); planet snapshot (string);
// kind code (i32: 100 still, 101 movie, 102 cubic panorama); the camera-path
// record for a movie; source settings id (i32); thumbnail.
class RenderJobRecord
{
public:
    enum Kind
    {
        Still = 0,
        Movie = 1,
        CubicPanorama = 2
    };

    // Smallest stored record.
    static constexpr unsigned MinStoredBytes = RenderSettingsRecord::MinStoredBytes + 20 + 16 + 2 + 8 + 4 + 12;

    RenderJobRecord();
    RenderJobRecord(const RenderJobRecord& other);
    RenderJobRecord& operator=(const RenderJobRecord&) = delete;
    ~RenderJobRecord();

    // chunkVersion 1 has no frame range (the end frame comes from the
    // movie's length); versions 1 and 2 restore the rotation with the flag
    // set. False when the data ends early; damage throws.
    bool Read(VornInputStream& in, unsigned chunkVersion);
    // The layout of chunk versions 2 and 3.
    bool Write(VornOutputStream& out) const;

    RenderSettingsRecord settings;
    bool rotationFlag = false;
    int kind = Still;
    CameraPathRecorder cameraPath;
    int sourceSettingsId = 0;
    std::unique_ptr<wxImage> thumbnail;
    std::string planetSnapshot;
    float rotationPosition = 0.0f;
    float yearPosition = 0.0f;
    int startFrame = 0;
    int endFrame = 0;
    bool queued = true;
    bool rendered = false;
    std::string fileName;
    std::string outputPath;
};
