#pragma once

#include <istream>
#include <memory>
#include <streambuf>
#include <string>

// A seekable binary input stream over bytes it owns, or shares with whoever
// handed them in (never writing to them).
class ByteStream : public std::istream
{
public:
    explicit ByteStream(std::string bytes);
    explicit ByteStream(std::shared_ptr<const std::string> bytes);
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

    // The next count bytes where they lie, valid while the stream lives, and
    // the position moved past them; null, and nothing moved, when fewer are
    // left or the stream is not good.
    const char* Take(std::streamsize count);

private:
    class Buffer : public std::streambuf
    {
    public:
        explicit Buffer(std::shared_ptr<const std::string> bytes);
        const char* Take(std::streamsize count);

    protected:
        pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override;
        pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

    private:
        std::shared_ptr<const std::string> bytes;
    };

    Buffer buffer;
};
