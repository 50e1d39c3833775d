#pragma once

#include <istream>
#include <streambuf>
#include <string>

// A seekable binary input stream over bytes it owns.
class ByteStream : public std::istream
{
public:
    explicit ByteStream(std::string bytes);
    ByteStream(const ByteStream&) = delete;
    ByteStream& operator=(const ByteStream&) = delete;

private:
    class Buffer : public std::streambuf
    {
    public:
        explicit Buffer(std::string bytes);

    protected:
        pos_type seekoff(off_type offset, std::ios_base::seekdir way, std::ios_base::openmode which) override;
        pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

    private:
        std::string bytes;
    };

    Buffer buffer;
};
