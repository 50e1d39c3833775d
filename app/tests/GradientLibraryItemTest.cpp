#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "files/LibraryInputHandler.h"
#include "files/LibraryTypes.h"
#include "files/ZlibCompress.h"
#include "gradients/GradientLibraryItem.h"

using namespace std::string_literals;

namespace
{
std::string Le32(unsigned v)
{
    return std::string{char(v & 0xff), char(v >> 8 & 0xff), char(v >> 16 & 0xff), char(v >> 24 & 0xff)};
}

std::string Str(const std::string& s) { return Le32(9321) + Le32(static_cast<unsigned>(s.size())) + s; }

// A double in the streams' ten-byte encoding.
std::string Real(double d)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    out << d;
    return bytes.str();
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string StreamBytes(const Gradient& g)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    Gradient::SaveToStream(out, g);
    return bytes.str();
}

Gradient ThreePoints()
{
    Gradient g("Sunset");
    g.AddPoint(Gradient::CONTROL_POINT{0, 0.25, Color(0.5, 0.25, 0.0), true, false, true});
    return g;
}
} // namespace

// The library header with the gradient's name as description, then the
// gradient stream, the whole one zlib stream.
TEST(GradientLibraryItem, WritesHeaderAndGradientByteExact)
{
    const std::string point1 = Le32(1) + Real(0.0) + Real(0.0) + Real(0.0) + Real(0.0) + "\1\1\1";
    const std::string point3 = Le32(3) + Real(0.25) + Real(0.5) + Real(0.25) + Real(0.0) + "\1\0\1"s;
    const std::string point2 = Le32(2) + Real(1.0) + Real(1.0) + Real(1.0) + Real(1.0) + "\1\1\1";
    const std::string expected = Le32(0x70008) + Str("20VornLibGRD") + Str("Sunset") + Le32(0x70002) + Le32(1009) +
                                 Str("Sunset") + Le32(3) + point1 + point3 + point2;
    EXPECT_EQ(GradientLibraryItem::Contents(ThreePoints()), expected);

    ScratchFolder folder;
    const std::string path = folder.File("sunset.pkz");
    ASSERT_EQ(GradientLibraryItem::Save(path, ThreePoints()), "");
    EXPECT_EQ(FileBytes(path), ZlibCompress(expected));
    EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
}

// The library browser's reader finds a gradient item and hands out its body.
TEST(GradientLibraryItem, RoundTripsThroughTheLibraryReader)
{
    ScratchFolder folder;
    const std::string path = folder.File("sunset.pkz");
    const Gradient saved = ThreePoints();
    ASSERT_EQ(GradientLibraryItem::Save(path, saved), "");
    LibraryInputHandler handler(path, LibraryTypeTag(15));
    ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
    EXPECT_EQ(handler.GetDescription(), "Sunset");
    VornInputStream* body = handler.OpenStream();
    ASSERT_NE(body, nullptr);
    Gradient read;
    ASSERT_TRUE(GradientLibraryItem::Read(*body, read));
    // Points are numbered anew in file order on reading.
    EXPECT_EQ(read.IsIdentical(&saved), 1);
    EXPECT_EQ(read.GetName(), "Sunset");
}

TEST(GradientLibraryItem, DamagedBodiesAreRefusedAndTheGradientKept)
{
    const std::string good = StreamBytes(ThreePoints());
    const struct
    {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"other magic", Le32(77) + good.substr(4)},
        {"cut in the name", good.substr(0, 10)},
        {"cut in a point", good.substr(0, good.size() - 5)},
        {"count beyond the data", Le32(1009) + Str("x") + Le32(40)},
        {"count beyond any gradient", Le32(1009) + Str("x") + Le32(0xffffffffu)},
        {"no point at all", Le32(1009) + Str("x") + Le32(0)},
    };
    for (const auto& item : damaged)
    {
        SCOPED_TRACE(item.what);
        std::istringstream in(item.bytes, std::ios::binary);
        VornInputStream s(in);
        Gradient kept = ThreePoints();
        EXPECT_FALSE(GradientLibraryItem::Read(s, kept));
        EXPECT_EQ(StreamBytes(kept), good);
    }
}
