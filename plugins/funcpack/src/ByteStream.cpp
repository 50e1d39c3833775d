/*
 * Presents a string as a seekable stream without copying it into a second buffer. The whole string
 * forms the get area from the start, so reading, seeking and Take all just move one pointer within
 * it. The shared pointer in Buffer keeps the bytes alive for as long as the stream.
 */
#include "ByteStream.h"

ByteStream::Buffer::Buffer(std::shared_ptr<const std::string> data) : bytes(std::move(data))
{
    // The get area is only read: a put-back of another byte fails rather than writes.
    char* begin = bytes->empty() ? nullptr : const_cast<char*>(bytes->data());
    setg(begin, begin, begin ? begin + bytes->size() : nullptr);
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
        base = static_cast<off_type>(bytes->size());
    // With 10 bytes, offset -4 from the end becomes position 6; range checks are left to seekpos.
    return seekpos(pos_type(base + offset), which);
}

ByteStream::Buffer::pos_type ByteStream::Buffer::seekpos(pos_type position, std::ios_base::openmode which)
{
    const off_type at = off_type(position);
    if (!(which & std::ios_base::in) || at < 0 || at > static_cast<off_type>(bytes->size()))
        return pos_type(off_type(-1));
    // Empty data has null pointers, and only position 0 gets this far, so there is nothing to
    // move.
    if (!bytes->empty())
        setg(eback(), eback() + at, egptr());
    return position;
}

const char* ByteStream::Buffer::Take(std::streamsize count)
{
    if (count < 0 || count > egptr() - gptr())
        return nullptr;
    const char* at = gptr();
    setg(eback(), gptr() + count, egptr());
    return at;
}

const char* ByteStream::Take(std::streamsize count) { return good() ? buffer.Take(count) : nullptr; }

ByteStream::ByteStream(std::string bytes) : ByteStream(std::make_shared<const std::string>(std::move(bytes))) {}

ByteStream::ByteStream(std::shared_ptr<const std::string> bytes) : std::istream(nullptr), buffer(std::move(bytes))
{
    // The base is constructed before buffer, so it starts with none and is marked bad; attaching
    // the buffer here also clears that state.
    rdbuf(&buffer);
}
