/*
 * Checks how BitmapMipmap builds its halved levels and picks colours from them, and how
 * BitmapHolder owns a bitmap and makes its mipmap. Sampling tests compute the expected colour with
 * GetHQColor on the bitmap or levels that should have been used, so they check the choice of
 * level, the coordinates and the blending rather than the filter itself. Level indices leave out
 * the base: GetLevel(0) is already half size.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"
#include "VornUtil/BitmapHolder.h"
#include "VornUtil/BitmapMipmap.h"

namespace
{
// Gives the three channels different content, a shade, its complement and a constant, so that
// mixed-up channels show. Pixels are found by the bitmap's stride, with no padding between rows.
void Fill(Bitmap& bitmap, unsigned char (*shade)(int x, int y))
{
    const std::size_t stride = bitmap.GetPixelStride();
    for (int y = 0; y < bitmap.GetHeight(); ++y)
        for (int x = 0; x < bitmap.GetWidth(); ++x)
        {
            unsigned char* p = bitmap.GetData() + (std::size_t(y) * bitmap.GetWidth() + x) * stride;
            p[0] = shade(x, y);
            p[1] = static_cast<unsigned char>(255 - p[0]);
            p[2] = 7;
        }
}

// Copies the three channels so that they compare by value and print as numbers.
std::vector<int> Out(const unsigned char* out)
{
    return std::vector<int>(out, out + 3);
}
} // namespace

TEST(BitmapMipmapTest, LevelsHalveUntilASideWouldDropBelowTwo)
{
    struct Case
    {
        int width, height;
        std::vector<std::pair<int, int>> levels;
    };
    // 16 x 10 stops at 4 x 2 because the next level would be 2 x 1. Odd sides round down, 17 x 9
    // to 8 x 4, and 3 x 100 has no level because 3 halves to 1.
    const Case cases[] = {
        {16, 10, {{8, 5}, {4, 2}}},
        {3, 100, {}},
        {4, 4, {{2, 2}}},
        {17, 9, {{8, 4}, {4, 2}}},
        {1024, 4, {{512, 2}}},
    };
    for (const Case& c : cases)
    {
        const Bitmap base(c.width, c.height, 3, 0);
        const BitmapMipmap mipmap(&base);
        EXPECT_EQ(mipmap.GetBase(), &base);
        std::vector<std::pair<int, int>> sizes;
        for (std::size_t i = 0; i < mipmap.GetNumLevels(); ++i)
            sizes.emplace_back(mipmap.GetLevel(i).GetWidth(), mipmap.GetLevel(i).GetHeight());
        EXPECT_EQ(sizes, c.levels) << c.width << " x " << c.height;
    }
}

TEST(BitmapMipmapTest, LevelPixelsAreTruncatedBoxMeans)
{
    Bitmap base(5, 4, 3, 0); // the fifth column is left over
    // The other pixels reach at most 39, so a 250 from the left-over column would visibly raise
    // any mean it entered.
    Fill(base, [](int x, int y) { return static_cast<unsigned char>(x == 4 ? 250 : 10 * x + 3 * y); });
    const BitmapMipmap mipmap(&base);
    // 5 x 4 gives 2 x 2; another halving would give 1 x 1.
    ASSERT_EQ(mipmap.GetNumLevels(), 1u);
    const Bitmap& level = mipmap.GetLevel(0);
    ASSERT_EQ(level.GetNumChannels(), 3);
    // (0 + 10 + 3 + 13) / 4 = 6.5 -> 6; (20 + 30 + 23 + 33) / 4 = 26.5 -> 26.
    EXPECT_EQ(level.GetData()[0], 6);
    EXPECT_EQ(level.GetData()[3], 26);
    // 994 / 4 = 248.5, cut to 248.
    EXPECT_EQ(level.GetData()[1], (255 + 245 + 252 + 242) / 4);
    EXPECT_EQ(level.GetData()[2 * 3], (6 + 16 + 9 + 19) / 4); // (0, 1) from rows 2 and 3
}

TEST(BitmapMipmapTest, SmallFootprintsAndLevelFreeMipmapsSampleTheBase)
{
    Bitmap base(8, 8, 3, 0);
    Fill(base, [](int x, int y) { return static_cast<unsigned char>(30 * x + y); });
    const BitmapMipmap mipmap(&base);
    unsigned char out[3];
    unsigned char expected[3];
    // A footprint of 0 needs no reduction, so the base itself is sampled.
    ASSERT_TRUE(mipmap.GetColor(0.3, 0.8, 0.0, out));
    // v = 1 is row 0: v = 0.8 lands at y = 0.2 * 8.
    ASSERT_TRUE(base.GetHQColor(0.3 * 8, 0.2 * 8, 1.4, expected));
    EXPECT_EQ(Out(out), Out(expected));

    Bitmap narrow(3, 3, 3, 0);
    Fill(narrow, [](int x, int) { return static_cast<unsigned char>(100 * x); });
    const BitmapMipmap levelFree(&narrow);
    ASSERT_EQ(levelFree.GetNumLevels(), 0u);
    // A large footprint would call for a coarse level, but a 3 x 3 bitmap has none and the base
    // must serve.
    ASSERT_TRUE(levelFree.GetColor(0.5, 0.5, 10.0, out));
    ASSERT_TRUE(narrow.GetHQColor(1.5, 1.5, 1.4, expected));
    EXPECT_EQ(Out(out), Out(expected));

    const BitmapMipmap none(nullptr);
    EXPECT_FALSE(none.GetColor(0.5, 0.5, 0.0, out));
    // out still held an earlier sample, so the zeros show that a failed call overwrites it.
    EXPECT_EQ(Out(out), (std::vector<int>{0, 0, 0}));
}

TEST(BitmapMipmapTest, FootprintBlendsTheTwoLevelsAroundIt)
{
    // 2 x 2 blocks alternate 0 and 200: level 1 is a pixel checker, level 2
    // is 100 everywhere.
    Bitmap base(16, 16, 3, 0);
    // With blocks as wide as one halving step, the first level keeps full contrast and the second
    // averages two blocks of each shade. That makes the two levels easy to tell apart in the
    // blend.
    Fill(base, [](int x, int y) { return static_cast<unsigned char>(((x / 2 + y / 2) % 2) * 200); });
    const BitmapMipmap mipmap(&base);
    ASSERT_EQ(mipmap.GetNumLevels(), 3u);
    const Bitmap& fine = mipmap.GetLevel(0);
    const Bitmap& coarse = mipmap.GetLevel(1);
    EXPECT_EQ(coarse.GetData()[0], 100);

    // 1 / (size * 1.05) = 6 lies between level 2 (4 wide) and level 1 (8
    // wide): t = (6 - 4) / (8 - 4) = 0.5.
    const double size = 1.0 / (6.0 * 1.05);
    const double u = 0.4;
    const double v = 0.7;
    unsigned char a[3];
    unsigned char b[3];
    // v is flipped and both coordinates are scaled to the level's size: (3.2, 2.4) in the fine
    // level, (1.6, 1.2) in the coarse one.
    ASSERT_TRUE(fine.GetHQColor(u * 8, (1 - v) * 8, 1.4, a));
    ASSERT_TRUE(coarse.GetHQColor(u * 4, (1 - v) * 4, 1.4, b));
    unsigned char out[3];
    ASSERT_TRUE(mipmap.GetColor(u, v, size, out));
    for (int k = 0; k < 3; ++k) // t is 0.5 up to rounding
        EXPECT_NEAR(out[k], 0.5 * a[k] + 0.5 * b[k], 1.0) << k;

    // A footprint wider than every tested level ends on the last two levels.
    ASSERT_TRUE(mipmap.GetColor(u, v, 10.0, out));
    // Those are the 4 and 2 wide levels, both 100 throughout, so any blend of them is 100.
    EXPECT_EQ(out[0], 100);
}

TEST(BitmapMipmapTest, FailedFineSampleGivesBlack)
{
    Bitmap base(8, 8, 3, 0);
    Fill(base, [](int, int) { return static_cast<unsigned char>(90); });
    const BitmapMipmap mipmap(&base);
    // Starts non-zero so that the black result must have been written by the call. The position
    // (5, 5) lies far outside the 0 to 1 range.
    unsigned char out[3] = {1, 1, 1};
    EXPECT_FALSE(mipmap.GetColor(5.0, 5.0, 0.5, out));
    EXPECT_EQ(Out(out), (std::vector<int>{0, 0, 0}));
}

TEST(BitmapHolderTest, OwnsOnlyWhatItIsGivenToOwn)
{
    // Asking for ownership of a null bitmap leaves nothing to own, so the flag stays false.
    const BitmapHolder nothing(nullptr, true);
    EXPECT_FALSE(nothing.IsOwned());
    EXPECT_EQ(nothing.GetBitmap(), nullptr);
    EXPECT_EQ(nothing.GetMipMap(), nullptr);

    const Bitmap borrowed(8, 8, 3, 0);
    {
        // Taken without ownership: the holder must not delete this local bitmap when the block
        // ends.
        const BitmapHolder holder(&borrowed, false);
        const BitmapMipmap* mipmap = holder.GetMipMap();
        ASSERT_NE(mipmap, nullptr);
        EXPECT_EQ(mipmap, holder.GetMipMap()); // made once
        EXPECT_EQ(mipmap->GetBase(), &borrowed);
    } // a borrowed bitmap outlives its holder (the sanitizer checks the rest)
    EXPECT_TRUE(static_cast<bool>(borrowed));

    BitmapHolder owner(new BitmapA(4, 4, 3, 0), true);
    EXPECT_TRUE(owner.IsOwned());
    const Bitmap* held = owner.GetBitmap();
    // Creates the mipmap before the resets below, so that an outdated one could be noticed at the
    // end.
    ASSERT_NE(owner.GetMipMap(), nullptr);
    owner.Reset(held, true); // the same bitmap again is kept, not freed
    EXPECT_EQ(owner.GetBitmap(), held);
    EXPECT_EQ(held->GetWidth(), 4);
    owner.Reset(new Bitmap(2, 2, 3, 0), true); // frees the first one
    // Going from an owned to a borrowed bitmap must also clear the flag, or the holder would later
    // delete a local object.
    owner.Reset(&borrowed, false);
    EXPECT_FALSE(owner.IsOwned());
    // The mipmap must follow the new bitmap; one kept from before would still point at a replaced
    // base.
    EXPECT_EQ(owner.GetMipMap()->GetBase(), &borrowed);
}
