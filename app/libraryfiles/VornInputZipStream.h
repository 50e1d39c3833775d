#pragma once

#include <cstdint>
#include <fstream>
#include <string>

#include "libraryfiles/ZlibInflater.h"

// Opens a planet or library file for its body reader: zlib data is inflated
// into a temporary file, which the stream then reads; anything else is read
// from the file itself. A file that cannot be read, or that inflates to more
// than maxBytes, gives a stream in its fail state. Nothing is
// reported here.
class VornInputZipStream
{
public:
    explicit VornInputZipStream(const std::string& path, std::uint64_t maxBytes = MaxInflatedBytes);
    virtual ~VornInputZipStream();
    VornInputZipStream(const VornInputZipStream&) = delete;
    VornInputZipStream& operator=(const VornInputZipStream&) = delete;

    // Valid until the zip stream is destroyed.
    std::ifstream* GetStream() { return &stream; }
    // Empty when no temporary file was made.
    const std::string& GetTempName() const { return tempName; }

    // Every temporary file name starts with it.
    static const std::string TempFilePrefix;

private:
    void Inflate(std::uint64_t maxBytes);

    std::string path;
    std::string tempName;
    std::ifstream stream;
};
