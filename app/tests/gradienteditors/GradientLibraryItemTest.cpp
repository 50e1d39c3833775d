/*
 * Checks that gradients are saved to library files and read back without loss. One small gradient
 * serves throughout: its bytes are compared with a layout written out by hand, it is saved and
 * found again through the library's reader, and its stream is damaged in several ways that reading
 * must refuse. A saved file is one compressed stream holding the library header followed by the
 * gradient, whereas the damage test feeds Read the bare gradient without either.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "StoredBytes.h"
#include "VornTesting/FileBytes.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Gradient.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "gradienteditors/GradientLibraryItem.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/ZlibCompress.h"

namespace
{
// The gradient's own stream without header or compression, the form in which Read takes it. It
// also serves to compare two gradients byte for byte.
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
    // The two end points are there already, black at 0 and white at 1. The new point is passed
    // with number 0 but is stored as number 3, between points 1 and 2, because points are kept in
    // order of position.
    g.AddPoint(Gradient::CONTROL_POINT{0, 0.25, Color(0.5, 0.25, 0.0), true, false, true});
    return g;
}
} // namespace

// The library header with the gradient's name as description, then the
// gradient stream, the whole one zlib stream.
TEST(GradientLibraryItem, WritesHeaderAndGradientByteExact)
{
    // After the name comes the number of points, then for each its number, position, three colour
    // values and three flags.
    const std::string expected = StoredBytes()
                                     .U32(0x70008).S("20VornLibGRD").S("Sunset").U32(0x70002)
                                     .U32(1009).S("Sunset").U32(3)
                                     .U32(1).D(0.0).D(0.0).D(0.0).D(0.0).B(true).B(true).B(true)
                                     .U32(3).D(0.25).D(0.5).D(0.25).D(0.0).B(true).B(false).B(true)
                                     .U32(2).D(1.0).D(1.0).D(1.0).D(1.0).B(true).B(true).B(true)
                                     .Str();
    EXPECT_EQ(GradientLibraryItem::Contents(ThreePoints()), expected);

    ScratchFolder folder;
    const std::string path = folder.File("sunset.pkz");
    ASSERT_EQ(GradientLibraryItem::Save(path, ThreePoints()), "");
    EXPECT_EQ(FileBytes(path), ZlibCompress(expected));
    // The temporary file beside the target must be gone once Save has succeeded.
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
    // The reader has already consumed the header, so the body starts at the gradient itself. The
    // added point, number 3 in the file, becomes number 2 here.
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
        {"other magic", StoredBytes().U32(77).Raw(good.substr(4)).Str()},
        {"cut in the name", good.substr(0, 10)},
        {"cut in a point", good.substr(0, good.size() - 5)},
        {"count beyond the data", StoredBytes().U32(1009).S("x").U32(40).Str()},
        {"count beyond any gradient", StoredBytes().U32(1009).S("x").U32(0xffffffffu).Str()},
        {"no point at all", StoredBytes().U32(1009).S("x").U32(0).Str()},
    };
    for (const auto& item : damaged)
    {
        SCOPED_TRACE(item.what);
        std::istringstream in(item.bytes, std::ios::binary);
        VornInputStream s(in);
        // A fresh gradient for each case, so that a change made by one can't hide in the next.
        Gradient kept = ThreePoints();
        EXPECT_FALSE(GradientLibraryItem::Read(s, kept));
        // Comparing the full stream shows that Read leaves its target alone until all the data has
        // proved good, even when the cut comes in the last point.
        EXPECT_EQ(StreamBytes(kept), good);
    }
}
