#include "browse/VornLogEntry.h"

#include <wx/image.h>

#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "shell/RecordFields.h"

namespace
{
constexpr unsigned CameraPathIntervalMs = 33;
constexpr const char* Damage = "Damaged log entry";
} // namespace

VornLogEntry::VornLogEntry() : cameraPath(CameraPathIntervalMs) {}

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
    cameraPath.SetListener(nullptr);
    cameraPath.Clear();
}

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
    double rotationRead = 0.0, yearRead = 0.0;
    in >> rotationRead >> yearRead;
    rotationPosition = static_cast<float>(rotationRead);
    yearPosition = static_cast<float>(yearRead);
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
