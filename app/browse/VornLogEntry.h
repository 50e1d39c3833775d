#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "view/CameraPathRecorder.h"

class VornInputStream;
class VornOutputStream;
class wxImage;

// A place (or, for a movie entry, a recorded flight) in the user's log: a
// snapshot of the whole planet with its time of day and year, a thumbnail
// and a few texts, so the user can jump back to it.
//
// Record: id (i32, replaced by the owner's running id on reading); title,
// description, latitude, longitude, year, rotation and duration texts and the
// snapshot (strings); kind (i32); the camera-path record for a movie entry;
// rotation and year position (doubles); thumbnail.
class VornLogEntry
{
public:
    static constexpr int PlaceKind = 100;
    static constexpr int MovieKind = 101;
    static constexpr std::int64_t MaxEntries = 100000;
    // Smallest stored record.
    static constexpr unsigned MinStoredBytes = 4 + 8 * 8 + 4 + 2 * 10 + 2 * 4;

    // An empty entry, for reading.
    VornLogEntry();
    // An entry of the current world: a snapshot of the planet (none while the
    // core is loading one), its time of day and year, and the camera's place
    // as texts. A movie entry (kind 101) keeps a copy of path, without its
    // listener, and its playback duration as text. The owner gives the id
    // and the thumbnail.
    VornLogEntry(int kind, const CameraPathRecorder& path);
    // The copy's path has no listener; its rotation flag is false.
    VornLogEntry(const VornLogEntry& other);
    VornLogEntry& operator=(const VornLogEntry&) = delete;
    ~VornLogEntry();

    // Stores the rotation flag, then the record. False when the data ends
    // early; damage throws.
    bool Read(VornInputStream& in, bool rotation);
    bool Write(VornOutputStream& out) const;

    bool IsMovie() const { return kind == MovieKind; }

    // Loads the snapshot in place of the world, keeping the view's framing,
    // and brings the time of day and year back. False (status "Error
    // Occurred....") when the snapshot cannot be loaded; the world is then as
    // it was.
    bool Restore() const;

    // "%2dm " of the minutes and "%04.1fs" of the seconds.
    static std::string DurationText(double seconds);

    // Passed to the core with the rotation position when the entry is
    // restored: true only for entries of the oldest log records.
    bool rotationFlag = false;
    int id = 0;
    std::string title;
    std::string description;
    std::string latitudeText;
    std::string longitudeText;
    std::string yearText;
    std::string rotationText;
    std::string durationText;
    std::unique_ptr<wxImage> thumbnail;
    // The planet as the core saves it (binary).
    std::string snapshot;
    float rotationPosition = 0.0f;
    float yearPosition = 0.0f;
    int kind = 0;
    CameraPathRecorder cameraPath;
};
