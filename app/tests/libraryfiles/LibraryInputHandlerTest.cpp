/*
 * Feeds LibraryInputHandler hand-built headers and checks the tag, description, preview and extra
 * data it reports, and where it leaves the stream for the reader of the body. Le32 and Str spell
 * out the bytes, so the expectations rest on the layout itself, and the writer is compared with
 * the same bytes. Handled puts such bytes into a scratch file and opens a handler on it; Remainder
 * then drains the opened stream to show where the header ended. Further tests cover compressed
 * input, damaged headers, files of the previous version known by their content, and handlers fed
 * from a stream instead of a path.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <wx/image.h>

#include "VornCore/CurveHolder.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/VornInputStreammingZip.h"
#include "libraryfiles/ZlibCompress.h"

namespace
{
// Shifts bind tighter than the mask, so the second byte is (v >> 8) & 0xff: 0x70008 becomes 08 00
// 07 00. The braces build the string from four chars, which keeps the zero bytes that a C string
// would end at.
std::string Le32(unsigned v)
{
    return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

// A string is stored as 9321, its length in bytes and the bytes without a terminator, so Str("D")
// is nine bytes: 69 24 00 00, 01 00 00 00, 44.
std::string Str(const std::string& s) { return Le32(9321) + Le32(static_cast<unsigned>(s.size())) + s; }

const std::string kPlanet = "20VornLibPKX";
const std::string kMaterial = "20VornLibMAT";

// A 2 x 1 preview: a red and a blue pixel.
std::string PreviewRecord() { return Le32(0x70005) + Le32(2) + Le32(1) + std::string("\xff\0\0\0\0\xff", 6); }

// Members are built in the order they are declared: the folder must exist before the file is
// written, and the file before the handler opens it. Destruction runs backwards, so the handler
// goes before the folder does.
struct Handled
{
    explicit Handled(const std::string& bytes, const std::string& requested = kPlanet)
        : file(scratch.Write("item.pkx", bytes)), handler(file, requested)
    {
    }
    ScratchFolder scratch;
    std::string file;
    LibraryInputHandler handler;
};

// Consumes the stream byte by byte until a read delivers nothing. The pointer must not be null, so
// tests check the header first.
std::string Remainder(VornInputStream* in)
{
    std::string rest;
    char c;
    while (in->read(&c, 1))
        rest += c;
    return rest;
}
} // namespace

TEST(LibraryInputHandler, StartRecordsAndRecords)
{
    // The three starts differ in what stands between tag and description: 0x70001 has a further
    // string that is dropped, 0x70009 a four-byte value, 0x70008 nothing. The same results are
    // expected from each.
    const struct
    {
        const char* what;
        std::string start;
    } starts[] = {
        {"oldest", Le32(0x70001) + Str(kPlanet) + Str("dropped") + Str("A world")},
        {"plain", Le32(0x70008) + Str(kPlanet) + Str("A world")},
        {"with value", Le32(0x70009) + Str(kPlanet) + Le32(77) + Str("A world")},
    };
    for (const auto& s : starts)
    {
        SCOPED_TRACE(s.what);
        // An unknown record has no payload; the later extra data wins.
        Handled h(s.start + Le32(0x70003) + Str("first") + Le32(0x12345) + Le32(0x70003) + Str("second") +
                  PreviewRecord() + Le32(0x70002) + "BODY");
        ASSERT_TRUE(h.handler.IsHeaderValid()) << h.handler.GetFailure();
        EXPECT_TRUE(h.handler.HoldsRequestedKind());
        EXPECT_EQ(h.handler.GetTypeTag(), kPlanet);
        EXPECT_EQ(h.handler.GetDescription(), "A world");
        EXPECT_EQ(h.handler.GetExtraData(), "second");
        ASSERT_NE(h.handler.GetPreview(), nullptr);
        EXPECT_EQ(h.handler.GetPreview()->GetWidth(), 2);
        EXPECT_EQ(h.handler.GetPreview()->GetRed(0, 0), 255);
        EXPECT_EQ(h.handler.GetPreview()->GetBlue(1, 0), 255);
        // 0x70002 closes the header, so the next byte read must be the B of the body. A header
        // reader that takes one byte too many or too few shows up here.
        EXPECT_EQ(Remainder(h.handler.OpenStream()), "BODY");
    }
}

TEST(LibraryInputHandler, WriterBytesAreTheLayout)
{
    wxImage preview(2, 1);
    preview.SetRGB(0, 0, 255, 0, 0);
    preview.SetRGB(1, 0, 0, 0, 255);
    std::ostringstream bytes;
    VornOutputStream out(bytes);
    ASSERT_TRUE(WriteLibraryHeader(out, kPlanet, "A world", "extra", &preview));
    // Comparing whole strings fixes the start number 0x70008 and the order of extra data before
    // preview, which reading the header back would not prove.
    EXPECT_EQ(bytes.str(), Le32(0x70008) + Str(kPlanet) + Str("A world") + Le32(0x70003) + Str("extra") +
                               PreviewRecord() + Le32(0x70002));
}

TEST(LibraryInputHandler, CompressedFileGivesTheSameHeaderAndBody)
{
    const std::string plain = Le32(0x70008) + Str(kPlanet) + Str("Zipped") + PreviewRecord() + Le32(0x70002) + "BODY";
    // The file name is the same as for plain bytes, so the handler has to notice the compression
    // from the content.
    Handled h(ZlibCompress(plain));
    ASSERT_TRUE(h.handler.HoldsRequestedKind());
    EXPECT_EQ(h.handler.GetDescription(), "Zipped");
    EXPECT_EQ(Remainder(h.handler.OpenStream()), "BODY");
    // Repeated calls return one stream object, so two callers would share a single read position.
    EXPECT_EQ(h.handler.OpenStream(), h.handler.OpenStream());
}

TEST(LibraryInputHandler, HeaderReadInflatesLittleOfALargeFile)
{
    // A 4 MiB body, filled with changing values because a run of zeros would deflate to a few
    // kilobytes and leave no large file to test.
    std::string body(4 << 20, '\0');
    for (std::size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>((i * 2654435761u) >> 13);
    const std::string compressed =
        ZlibCompress(Le32(0x70008) + Str(kPlanet) + Str("Large") + PreviewRecord() + Le32(0x70002) + body);
    std::istringstream file(compressed);
    VornInputStreammingZip in(file);
    // An empty file name leaves the handler without a file of its own; ReadHeader takes the test's
    // stream, which can then be asked how much it holds.
    LibraryInputHandler handler("", kPlanet);
    ASSERT_TRUE(handler.ReadHeader(in));
    EXPECT_EQ(handler.GetDescription(), "Large");
    EXPECT_LE(in.AvailableBytes(), 2 * VornInputStreammingZip::SmallestInflateStep);
}

TEST(LibraryInputHandler, HeaderCutShortAfterItsStartIsValid)
{
    // Tag and description are enough: the end of the data in place of a further record ends the
    // header without an error. Data that stops inside a record is an error, as the damaged cases
    // show.
    Handled h(Le32(0x70008) + Str(kPlanet) + Str("Short"));
    EXPECT_TRUE(h.handler.IsHeaderValid());
    EXPECT_EQ(h.handler.GetDescription(), "Short");
}

TEST(LibraryInputHandler, AnotherKindIsListedButNotLoaded)
{
    Handled h(Le32(0x70008) + Str(kMaterial) + Str("A material") + Le32(0x70002));
    EXPECT_TRUE(h.handler.IsHeaderValid());
    EXPECT_EQ(h.handler.GetTypeTag(), kMaterial);
    // A valid header says nothing about the kind, so a loader has to ask HoldsRequestedKind before
    // it reads the body.
    EXPECT_FALSE(h.handler.HoldsRequestedKind());

    // The two planet tags stand in for each other: PKX is requested here and PKQ is accepted.
    Handled transport(Le32(0x70008) + Str("20VornLibPKQ") + Str("T") + Le32(0x70002));
    EXPECT_TRUE(transport.handler.HoldsRequestedKind());
    // Only the start number is present. The header still counts as valid, but without a tag it
    // cannot match the request.
    Handled noTag(Le32(0x70008));
    EXPECT_TRUE(noTag.handler.IsHeaderValid());
    EXPECT_FALSE(noTag.handler.HoldsRequestedKind());
}

TEST(LibraryInputHandler, DamagedHeadersAreRefused)
{
    const std::string start = Le32(0x70008) + Str(kPlanet) + Str("D");
    // The sizes aim at separate checks. -4 x -4 has the harmless product 16, so the sign of the
    // sides matters. 0x10000 x 0x5556 x 3 is 4295098368, which wraps to 131072 in 32 bits and
    // would look small. 4096 x 4096 is an acceptable size, but three bytes follow where 50331648
    // are needed.
    const struct
    {
        const char* what;
        std::string bytes;
        const char* failure;
    } cases[] = {
        {"empty file", "", "Old file format, or corrupt file"},
        {"unknown start", Le32(0x70007) + Str(kPlanet), "Old file format, or corrupt file"},
        {"zero-size preview", start + Le32(0x70005) + Le32(0) + Le32(5), "Invalid Image Size"},
        {"negative preview", start + Le32(0x70005) + Le32(-4) + Le32(-4), "Invalid Image Size"},
        {"32-bit overflow", start + Le32(0x70005) + Le32(0x10000) + Le32(0x5556), "Invalid Image Size"},
        {"huge preview", start + Le32(0x70005) + Le32(4096) + Le32(4096) + "abc", "Stream Error"},
        {"pixels missing", start + Le32(0x70005) + Le32(4) + Le32(4) + "abc", "Stream Error"},
        {"size cut", start + Le32(0x70005) + Le32(4), "Stream Error"},
        {"string beyond the file", Le32(0x70008) + Le32(9321) + Le32(0x7ffffff0) + "x", "File corrupt"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Plain and compressed bytes go through different streams and must fail with the same
        // text.
        for (const std::string& bytes : {c.bytes, ZlibCompress(c.bytes)})
        {
            Handled h(bytes);
            EXPECT_FALSE(h.handler.IsHeaderValid());
            EXPECT_EQ(h.handler.GetFailure(), c.failure);
            // In the preview cases the tag and "D" were read before the failure, yet the getters
            // must answer with their defaults. The requested tag is replaced as well, and no
            // stream is handed out.
            EXPECT_EQ(h.handler.GetTypeTag(), BadLibraryTypeTag);
            EXPECT_EQ(h.handler.GetDescription(), "No Description");
            EXPECT_EQ(h.handler.GetPreview(), nullptr);
            EXPECT_EQ(h.handler.GetRequestedTag(), BadLibraryTypeTag);
            EXPECT_EQ(h.handler.OpenStream(), nullptr);
        }
    }
    LibraryInputHandler missing("/no/such/file.pkx", kPlanet);
    EXPECT_FALSE(missing.IsHeaderValid());
    EXPECT_EQ(missing.OpenStream(), nullptr);
}

TEST(LibraryInputHandler, EmptyRequestAcceptsCurrentHeadersOnly)
{
    // The length 13 is given because the literal holds zero bytes: four for the length 9, then the
    // nine characters of "VornFile\n". Unlike Str, this form has no 9321 in front.
    const std::string oldWorld = std::string("\x09\0\0\0VornFile\n", 13) + "rest";
    Handled old(oldWorld, "");
    EXPECT_FALSE(old.handler.IsHeaderValid());
    Handled current(Le32(0x70008) + Str(kMaterial) + Str("M") + Le32(0x70002), "");
    EXPECT_TRUE(current.handler.IsHeaderValid());
}

TEST(LibraryInputHandler, PreviousVersionFiles)
{
    const std::string oldWorld = std::string("\x09\0\0\0VornFile\n", 13) + "rest of the world";
    // Either planet tag may be requested; the old world is reported under the PKX tag in both
    // cases.
    for (const std::string& requested : {kPlanet, std::string("20VornLibPKQ")})
    {
        Handled h(oldWorld, requested);
        ASSERT_TRUE(h.handler.IsHeaderValid());
        EXPECT_EQ(h.handler.GetTypeTag(), kPlanet);
        EXPECT_EQ(h.handler.GetDescription(), "Arvelle 1.X World file");
        // The old bytes hold no picture, so this one is supplied by the handler.
        ASSERT_NE(h.handler.GetPreview(), nullptr);
        EXPECT_TRUE(h.handler.GetExtraData().empty());
        // The body reader gets the whole file.
        EXPECT_EQ(Remainder(h.handler.OpenStream()), oldWorld);
    }
    // The bytes that pass as a planet are refused when a curve is requested: an old file has to
    // fit the kind asked for.
    Handled wrongKind(oldWorld, LibraryTypeTag(14));
    EXPECT_FALSE(wrongKind.handler.IsHeaderValid());

    std::ostringstream gradientBytes;
    VornOutputStream gradientOut(gradientBytes);
    Gradient gradient;
    // Saved bare, with no library header around it, so tag and description must come from
    // recognising the content.
    ASSERT_TRUE(Gradient::SaveToStream(gradientOut, gradient));
    Handled g(gradientBytes.str(), LibraryTypeTag(15));
    ASSERT_TRUE(g.handler.IsHeaderValid()) << g.handler.GetFailure();
    EXPECT_EQ(g.handler.GetTypeTag(), "20VornLibGRD");
    EXPECT_EQ(g.handler.GetDescription(), "Arvelle 1.X Gradient file");

    std::ostringstream curveBytes;
    VornOutputStream curveOut(curveBytes);
    CurveHolder curve(1, "c");
    ASSERT_TRUE(curve.Save(curveOut));
    Handled c(curveBytes.str(), LibraryTypeTag(14));
    ASSERT_TRUE(c.handler.IsHeaderValid()) << c.handler.GetFailure();
    EXPECT_EQ(c.handler.GetDescription(), "Arvelle 1.X Curve file");
    // Recognition has to read some of the curve, so the stream must be back at its first byte for
    // the body reader.
    EXPECT_EQ(Remainder(c.handler.OpenStream()), curveBytes.str());

    // Nothing yet recognises the body of an old library: its kind stays unknown.
    Handled lib(Str("VornLibrary") + "items", kMaterial);
    ASSERT_TRUE(lib.handler.IsHeaderValid());
    EXPECT_EQ(lib.handler.GetTypeTag(), BadLibraryTypeTag);
    EXPECT_EQ(lib.handler.GetDescription(), "Arvelle 1.X library file");
    EXPECT_FALSE(lib.handler.HoldsRequestedKind());
}

// A handler without a file keeps its request for the streams it is handed;
// one whose file failed holds nothing, even a header naming the failure tag.
TEST(LibraryInputHandler, StreamFedAndFailedHandlers)
{
    std::ostringstream gradientBytes;
    VornOutputStream gradientOut(gradientBytes);
    Gradient gradient;
    ASSERT_TRUE(Gradient::SaveToStream(gradientOut, gradient));
    std::istringstream file(gradientBytes.str());
    VornInputStreammingZip in(file);
    LibraryInputHandler streamFed("", LibraryTypeTag(15));
    EXPECT_EQ(streamFed.GetRequestedTag(), LibraryTypeTag(15));
    EXPECT_TRUE(streamFed.GetFailure().empty());
    ASSERT_TRUE(streamFed.ReadHeader(in)) << streamFed.GetFailure();
    EXPECT_TRUE(streamFed.HoldsRequestedKind());

    ScratchFolder scratch;
    LibraryInputHandler failed(scratch.Path() + "/missing.pkx", kPlanet);
    EXPECT_FALSE(failed.GetFailure().empty());
    // A failed open replaces the requested tag by BadLibraryTypeTag, so a mere comparison of the
    // two tags would call this header a match.
    std::istringstream named(Le32(0x70008) + Str(BadLibraryTypeTag) + Str("D") + Le32(0x70002));
    VornInputStream namedIn(named);
    ASSERT_TRUE(failed.ReadHeader(namedIn));
    EXPECT_FALSE(failed.HoldsRequestedKind());
}
