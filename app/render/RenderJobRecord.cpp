/*
 * Copies, reads and writes one stored render job. Read and Write share one field order, so a
 * change in one needs the same change in the other, and the chunk version tells Read which fields
 * to expect. The camera path is stored for movies only, which is why the kind must be known before
 * the stream reaches it.
 */
#include "render/RenderJobRecord.h"

#include <algorithm>
#include <limits>

#include <wx/image.h>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "shell/RecordFields.h"

namespace
{
constexpr int KindCodeBase = 100;
constexpr const char* Damage = "Damaged render job";
} // namespace

RenderJobRecord::RenderJobRecord() : cameraPath(CameraPathRecorder::DefaultIntervalMs) {}

// Written out by hand because the thumbnail is a unique_ptr. Its pixels are duplicated with Copy,
// since a plain wxImage copy would share them. A new field must be added to this list too, or
// copies silently get its default.
RenderJobRecord::RenderJobRecord(const RenderJobRecord& other)
    : settings(other.settings), rotationFlag(other.rotationFlag), kind(other.kind), cameraPath(other.cameraPath),
      sourceSettingsId(other.sourceSettingsId),
      thumbnail(other.thumbnail ? std::make_unique<wxImage>(other.thumbnail->Copy()) : nullptr),
      planetSnapshot(other.planetSnapshot), rotationPosition(other.rotationPosition),
      yearPosition(other.yearPosition), startFrame(other.startFrame), endFrame(other.endFrame),
      queued(other.queued), rendered(other.rendered), fileName(other.fileName), outputPath(other.outputPath)
{
}

// Defined here because deleting the thumbnail needs the complete wxImage type, which the header
// only declares.
RenderJobRecord::~RenderJobRecord() = default;

bool RenderJobRecord::Read(VornInputStream& in, unsigned chunkVersion)
{
    rotationFlag = chunkVersion <= 2;
    if (!settings.Read(in))
    {
        // Settings that fail while the stream is still good are damaged, not cut short, so this
        // case throws.
        if (in.good())
            throw "Damaged render job: its render settings cannot be read";
        return false;
    }
    rotationPosition = ReadFloatField(in, "Damaged render job: its rotation position is not a number it can hold");
    yearPosition = ReadFloatField(in, "Damaged render job: its year position is not a number it can hold");
    if (!ReadRecordString(in, fileName, Damage) || !ReadRecordString(in, outputPath, Damage))
        return false;
    in >> queued >> rendered;
    // Cleared first so that a record being reused does not keep its old range when version 1 data
    // brings none.
    startFrame = endFrame = 0;
    if (chunkVersion >= 2)
        in >> startFrame >> endFrame;
    planetSnapshot.clear();
    if (!ReadRecordString(in, planetSnapshot, Damage))
        return false;
    int code = 0;
    in >> code;
    if (!in.good())
        return false;
    // An unknown kind code leaves the kind as it was.
    if (code >= KindCodeBase + Still && code <= KindCodeBase + CubicPanorama)
        kind = code - KindCodeBase;
    if (kind == Movie)
    {
        if (!cameraPath.Read(in))
            return false;
        // A duration of 4 at a frame rate of 30 gives end frame 120. The clamp comes before the
        // cast because converting a double outside the int range is undefined.
        if (chunkVersion == 1)
        {
            // Stored times may be anything finite; the frame stays an int.
            const double frames = cameraPath.GetPlaybackDuration() * cameraPath.GetFrameRate();
            endFrame = static_cast<int>(std::clamp(frames, 0.0, double(std::numeric_limits<int>::max())));
        }
    }
    in >> sourceSettingsId;
    return ReadThumbnail(in, thumbnail) && in.good();
}

bool RenderJobRecord::Write(VornOutputStream& out) const
{
    if (!settings.Write(out))
        return false;
    // The float positions are widened because the record stores doubles, and kind 2 goes out as
    // 102.
    out << double(rotationPosition) << double(yearPosition) << fileName << outputPath << queued << rendered
        << startFrame << endFrame << planetSnapshot << (KindCodeBase + kind);
    if (kind == Movie)
        cameraPath.Write(out);
    out << sourceSettingsId;
    WriteThumbnail(out, thumbnail.get());
    return out.good();
}
