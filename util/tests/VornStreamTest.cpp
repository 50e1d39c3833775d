/*
 * Pins down the byte format of VornOutputStream and checks that VornInputStream reads it back,
 * including older string forms and damaged data. Written captures what a writer produces, while
 * U32 and Cat build input by hand, so reading and writing are also checked apart from each other.
 * MemoryStream replaces the virtual operations of the input stream to show that the readers depend
 * on nothing else, and SmallBuffer and SyncCounter act as a full target and a tied stream. A
 * tagged string whose length exceeds the data throws a const char* and leaves its target alone.
 */
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Matrix.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

namespace
{
using Bytes = std::vector<unsigned char>;

// Collects the output as unsigned bytes, so a byte such as 0xFF compares equal to the literal; a
// signed char would hold -1.
template <typename Write>
Bytes Written(Write write)
{
    std::ostringstream text;
    VornOutputStream out(text);
    write(out);
    const std::string s = text.str();
    return Bytes(s.begin(), s.end());
}

std::string AsText(const Bytes& b)
{
    return std::string(b.begin(), b.end());
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// Lowest byte first, made by shifts so that the result does not depend on the machine's byte
// order: 9321 is 0x2469 and gives 69 24 00 00.
Bytes U32(unsigned v)
{
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

// Serves bytes from memory through its own read, and counts the calls:
// the readers must go through the virtual operations only.
class MemoryStream : public VornInputStream
{
public:
    explicit MemoryStream(Bytes b) : VornInputStream(dummy), bytes(std::move(b)) {}

    // Hands over what is left even when it is less than n, and then stays failed: with 4 bytes
    // left, a read of 10 copies 4 and returns false.
    bool read(char* buffer, unsigned n) override
    {
        ++reads;
        const std::size_t take = std::min<std::size_t>(n, bytes.size() - pos);
        std::memcpy(buffer, bytes.data() + pos, take);
        pos += take;
        if (take < n)
            failed = true;
        return !failed;
    }
    void seekg(int offset, VORN_SEEK_DIR) override { pos = static_cast<std::size_t>(offset); }
    bool good() override { return !failed; }
    unsigned tellg() override { return failed ? ~0u : static_cast<unsigned>(pos); }

    int reads = 0;

private:
    std::istringstream dummy;
    Bytes bytes;
    std::size_t pos = 0;
    bool failed = false;
};
}

TEST(VornOutputStream, IntegersAreLittleEndian)
{
    EXPECT_EQ(Written([](VornOutputStream& o) { o.Write32(1); }), (Bytes{1, 0, 0, 0}));
    EXPECT_EQ(Written([](VornOutputStream& o) { o << -1; }), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Written([](VornOutputStream& o) { o.Write16(258); }), (Bytes{2, 1}));
    EXPECT_EQ(Written([](VornOutputStream& o) { o << 0x12345678u << static_cast<unsigned char>(0xAB) << true; }),
              (Bytes{0x78, 0x56, 0x34, 0x12, 0xAB, 1}));
}

TEST(VornOutputStream, StringsAreTaggedWithTheirLength)
{
    // Four bytes of tag, four of length, then the characters with no terminator. The length counts
    // bytes, so an embedded zero is kept as data.
    EXPECT_EQ(Written([](VornOutputStream& o) { o << std::string(); }), (Bytes{0x69, 0x24, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Written([](VornOutputStream& o) { o << std::string("abc"); }),
              (Bytes{0x69, 0x24, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'}));
    const std::string withZero("a\0b", 3);
    EXPECT_EQ(Written([&](VornOutputStream& o) { o << withZero; }),
              (Bytes{0x69, 0x24, 0, 0, 3, 0, 0, 0, 'a', 0, 'b'}));
}

TEST(VornOutputStream, ValueTypesAreRunsOfDoubles)
{
    // A double takes ten bytes in the stream, not the eight it commonly has in memory.
    const Bytes one{0x3F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0};
    const Bytes two{0x40, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Written([](VornOutputStream& o) { o << Vec2d(1.0, 2.0); }), Cat({one, two}));
    EXPECT_EQ(Written([](VornOutputStream& o) { o << ColorA(2.0, 1.0, 1.0, 2.0); }), Cat({two, one, one, two}));
    Matrix m;
    m.SetIdentity();
    // An entry off the diagonal shows the order: row by row it is the 13th value, column by column
    // it would be the 4th.
    m.m[3][0] = 2.0;
    const Bytes zero(10, 0);
    EXPECT_EQ(Written([&](VornOutputStream& o) { o << m; }),
              Cat({one, zero, zero, zero, zero, one, zero, zero, zero, zero, one, zero, two, zero, zero, one}));
}

TEST(VornStreams, EveryTypeRoundTrips)
{
    std::stringstream data;
    VornOutputStream out(data);
    Matrix m;
    for (int i = 0; i < 16; ++i)
        m.m[i / 4][i % 4] = i * 0.25 - 1.0;
    // The values sit where a wrong type would show: 200 does not fit a signed char, 4000000000
    // does not fit a 32-bit int, and the string has a zero inside.
    out << static_cast<unsigned char>(200) << -7 << 4000000000u << 0.1 << true << std::string("Terra\0nova", 10)
        << Vec2d(1, 2) << Vec3d(3, 4, 5) << Color(0.1, 0.2, 0.3) << Vec4d(6, 7, 8, 9)
        << Quaternion(0.5, -0.5, 0.25, 1.0) << ColorA(0.4, 0.5, 0.6, 0.7) << m;
    out.Write16(65535);

    VornInputStream in(data);
    unsigned char b = 0;
    int i = 0;
    unsigned u = 0;
    double d = 0;
    bool flag = false;
    std::string s;
    Vec2d v2(0.0);
    Vec3d v3(0.0);
    Color c(0.0);
    Vec4d v4(0.0);
    Quaternion q(0.0);
    ColorA ca(0.0);
    Matrix n;
    in >> b >> i >> u >> d >> flag >> s >> v2 >> v3 >> c >> v4 >> q >> ca >> n;
    EXPECT_EQ(in.Read16(), 65535);
    EXPECT_TRUE(in.good());

    EXPECT_EQ(b, 200);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(d, 0.1);
    EXPECT_TRUE(flag);
    EXPECT_EQ(s, std::string("Terra\0nova", 10));
    EXPECT_EQ(v2, Vec2d(1, 2));
    EXPECT_EQ(v3, Vec3d(3, 4, 5));
    EXPECT_TRUE(c.r == 0.1 && c.g == 0.2 && c.b == 0.3);
    EXPECT_EQ(v4, Vec4d(6, 7, 8, 9));
    EXPECT_TRUE(q.x == 0.5 && q.y == -0.5 && q.z == 0.25 && q.w == 1.0);
    EXPECT_TRUE(ca.r == 0.4 && ca.g == 0.5 && ca.b == 0.6 && ca.a == 0.7);
    EXPECT_TRUE(n == m);

    // All data has been read with the stream still good; only this read past the end makes it
    // fail.
    in.Read8();
    EXPECT_FALSE(in.good());
    EXPECT_TRUE(!in);
}

TEST(VornInputStream, AnyNonZeroBoolByteIsTrue)
{
    std::istringstream data(std::string("\x02\x00", 2));
    VornInputStream in(data);
    bool a = false;
    bool b = true;
    in >> a >> b;
    EXPECT_TRUE(a);
    EXPECT_FALSE(b);
}

TEST(VornInputStream, OldStringForms)
{
    // 16-bit units 0x0041 and 0x0142: the second has no narrow form.
    std::istringstream wide(AsText(Cat({U32(9320), U32(2), {0x41, 0x00, 0x42, 0x01}})));
    VornInputStream in(wide);
    std::string s = "old";
    in >> s;
    // Each 16-bit unit becomes one char: 0x0041 gives A, and 0x0142 turns into a zero char that
    // still counts.
    EXPECT_EQ(s, std::string("A\0", 2));

    // This form is a length followed by the characters, with no tag to tell it by, so the caller
    // has to choose LoadwxString.
    std::istringstream untagged(AsText(Cat({U32(3), {'x', 'y', 'z'}, U32(0)})));
    VornInputStream in2(untagged);
    std::string t = "old";
    LoadwxString(in2, t);
    EXPECT_EQ(t, "xyz");
    LoadwxString(in2, t);
    EXPECT_EQ(t, "");
    EXPECT_TRUE(in2.good());
}

TEST(VornInputStream, UnknownStringTagConsumesFourBytesOnly)
{
    std::istringstream data(AsText(Cat({U32(7), U32(9321), U32(1), {'q'}})));
    VornInputStream in(data);
    std::string s = "kept";
    in >> s;
    EXPECT_EQ(s, "kept");
    // The stream stops right after the unknown tag, so the next read finds the valid string.
    EXPECT_EQ(in.tellg(), 4u);
    in >> s;
    EXPECT_EQ(s, "q");
}

TEST(VornInputStream, TaggedStringReadSaysWhetherAStringWasThere)
{
    std::istringstream data(AsText(Cat({U32(7), U32(9321), U32(1), {'q'}, U32(9320), U32(1), {0x42, 0x00}})));
    VornInputStream in(data);
    std::string s = "kept";
    EXPECT_FALSE(ReadTaggedString(in, s));
    EXPECT_EQ(s, "kept");
    EXPECT_TRUE(ReadTaggedString(in, s));
    EXPECT_EQ(s, "q");
    EXPECT_TRUE(ReadTaggedString(in, s));
    EXPECT_EQ(s, "B");
    // No tag is left to read, which gives false as the unknown tag did; good() tells the two
    // apart.
    EXPECT_FALSE(ReadTaggedString(in, s));
    EXPECT_EQ(s, "B");
    EXPECT_FALSE(in.good());
}

TEST(VornInputStream, SeekAndTell)
{
    std::istringstream data(std::string(20, 'x'));
    VornInputStream in(data);
    in.seekg(10, static_cast<VORN_SEEK_DIR>(7));
    EXPECT_EQ(in.tellg(), 10u);
    in.seekg(-4, VORN_SEEK_END);
    EXPECT_EQ(in.tellg(), 16u);
    in.seekg(-2, VORN_SEEK_CUR);
    EXPECT_EQ(in.tellg(), 14u);

    // Ten bytes are needed and 20 - 14 = 6 are left.
    in.ReadDouble();
    EXPECT_FALSE(in.good());
    EXPECT_EQ(in.tellg(), 4294967295u);
    in.seekg(0, VORN_SEEK_BEG);
    // The position is asked of the buffer because the failed stream would answer -1. It is still
    // 20, so the seek after the failure moved nothing.
    EXPECT_EQ(data.rdbuf()->pubseekoff(0, std::ios_base::cur, std::ios_base::in), std::streampos(20));
}

TEST(VornOutputStream, SeekAndTell)
{
    std::ostringstream text;
    VornOutputStream out(text);
    out.Write32(0);
    out.Write32(0);
    EXPECT_EQ(out.tellp(), 8u);
    // An unknown direction counts from the start: the byte replaces the one at offset 2 and the
    // position becomes 3.
    out.seekp(2, static_cast<VORN_SEEK_DIR>(-3));
    out.Write8(0xEE);
    EXPECT_EQ(out.tellp(), 3u);
    EXPECT_EQ(text.str(), std::string("\0\0\xEE\0\0\0\0\0", 8));

    text.setstate(std::ios_base::failbit);
    EXPECT_FALSE(out.good());
    EXPECT_EQ(out.tellp(), 4294967295u);
}

TEST(VornInputStream, ShortReadsStopAndLeaveTargetsAlone)
{
    // A double at the end gives the bytes that arrived followed by zeros.
    std::istringstream half(std::string("\x3F\xFF\x80", 3));
    VornInputStream in(half);
    EXPECT_EQ(in.ReadDouble(), 1.0);
    EXPECT_FALSE(in.good());

    // Two whole doubles of a Vec3d: the vector stays as it was.
    std::istringstream partial(AsText(Written([](VornOutputStream& o) { o << 5.0 << 6.0; })));
    // A Vec3d needs 30 bytes and 20 are there. The reads that follow find a failed stream, and the
    // string read leaves without throwing because it never gets a tag.
    VornInputStream in2(partial);
    Vec3d v(1, 2, 3);
    int i = 9;
    std::string s = "kept";
    in2 >> v >> i >> s;
    EXPECT_EQ(v, Vec3d(1, 2, 3));
    EXPECT_EQ(i, 9);
    EXPECT_EQ(s, "kept");
}

TEST(VornInputStream, LengthsBeyondTheDataAreRefusedAtOnce)
{
    struct Case
    {
        const char* what;
        Bytes data;
    };
    // The lengths claim more than the bytes that remain. In the wide case 0x80000000 units of two
    // bytes would wrap to 0 if multiplied in 32 bits, and the last case ends inside the length
    // itself.
    const Case cases[] = {
        {"string", Cat({U32(9321), U32(0xFFFFFFFF), {'a', 'b'}})},
        {"string one byte short", Cat({U32(9321), U32(3), {'a', 'b'}})},
        {"wide string", Cat({U32(9320), U32(0x80000000), {'a', 0}})},
        {"length cut off", Cat({U32(9321), {3, 0}})},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::istringstream data(AsText(c.data));
        VornInputStream in(data);
        std::string s = "kept";
        try
        {
            in >> s;
            ADD_FAILURE() << "no exception";
        }
        catch (const char* message)
        {
            EXPECT_STREQ(message, "File corrupt");
        }
        EXPECT_EQ(s, "kept");
    }
}

TEST(VornInputStream, LargeLengthIsRefusedBeforeAnyRead)
{
    std::istringstream data(AsText(Cat({U32(9321), U32(100000000), Bytes(100, 'z')})));
    VornInputStream in(data);
    std::string s;
    EXPECT_THROW(in >> s, const char*);
    // Only the tag and the length were taken, four bytes each; the 100 bytes after them are still
    // unread.
    EXPECT_EQ(in.tellg(), 8u);
    EXPECT_EQ(in.BytesLeft(), 100u);
}

TEST(VornInputStream, OldUntaggedStringFailures)
{
    const auto message = [](const Bytes& b) -> std::string {
        std::istringstream data(AsText(b));
        VornInputStream in(data);
        std::string s = "kept";
        try
        {
            LoadwxString(in, s);
        }
        catch (const char* m)
        {
            EXPECT_EQ(s, "kept");
            return m;
        }
        return "no exception";
    };
    EXPECT_EQ(message(Cat({U32(5), {'a', 'b'}})), "Read failure trying to load old wx string type");
    EXPECT_EQ(message(Cat({U32(0xFFFFFFFF), {'a', 'b'}})), "LoadwxString string too long");
}

// A derived stream whose size is unknown still gets no endless reads and no
// huge allocation: the bytes come in bounded pieces and the first short
// piece ends the read.
TEST(VornInputStream, DerivedStreamServesEveryReaderAndStopsAtFirstFailure)
{
    MemoryStream in(Written([](VornOutputStream& o) { o << 2.5 << std::string("hi") << Vec2d(1, 2) << true; }));
    double d = 0;
    std::string s;
    Vec2d v(0.0);
    bool b = false;
    in >> d >> s >> v >> b;
    EXPECT_EQ(d, 2.5);
    EXPECT_EQ(s, "hi");
    EXPECT_EQ(v, Vec2d(1, 2));
    EXPECT_TRUE(b);
    EXPECT_FALSE(in.BytesLeft().has_value());

    MemoryStream huge(Cat({U32(9321), U32(200000000), Bytes(100, 'z')}));
    std::string t = "kept";
    EXPECT_THROW(huge >> t, const char*);
    EXPECT_EQ(t, "kept");
    // One read each for the tag and the length, and one short piece that ends it.
    EXPECT_LE(huge.reads, 3);
}

namespace
{
// Takes at most `room` bytes, like a full disk.
class SmallBuffer : public std::streambuf
{
public:
    // The put area is the whole vector and overflow is not overridden, so once it is full the base
    // class refuses more characters.
    explicit SmallBuffer(std::size_t room) : bytes(room) { setp(bytes.data(), bytes.data() + bytes.size()); }
    std::size_t Written() const { return static_cast<std::size_t>(pptr() - pbase()); }

private:
    std::vector<char> bytes;
};

class SyncCounter : public std::stringbuf
{
public:
    int syncs = 0;

protected:
    int sync() override
    {
        ++syncs;
        return 0;
    }
};
} // namespace

// Writes skip the stream's sentry only where it would do nothing: a short
// write still marks the stream bad, a tied stream is still flushed first, a
// failed stream still takes nothing.
TEST(VornOutputStream, WritesKeepTheStreamRules)
{
    // The first double fills 10 of the 15 bytes, the second gets 5 in and fails, and the third
    // must add nothing.
    SmallBuffer full(15);
    std::ostream fullStream(&full);
    VornOutputStream out(fullStream);
    out.WriteDouble(1.0);
    EXPECT_TRUE(out.good());
    out.WriteDouble(2.0);
    EXPECT_FALSE(out.good());
    EXPECT_TRUE(fullStream.bad());
    out.WriteDouble(3.0);
    EXPECT_EQ(15u, full.Written());

    SyncCounter counter;
    std::ostream tiedTo(&counter);
    SmallBuffer target(64);
    std::ostream tiedStream(&target);
    // tiedStream must flush tiedTo before it writes, which shows as one sync for the one double.
    tiedStream.tie(&tiedTo);
    VornOutputStream tied(tiedStream);
    tied.WriteDouble(1.0);
    EXPECT_EQ(10u, target.Written());
    EXPECT_EQ(1, counter.syncs);
}
