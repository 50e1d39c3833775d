/*
 * Writes integers, doubles, strings and small vector or colour types as the bytes that
 * VornInputStream reads back. The typed writes end in write(), which puts the bytes into the
 * wrapped stream's buffer and records failure in the stream state. After a failure further writes
 * add nothing, so a caller may write a whole group and ask good() once at the end. Field order and
 * byte order here must stay in step with the matching extraction operators.
 */
#include "VornUtil/VornOutputStream.h"

#include <ostream>

#include "StdSeekDir.h"
#include "VornUtil/Extended80.h"
#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"
#include "VornUtil/VornInputStream.h"

namespace
{
// Must equal the reader's tag for one-byte strings; the two constants are defined separately.
constexpr unsigned kStringTag = 9321;

// N is deduced from the braced list, so {v.x, v.y} writes two values. No check is needed between
// them, since a bad stream takes no more bytes.
template <std::size_t N>
void WriteDoubles(VornOutputStream& out, const double (&values)[N])
{
    for (double v : values)
        out.WriteDouble(v);
}
}

bool VornOutputStream::write(const char* buffer, unsigned n)
{
    // Where the stream's sentry would neither flush nor refuse, the bytes go
    // straight to its buffer: the sentry is most of the cost of a double.
    std::streambuf* const buf = stream->rdbuf();
    // A stream already in trouble, tied to another, or flushing after each output needs the
    // sentry's work, so it takes the ordinary path.
    if (!stream->good() || stream->tie() || (stream->flags() & std::ios_base::unitbuf) || !buf)
    {
        stream->write(buffer, static_cast<std::streamsize>(n));
        return good();
    }
    try
    {
        // A buffer may accept fewer bytes than offered, for example on a full disk; that counts as
        // failure.
        if (buf->sputn(buffer, static_cast<std::streamsize>(n)) != static_cast<std::streamsize>(n))
            stream->setstate(std::ios_base::badbit);
    }
    catch (...)
    {
        // An exception from the buffer becomes a bad state, as it does in the standard stream's
        // own write.
        stream->setstate(std::ios_base::badbit);
    }
    return good();
}

void VornOutputStream::seekp(int offset, VORN_SEEK_DIR origin)
{
    if (stream->fail())
        return;
    stream->rdbuf()->pubseekoff(offset, ToStdOrigin(origin), std::ios_base::out);
}

bool VornOutputStream::good() const
{
    return stream->good();
}

unsigned VornOutputStream::tellp()
{
    if (stream->fail())
        return ~0u;
    return static_cast<unsigned>(
        static_cast<std::streamoff>(stream->rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::out)));
}

// Lets the free operators refuse a value they cannot store; later writes and seeks then do
// nothing.
void VornOutputStream::MarkBad()
{
    stream->setstate(std::ios_base::badbit);
}

void VornOutputStream::Write8(unsigned char v)
{
    const char b = static_cast<char>(v);
    write(&b, 1);
}

void VornOutputStream::Write16(std::uint16_t v)
{
    // Lowest byte first: 0x1234 is written as 34 12.
    const char b[2] = {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    write(b, 2);
}

void VornOutputStream::Write32(unsigned v)
{
    const char b[4] = {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                       static_cast<char>((v >> 16) & 0xFF), static_cast<char>(v >> 24)};
    write(b, 4);
}

void VornOutputStream::WriteDouble(double v)
{
    const Extended80::Bytes b = Extended80::Encode(v);
    write(reinterpret_cast<const char*>(b.data()), static_cast<unsigned>(b.size()));
}

VornOutputStream& VornOutputStream::operator<<(unsigned char v)
{
    Write8(v);
    return *this;
}

VornOutputStream& VornOutputStream::operator<<(int v)
{
    // Negative values go out as their two's complement pattern, so -1 is four FF bytes and reads
    // back as -1.
    return *this << static_cast<unsigned>(v);
}

VornOutputStream& VornOutputStream::operator<<(unsigned v)
{
    Write32(v);
    return *this;
}

VornOutputStream& VornOutputStream::operator<<(double v)
{
    WriteDouble(v);
    return *this;
}

VornOutputStream& operator<<(VornOutputStream& out, const bool& v)
{
    out.Write8(v ? 1 : 0);
    return out;
}

VornOutputStream& operator<<(VornOutputStream& out, const std::string& v)
{
    // Longer strings could not be read back; a silently wrong length would
    // damage the rest of the file.
    if (v.size() > VornInputStream::MaxStringBytes)
    {
        // Refused before the tag goes out, so no part of the string reaches the file.
        out.MarkBad();
        return out;
    }
    out.Write32(kStringTag);
    out.Write32(static_cast<unsigned>(v.size()));
    out.write(v.data(), static_cast<unsigned>(v.size()));
    return out;
}

VornOutputStream& operator<<(VornOutputStream& out, const Vec2d& v)
{
    WriteDoubles(out, {v.x, v.y});
    return out;
}

VornOutputStream& operator<<(VornOutputStream& out, const Vec3d& v)
{
    WriteDoubles(out, {v.x, v.y, v.z});
    return out;
}

VornOutputStream& operator<<(VornOutputStream& out, const Color& v)
{
    WriteDoubles(out, {v.r, v.g, v.b});
    return out;
}

VornOutputStream& operator<<(VornOutputStream& out, const Vec4d& v)
{
    WriteDoubles(out, {v.x, v.y, v.z, v.w});
    return out;
}

// Same layout as Vec4d, with w last and no tag, so only the reader's choice of type tells them
// apart.
VornOutputStream& operator<<(VornOutputStream& out, const Quaternion& v)
{
    WriteDoubles(out, {v.x, v.y, v.z, v.w});
    return out;
}

VornOutputStream& operator<<(VornOutputStream& out, const ColorA& v)
{
    WriteDoubles(out, {v.r, v.g, v.b, v.a});
    return out;
}

VornOutputStream& operator<<(VornOutputStream& out, const Matrix& v)
{
    // Row by row, matching the reader's i / 4 and i % 4.
    for (const auto& row : v.m)
        WriteDoubles(out, row);
    return out;
}
