#pragma once

#include <memory>
#include <string>

class VornInputStream;
class VornInputZipStream;
class wxImage;

// Reads the header of a planet or library file without its body, then hands
// out a stream positioned on the body.
//
// Current header, in the binary stream encoding of the (inflated) file:
//   start record: u32 0x70001 + string tag + string title + string description
//              or u32 0x70008 + string tag + string description
//              or u32 0x70009 + string tag + u32 (unused) + string description
//   records:      u32 0x70003 + string extra data (the last one counts)
//                 u32 0x70005 + i32 width + i32 height + width*height*3 RGB bytes
//                 (the preview, rows from the top; the last one counts)
//                 any other u32: no payload
//   end record:   u32 0x70002, then the body.
// Files of the previous major version have no header; four of their formats
// (world, library, curve, gradient) are recognised by their beginnings,
// chosen by the requested tag, and given a header of defaults.
class LibraryInputHandler
{
public:
    // Reads the header at once; an empty requested tag accepts current
    // headers only. An empty path reads nothing: the caller hands ReadHeader
    // a stream of its own. Never throws: a missing or unreadable file simply has no
    // valid header, and anything but a regular file (a FIFO, a folder) is
    // refused without being opened for reading.
    LibraryInputHandler(std::string path, std::string requestedTag);
    virtual ~LibraryInputHandler();
    LibraryInputHandler(const LibraryInputHandler&) = delete;
    LibraryInputHandler& operator=(const LibraryInputHandler&) = delete;

    // Resets the results and reads a header from s; false, with every field
    // but the path back at its default, when there is none.
    bool ReadHeader(VornInputStream& s);
    // The body stream, positioned after the header: the file is inflated to
    // a temporary file and its header read again. Null when that fails. The
    // handler owns the stream.
    VornInputStream* OpenStream();

    bool IsHeaderValid() const { return headerValid; }
    // The header is valid and names the kind asked for (either planet kind
    // answers a request for a planet). A valid header of another kind is
    // only a listing for the library browser, never something to load.
    bool HoldsRequestedKind() const;
    std::string GetTypeTag() const { return typeTag; }
    std::string GetRequestedTag() const { return requestedTag; }
    std::string GetDescription() const { return description; }
    // The item's title, empty when the header gives none (then its file
    // name stands for it).
    std::string GetTitle() const { return title; }
    std::string GetExtraData() const { return extraData; }
    std::string GetPath() const { return path; }
    // Null when the header had no preview.
    const wxImage* GetPreview() const { return preview.get(); }
    // Why the last header read failed; empty after a good one.
    const std::string& GetFailure() const { return failure; }

    // Previews larger than this on either side are damage.
    static constexpr int MaxPreviewSide = 4096;

private:
    void ResetResults();
    bool Fail(const std::string& why);
    bool ReadFileHeader(VornInputStream& s);
    bool ReadOldFormat(VornInputStream& s);
    bool ReadOldWorld(VornInputStream& s);
    bool ReadOldLibrary(VornInputStream& s);
    bool ReadOldCurve(VornInputStream& s);
    bool ReadOldGradient(VornInputStream& s);
    void ReadPreview(VornInputStream& s);
    void SetOldDefaults(const std::string& tag, const std::string& text);

    std::string requestedTag;
    std::string path;
    std::string typeTag;
    std::string title;
    std::string description;
    std::unique_ptr<wxImage> preview;
    std::string extraData;
    std::unique_ptr<VornInputZipStream> zipStream;
    std::unique_ptr<VornInputStream> bodyStream;
    bool headerValid = false;
    std::string failure;
};
