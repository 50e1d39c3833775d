#include "ByteStream.h"

ByteStream::Buffer::Buffer(std::string data) : bytes(std::move(data))
{
    char* begin = bytes.empty() ? nullptr : &bytes[0];
    setg(begin, begin, begin ? begin + bytes.size() : nullptr);
}

ByteStream::Buffer::pos_type ByteStream::Buffer::seekoff(off_type offset, std::ios_base::seekdir way,
                                                         std::ios_base::openmode which)
{
    if (!(which & std::ios_base::in))
        return pos_type(off_type(-1));
    off_type base = 0;
    if (way == std::ios_base::cur)
        base = gptr() - eback();
    else if (way == std::ios_base::end)
        base = static_cast<off_type>(bytes.size());
    return seekpos(pos_type(base + offset), which);
}

ByteStream::Buffer::pos_type ByteStream::Buffer::seekpos(pos_type position, std::ios_base::openmode which)
{
    const off_type at = off_type(position);
    if (!(which & std::ios_base::in) || at < 0 || at > static_cast<off_type>(bytes.size()))
        return pos_type(off_type(-1));
    if (!bytes.empty())
        setg(eback(), eback() + at, egptr());
    return position;
}

ByteStream::ByteStream(std::string bytes) : std::istream(nullptr), buffer(std::move(bytes)) { rdbuf(&buffer); }
