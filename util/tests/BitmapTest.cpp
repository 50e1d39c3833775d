/*
 * Pins down the pixel and depth buffers of Bitmap and its four-byte subclass BitmapA, from
 * allocation and copying to flipping, resizing and sampling. Small helpers write pixels through
 * the raw data pointer and turn byte buffers into vectors, so a mismatch shows as readable
 * numbers. Expected samples are worked out by hand from a few known pixels. The tests share no
 * state, each building its own bitmaps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"

namespace
{
// The vector spans GetDataSize() bytes, so comparing it with a literal checks the buffer's length
// as well as its contents.
std::vector<unsigned char> PixelBytes(const Bitmap& bitmap)
{
    return std::vector<unsigned char>(bitmap.GetData(), bitmap.GetData() + bitmap.GetDataSize());
}

// The index uses the bitmap's own stride, so with four bytes a pixel the fourth stays as it was.
// Neither x nor y is checked. In a 3-wide bitmap of three channels, (2, 1) starts at byte (1 * 3 +
// 2) * 3 = 15.
void SetPixel(Bitmap& bitmap, int x, int y, unsigned char r, unsigned char g, unsigned char b)
{
    unsigned char* p = bitmap.GetData() + (std::size_t(y) * bitmap.GetWidth() + x) * bitmap.GetPixelStride();
    p[0] = r;
    p[1] = g;
    p[2] = b;
}

// Widens to int because gtest would print unsigned char values as characters.
std::vector<int> Out(const unsigned char* out, int n)
{
    return std::vector<int>(out, out + n);
}

// 4 x 3, channel k of pixel (x, y) = 10x + 60y + k, and (3, 2) one higher so
// that the mean of the lower right block is not a whole number.
Bitmap Ramp()
{
    Bitmap bitmap(4, 3, 3, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
        {
            const int bump = (x == 3 && y == 2) ? 1 : 0;
            SetPixel(bitmap, x, y, 10 * x + 60 * y + bump, 10 * x + 60 * y + 1 + bump, 10 * x + 60 * y + 2 + bump);
        }
    return bitmap;
}
} // namespace

TEST(BitmapTest, ConstructorsAllocateZeroPixelsAndFarDepth)
{
    const Bitmap withDepth(4, 3, 3, 1);
    EXPECT_TRUE(static_cast<bool>(withDepth));
    EXPECT_EQ(PixelBytes(withDepth), std::vector<unsigned char>(36, 0));
    ASSERT_TRUE(withDepth.hasDepth());
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(withDepth.GetDepthData()[i], 1e50);

    EXPECT_FALSE(Bitmap(4, 3, 3, 0).hasDepth());

    const Bitmap depthOnly(5, 2);
    // The conversion to bool speaks for the pixels alone, so a bitmap with just a depth buffer
    // counts as false.
    EXPECT_FALSE(static_cast<bool>(depthOnly));
    EXPECT_EQ(depthOnly.GetWidth(), 5);
    EXPECT_EQ(depthOnly.GetNumChannels(), 0);
    ASSERT_TRUE(depthOnly.hasDepth());
    EXPECT_EQ(depthOnly.GetDepthData()[9], 1e50);

    const Bitmap empty;
    EXPECT_FALSE(static_cast<bool>(empty));
    EXPECT_EQ(empty.GetWidth() + empty.GetHeight() + empty.GetNumChannels(), 0);
}

TEST(BitmapTest, ImpossibleSizesThrowAndLeaveCreateFalse)
{
    // The constructors throw a C string, which a handler for std::exception would miss. A call
    // that returns normally gives false, and an exception of another type escapes and fails the
    // test.
    const auto throwsMemoryException = [](auto make) {
        try
        {
            make();
        }
        catch (const char* message)
        {
            return std::string(message) == "Memory exception";
        }
        return false;
    };
    EXPECT_TRUE(throwsMemoryException([] { Bitmap(-1, 2, 3, 0); }));
    // 2^60 pixels wrap to 0 in 32-bit arithmetic, so a size computed in int would look harmless
    // here.
    EXPECT_TRUE(throwsMemoryException([] { Bitmap(1 << 30, 1 << 30, 3, 0); }));
    EXPECT_TRUE(throwsMemoryException([] { BitmapA(1 << 30, 1 << 30, 3, 1); }));
    EXPECT_TRUE(throwsMemoryException([] { Bitmap(1 << 30, 1 << 30); }));

    // Begins with both buffers in place, so the failed Create has something to drop.
    Bitmap bitmap(2, 2, 3, 1);
    EXPECT_FALSE(bitmap.Create(1 << 30, 1 << 30, 4, 0));
    EXPECT_FALSE(static_cast<bool>(bitmap));
    EXPECT_FALSE(bitmap.hasDepth());
    EXPECT_EQ(bitmap.GetWidth(), 0);
}

TEST(BitmapTest, CopiesAreDeep)
{
    Bitmap source(3, 2, 3, 1);
    SetPixel(source, 2, 1, 7, 8, 9);
    source.GetDepthData()[5] = 0.25;

    Bitmap copy(source);
    Bitmap assigned(1, 1, 1, 0);
    assigned = source;
    // Changing the source afterwards would show through in a copy that shared its buffer.
    SetPixel(source, 2, 1, 0, 0, 0);
    for (const Bitmap* bitmap : {&copy, &assigned})
    {
        EXPECT_EQ(bitmap->GetData()[15], 7);
        EXPECT_EQ(bitmap->GetData()[17], 9);
        ASSERT_TRUE(bitmap->hasDepth());
        EXPECT_EQ(bitmap->GetDepthData()[5], 0.25);
    }

    Bitmap& self = assigned;
    // An assignment that freed its own buffer before reading the source would lose the 7.
    assigned = self;
    EXPECT_EQ(assigned.GetData()[15], 7);
}

TEST(BitmapTest, CopyBetweenPlainAndAlphaKeepsColourChannels)
{
    BitmapA alpha(1, 1, 3, 0);
    const unsigned char rgba[4] = {1, 2, 3, 4};
    alpha.Set(4, rgba);

    // Through the base type the copy takes three channels and leaves the alpha byte 4 behind.
    const Bitmap& asPlain = alpha;
    const Bitmap plain(asPlain);
    EXPECT_EQ(PixelBytes(plain), (std::vector<unsigned char>{1, 2, 3}));

    BitmapA target;
    static_cast<Bitmap&>(target) = plain; // the virtual Create makes room for alpha
    EXPECT_EQ(PixelBytes(target), (std::vector<unsigned char>{1, 2, 3, 255}));

    const BitmapA alphaCopy(alpha);
    EXPECT_EQ(PixelBytes(alphaCopy), (std::vector<unsigned char>{1, 2, 3, 4}));
}

TEST(BitmapTest, SetRepeatsThePatternOverEveryByte)
{
    const unsigned char pattern[4] = {1, 2, 3, 4};
    Bitmap plain(2, 1, 3, 0);
    // Four bytes over six: the pattern ignores pixel borders, so the second pixel starts with 4
    // and the end is cut after 2.
    plain.Set(4, pattern);
    EXPECT_EQ(PixelBytes(plain), (std::vector<unsigned char>{1, 2, 3, 4, 1, 2}));

    BitmapA alpha(2, 1, 3, 0);
    alpha.Set(4, pattern);
    EXPECT_EQ(PixelBytes(alpha), (std::vector<unsigned char>{1, 2, 3, 4, 1, 2, 3, 4}));
}

TEST(BitmapTest, BitmapACreateIsOpaqueButItsConstructorIsNot)
{
    BitmapA created;
    ASSERT_TRUE(created.Create(2, 2, 3, 0));
    EXPECT_EQ(created.GetNumChannels(), 3);
    EXPECT_EQ(PixelBytes(created),
              (std::vector<unsigned char>{0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255}));
    EXPECT_EQ(PixelBytes(BitmapA(2, 2, 3, 0)), std::vector<unsigned char>(16, 0));
}

TEST(BitmapTest, FlipVerticallySwapsRowsAndKeepsTheMiddle)
{
    // Five rows leave row 2 without a partner. Red holds the row number, and a row takes 2 * 3 = 6
    // bytes.
    Bitmap bitmap(2, 5, 3, 0);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 2; ++x)
            SetPixel(bitmap, x, y, y, x, 9);
    ASSERT_TRUE(bitmap.FlipVertically());
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(bitmap.GetData()[y * 6], 4 - y) << "row " << y;
    EXPECT_FALSE(Bitmap().FlipVertically());

    BitmapA alpha(1, 2, 3, 0);
    alpha.GetData()[3] = 11;
    alpha.FlipVertically();
    EXPECT_EQ(alpha.GetData()[7], 11); // whole four-byte pixels move
}

TEST(BitmapTest, ResizeKeepsBuffersOnlyWhenTheirSizeStays)
{
    Bitmap bitmap(4, 4, 3, 0);
    bitmap.GetData()[47] = 99;
    const unsigned char* before = bitmap.GetData();

    // 2 * 8 * 3 is 48 bytes again, as 4 * 4 * 3 was, so the pointer and the last byte must
    // survive.
    ASSERT_TRUE(bitmap.Resize(2, 8, 3, 0));
    EXPECT_EQ(bitmap.GetData(), before);
    EXPECT_EQ(bitmap.GetData()[47], 99);
    EXPECT_EQ(bitmap.GetWidth(), 2);
    EXPECT_EQ(bitmap.GetHeight(), 8);

    // A depth buffer added by Resize starts at 0.0, not at the constructors' 1e50.
    ASSERT_TRUE(bitmap.Resize(4, 4, 1, 1));
    EXPECT_EQ(bitmap.GetDataSize(), 16u);
    ASSERT_TRUE(bitmap.hasDepth());
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(bitmap.GetDepthData()[i], 0.0);

    // Same byte count, four times the pixels: the depth buffer must grow.
    Bitmap wide(4, 4, 4, 1);
    ASSERT_TRUE(wide.Resize(8, 8, 1, 1));
    // Writes 64 depths; had the buffer stayed at 16, this would run past its end.
    std::fill_n(wide.GetDepthData(), 64, 2.0);
    EXPECT_EQ(wide.GetDepthData()[63], 2.0);

    ASSERT_TRUE(wide.Resize(8, 8, 1, 0));
    EXPECT_FALSE(wide.hasDepth());
    EXPECT_FALSE(wide.Resize(-2, 8, 1, 0));
    EXPECT_FALSE(static_cast<bool>(wide));
}

TEST(BitmapTest, GetColorIsBilinearInsideTheSampledArea)
{
    const Bitmap ramp = Ramp();
    unsigned char out[3];
    ASSERT_TRUE(ramp.GetColor(2.5, 1.5, out));
    // Mean of (2,1), (3,1), (2,2), (3,2): 115.25 + k, truncated.
    EXPECT_EQ(Out(out, 3), (std::vector<int>{115, 116, 117}));

    ASSERT_TRUE(ramp.GetColor(1.0, 1.0, out));
    EXPECT_EQ(Out(out, 3), (std::vector<int>{70, 71, 72}));

    struct Outside
    {
        double x, y;
    };
    // The last column and the last row are outside already, having no neighbour to blend with.
    // 1e300 and NaN have no int value, so they must be refused before a conversion to int.
    for (const Outside p : {Outside{3.0, 0.0}, Outside{0.0, 2.0}, Outside{-1.0, 0.0}, Outside{0.0, 1e300},
                            Outside{std::nan(""), 0.0}})
    {
        out[0] = out[1] = out[2] = 5;
        EXPECT_FALSE(ramp.GetColor(p.x, p.y, out)) << p.x << ", " << p.y;
        EXPECT_EQ(Out(out, 3), (std::vector<int>{0, 0, 0}));
    }
}

TEST(BitmapTest, GetColorExtrapolatesJustLeftOfTheFirstColumn)
{
    Bitmap bitmap(2, 2, 3, 0);
    SetPixel(bitmap, 0, 0, 100, 10, 0);
    SetPixel(bitmap, 1, 0, 50, 40, 0);
    unsigned char out[3];
    // Red gives 150 - 25 = 125 and green 15 - 20 = -5, which becomes 0.
    ASSERT_TRUE(bitmap.GetColor(-0.5, 0.0, out));
    // 1.5 * p00 - 0.5 * p10, clamped at 0.
    EXPECT_EQ(Out(out, 3), (std::vector<int>{125, 0, 0}));
}

TEST(BitmapTest, GetHQColorWeighsTheDisc)
{
    // A pixel at distance d weighs (1 - d^2 / r^2)^3, and the sum is divided by the total weight.
    Bitmap bitmap(5, 5, 3, 0);
    SetPixel(bitmap, 2, 2, 200, 100, 50);
    unsigned char out[3];

    // Radius 1: the neighbours at distance 1 weigh nothing.
    ASSERT_TRUE(bitmap.GetHQColor(2.0, 2.0, 1.0, out));
    EXPECT_EQ(Out(out, 3), (std::vector<int>{200, 100, 50}));

    // Radius 1.4: the four edge neighbours join with (1 - 1/1.96)^3 each,
    // the diagonals (distance^2 = 2) stay out: 200 / (1 + 4w) = 136.05.
    ASSERT_TRUE(bitmap.GetHQColor(2.0, 2.0, 1.4, out));
    EXPECT_EQ(Out(out, 3), (std::vector<int>{136, 68, 34}));

    // A neighbour's sample sees the centre pixel with the same weight.
    ASSERT_TRUE(bitmap.GetHQColor(1.0, 2.0, 1.4, out));
    const double w = std::pow(1.0 - 1.0 / 1.96, 3.0);
    // 200 * 0.1175 / 1.47 = 15.99, truncated to 15.
    EXPECT_EQ(out[0], static_cast<int>(200.0 * w / (1.0 + 4.0 * w)));

    // The nearest pixel of the far corner is sqrt(2) away.
    EXPECT_FALSE(bitmap.GetHQColor(5.0, 5.0, 1.4, out));
    EXPECT_EQ(Out(out, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_FALSE(bitmap.GetHQColor(2.0, 2.0, 0.0, out));
    EXPECT_FALSE(bitmap.GetHQColor(1e300, 2.0, 1e300, out));
}

TEST(BitmapTest, BitmapASamplesAlphaLikeTheColours)
{
    BitmapA bitmap;
    ASSERT_TRUE(bitmap.Create(3, 3, 3, 0));
    unsigned char* centre = bitmap.GetData() + 4 * 4;
    centre[0] = 200;
    centre[3] = 0;
    unsigned char out[4];
    ASSERT_TRUE(bitmap.GetHQColor(1.0, 1.0, 1.0, out));
    EXPECT_EQ(Out(out, 4), (std::vector<int>{200, 0, 0, 0}));
    ASSERT_TRUE(bitmap.GetColor(0.5, 0.5, out));
    EXPECT_EQ(Out(out, 4), (std::vector<int>{50, 0, 0, 191})); // 3 x 255 / 4 = 191.25
}
