/*
 * Exercises two readers that take zlib-compressed and raw input alike: VornInputZipStream, which
 * hands out one complete stream and keeps a temporary file while it lives, and
 * VornInputStreammingZip, which inflates from a wrapped istream as reads ask for bytes. The tests
 * give both the same content in both forms, then damaged, cut and oversized input, and compare the
 * bytes, positions and state flags. The helpers build that input in memory and drain the readers,
 * and files go into a scratch folder made for the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <zlib.h>

#include "VornOhNo/PathHelpers.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/VornInputStream.h"
#include "libraryfiles/VornInputStreammingZip.h"
#include "libraryfiles/VornInputZipStream.h"
#include "libraryfiles/ZlibCompress.h"
#include "libraryfiles/ZlibInflater.h"

namespace
{
// The start value is fixed, so a short pattern is a prefix of a longer one. Tests depend on this
// when they compare the first 4 or 10 bytes read with Pattern(4) or Pattern(10).
std::string Pattern(std::size_t n)
{
    std::string bytes(n, '\0');
    unsigned x = 12345;
    for (char& c : bytes)
    {
        // Unsigned arithmetic wraps by definition, and the shift below takes the upper bits
        // because the low bits of such a generator repeat after a short period.
        x = x * 1103515245u + 12345u;
        // Words from a small alphabet compress well but not to nothing.
        c = static_cast<char>('a' + (x >> 16) % 7);
    }
    return bytes;
}

// A zlib stream of n zero bytes, made without holding them.
std::string ZeroBomb(std::uint64_t n)
{
    // One block of zeros serves as the input of every round, so memory stays at 1 MiB plus the
    // small compressed result whatever n is.
    const std::string zeros(1 << 20, '\0');
    z_stream z{};
    deflateInit(&z, Z_BEST_COMPRESSION);
    std::string out;
    char piece[1 << 16];
    for (std::uint64_t fed = 0; fed < n;)
    {
        // The last round takes only what remains; for n = 8 MiB there are eight full rounds.
        const std::uint64_t chunk = std::min<std::uint64_t>(zeros.size(), n - fed);
        fed += chunk;
        // zlib declares its input pointer without const but deflate only reads through it. The
        // pointer is set back to the start each round because deflate advances it.
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        z.avail_in = static_cast<uInt>(chunk);
        int result;
        // A full output buffer may mean that more output is waiting, so the loop goes on until
        // space is left over. In the final round it also goes on until Z_STREAM_END, without which
        // the stream would lack its end.
        do
        {
            z.next_out = reinterpret_cast<Bytef*>(piece);
            z.avail_out = sizeof piece;
            result = deflate(&z, fed == n ? Z_FINISH : Z_NO_FLUSH);
            out.append(piece, sizeof piece - z.avail_out);
        } while (z.avail_out == 0 || (fed == n && result != Z_STREAM_END));
    }
    deflateEnd(&z);
    return out;
}

std::string ReadAll(std::istream& s)
{
    std::ostringstream all;
    all << s.rdbuf();
    return all.str();
}

// The result of the read is not checked here. Bytes it does not deliver keep their zero fill, so a
// short read shows up as a mismatch in the caller's comparison.
std::string ReadThrough(VornInputStream& in, std::size_t n)
{
    std::string out(n, '\0');
    in.read(out.data(), static_cast<unsigned>(n));
    return out;
}
} // namespace

TEST(ZipStreams, CompressedAndRawFilesReadAlike)
{
    ScratchFolder scratch;
    const std::string bytes = Pattern(100000);
    for (const std::string& file : {scratch.Write("raw.pkx", bytes), scratch.Write("zip.pkx", ZlibCompress(bytes))})
    {
        SCOPED_TRACE(file);
        VornInputZipStream zip(file);
        EXPECT_EQ(ReadAll(*zip.GetStream()), bytes);

        std::ifstream s(file, std::ios::binary);
        VornInputStreammingZip streaming(s);
        EXPECT_EQ(ReadThrough(streaming, bytes.size()), bytes);
        // Reading exactly to the end leaves the stream good; only a request beyond it fails.
        EXPECT_TRUE(streaming.good());
    }
}

TEST(ZipStreams, TemporaryFileGoesWithTheStream)
{
    ScratchFolder scratch;
    for (const std::string& content : {std::string("not zlib at all"), ZlibCompress("zlib data")})
    {
        const std::string file = scratch.Write("f.pkx", content);
        // Declared outside the inner block so that the name outlives the stream whose destruction
        // removes the file.
        std::string temp;
        {
            VornInputZipStream zip(file);
            temp = zip.GetTempName();
            ASSERT_FALSE(temp.empty());
            EXPECT_TRUE(FileExist(temp));
            // If the name had no slash, rfind would give npos and adding 1 would wrap to 0, so the
            // prefix would still be looked for at the start.
            EXPECT_EQ(temp.substr(temp.rfind('/') + 1, 3), VornInputZipStream::TempFilePrefix);
        }
        EXPECT_FALSE(FileExist(temp));
    }
    // A file that cannot be opened still yields a stream to ask, one already in the failed state,
    // so callers can test it without a null check.
    VornInputZipStream missing(scratch.File("missing.pkx"));
    EXPECT_TRUE(missing.GetStream()->fail());
}

TEST(ZipStreams, HeaderReadInflatesOnlyWhatItNeeds)
{
    const std::string compressed = ZlibCompress(Pattern(1 << 18));
    std::istringstream s(compressed);
    VornInputStreammingZip streaming(s);
    char four[4];
    EXPECT_TRUE(streaming.read(four, 4));
    // AvailableBytes counts what has been inflated so far. Staying within one smallest step shows
    // that a four-byte read did not inflate all 262144 bytes.
    EXPECT_LE(streaming.AvailableBytes(), VornInputStreammingZip::SmallestInflateStep);
    EXPECT_EQ(streaming.tellg(), 4u);
    EXPECT_EQ(std::string(four, 4), Pattern(4));
}

TEST(ZipStreams, StreamingPositions)
{
    const std::string bytes = Pattern(64);
    std::istringstream s(ZlibCompress(bytes));
    VornInputStreammingZip in(s);
    char ten[10];
    in.read(ten, 10);
    EXPECT_EQ(in.tellg(), 10u);
    in.seekg(-5, VORN_SEEK_BEG);
    EXPECT_EQ(in.tellg(), 0u);
    // From 0 the position goes to 3, and 3 - 5 = -2 is held at 0.
    in.seekg(3, VORN_SEEK_CUR);
    in.seekg(-5, VORN_SEEK_CUR);
    EXPECT_EQ(in.tellg(), 0u);
    in.seekg(7, VORN_SEEK_BEG);
    // A seek from the end has no effect: the position stays 7, and the read below confirms that
    // the data position agrees with the reported one.
    in.seekg(-2, VORN_SEEK_END);
    EXPECT_EQ(in.tellg(), 7u);
    EXPECT_EQ(in.Read8(), static_cast<unsigned char>(bytes[7]));
}

TEST(ZipStreams, ReadPastTheEndFailsWithWhatIsLeft)
{
    for (const std::string& content : {std::string("abcdef"), ZlibCompress("abcdef")})
    {
        std::istringstream s(content);
        VornInputStreammingZip in(s);
        in.seekg(4, VORN_SEEK_BEG);
        // The x fill shows which bytes the failed read touched: from position 4 only "ef" is left,
        // so out[2] must still be x.
        char out[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
        EXPECT_FALSE(in.read(out, 8));
        EXPECT_EQ(std::string(out, 3), "efx");
        EXPECT_EQ(in.tellg(), 6u);
        EXPECT_FALSE(in.good());
        EXPECT_EQ(in.BytesLeft(), 0u);
        // A reposition starts afresh.
        in.seekg(0, VORN_SEEK_BEG);
        EXPECT_TRUE(in.good());
        EXPECT_EQ(in.Read8(), 'a');
    }
}

TEST(ZipStreams, FailedWrappedStreamReadsAsEmpty)
{
    std::ifstream missing("/no/such/file.pkx", std::ios::binary);
    VornInputStreammingZip in(missing);
    char c;
    EXPECT_FALSE(in.read(&c, 1));
    EXPECT_FALSE(in.good());
}

TEST(ZipStreams, DamagedZlibIsReadRawWithoutSpinning)
{
    ScratchFolder scratch;
    const std::string compressed = ZlibCompress(Pattern(50000));
    // Cut short, and a complete stream with bytes behind it.
    const std::string cut = compressed.substr(0, compressed.size() / 2);
    const std::string trailing = ZlibCompress("body") + "trailing bytes";

    std::istringstream cutStream(cut);
    VornInputStreammingZip cutIn(cutStream);
    // The first bytes inflate before the cut is reached, so the streaming reader delivers them as
    // usual.
    EXPECT_EQ(ReadThrough(cutIn, 10), Pattern(10));
    std::string all(50000, '\0');
    EXPECT_FALSE(cutIn.read(all.data(), 50000));

    VornInputZipStream cutZip(scratch.Write("cut.pkx", cut));
    // This reader falls back to the raw bytes when the zlib data does not reach its end, so the
    // result is the cut file itself and not a partly inflated one.
    EXPECT_EQ(ReadAll(*cutZip.GetStream()), cut);

    std::istringstream trailingStream(trailing);
    VornInputStreammingZip trailingIn(trailingStream);
    EXPECT_EQ(ReadThrough(trailingIn, 4), "body");
    char more;
    EXPECT_FALSE(trailingIn.read(&more, 1));

    VornInputZipStream trailingZip(scratch.Write("trailing.pkx", trailing));
    // Here the zlib stream is complete, so the body counts and the bytes behind it are dropped.
    EXPECT_EQ(ReadAll(*trailingZip.GetStream()), "body");
}

TEST(ZipStreams, InflatingStopsAtTheCap)
{
    // A few kilobytes that would inflate far beyond the cap.
    constexpr std::uint64_t cap = 1 << 20;
    const std::string bomb = ZeroBomb(8 * cap);
    // Makes sure the compressed size is far below the cap, so that a refusal can only come from
    // the inflated size.
    ASSERT_LT(bomb.size(), 16u * 1024);
    ScratchFolder scratch;
    VornInputZipStream zip(scratch.Write("bomb.pkx", bomb), cap);
    EXPECT_TRUE(zip.GetStream()->fail());
    EXPECT_TRUE(zip.GetTempName().empty());

    std::istringstream s(bomb);
    VornInputStreammingZip in(s, cap);
    // Position 1048574 plus four bytes would end at 1048578, two beyond the cap, so the read fails
    // and the inflated bytes stop at exactly 1048576.
    in.seekg(static_cast<int>(cap - 2), VORN_SEEK_BEG);
    char four[4];
    EXPECT_FALSE(in.read(four, 4));
    EXPECT_EQ(in.AvailableBytes(), cap);
}
