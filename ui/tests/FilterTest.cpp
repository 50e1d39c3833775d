/*
 * Tests the adapters that turn bitmaps and wxImages into filters, and the decorators that stack on
 * top of them. Decorators are mostly checked against a recording source, which shows the call,
 * position and weight that arrive below. Adapters, undo and the factory chains are checked on real
 * pixels. Two conventions run through the tests: a filter returns false when it refuses a
 * position, and a geometry decorator translates its own coordinates into those of its source.
 */
#include "VornUI/AngleCropFilter.h"
#include "VornUI/BasicBitmapAFilter.h"
#include "VornUI/BasicBitmapFilter.h"
#include "VornUI/BasicwxImageFilter.h"
#include "VornUI/CropFilter.h"
#include "VornUI/DumbAntiAliasFilter.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/FilterGeometry.h"
#include "VornUI/HozFlipFilter.h"
#include "VornUI/RotationFilter.h"
#include "VornUI/ScaleFilter.h"
#include "VornUI/TileFilter.h"
#include "VornUI/UnDoFilter.h"
#include "VornUI/VertFlipFilter.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <wx/image.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{
// Records every call it receives; answers reads with a fixed colour.
class RecordingFilter : public Filter
{
public:
    struct Call
    {
        std::string op;
        double x, y, weight;
    };

    RecordingFilter(int w = 10, int h = 10) : width(w), height(h) {}

    bool WritePixel(int x, int y, const ColorA&) override { return Log("WritePixel", x, y); }
    // The read is logged as well, so tests can check where a decorator looked in its source.
    bool ReadPixel(ColorA& c, int x, int y) const override
    {
        c = colour;
        return Log("ReadPixel", x, y);
    }
    bool WritePixelI(int x, int y, const ColorA&, double w) override { return Log("WritePixelI", x, y, w); }
    bool WritePoint(double x, double y, const ColorA&) override { return Log("WritePoint", x, y); }
    bool ReadPoint(ColorA& c, double x, double y) const override
    {
        c = colour;
        return Log("ReadPoint", x, y);
    }
    bool WritePointI(double x, double y, const ColorA&, double w) override { return Log("WritePointI", x, y, w); }
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    void Clear() override { Log("Clear", 0, 0); }
    // Takes over the new size after logging it, so later size queries answer as a real surface
    // would.
    void Create(int w, int h) override
    {
        Log("Create", w, h);
        width = w;
        height = h;
    }

    // Mutable because reads are const and must be logged too.
    mutable std::vector<Call> calls;
    int width, height;
    ColorA colour{0.25, 0.5, 0.75, 1.0};

private:
    bool Log(const char* op, double x, double y, double w = 1.0) const
    {
        calls.push_back({op, x, y, w});
        return true;
    }
};

const ColorA Red(1.0, 0.0, 0.0, 1.0);

// Pixels lie row after row without padding, three bytes each. Pixel (3, 3) of a bitmap 4 wide
// starts at byte (3 * 4 + 3) * 3 = 45. The position is not checked, so callers must stay inside.
std::vector<unsigned char> RGB(const Bitmap& b, int x, int y)
{
    const unsigned char* p = b.GetData() + (static_cast<size_t>(y) * b.GetWidth() + x) * 3;
    return {p[0], p[1], p[2]};
}
}  // namespace

TEST(FilterAdapters, ReadsOutsideTheImage)
{
    Bitmap bitmap(4, 4, 3, 0);
    wxImage image(4, 4);
    BasicBitmapFilter onBitmap(bitmap);
    BasicwxImageFilter onImage(image);
    ColorA colour(0.1, 0.2, 0.3, 0.4);
    // The two adapters differ on a refused read: the bitmap one sets the colour to all zeros, the
    // wxImage one leaves the caller's colour alone. Callers that ignore the result see different
    // colours.
    EXPECT_FALSE(onBitmap.ReadPixel(colour, -1, 0));
    EXPECT_EQ(colour, ColorA(0.0, 0.0, 0.0, 0.0));
    colour = ColorA(0.1, 0.2, 0.3, 0.4);
    EXPECT_FALSE(onImage.ReadPixel(colour, -1, 0));
    EXPECT_EQ(colour, ColorA(0.1, 0.2, 0.3, 0.4));
    // A bitmap without three channels is no surface at all.
    Bitmap grey(4, 4, 1, 0);
    BasicBitmapFilter onGrey(grey);
    EXPECT_FALSE(onGrey.WritePixel(0, 0, Red));
}

TEST(FilterAdapters, WritesRoundToNearest)
{
    Bitmap bitmap(4, 4, 3, 0);
    wxImage image(4, 4);
    BasicBitmapFilter onBitmap(bitmap);
    BasicwxImageFilter onImage(image);
    const ColorA half(0.5, 0.5, 0.5, 1.0);
    onBitmap.WritePixel(0, 0, half);
    onImage.WritePixel(0, 0, half);
    // 0.5 * 255 is 127.5, which must go up to 128. Truncation would give 127.
    EXPECT_EQ(bitmap.GetData()[0], 128);
    EXPECT_EQ(image.GetRed(0, 0), 128);

    // Points land on floor(x + 0.5); -0.6 gives -1 and writes nothing.
    EXPECT_TRUE(onBitmap.WritePoint(2.5, 3.49, Red));
    // 2.5 + 0.5 is 3, and 3.49 + 0.5 is 3.99, whose floor is also 3.
    EXPECT_EQ(RGB(bitmap, 3, 3), (std::vector<unsigned char>{255, 0, 0}));
    EXPECT_FALSE(onBitmap.WritePoint(-0.6, 0.0, Red));
}

TEST(FilterAdapters, BlendedWritesAtTheExtremes)
{
    BitmapA bitmap(2, 1, 3, 0);
    BasicBitmapAFilter surface(bitmap);
    const ColorA colour(0.2, 0.4, 0.6, 0.8);
    // The first pixel starts fully transparent, so a blend of weight 0 must leave all four bytes
    // at zero. Weight 1 on the second pixel must store the colour whole, alpha included: 0.8 * 255
    // = 204.
    surface.WritePixel(0, 0, ColorA(0.0, 0.0, 0.0, 0.0));
    surface.WritePixelI(0, 0, colour, 0.0);
    surface.WritePixelI(1, 0, colour, 1.0);
    // This bitmap takes four bytes per pixel, so the second pixel begins at byte 4.
    const unsigned char* p = bitmap.GetData();
    EXPECT_EQ(std::vector<unsigned char>(p, p + 4), (std::vector<unsigned char>{0, 0, 0, 0}));
    EXPECT_EQ(std::vector<unsigned char>(p + 4, p + 8), (std::vector<unsigned char>{51, 102, 153, 204}));
}

TEST(FilterDecorators, AntiAliasSplatsOverFourPixels)
{
    RecordingFilter source;
    DumbAntiAliasFilter smooth(source);
    smooth.WritePoint(5.0, 7.0, Red);
    ASSERT_EQ(source.calls.size(), 4u);
    // Order is part of the check: x moves first, then y. A point on whole coordinates puts its
    // full weight on the first pixel, but the other three writes still arrive with weight 0.
    const double expected[4][3] = {{5, 7, 1.0}, {6, 7, 0.0}, {5, 8, 0.0}, {6, 8, 0.0}};
    for (int k = 0; k < 4; ++k)
    {
        EXPECT_EQ(source.calls[k].op, "WritePixelI");
        EXPECT_EQ(source.calls[k].x, expected[k][0]);
        EXPECT_EQ(source.calls[k].y, expected[k][1]);
        EXPECT_NEAR(source.calls[k].weight, expected[k][2], 1e-12);
    }
    source.calls.clear();
    smooth.WritePoint(5.5, 7.0, Red);
    // Halfway between two pixels each gets sin(45 degrees), about 0.707, not 0.5. The weights
    // follow a sine curve and add up to more than 1 here.
    EXPECT_NEAR(source.calls[0].weight, std::sin(M_PI / 4), 1e-12);
    EXPECT_NEAR(source.calls[1].weight, std::sin(M_PI / 4), 1e-12);
}

TEST(FilterDecorators, GeometryMapsToTheSource)
{
    RecordingFilter source;
    ScaleFilter scaled(source, 2.0, 1.0);
    EXPECT_EQ(scaled.GetWidth(), 20);
    // The scaled filter is twice as wide, so x = 3 lies at 3 / 2 = 1.5 in the source. A pixel
    // write has to become a point write to keep the fraction.
    scaled.WritePixel(3, 0, Red);
    ASSERT_EQ(source.calls.size(), 1u);
    EXPECT_EQ(source.calls[0].op, "WritePoint");
    EXPECT_EQ(source.calls[0].x, 1.5);

    source.calls.clear();
    RotationFilter rotated(source, 90.0, 0, 0);
    ColorA c;
    // A quarter turn about the origin takes (1, 0) to (0, -1). The tolerance absorbs the cosine of
    // 90 degrees not being exactly zero in floating point.
    rotated.ReadPixel(c, 1, 0);
    ASSERT_EQ(source.calls.size(), 1u);
    EXPECT_EQ(source.calls[0].op, "ReadPoint");
    EXPECT_NEAR(source.calls[0].x, 0.0, 1e-12);
    EXPECT_NEAR(source.calls[0].y, -1.0, 1e-12);

    source.calls.clear();
    RecordingFilter tile(16, 16);
    TileFilter tiled(tile, 100, 100);
    EXPECT_EQ(tiled.GetWidth(), 100);
    // 35 = 2 * 16 + 3 and 17 = 16 + 1, so the write lands on (3, 1) of the tile.
    tiled.WritePixel(35, 17, Red);
    EXPECT_EQ(tile.calls.back().x, 3);
    EXPECT_EQ(tile.calls.back().y, 1);
    tiled.WritePixel(-3, 0, Red);
    EXPECT_EQ(tile.calls.back().x, -3);  // negative positions fall outside the source
    // A remainder by a width of 0 is undefined, so an empty tile must be refused before any
    // position is worked out.
    RecordingFilter empty(0, 16);
    TileFilter overEmpty(empty, 10, 10);
    EXPECT_FALSE(overEmpty.WritePixel(1, 1, Red));
    EXPECT_TRUE(empty.calls.empty());

    RecordingFilter flipSource(10, 5);
    HozFlipFilter flipped(flipSource);
    flipped.WritePixel(0, 2, Red);
    // A point write reaches the source as a pixel write, at the mirrored column 10 - 1 - 0 = 9.
    flipped.WritePoint(0.0, 2.0, Red);
    EXPECT_EQ(flipSource.calls[0].x, 9);
    EXPECT_EQ(flipSource.calls[1].op, "WritePixel");
    EXPECT_EQ(flipSource.calls[1].x, 9);
    VertFlipFilter upsideDown(flipSource);
    upsideDown.WritePixel(1, 0, Red);
    EXPECT_EQ(flipSource.calls.back().y, 4);
}

TEST(FilterDecorators, CropSortsItsCorners)
{
    RecordingFilter source(20, 30);
    CropFilter crop(source, 10, 20, 4, 6);
    EXPECT_EQ(crop.GetX0(), 4);
    EXPECT_EQ(crop.GetX1(), 10);
    EXPECT_EQ(crop.GetY0(), 6);
    EXPECT_EQ(crop.GetY1(), 20);
    EXPECT_EQ(crop.GetWidth(), 6);
    EXPECT_EQ(crop.GetHeight(), 14);
    EXPECT_TRUE(crop.WritePixel(0, 0, Red));
    // The far corner belongs to the crop, so x = 6 and y = 14 are accepted although GetWidth() is
    // 6 and GetHeight() is 14. A loop that stops below the width does not reach that last column.
    EXPECT_TRUE(crop.WritePixel(6, 14, Red));
    EXPECT_EQ(source.calls.back().x, 10);
    EXPECT_EQ(source.calls.back().y, 20);
    EXPECT_FALSE(crop.WritePixel(7, 0, Red));
    EXPECT_FALSE(crop.WritePixel(-1, 0, Red));
    ColorA c(1, 1, 1, 1);
    // Row 15 is one past the last accepted row. The refused read also overwrites the caller's
    // colour with zeros.
    EXPECT_FALSE(crop.ReadPixel(c, 0, 15));
    EXPECT_EQ(c, ColorA(0.0, 0.0, 0.0, 0.0));
}

TEST(FilterGeometry, AngleQuadrants)
{
    // Angles run counter-clockwise from the positive x axis while y grows downwards, so (1, -1) is
    // up and to the right, at 45 degrees. Two equal points have no direction and give 0.
    const struct
    {
        int x2, y2;
        double angle;
    } cases[] = {
        {1, -1, 45.0}, {-1, -1, 135.0}, {-1, 1, 225.0}, {1, 1, 315.0}, {0, 0, 0.0},
        {0, -5, 90.0}, {0, 5, 270.0},   {5, 0, 0.0},    {-5, 0, 180.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(GetAngle(0, 0, c.x2, c.y2), c.angle, 1e-9) << c.x2 << "," << c.y2;

    RecordingFilter source;
    AngleCropFilter sector(source, 0.0, 90.0, 5, 5);
    EXPECT_TRUE(sector.WritePixel(8, 2, Red));   // 45 degrees
    EXPECT_FALSE(sector.WritePixel(2, 8, Red));  // 225 degrees
    // A start above the end does not wrap through zero: (8, 5) lies at exactly 0 degrees from the
    // centre, and the write is refused.
    AngleCropFilter acrossZero(source, 300.0, 30.0, 5, 5);
    EXPECT_FALSE(acrossZero.WritePixel(8, 5, Red));
}

TEST(FilterDecorators, UndoRestoresTheOldestColour)
{
    Bitmap bitmap(3, 3, 3, 0);
    BasicBitmapFilter surface(bitmap);
    surface.WritePixel(1, 1, ColorA(0.2, 0.2, 0.2, 1.0));
    const std::vector<unsigned char> before = RGB(bitmap, 1, 1);
    // Created after the first write, so the grey of that write is the colour undo has to come back
    // to.
    UnDoFilter undo(surface);
    undo.WritePixel(1, 1, Red);
    undo.WritePixelI(1, 1, ColorA(0.0, 1.0, 0.0, 1.0), 1.0);
    undo.WritePixel(0, 0, Red);
    // Writes to the same pixel are kept as separate records and not merged.
    EXPECT_EQ(undo.GetRecords().size(), 3u);
    EXPECT_EQ(RGB(bitmap, 1, 1), (std::vector<unsigned char>{0, 255, 0}));
    // Pixel (1, 1) has two records, the grey and the red that replaced it. The grey must be the
    // one left standing, whatever was saved later.
    undo.UnDo();
    EXPECT_EQ(RGB(bitmap, 1, 1), before);
    EXPECT_EQ(RGB(bitmap, 0, 0), (std::vector<unsigned char>{0, 0, 0}));
    EXPECT_TRUE(undo.GetRecords().empty());
}

TEST(FilterFactories, ChainsOwnTheirSources)
{
    wxImage image(8, 8);
    // Each factory takes the filter before it by unique_ptr, so the one pointer held here keeps
    // the whole chain alive. The crop is 5 - 2 = 3 wide, and a turn by 0 degrees keeps that width.
    std::unique_ptr<Filter> chain = AntiAlias(Rotate(0.0, 0, 0, Crop(2, 2, 5, 5, CreateFilter(image))));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetWidth(), 3);
    // Position (0, 0) passes the smoothing and the rotation unchanged, and the crop moves it to
    // (2, 2) of the image.
    EXPECT_TRUE(chain->WritePixel(0, 0, Red));
    EXPECT_EQ(image.GetRed(2, 2), 255);
    // A null source gives a null chain, so a failed inner factory can be passed outwards and
    // tested once at the end.
    EXPECT_EQ(AntiAlias(nullptr), nullptr);
    EXPECT_FALSE(IsPlainRGBFilter(chain.get()));
    BasicwxImageFilter plain(image);
    EXPECT_TRUE(IsPlainRGBFilter(&plain));
    // The same pointer, not a copy: bytes written through it change the image directly.
    EXPECT_EQ(GetPlainRGBData(&plain), image.GetData());
}
