#pragma once

#include <string>

// Asks before a render job writes over files of an earlier render. The
// writers add their own endings to a base name: "name.png" for a still,
// "name_0.png" for a panorama face, "name_0000.png" for a movie frame.
class OutputOverwriteCheck
{
public:
    // Whether a file a writer makes for that base name (a path without
    // extension) is there already.
    static bool Exists(const std::string& base);
    // True when nothing is there, or the user agrees to replace it; false
    // (the job is skipped) on No or without UI services to ask.
    static bool MayWrite(const std::string& base, const std::string& title);
};
