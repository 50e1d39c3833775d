/*
 * Checks the line, arc, circle, blit and scale routines by what they leave behind. Geometry is
 * drawn onto a surface that logs its writes instead of keeping pixels, so a test can see their
 * order, their fractional positions and their weights. Blits and scales go to real images, whose
 * bytes or colours are read back afterwards. The final test runs the same operations on bare
 * adapters and on decorated ones and holds both results against bytes computed in the test.
 */
#include "VornUI/BasicBitmapAFilter.h"
#include "VornUI/BasicBitmapFilter.h"
#include "VornUI/BasicwxImageFilter.h"
#include "VornUI/FilterDecorator.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterScaling.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

#include <wx/image.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Logs point and pixel writes of a 10 x 10 surface.
class WriteLog : public Filter
{
public:
    // Coordinates are doubles so that whole pixel positions and fractional point positions fit in
    // one list and keep their common order.
    struct Write
    {
        std::string op;
        double x, y, weight;
        // Weight is left out of the comparison, so the 1 that ends an expected entry says nothing
        // about the logged weight. Tests that depend on it compare weight separately. Positions
        // may differ by less than 1e-9.
        bool operator==(const Write& o) const
        {
            return op == o.op && std::fabs(x - o.x) < 1e-9 && std::fabs(y - o.y) < 1e-9;
        }
    };

    // A size of zero is allowed and is how the tests build an empty target.
    explicit WriteLog(int w = 10, int h = 10) : width(w), height(h) {}

    bool WritePixel(int x, int y, const ColorA&) override { return Log("pixel", x, y); }
    // Reads are answered with opaque black and are not logged, so the log holds nothing but writes
    // even when a routine reads before it blends.
    bool ReadPixel(ColorA& c, int, int) const override
    {
        c = ColorA(0.0, 0.0, 0.0, 1.0);
        return true;
    }
    bool WritePixelI(int x, int y, const ColorA&, double w) override { return Log("pixelI", x, y, w); }
    bool WritePoint(double x, double y, const ColorA&) override { return Log("point", x, y); }
    bool ReadPoint(ColorA& c, double, double) const override
    {
        c = ColorA(0.0, 0.0, 0.0, 1.0);
        return true;
    }
    bool WritePointI(double x, double y, const ColorA&, double w) override { return Log("pointI", x, y, w); }
    int GetWidth() const override { return width; }
    int GetHeight() const override { return height; }
    void Clear() override {}
    void Create(int w, int h) override
    {
        width = w;
        height = h;
    }

    std::vector<Write> writes;
    int width, height;

private:
    // Answers true even for positions outside the surface. A false from a drawing routine
    // therefore comes from the routine itself, not from a refused write.
    bool Log(const char* op, double x, double y, double w = 1.0)
    {
        writes.push_back({op, x, y, w});
        return true;
    }
};

using W = WriteLog::Write;
const ColorA White(1.0, 1.0, 1.0, 1.0);

// Copies the pixels out, three bytes each, so the result can outlive the image.
std::vector<unsigned char> Bytes(const wxImage& image)
{
    return std::vector<unsigned char>(image.GetData(),
                                      image.GetData() + image.GetWidth() * image.GetHeight() * 3);
}

std::vector<unsigned char> Bytes(const Bitmap& bitmap)
{
    return std::vector<unsigned char>(bitmap.GetData(), bitmap.GetData() + bitmap.GetDataSize());
}
}  // namespace

TEST(DrawLine, EndsAndSteps)
{
    // The ends are passed from right to left, yet the log must run from x = 1 up to 5 with both
    // ends included. Whole pixel writes are expected because y never leaves 5.
    WriteLog horizontal;
    EXPECT_TRUE(DrawLine(horizontal, 5, 5, 1, 5, White));
    EXPECT_EQ(horizontal.writes, (std::vector<W>{{"pixel", 1, 5, 1}, {"pixel", 2, 5, 1}, {"pixel", 3, 5, 1},
                                                 {"pixel", 4, 5, 1}, {"pixel", 5, 5, 1}}));
    // Here x is the longer axis, so it advances by 1 and y by 2 / 4 = 0.5. The fractional
    // positions need point writes instead of pixel writes.
    WriteLog shallow;
    DrawLine(shallow, 0, 0, 4, 2, White);
    EXPECT_EQ(shallow.writes, (std::vector<W>{{"point", 0, 0, 1}, {"point", 1, 0.5, 1}, {"point", 2, 1, 1},
                                              {"point", 3, 1.5, 1}, {"point", 4, 2, 1}}));
    // With the longer axis vertical the roles swap: y advances by 1 and x by 0.5. Stepping along x
    // here would leave gaps between the rows.
    WriteLog steep;
    DrawLine(steep, 0, 0, 2, 4, White);
    EXPECT_EQ(steep.writes, (std::vector<W>{{"point", 0, 0, 1}, {"point", 0.5, 1, 1}, {"point", 1, 2, 1},
                                            {"point", 1.5, 3, 1}, {"point", 2, 4, 1}}));
    // Passed from y = 4 to y = 2 but logged upwards from 2, as with the horizontal line.
    WriteLog vertical;
    DrawLine(vertical, 3, 4, 3, 2, White);
    EXPECT_EQ(vertical.writes, (std::vector<W>{{"pixel", 3, 2, 1}, {"pixel", 3, 3, 1}, {"pixel", 3, 4, 1}}));

    // One zero dimension is enough to make the target empty. The line must answer false before it
    // writes anything.
    WriteLog flat(10, 0);
    EXPECT_FALSE(DrawLine(flat, 0, 0, 4, 2, White));
    EXPECT_TRUE(flat.writes.empty());
    // The straight case of an arc answers true even on an empty target.
    EXPECT_TRUE(DrawArc(flat, 2, 0, 2, 5, White));
}

TEST(DrawArc, QuarterEllipseFromStartToEnd)
{
    WriteLog log;
    EXPECT_TRUE(DrawArc(log, 0, 0, 4, 4, White));
    // Stops the test here if the log is too short, since front() and back() on an empty vector are
    // undefined.
    ASSERT_GE(log.writes.size(), 2u);
    EXPECT_EQ(log.writes.front(), (W{"point", 0, 0, 1}));
    EXPECT_EQ(log.writes.back(), (W{"point", 4, 4, 1}));
    // Every point lies on the ellipse centred at (0, 4) with semi-axes 4 and 4,
    // in the top-right quarter.
    for (const W& w : log.writes)
    {
        // At the start (0, 0) this is 0 + 16 / 16 = 1, and at the end (4, 4) it is 16 / 16 + 0 =
        // 1.
        EXPECT_NEAR(w.x * w.x / 16.0 + (w.y - 4.0) * (w.y - 4.0) / 16.0, 1.0, 1e-9);
        // The ellipse equation alone would accept all four quarters. These two bounds keep the arc
        // in the one with x >= 0 and y <= 4.
        EXPECT_GE(w.x, 0.0);
        EXPECT_LE(w.y, 4.0);
    }
    // Both axes now run backwards, x from 10 to 2 and y from 8 to 2. The log must still begin at
    // the first point passed in and not be reordered as a straight line is.
    WriteLog mirrored;
    DrawArc(mirrored, 10, 8, 2, 2, White);
    EXPECT_EQ(mirrored.writes.front(), (W{"point", 10, 8, 1}));
    EXPECT_EQ(mirrored.writes.back(), (W{"point", 2, 2, 1}));
}

TEST(DrawCircle, OutlineWeightsAndDisc)
{
    WriteLog point;
    EXPECT_TRUE(DrawCircle(point, 5, 5, 0, White, false));
    // Writes beside the centre are accepted as long as they carry weight 0. A circle of radius 0
    // thus colours one pixel, however many writes it takes.
    for (const W& w : point.writes)
        if (!(w.x == 5 && w.y == 5))
            EXPECT_EQ(w.weight, 0.0);
        else
            EXPECT_EQ(w.weight, 1.0);

    WriteLog three;
    DrawCircle(three, 5, 5, 3, White, false);
    // First iteration: (cx, cy +- 3) and (cx +- 3, cy) at full weight.
    for (int k : {0, 1, 4, 6})
        EXPECT_EQ(three.writes[k].weight, 1.0);
    // The fixed indices pin the order of the writes as well as their places. Reordering the writes
    // inside the circle routine breaks these checks even if the picture stays the same.
    EXPECT_EQ(three.writes[0], (W{"pixelI", 5, 8, 1}));
    EXPECT_EQ(three.writes[1], (W{"pixelI", 5, 2, 1}));
    EXPECT_EQ(three.writes[4], (W{"pixelI", 8, 5, 1}));
    EXPECT_EQ(three.writes[6], (W{"pixelI", 2, 5, 1}));

    // A wxImage made from a size alone starts black, so a pixel outside the disc must still read
    // 0.
    wxImage image(5, 5);
    BasicwxImageFilter surface(image);
    DrawCircle(surface, 2, 2, 1, White, true);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
        {
            // Radius 1 gives a plus of five pixels. The neighbour (3, 2) has distance 1 + 0 = 1
            // and is filled, while the diagonal (3, 3) has 1 + 1 = 2 and stays black.
            const bool inDisc = std::abs(x - 2) + std::abs(y - 2) <= 1;
            EXPECT_EQ(image.GetRed(x, y), inDisc ? 255 : 0) << x << "," << y;
        }
    WriteLog none(0, 0);
    EXPECT_FALSE(DrawCircle(none, 0, 0, 3, White, true));
}

TEST(Blit, AlphaThresholdAndClipping)
{
    wxImage target(10, 10);
    BitmapA source(4, 4, 3, 0);
    BasicBitmapAFilter overlay(source);
    // Each source pixel carries its own column in red and its row in green, so a target pixel
    // tells which source pixel reached it.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            overlay.WritePixel(x, y, ColorA(x * 0.25, y * 0.25, 1.0, 1.0));
    BasicwxImageFilter surface(target);
    // Target (x, y) takes source (x + 3, y + 2). Of the 4 x 4 source only column 3 with rows 2 and
    // 3 lands inside, at target (0, 0) and (0, 1). Column 3 has red 0.75, and 0.75 * 255 = 191.25
    // is stored as 191.
    Blit(surface, overlay, -3, -2);
    EXPECT_EQ(target.GetRed(0, 0), 191);   // source column 3
    EXPECT_EQ(target.GetGreen(0, 1), 191); // source row 3
    EXPECT_EQ(target.GetBlue(0, 1), 255);
    // This pixel would need source column 4 and the next one source row 4, both past the end, so
    // they keep their black.
    EXPECT_EQ(target.GetBlue(1, 0), 0);
    EXPECT_EQ(target.GetBlue(0, 2), 0);

    wxImage faint(1, 1);
    BasicwxImageFilter faintSurface(faint);
    BitmapA dot(1, 1, 3, 0);
    BasicBitmapAFilter dotFilter(dot);
    dotFilter.WritePixel(0, 0, ColorA(1.0, 1.0, 1.0, 0.0005));
    ColorA read;
    // The alpha is read back because the stored value, not the 0.0005 passed in, is what the blit
    // gets to see. The expected red is chosen from that value.
    dotFilter.ReadPixel(read, 0, 0);
    Blit(faintSurface, dotFilter, 0, 0);
    EXPECT_EQ(faint.GetRed(0, 0), read.a > 0.0005 ? 1 : 0);
}

TEST(ScaleKeepPrespective, FitsAWideSourceWithMargins)
{
    // Per-pixel path: filters that are not plain surfaces.
    BitmapA wide(200, 100, 3, 0);
    BasicBitmapAFilter source(wide);
    Clear(source, White);
    BitmapA square(100, 100, 3, 0);
    BasicBitmapAFilter target(square);
    // Grey differs from both the white picture and the black margin, so a margin pixel the scaler
    // failed to write would show up as 0.5.
    Clear(target, ColorA(0.5, 0.5, 0.5, 1.0));
    ScaleKeepPrespective(&target, &source);
    ColorA c;
    // The smaller of 100 / 200 and 100 / 100 is 0.5, which makes the picture 100 x 50 and leaves
    // (100 - 50) / 2 = 25 rows above and below. Rows 24 and 75 are the margin rows that touch the
    // picture.
    for (int y : {0, 24, 75, 99})
    {
        target.ReadPixel(c, 50, y);
        EXPECT_EQ(c.r, 0.0) << y;
    }
    // Rows 25 and 74 are the first and last of the picture, so an error of one row in either
    // direction is caught here or in the loop above.
    for (int y : {25, 50, 74})
    {
        target.ReadPixel(c, 50, y);
        EXPECT_GT(c.r, 0.9) << y;
    }

    // Byte path of the Bitmap form: the margins keep what they held.
    Bitmap from(200, 100, 3, 0);
    std::vector<unsigned char> white(200 * 100 * 3, 255);
    std::copy(white.begin(), white.end(), from.GetData());
    Bitmap into(100, 100, 3, 0);
    // The value 7 is neither black nor white, which tells an untouched margin from one that was
    // cleared.
    std::fill(into.GetData(), into.GetData() + into.GetDataSize(), 7);
    ScaleKeepPrespective(into, from);
    EXPECT_EQ(into.GetData()[(24 * 100 + 50) * 3], 7);
    EXPECT_EQ(into.GetData()[(75 * 100 + 50) * 3], 7);
    EXPECT_EQ(into.GetData()[(25 * 100 + 50) * 3], 255);
    EXPECT_EQ(into.GetData()[(74 * 100 + 50) * 3], 255);

    // Plain filters: margins black.
    wxImage plainTarget(100, 100);
    // The temporary filter lives until the end of this statement. The image is made white first,
    // so the black read at row 10 below must have been written by the scaling.
    Clear(*std::make_unique<BasicwxImageFilter>(plainTarget), White);
    BasicBitmapFilter plainSource(from);
    BasicwxImageFilter plainInto(plainTarget);
    ScaleKeepPrespective(&plainInto, &plainSource);
    EXPECT_EQ(plainTarget.GetRed(50, 10), 0);
    EXPECT_EQ(plainTarget.GetRed(50, 50), 255);

    // Empty sources are refused instead of dividing by zero.
    Bitmap nothing;
    BasicBitmapFilter emptySource(nothing);
    // The centre is still 255 from the scaling before, which shows that a refused call leaves the
    // target as it was.
    ScaleKeepPrespective(&plainInto, &emptySource);
    EXPECT_EQ(plainTarget.GetRed(50, 50), 255);
    EXPECT_FALSE(Scale(into, nothing));
    EXPECT_FALSE(Scale(&plainInto, &emptySource));
}

// A target that is not square keeps the source's shape: bands only where
// the two shapes differ, none when they match.
TEST(ScaleKeepPrespective, FitsTheTargetsOwnShape)
{
    struct Case
    {
        int sw, sh, tw, th;
        // Width of the unfilled band on each side, left and right for marginX, top and bottom for
        // marginY. For 200 x 100 into 300 x 100 the scale is min(1.5, 1) = 1, so marginX is (300 -
        // 200) / 2 = 50.
        int marginX, marginY;
    };
    for (const Case& c : {Case{160, 120, 160, 120, 0, 0}, Case{160, 120, 320, 240, 0, 0},
                          Case{200, 100, 300, 100, 50, 0}, Case{100, 200, 100, 300, 0, 50},
                          Case{200, 100, 100, 100, 0, 25}})
    {
        Bitmap from(c.sw, c.sh, 3, 0);
        std::fill(from.GetData(), from.GetData() + from.GetDataSize(), 255);
        Bitmap into(c.tw, c.th, 3, 0);
        std::fill(into.GetData(), into.GetData() + into.GetDataSize(), 7);
        ScaleKeepPrespective(into, from);
        // Reads the first byte of a pixel. That is enough because source and target are each
        // filled with one value for all channels.
        const auto at = [&](int x, int y) { return into.GetData()[(y * c.tw + x) * 3]; };
        const std::string shape = std::to_string(c.sw) + "x" + std::to_string(c.sh) + " into " +
                                  std::to_string(c.tw) + "x" + std::to_string(c.th);
        const int midX = c.tw / 2;
        const int midY = c.th / 2;
        // Probes the outermost picture row or column on all four sides, through the middle of the
        // target. A picture that is too small or off centre misses at least one of them.
        EXPECT_GT(at(midX, c.marginY), 250) << shape;
        EXPECT_GT(at(midX, c.th - 1 - c.marginY), 250) << shape;
        EXPECT_GT(at(c.marginX, midY), 250) << shape;
        EXPECT_GT(at(c.tw - 1 - c.marginX, midY), 250) << shape;
        // Without a margin this probe would ask for row -1, which lies before the buffer.
        if (c.marginY > 0)
        {
            EXPECT_EQ(at(midX, c.marginY - 1), 7) << shape;
        }
        // Likewise, column -1 would silently read the last pixel of the row above.
        if (c.marginX > 0)
        {
            EXPECT_EQ(at(c.marginX - 1, midY), 7) << shape;
        }
    }
}

// The byte fast paths of plain RGB surfaces against the per-pixel path that
// every other filter takes (a pass-through decorator hides plainness).
TEST(FastPaths, MatchThePerPixelPath)
{
    // Every byte survives the adapters' read-then-write, 33 and 37 too.
    std::vector<unsigned char> pattern;
    // Starts at 33 and climbs by 4, wrapping from 253 to 1, until the 6 x 5 pixels have their 90
    // bytes. Neighbouring channels differ, so swapped channels or shifted pixels would show.
    for (int b = 33; pattern.size() < 6 * 5 * 3; b = (b + 4) % 256)
        pattern.push_back(static_cast<unsigned char>(b));

    // The white 3 x 3 overlay at (2, -1) covers columns 2 to 4 of rows 0 and 1.
    std::vector<unsigned char> blitted = pattern;
    // Overlay row 0 falls on target row -1 and is cut off, which leaves two rows. They start at
    // bytes (0 * 6 + 2) * 3 = 6 and (1 * 6 + 2) * 3 = 24, and three white pixels fill 9 bytes.
    for (int y = 0; y < 2; ++y)
        std::fill_n(blitted.begin() + (y * 6 + 2) * 3, 9, 255);

    const ColorA colour(0.2, 1.0, 0.0, 1.0);
    using Operation = std::function<void(Filter& target, Filter& a, Filter& b)>;
    const struct
    {
        const char* name;
        Operation run;
        std::vector<unsigned char> expected;  // the 1 x 1 target's bytes afterwards
    } operations[] = {
        {"Clear", [&](Filter& t, Filter&, Filter&) { Clear(t, colour); }, {51, 255, 0}},
        // Copy and Blit give the target the source's size.
        {"Copy", [](Filter& t, Filter& a, Filter&) { Copy(t, a); }, pattern},
        {"Blit over background", [](Filter& t, Filter& a, Filter& b) { Blit(t, a, b, 2, -1); }, blitted},
    };
    for (bool bitmapTarget : {false, true})
        for (const auto& operation : operations)
        {
            std::vector<unsigned char> results[2];
            for (int perPixel = 0; perPixel < 2; ++perPixel)
            {
                // Surfaces are rebuilt for each run, so the second path cannot pass on what the
                // first one left behind.
                Bitmap a(6, 5, 3, 0);
                std::copy(pattern.begin(), pattern.end(), a.GetData());
                wxImage b(3, 3);
                std::fill(b.GetData(), b.GetData() + 27, 255);
                Bitmap bitmap(1, 1, 3, 0);
                wxImage image(1, 1);
                BasicBitmapFilter aFilter(a);
                BasicwxImageFilter bFilter(b);
                // Declared after both possible images, so the adapter is destroyed before the
                // image it was built on.
                std::unique_ptr<Filter> target;
                if (bitmapTarget)
                    target = std::make_unique<BasicBitmapFilter>(bitmap);
                else
                    target = std::make_unique<BasicwxImageFilter>(image);
                if (perPixel)
                {
                    // All three filters are wrapped, since the byte path must not be chosen for
                    // any of them in this run.
                    FilterDecorator t(*target), ah(aFilter), bh(bFilter);
                    operation.run(t, ah, bh);
                }
                else
                    operation.run(*target, aFilter, bFilter);
                // Taken from the image itself and not through the filter, so both paths are judged
                // by what was really stored.
                results[perPixel] = bitmapTarget ? Bytes(bitmap) : Bytes(image);
            }
            const char* on = bitmapTarget ? " on a Bitmap" : " on a wxImage";
            // Each path is compared with the expected bytes instead of with the other path, so a
            // mistake common to both would still fail.
            EXPECT_EQ(results[0], operation.expected) << operation.name << on << ", byte path";
            EXPECT_EQ(results[1], operation.expected) << operation.name << on << ", per-pixel path";
        }
}
