#pragma once

#include <string>

class CurveHolder;

// The curve editor's saved file: a curve library item (type 14), which the
// library browser lists and the editor's load command reads back.
//
// Layout, before compression (zlib, as every library item):
//   library header: u32 0x70008, string type tag of 14, string description
//                   (the holder's name), u32 0x70002 (see LibraryInputHandler)
//   body:           the holder's own record (CurveHolder::Save: u32 magic
//                   "CRVH", u32 version, u32 curve count 1..3, name, then each
//                   curve's record)
// The reader is CurveHolder::Load on the body stream the browser hands out;
// it refuses anything that is not a whole record and leaves its holder as
// it was.
class CurveLibraryFile
{
public:
    // The uncompressed item; "" with why set when the holder cannot be written.
    static std::string Contents(const CurveHolder& holder, std::string& why);
    // "" on success, else why it failed; an existing file at path stays as
    // it was on failure.
    static std::string Save(const std::string& path, const CurveHolder& holder);
};
