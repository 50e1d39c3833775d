/*
 * Loads a stream or file whole into a string, measuring it by seeking before anything is
 * allocated, so the caller's limit also bounds the memory used.
 */
#include "libraryfiles/FileContents.h"

#include <fstream>
#include <istream>

bool ReadStreamContents(std::istream& s, std::uint64_t maxBytes, std::string& out)
{
    out.clear();
    if (!s.good())
        return false;
    s.seekg(0, std::ios::end);
    const std::streamoff size = s.tellg();
    s.seekg(0, std::ios::beg);
    if (!s.good() || size < 0 || static_cast<std::uint64_t>(size) > maxBytes)
        return false;
    out.resize(static_cast<std::size_t>(size));
    s.read(out.data(), size);
    // A short read, as when the file shrinks after it was measured, gives an empty result rather
    // than part of the data.
    if (s.gcount() != size)
    {
        out.clear();
        return false;
    }
    return true;
}

bool ReadFileContents(const std::string& path, std::uint64_t maxBytes, std::string& out)
{
    std::ifstream file(path, std::ios::in | std::ios::binary);
    return ReadStreamContents(file, maxBytes, out);
}
