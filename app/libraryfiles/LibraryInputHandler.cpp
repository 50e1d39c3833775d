/*
 * Identifies a planet or library file by its header and then supplies a stream for its body. The
 * constructor reads the header through a short-lived stream; OpenStream unpacks the file and reads
 * the header again on the stream it returns. Both go through ReadHeader, which tries the current
 * format first and then the one old format that the requested tag selects. Errors end in Fail,
 * which also drops the requested tag, so a failed handler accepts only current headers from then
 * on.
 */
#include "libraryfiles/LibraryInputHandler.h"

#include <cstring>
#include <fstream>

#include <wx/image.h>

#include "VornCore/CurveHolder.h"
#include "VornUI/AssetManager.h"
#include "VornUtil/FileBytes.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/VornInputStream.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/OldLibraryProbe.h"
#include "libraryfiles/VornInputStreammingZip.h"
#include "libraryfiles/VornInputZipStream.h"
#include "services/GlobalAssets.h"
#include "services/RecordFields.h"

namespace
{
// The world file of the previous major version: a 32-bit length 9 and "VornFile\n".
constexpr unsigned char kOldWorldStart[13] = {9, 0, 0, 0, 'V', 'o', 'r', 'n', 'F', 'i', 'l', 'e', '\n'};

// The deep copy keeps changes to a handler's preview away from the cached image. Without the asset
// a plain 10 by 10 image is used, so the result is never null.
std::unique_ptr<wxImage> NullPreview()
{
    const wxImage* cached = nullptr;
    if (GlobalAssetManager.LoadImageCached("LibraryNULLPreview.PNG", cached) && cached != nullptr && cached->IsOk())
        return std::make_unique<wxImage>(cached->Copy());
    return std::make_unique<wxImage>(10, 10);
}

// These are the object types stored in old files, not library type codes: 2 is a primitive here,
// but Planet Material as a code, and 17 is a satellite here, but a planet file as a code.
std::string OldLibraryTypeTag(int objectType)
{
    switch (objectType)
    {
    case 0: return "20VornLibTEX";
    case 1: return "20VornLibMAT";
    case 2: return "20VornLibPRI";
    case 7: return "20VornLibSKY";
    case 8: return "20VornLibSTA";
    case 17: return "20VornLibSAT";
    case 24: return "20VornLibCLO";
    default: return BadLibraryTypeTag;
    }
}
} // namespace

LibraryInputHandler::LibraryInputHandler(std::string p, std::string requested)
    : requestedTag(requested.empty() ? BadLibraryTypeTag : std::move(requested)), path(std::move(p))
{
    ResetResults();
    // No file: the caller hands ReadHeader a stream of its own.
    if (path.empty())
        return;
    // A FIFO or device would block the open below or never end.
    if (std::string why; !CheckRegularFile(path, why))
    {
        Fail(why);
        return;
    }
    // Both streams end with the constructor, so only the header fields outlive it; the body needs
    // OpenStream.
    std::ifstream file(path, std::ios::in | std::ios::binary);
    VornInputStreammingZip in(file);
    headerValid = ReadHeader(in);
}

LibraryInputHandler::~LibraryInputHandler() = default;

void LibraryInputHandler::ResetResults()
{
    typeTag = BadLibraryTypeTag;
    title.clear();
    description = "No Description";
    extraData.clear();
    preview.reset();
    headerValid = false;
    failure.clear();
}

bool LibraryInputHandler::HoldsRequestedKind() const
{
    // A handler whose file failed asks for nothing a file could name.
    if (!headerValid || requestedTag == BadLibraryTypeTag)
        return false;
    if (IsPlanetTag(requestedTag))
        return IsPlanetTag(typeTag);
    return typeTag == requestedTag;
}

bool LibraryInputHandler::ReadHeader(VornInputStream& s)
{
    ResetResults();
    try
    {
        const unsigned start = s.tellg();
        if (ReadFileHeader(s))
            return headerValid = true;
        // The failed attempt has consumed the start word, so the old readers need the stream put
        // back. It stored no field, since ReadFileHeader answers false before reading any string.
        s.seekg(static_cast<int>(start), VORN_SEEK_BEG);
        if (ReadOldFormat(s))
            return headerValid = true;
        // Thrown so that an unrecognised file takes the same way out, through Fail, as an error
        // raised while reading.
        throw "Old file format, or corrupt file";
    }
    catch (const char* message)
    {
        return Fail(message);
    }
    catch (const std::exception& e)
    {
        return Fail(e.what());
    }
    catch (...)
    {
        return Fail("Unreadable file");
    }
}

bool LibraryInputHandler::Fail(const std::string& why)
{
    ResetResults();
    requestedTag = BadLibraryTypeTag;
    // Has to follow ResetResults, which empties it.
    failure = why;
    return false;
}

bool LibraryInputHandler::ReadFileHeader(VornInputStream& s)
{
    const unsigned start = s.Read32();
    if (!s.good())
        return false;
    switch (start)
    {
    case LibraryHeaderFormat::StartWithText:
        s >> typeTag >> title >> description;
        break;
    case LibraryHeaderFormat::Start:
        s >> typeTag >> description;
        break;
    case LibraryHeaderFormat::StartWithValue:
        s >> typeTag;
        // Read only to step over it, so that the description comes next.
        s.Read32();
        s >> description;
        break;
    default:
        return false;
    }
    // Stopping right at the end record leaves the stream on the first byte of the body, which
    // OpenStream relies on.
    while (s.good())
    {
        const unsigned record = s.Read32();
        if (!s.good())
            break;
        if (record == LibraryHeaderFormat::ExtraData)
            s >> extraData;
        else if (record == LibraryHeaderFormat::Preview)
            ReadPreview(s);
        else if (record == LibraryHeaderFormat::End)
            break;
    }
    return true;
}

void LibraryInputHandler::ReadPreview(VornInputStream& s)
{
    int width = 0;
    int height = 0;
    s >> width >> height;
    if (!s.good())
        throw "Stream Error";
    // Checked before any pixels are read, which caps a preview at 4096 * 4096 * 3 bytes, or 48
    // MiB. The throw reaches ReadHeader and makes the whole header invalid, not just the preview.
    if (width <= 0 || height <= 0 || width > MaxPreviewSide || height > MaxPreviewSide)
        throw "Invalid Image Size";
    preview = ReadRgbPixels(s, width, height, "Stream Error");
}

// Only the reader for the requested kind is tried: an old curve file requested as a gradient is
// tested as a gradient alone.
bool LibraryInputHandler::ReadOldFormat(VornInputStream& s)
{
    if (IsLibraryItemTag(requestedTag))
        return ReadOldLibrary(s);
    if (IsPlanetTag(requestedTag))
        return ReadOldWorld(s);
    if (IsCurveTag(requestedTag))
        return ReadOldCurve(s);
    if (IsGradientTag(requestedTag))
        return ReadOldGradient(s);
    return false;
}

void LibraryInputHandler::SetOldDefaults(const std::string& tag, const std::string& text)
{
    typeTag = tag;
    description = text;
    preview = NullPreview();
    extraData.clear();
}

bool LibraryInputHandler::ReadOldWorld(VornInputStream& s)
{
    const unsigned start = s.tellg();
    char bytes[sizeof kOldWorldStart] = {};
    const bool complete = s.read(bytes, sizeof bytes);
    // Rewound before the comparison, so a recognised world is left at its first byte, where its
    // body begins; these 13 bytes belong to the body.
    s.seekg(static_cast<int>(start), VORN_SEEK_BEG);
    if (!complete || std::memcmp(bytes, kOldWorldStart, sizeof bytes) != 0)
        return false;
    SetOldDefaults(LibraryTypeTag(PlanetLibraryType), "Arvelle 1.X World file");
    return true;
}

bool LibraryInputHandler::ReadOldLibrary(VornInputStream& s)
{
    const unsigned start = s.tellg();
    std::string name;
    if (!ReadTaggedString(s, name) || name != "VornLibrary")
        return false;
    // The name check has moved the stream past the name, and the probes below start from the
    // beginning of the file.
    s.seekg(static_cast<int>(start), VORN_SEEK_BEG);
    int type = OldLibraryObjectType(s);
    const int count = OldLibraryObjectCount(s);
    // A starfield library of several items asked for as a sky is a sky library.
    if (requestedTag == "20VornLibSKY" && type == 8 && count > 1)
        type = 7;
    // An object type without a tag still gives a valid header, but its BadLibraryTypeTag makes
    // HoldsRequestedKind answer false.
    SetOldDefaults(OldLibraryTypeTag(type), "Arvelle 1.X library file");
    return true;
}

// No signature is compared here: the curve is loaded into a throwaway holder, and success is the
// test. The rewind lets the body be read again from its start.
bool LibraryInputHandler::ReadOldCurve(VornInputStream& s)
{
    const unsigned start = s.tellg();
    CurveHolder holder;
    const bool ok = holder.Load(s) != 0;
    s.seekg(static_cast<int>(start), VORN_SEEK_BEG);
    if (ok)
        SetOldDefaults(LibraryTypeTag(14), "Arvelle 1.X Curve file");
    return ok;
}

// Tested like the old curve, by a full trial load followed by a rewind.
bool LibraryInputHandler::ReadOldGradient(VornInputStream& s)
{
    const unsigned start = s.tellg();
    Gradient gradient;
    const bool ok = Gradient::LoadFromStream(s, gradient);
    s.seekg(static_cast<int>(start), VORN_SEEK_BEG);
    if (ok)
        SetOldDefaults(LibraryTypeTag(15), "Arvelle 1.X Gradient file");
    return ok;
}

VornInputStream* LibraryInputHandler::OpenStream()
{
    // A repeated call returns the same stream wherever earlier reading left it, not rewound to the
    // start of the body.
    if (bodyStream)
        return bodyStream.get();
    zipStream = std::make_unique<VornInputZipStream>(path);
    bodyStream = std::make_unique<VornInputStream>(*zipStream->GetStream());
    // This resets every result first, so a failure here also invalidates a header that the
    // constructor had read successfully.
    headerValid = ReadHeader(*bodyStream);
    if (!headerValid)
    {
        // Released before zipStream, because it was built on the stream obtained from there. The
        // member order gives the same sequence on destruction.
        bodyStream.reset();
        zipStream.reset();
    }
    return bodyStream.get();
}
