/*
 * Turns the bytes of a wrapped std::istream into integers, doubles, strings and small vector or
 * colour types. The typed reads go through read() and report trouble in the stream state, so a
 * returned value means something only while good() holds. The extraction operators make that test
 * and leave their target unchanged on failure. String bodies differ: once a length has been
 * accepted as part of the format, bad data throws a const char*. Values carry no type of their own
 * except tagged strings, so calls must follow the order in which the data was written.
 */
#include "VornUtil/VornInputStream.h"

#include <algorithm>
#include <istream>
#include <typeinfo>

#include "StdSeekDir.h"
#include "VornUtil/Extended80.h"
#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

namespace
{
// The first tag is followed by a count and one byte per character, the second by a count and two
// bytes per character.
constexpr unsigned kStringTag = 9321;
constexpr unsigned kWideStringTag = 9320;

// Stops at the first failed value, so callers assign a whole vector or nothing. N comes from the
// caller's array, which ties the number of values read to its size.
template <std::size_t N>
bool ReadDoubles(VornInputStream& in, double (&values)[N])
{
    for (double& v : values)
    {
        v = in.ReadDouble();
        if (!in.good())
            return false;
    }
    return true;
}
}

VornInputStream::~VornInputStream() = default;

bool VornInputStream::read(char* buffer, unsigned n)
{
    stream->read(buffer, static_cast<std::streamsize>(n));
    // A short read fails on the count. A zero-byte read would pass that test even on a failed
    // stream, hence the second one.
    return static_cast<std::uint64_t>(stream->gcount()) == n && !stream->fail();
}

void VornInputStream::seekg(int offset, VORN_SEEK_DIR origin)
{
    if (stream->fail())
        return;
    // Works on the buffer directly, so the stream's state bits stay as they were.
    stream->rdbuf()->pubseekoff(offset, ToStdOrigin(origin), std::ios_base::in);
}

bool VornInputStream::good()
{
    return stream->good();
}

unsigned VornInputStream::tellg()
{
    if (stream->fail())
        return ~0u;
    // A buffer that cannot tell its position gives -1, which the cast turns into the same ~0u as a
    // failed stream.
    return static_cast<unsigned>(
        static_cast<std::streamoff>(stream->rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in)));
}

std::optional<std::uint64_t> VornInputStream::BytesLeft()
{
    // A derived stream may serve bytes other than the wrapped stream's, so
    // the wrapped buffer only answers for this class's own reads.
    if (typeid(*this) != typeid(VornInputStream) || stream->fail())
        return std::nullopt;
    std::streambuf* buf = stream->rdbuf();
    const std::streampos here = buf->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (here == std::streampos(-1))
        return std::nullopt;
    const std::streampos end = buf->pubseekoff(0, std::ios_base::end, std::ios_base::in);
    // Finding the end moved the read position; it goes back before the checks below so that their
    // early return does not leave it at the end.
    buf->pubseekpos(here, std::ios_base::in);
    if (end == std::streampos(-1) || end < here)
        return std::nullopt;
    return static_cast<std::uint64_t>(end - here);
}

unsigned char VornInputStream::Read8()
{
    char b = 0;
    read(&b, 1);
    return static_cast<unsigned char>(b);
}

std::uint16_t VornInputStream::Read16()
{
    // The zeros keep the result defined when the read falls short.
    unsigned char b[2] = {0, 0};
    read(reinterpret_cast<char*>(b), 2);
    return static_cast<std::uint16_t>(b[0] | b[1] << 8);
}

unsigned VornInputStream::Read32()
{
    unsigned char b[4] = {0, 0, 0, 0};
    read(reinterpret_cast<char*>(b), 4);
    // Lowest byte first: 69 24 00 00 gives 0x2469, which is 9321. The unsigned casts keep a top
    // byte of 0x80 or more from being shifted into the sign bit of an int.
    return unsigned(b[0]) | unsigned(b[1]) << 8 | unsigned(b[2]) << 16 | unsigned(b[3]) << 24;
}

double VornInputStream::ReadDouble()
{
    Extended80::Bytes b{};
    read(reinterpret_cast<char*>(b.data()), static_cast<unsigned>(b.size()));
    return Extended80::Decode(b);
}

VornInputStream& VornInputStream::operator>>(unsigned char& v)
{
    const unsigned char r = Read8();
    if (good())
        v = r;
    return *this;
}

VornInputStream& VornInputStream::operator>>(int& v)
{
    unsigned u;
    // u is set only when the read succeeds, so it must not be used before good() is known.
    if ((*this >> u).good())
        v = static_cast<int>(u);
    return *this;
}

VornInputStream& VornInputStream::operator>>(unsigned& v)
{
    const unsigned r = Read32();
    if (good())
        v = r;
    return *this;
}

VornInputStream& VornInputStream::operator>>(double& v)
{
    const double r = ReadDouble();
    if (good())
        v = r;
    return *this;
}

bool VornInputStream::CanHold(std::uint64_t n)
{
    // Small requests skip the measuring. An unknown length also passes below, because ReadBytes
    // still notices when the data runs out.
    if (n <= ReadPieceBytes)
        return true;
    const std::optional<std::uint64_t> left = BytesLeft();
    return !left || n <= *left;
}

std::string VornInputStream::ReadBytes(std::uint64_t n, const char* failure)
{
    if (n > MaxStringBytes || !CanHold(n))
        throw failure;

    std::string bytes;
    // The string grows only as data arrives, so a wrong length on a stream of unknown size costs
    // at most about one piece too much before the read fails. A count of 0 reads nothing and
    // returns an empty string.
    while (bytes.size() < n)
    {
        const std::size_t done = bytes.size();
        const std::size_t piece = static_cast<std::size_t>(std::min(ReadPieceBytes, n - done));
        bytes.resize(done + piece);
        if (!read(&bytes[done], static_cast<unsigned>(piece)))
            throw failure;
    }
    return bytes;
}

VornInputStream& operator>>(VornInputStream& in, bool& v)
{
    const unsigned char b = in.Read8();
    if (in.good())
        v = b != 0;
    return in;
}

VornInputStream& operator>>(VornInputStream& in, std::string& v)
{
    // The result is dropped: with another tag v keeps its value, but the four tag bytes have been
    // consumed.
    ReadTaggedString(in, v);
    return in;
}

// False means that no known tag was read and v is untouched. After a valid tag there is no such
// way out: a missing count or body throws.
bool ReadTaggedString(VornInputStream& in, std::string& v)
{
    const unsigned tag = in.Read32();
    if (!in.good() || (tag != kStringTag && tag != kWideStringTag))
        return false;
    const unsigned n = in.Read32();
    if (!in.good())
        throw "File corrupt";
    if (tag == kStringTag)
    {
        v = in.ReadBytes(n);
        return true;
    }
    // The product is taken in 64 bits; in 32 bits a count of 0x80000000 would wrap to 0 and the
    // loop below would run past the data.
    const std::string units = in.ReadBytes(std::uint64_t(n) * 2);
    std::string narrow(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
    {
        const unsigned unit = static_cast<unsigned char>(units[2 * i]) |
                              static_cast<unsigned char>(units[2 * i + 1]) << 8;
        // Units beyond one byte have no narrow form and become 0.
        narrow[i] = static_cast<char>(unit <= 0xFF ? unit : 0);
    }
    v = std::move(narrow);
    return true;
}

VornInputStream& operator>>(VornInputStream& in, Vec2d& v)
{
    double c[2];
    if (ReadDoubles(in, c))
        v = Vec2d(c[0], c[1]);
    return in;
}

VornInputStream& operator>>(VornInputStream& in, Vec3d& v)
{
    double c[3];
    if (ReadDoubles(in, c))
        v = Vec3d(c[0], c[1], c[2]);
    return in;
}

VornInputStream& operator>>(VornInputStream& in, Color& v)
{
    double c[3];
    if (ReadDoubles(in, c))
        v = Color(c[0], c[1], c[2]);
    return in;
}

VornInputStream& operator>>(VornInputStream& in, Vec4d& v)
{
    double c[4];
    if (ReadDoubles(in, c))
        v = Vec4d(c[0], c[1], c[2], c[3]);
    return in;
}

VornInputStream& operator>>(VornInputStream& in, Quaternion& v)
{
    double c[4];
    if (ReadDoubles(in, c))
    {
        v.x = c[0];
        v.y = c[1];
        v.z = c[2];
        v.w = c[3];
    }
    return in;
}

VornInputStream& operator>>(VornInputStream& in, ColorA& v)
{
    double c[4];
    if (ReadDoubles(in, c))
        v = ColorA(c[0], c[1], c[2], c[3]);
    return in;
}

VornInputStream& operator>>(VornInputStream& in, Matrix& v)
{
    double c[16];
    // Row by row: value 6 goes to m[1][2].
    if (ReadDoubles(in, c))
        for (int i = 0; i < 16; ++i)
            v.m[i / 4][i % 4] = c[i];
    return in;
}

VornInputStream& LoadwxString(VornInputStream& in, std::string& v)
{
    const unsigned n = in.Read32();
    if (!in.good())
        return in;
    // Tested here, although ReadBytes has the same limit, to give this case its own message. This
    // form has no tag, just a count and the bytes.
    if (n > VornInputStream::MaxStringBytes)
        throw "LoadwxString string too long";
    v = in.ReadBytes(n, "Read failure trying to load old wx string type");
    return in;
}
