#pragma once

// The uncompressed contents of a library item file, to compare what a save
// command wrote with the contents its writer makes of the edited thing.
#include <string>

#include "libraryfiles/FileContents.h"
#include "libraryfiles/ZlibInflater.h"

// "" when the file is missing or holds no whole zlib stream.
inline std::string LibraryItemBytes(const std::string& path)
{
    std::string packed;
    if (!ReadFileContents(path, MaxInflatedBytes, packed))
        return std::string();
    ZlibInflater inflater(packed);
    std::string contents;
    while (inflater.GetState() == ZlibInflater::State::Inflating && contents.size() < MaxInflatedBytes)
        inflater.InflateInto(contents, 1 << 16);
    return inflater.GetState() == ZlibInflater::State::Ended ? contents : std::string();
}
