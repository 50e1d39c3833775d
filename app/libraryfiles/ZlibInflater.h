#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

// Inflates one zlib stream (RFC 1950) held in memory, a piece at a time.
// Input that is not zlib data, or that ends before the stream does, fails at
// the first piece that meets it; bytes after the end of a complete stream
// are left alone.
class ZlibInflater
{
public:
    enum class State
    {
        Inflating,
        Ended,
        Failed
    };

    // Borrows the bytes; they must outlive the inflater.
    explicit ZlibInflater(std::string_view compressed);
    ~ZlibInflater();
    ZlibInflater(const ZlibInflater&) = delete;
    ZlibInflater& operator=(const ZlibInflater&) = delete;

    // Appends up to n inflated bytes to out, growing it only as bytes arrive,
    // and answers how many came. Fewer than n means the stream ended or failed.
    std::size_t InflateInto(std::string& out, std::size_t n);
    State GetState() const { return state; }

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
    State state = State::Inflating;
};

// No planet or library file inflates to more than this; a larger result is
// damage or a hostile file and is refused rather than written to disk.
constexpr std::uint64_t MaxInflatedBytes = std::uint64_t(256) << 20;
