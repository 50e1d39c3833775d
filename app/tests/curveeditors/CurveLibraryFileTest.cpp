#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "StoredBytes.h"
#include "VornCore/CurveHolder.h"
#include "VornTesting/FileBytes.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/VornOutputStream.h"
#include "curveeditors/CurveLibraryFile.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/ZlibCompress.h"

namespace
{
// One curve: the straight line plus a broken point at (0.5, 0.25), ranges
// 0..10 in and -1..1 out, mirrored, reflected.
CurveHolder Sample()
{
    CurveHolder holder(1, "Ridge");
    Curve* curve = holder.GetCurve(1);
    auto* point = new CurvePoint(0.5, 0.25);
    point->inX = 0.4;
    point->outX = 0.6;
    point->broken = 1;
    curve->AddPoint(point);
    holder.SetInputRange(0.0, 10.0);
    holder.SetOutputRange(-1.0, 1.0);
    holder.SetClampValue(Curve::Mirror);
    holder.SetRangeClampValue(Curve::Reflect);
    return holder;
}

std::string HolderBytes(const CurveHolder& holder)
{
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    holder.Save(out);
    return bytes.str();
}
} // namespace

// Library header (curve tag, the holder's name), then the holder record:
// magic "CRVH", version 1, count, name, and per curve the rules, ranges,
// flags and points.
TEST(CurveLibraryFile, WritesHeaderAndHolderByteExact)
{
    const std::string expected = StoredBytes()
                                     .U32(0x70008).S("20VornLibCUR").S("Ridge").U32(0x70002)
                                     .U32(0x48565243).U32(1).U32(1).S("Ridge")
                                     .U32(2).U32(2).D(0.0).D(10.0).D(-1.0).D(1.0).U32(1).U32(1).U32(3)
                                     .D(0.0).D(0.0).D(0.0).D(0.0).D(0.0).D(0.0).U32(0)
                                     .D(0.5).D(0.25).D(0.4).D(0.25).D(0.6).D(0.25).U32(1)
                                     .D(1.0).D(1.0).D(1.0).D(1.0).D(1.0).D(1.0).U32(0)
                                     .Str();
    std::string why = "unset";
    EXPECT_EQ(CurveLibraryFile::Contents(Sample(), why), expected);
    EXPECT_EQ(why, "");

    ScratchFolder folder;
    const std::string path = folder.File("ridge.pkz");
    ASSERT_EQ(CurveLibraryFile::Save(path, Sample()), "");
    EXPECT_EQ(FileBytes(path), ZlibCompress(expected));
    EXPECT_FALSE(std::filesystem::exists(path + ".saving"));
}

// What the library browser's reader hands out is what the holder loads.
TEST(CurveLibraryFile, RoundTripsThroughTheLibraryReader)
{
    ScratchFolder folder;
    const std::string path = folder.File("ridge.pkz");
    ASSERT_EQ(CurveLibraryFile::Save(path, Sample()), "");
    LibraryInputHandler handler(path, LibraryTypeTag(14));
    ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
    EXPECT_EQ(handler.GetDescription(), "Ridge");
    VornInputStream* body = handler.OpenStream();
    ASSERT_NE(body, nullptr);
    CurveHolder read;
    ASSERT_NE(read.Load(*body), 0);
    EXPECT_EQ(HolderBytes(read), HolderBytes(Sample()));
}

// A file that cannot be written is reported, and what stood there stays.
TEST(CurveLibraryFile, AFailedSaveKeepsTheOldFile)
{
    ScratchFolder folder;
    const std::string folderAsFile = folder.File("taken");
    std::filesystem::create_directory(folderAsFile);
    EXPECT_NE(CurveLibraryFile::Save(folderAsFile, Sample()), "");
    EXPECT_TRUE(std::filesystem::is_directory(folderAsFile));
    EXPECT_NE(CurveLibraryFile::Save(folder.File("missing/ridge.pkz"), Sample()), "");
    EXPECT_FALSE(std::filesystem::exists(folder.File("missing")));
}
