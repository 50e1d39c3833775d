/*
 * Inflates the whole file during construction, so that the body reader gets an ordinary file
 * stream. The compressed bytes are read into memory, then unpacked in pieces into a fresh
 * temporary file, and the outcome decides whether the stream opens that file, the original path or
 * nothing. The temporary file lives until the destructor, unless the result was refused.
 */
#include "libraryfiles/VornInputZipStream.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <wx/filename.h>

#include "libraryfiles/FileContents.h"

const std::string VornInputZipStream::TempFilePrefix = "tmp";

namespace
{
enum class Outcome
{
    Inflated,
    NotZlib,
    Refused
};

// A fresh, empty file of our own with a unique name, or "" when none can be made.
std::string MakeTempFile()
{
    std::string name = wxFileName::GetTempDir().utf8_str().data();
    name += "/" + VornInputZipStream::TempFilePrefix + "XXXXXX";
    // mkstemp replaces the six X characters in name and creates the file; only the name is needed,
    // so the descriptor is closed again.
    const int fd = mkstemp(name.data());
    if (fd < 0)
        return "";
    close(fd);
    return name;
}

Outcome InflateToFile(const std::string& compressed, const std::string& target, std::uint64_t maxBytes)
{
    ZlibInflater inflater(compressed);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    std::string piece;
    std::uint64_t total = 0;
    while (out && inflater.GetState() == ZlibInflater::State::Inflating)
    {
        piece.clear();
        total += inflater.InflateInto(piece, 1 << 20);
        // Checked before the write, so no more than maxBytes reach the disk; exactly maxBytes
        // still passes.
        if (total > maxBytes)
            return Outcome::Refused;
        out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    }
    if (inflater.GetState() == ZlibInflater::State::Failed)
        return Outcome::NotZlib;
    // Closing flushes the last bytes, and a full disk may show only here, so out is tested
    // afterwards.
    out.close();
    return out ? Outcome::Inflated : Outcome::Refused;
}
} // namespace

VornInputZipStream::VornInputZipStream(const std::string& p, std::uint64_t maxBytes) : path(p)
{
    Inflate(maxBytes);
}

VornInputZipStream::~VornInputZipStream()
{
    stream.close();
    if (!tempName.empty())
        std::remove(tempName.c_str());
}

void VornInputZipStream::Inflate(std::uint64_t maxBytes)
{
    std::string compressed;
    if (!ReadFileContents(path, maxBytes, compressed))
    {
        stream.setstate(std::ios::failbit);
        return;
    }
    tempName = MakeTempFile();
    if (tempName.empty())
    {
        stream.setstate(std::ios::failbit);
        return;
    }
    switch (InflateToFile(compressed, tempName, maxBytes))
    {
    case Outcome::Inflated:
        stream.open(tempName, std::ios::in | std::ios::binary);
        break;
    case Outcome::NotZlib:
        // The temporary file stays, unused, until the destructor removes it by tempName.
        stream.open(path, std::ios::in | std::ios::binary);
        break;
    case Outcome::Refused:
        // Free the disk at once; the reader sees a failed stream.
        std::remove(tempName.c_str());
        tempName.clear();
        stream.setstate(std::ios::failbit);
        break;
    }
}
