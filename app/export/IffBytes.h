#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Big-endian bytes in the chunks of an IFF file: a chunk is an id, its size
// (4 bytes, or 2 for a sub-chunk) and its data, padded to an even length.
class IffBytes
{
public:
    void U2(std::uint16_t value);
    void U4(std::uint32_t value);
    void F4(float value);
    void Id(const char (&id)[5]);
    // A text with its terminating zero, padded to an even length.
    void S0(const std::string& text);
    // A point index: 2 bytes below 0xFF00, else 4 bytes led by 0xFF. An
    // index past 24 bits cannot be written: the bytes no longer fit.
    void Vx(std::uint32_t index);

    // Opens a chunk; the returned mark closes it.
    std::size_t BeginChunk(const char (&id)[5]);
    std::size_t BeginSubChunk(const char (&id)[5]);
    // False when the data outgrew the size field.
    bool EndChunk(std::size_t mark);
    bool EndSubChunk(std::size_t mark);

    // False once an index or a chunk did not fit its field.
    bool Fits() const { return fits_; }
    const std::string& Bytes() const { return bytes_; }

private:
    bool End(std::size_t mark, int sizeBytes);

    std::string bytes_;
    bool fits_ = true;
};
