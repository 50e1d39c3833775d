#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "VornUtil/VornInputStream.h"
#include "libraryfiles/ZlibInflater.h"

// Reads a file header from the start of a possibly zlib-compressed file
// without inflating the rest: the whole wrapped stream is copied into memory
// and inflated only as far as the reads reach, at least 2048 bytes at a
// time, never beyond a cap. Data that is not zlib is served as it is. A read that runs past the
// end copies what is left and fails, and the stream stays failed until it
// is repositioned.
class VornInputStreammingZip : public VornInputStream
{
public:
    // Copies all of s from its first byte; s is not read again. A failed s
    // reads as an empty stream.
    explicit VornInputStreammingZip(std::istream& s, std::uint64_t maxBytes = MaxInflatedBytes);
    ~VornInputStreammingZip() override;

    bool read(char* buffer, unsigned n) override;
    // From the beginning or the current position; a negative result becomes
    // 0. From the end does nothing. Clears the failed state.
    void seekg(int offset, VORN_SEEK_DIR origin) override;
    bool good() override { return !failed; }
    unsigned tellg() override { return static_cast<unsigned>(position); }
    // Known once the data is inflated to its end or is served raw.
    std::optional<std::uint64_t> BytesLeft() override;

    // Bytes made available so far (inflated, or raw after a fallback).
    std::uint64_t AvailableBytes() const { return buffer.size(); }

    static constexpr std::size_t SmallestInflateStep = 2048;

private:
    void MakeAvailable(std::uint64_t end);

    std::uint64_t maxBytes;
    std::string raw;
    std::string buffer;
    std::unique_ptr<ZlibInflater> inflater;
    bool servingRaw = false;
    bool failed = false;
    std::uint64_t position = 0;
};
