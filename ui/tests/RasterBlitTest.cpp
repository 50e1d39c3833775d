/*
 * Checks the raster blits and the functions that turn grey images into alpha or colour, on images
 * small enough to work out by hand. Numbered builds rasters whose red byte tells where a pixel
 * came from and whose green byte tells which raster it came from; GreyImage builds one-row images
 * from raw bytes. Results are read back with PixelOf or the wxImage getters. Refused calls are
 * tested too, by their return value or by a target that stays as it was.
 */
#include "VornUI/GreyMask.h"
#include "VornUI/RasterBlit.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/BitmapA.h"
#include "VornUtil/Color.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <cmath>
#include <vector>

namespace
{

// A w x h raster whose pixel (x, y) has colour bytes (10 y + x, base, 0) and
// alpha `alpha` when it has one.
template <typename Raster> Raster Numbered(int width, int height, int base, int alpha = 255)
{
    // Three colour channels, all starting at 0. The stride is 3 for Bitmap and 4 for BitmapA,
    // which is how the loop knows whether there is an alpha byte to fill. Red values are distinct
    // only up to a width of 10; the 5 x 5 raster below ends at 44.
    Raster bitmap(width, height, 3, 0);
    const int stride = static_cast<int>(bitmap.GetPixelStride());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            unsigned char* p = bitmap.GetData() + (y * width + x) * stride;
            p[0] = static_cast<unsigned char>(10 * y + x);
            p[1] = static_cast<unsigned char>(base);
            p[2] = 0;
            if (stride == 4)
                p[3] = static_cast<unsigned char>(alpha);
        }
    return bitmap;
}

// Returns as many values as the raster has bytes per pixel, so an expected vector also checks
// whether there is an alpha byte. They are ints so that a failure prints numbers rather than
// characters.
std::vector<int> PixelOf(const Bitmap& bitmap, int x, int y)
{
    const std::size_t stride = bitmap.GetPixelStride();
    const unsigned char* p = bitmap.GetData() + (static_cast<std::size_t>(y) * bitmap.GetWidth() + x) * stride;
    return std::vector<int>(p, p + stride);
}

// The byte count has to be a multiple of 3: the width is the count divided by 3, while the copy
// writes all the bytes. Passing false skips clearing pixels that are overwritten at once.
wxImage GreyImage(std::vector<unsigned char> rgb)
{
    wxImage image(static_cast<int>(rgb.size() / 3), 1, false);
    std::copy(rgb.begin(), rgb.end(), image.GetData());
    return image;
}

} // namespace

TEST(RasterBlit, OpaqueBlitClipsAtEveryEdge)
{
    // Base 1 puts a 1 in each green byte of the source, while the target starts at 0, so green
    // alone tells which pixels were drawn.
    const Bitmap source = Numbered<Bitmap>(5, 5, 1);
    const struct
    {
        // At (-2, -3) the target's columns 0 to 2 take source columns 2 to 4 and its rows 0 to 1
        // take source rows 3 to 4, which makes 3 x 2 pixels starting at source (2, 3). The last
        // case uses the limits of int, where adding the source height to y in int would overflow.
        int x, y;
        int copiedColumns, copiedRows;
        int firstSourceColumn, firstSourceRow;
    } cases[] = {
        {-2, -3, 3, 2, 2, 3},  // the design's corner example
        {0, 0, 4, 4, 0, 0},
        {2, 1, 2, 3, 0, 0},
        {4, 4, 0, 0, 0, 0},    // x = target width: nothing
        {-5, 0, 0, 0, 0, 0},   // x + SW = 0: nothing
        {100, -100, 0, 0, 0, 0},
        {-2147483647 - 1, 2147483647, 0, 0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y);
        Bitmap target(4, 4, 3, 0);
        // Lying wholly outside the target is not a failure: the call returns true and draws
        // nothing.
        EXPECT_TRUE(Blit(target, source, c.x, c.y));
        int drawn = 0;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                if (PixelOf(target, x, y)[1] == 1)
                {
                    ++drawn;
                    // Undoing the offset gives the source pixel that belongs here, and its red
                    // byte must be 10 * j + i.
                    const int i = x - c.x;
                    const int j = y - c.y;
                    EXPECT_EQ(PixelOf(target, x, y)[0], 10 * j + i);
                }
        EXPECT_EQ(drawn, c.copiedColumns * c.copiedRows);
        // With nothing drawn there is no first pixel to look at, and for x = 4 the position would
        // lie outside the target.
        if (drawn)
        {
            EXPECT_EQ(PixelOf(target, std::max(0, c.x), std::max(0, c.y))[0],
                      10 * c.firstSourceRow + c.firstSourceColumn);
        }
    }
}

TEST(RasterBlit, AlphaBlitMixesColourAndKeepsTargetAlpha)
{
    const struct
    {
        int alpha;
        // White over black gives the alpha itself. The 128 also pins the rounding: dividing by 256
        // would give (255 * 128) >> 8 = 127.
        int expected;
    } cases[] = {{128, 128}, {0, 0}, {255, 255}, {64, 64}};
    for (const auto& c : cases)
    {
        BitmapA target(1, 1, 3, 0);
        // An unusual alpha in the target, so that its survival can't be mistaken for a 0, a 255 or
        // the source's alpha.
        target.GetData()[3] = 17;
        BitmapA source(1, 1, 3, 0);
        unsigned char* s = source.GetData();
        s[0] = s[1] = s[2] = 255;
        s[3] = static_cast<unsigned char>(c.alpha);
        EXPECT_TRUE(Blit(target, source, 0, 0));
        EXPECT_EQ(PixelOf(target, 0, 0), (std::vector<int>{c.expected, c.expected, c.expected, 17})) << c.alpha;
    }
}

TEST(RasterBlit, RefusesRastersThatAreNotThreeChannels)
{
    Bitmap grey(2, 2, 1, 0);
    const Bitmap rgb = Numbered<Bitmap>(1, 1, 1);
    // One raster with a single channel is enough for a refusal, whether it is the target or the
    // source.
    EXPECT_FALSE(Blit(grey, rgb, 0, 0));
    EXPECT_FALSE(Blit(const_cast<Bitmap&>(rgb), grey, 0, 0));
    BitmapA greyA(2, 2, 1, 0);
    EXPECT_FALSE(Blit(greyA, Numbered<BitmapA>(1, 1, 1), 0, 0));
}

TEST(RasterBlit, CompositesLandInTheOutputType)
{
    const BitmapA backgroundA = Numbered<BitmapA>(3, 2, 5, 200);
    const BitmapA overlayA = Numbered<BitmapA>(1, 1, 9, 255);
    const Bitmap background = Numbered<Bitmap>(3, 2, 5);
    const Bitmap overlay = Numbered<Bitmap>(1, 1, 9);

    BitmapA outA;
    ASSERT_TRUE(BlitAlpha(outA, backgroundA, overlayA, 1, 1));
    // The overlay is opaque, yet alpha stays at the background's 200: only colour is mixed in.
    EXPECT_EQ(PixelOf(outA, 1, 1), (std::vector<int>{0, 9, 0, 200}));
    EXPECT_EQ(PixelOf(outA, 0, 0), (std::vector<int>{0, 5, 0, 200}));

    Bitmap out;
    ASSERT_TRUE(BlitBitmap(out, background, overlay, 2, 0));
    EXPECT_EQ(PixelOf(out, 2, 0), (std::vector<int>{0, 9, 0}));
    // The same out is used again, now with four-byte inputs. It must still hold three bytes per
    // pixel, with the alpha dropped.
    ASSERT_TRUE(BlitBitmap(out, backgroundA, overlayA, 0, 0));
    EXPECT_EQ(out.GetPixelStride(), 3u);
    EXPECT_EQ(PixelOf(out, 0, 0), (std::vector<int>{0, 9, 0}));

    ASSERT_TRUE(BlitAlpha(outA, background, overlay, 0, 1));
    // Inputs without alpha give 255, replacing the 200 that outA held from the earlier call.
    EXPECT_EQ(PixelOf(outA, 0, 1), (std::vector<int>{0, 9, 0, 255}));

    wxImage image;
    ASSERT_TRUE(BlitwxImage(image, backgroundA, overlayA, 2, 1));
    EXPECT_EQ(image.GetGreen(2, 1), 9);
    // Not covered by the overlay, so this is the background's own red, 10 * 1 + 1.
    EXPECT_EQ(image.GetRed(1, 1), 11);
    ASSERT_TRUE(BlitwxImage(image, background, overlay, 0, 0));
    EXPECT_EQ(image.GetGreen(0, 0), 9);
    EXPECT_EQ(image.GetGreen(2, 1), 5);
}

TEST(RasterBlit, WholeMaskMixing)
{
    const wxImage a = GreyImage({200, 100, 0, 200, 100, 0, 200, 100, 0});
    const wxImage b = GreyImage({10, 20, 30, 10, 20, 30, 10, 20, 30});
    // The red byte of the mask is the weight for all three channels. The 9s in the middle pixel
    // would pull its blue down from 30 if the mask's own blue were used.
    const wxImage mask = GreyImage({128, 0, 0, 0, 9, 9, 255, 0, 0});
    const auto mixed = DoWholeAlphaBlitThing(&a, &b, &mask, false);
    ASSERT_TRUE(mixed);
    // Weights are m for a and 255 - m for b: (25600 + 1270) >> 8 = 104.
    EXPECT_EQ(mixed->GetRed(0, 0), (200 * 128 + 10 * 127) >> 8);
    EXPECT_EQ(mixed->GetGreen(0, 0), (100 * 128 + 20 * 127) >> 8);
    EXPECT_EQ(mixed->GetBlue(1, 0), 30);
    // A full mask must give a exactly. The shift alone would yield (200 * 255) >> 8 = 199, so the
    // ends of the range can't go through the plain formula.
    EXPECT_EQ(mixed->GetRed(2, 0), 200);
    const auto inverted = DoWholeAlphaBlitThing(&a, &b, &mask, true);
    ASSERT_TRUE(inverted);
    // Inverting swaps the weights, but (25400 + 1280) >> 8 is 104 again. The next check tells the
    // modes apart: mask 0 now selects a, giving 200 instead of 10.
    EXPECT_EQ(inverted->GetRed(0, 0), (200 * 127 + 10 * 128) >> 8);
    EXPECT_EQ(inverted->GetRed(1, 0), 200);

    const wxImage wider(4, 1);
    // A mask of another size or a null image gives an empty result instead of a picture.
    EXPECT_FALSE(DoWholeAlphaBlitThing(&a, &b, &wider, false));
    EXPECT_FALSE(DoWholeAlphaBlitThing(&a, nullptr, &mask, false));
}

TEST(RasterBlit, MaskMixingIntoATarget)
{
    wxImage target = GreyImage({50, 50, 50, 50, 50, 50, 50, 50, 50});
    const wxImage source = GreyImage({250, 250, 250, 250, 250, 250});
    const wxImage mask = GreyImage({255, 0, 0, 0, 0, 0});
    // Source and mask are both two pixels wide and move together: with x = 1 their pixels 0 and 1
    // land on target pixels 1 and 2.
    DoBlitImageThing(&target, &source, &mask, 1, 0, false);
    EXPECT_EQ(target.GetRed(0, 0), 50);
    EXPECT_EQ(target.GetRed(1, 0), 50);   // mask 255 keeps the target
    EXPECT_EQ(target.GetRed(2, 0), 250);  // mask 0 takes the source

    wxImage blended = GreyImage({50, 50, 50});
    const wxImage half = GreyImage({100, 0, 0, 100, 0, 0});
    // At x = -1 the first source pixel falls off the left edge and the second lands on target
    // pixel 0. Mask 100 weighs the target and 155 the source: (38750 + 5000) >> 8 = 170.
    DoBlitImageThing(&blended, &source, &half, -1, 0, false);
    EXPECT_EQ(blended.GetRed(0, 0), (250 * 155 + 50 * 100) >> 8);

    wxImage untouched = GreyImage({1, 2, 3});
    // Three pixels wide against a source of two. It is black, and mask 0 takes the source, so a
    // blit that went ahead would turn the 1 into 250.
    const wxImage wrongMask(3, 1);
    DoBlitImageThing(&untouched, &source, &wrongMask, 0, 0, false);
    DoBlitImageThing(&untouched, nullptr, &mask, 0, 0, false);
    EXPECT_EQ(untouched.GetRed(0, 0), 1);
}

TEST(GreyMask, AlphaAndColoursFromGreySources)
{
    // Greys: (1,1,0) -> 0, (1,1,1) -> 1, (255,255,255) -> 255, (200,100,0) -> 100.
    const wxImage grey = GreyImage({1, 1, 0, 1, 1, 1, 255, 255, 255, 200, 100, 0});
    // Holds the same greys with four bytes per pixel, hence the steps of 4 in the target offsets.
    // Its alpha bytes stay 0, and the shared expectations below show that they do not affect the
    // result.
    BitmapA greyA(4, 1, 3, 0);
    std::copy(grey.GetData(), grey.GetData() + 3, greyA.GetData());
    std::copy(grey.GetData() + 3, grey.GetData() + 6, greyA.GetData() + 4);
    std::copy(grey.GetData() + 6, grey.GetData() + 9, greyA.GetData() + 8);
    std::copy(grey.GetData() + 9, grey.GetData() + 12, greyA.GetData() + 12);
    const Color colour(1.0, 0.5, 0.0);

    for (int source = 0; source < 2; ++source)
    {
        SCOPED_TRACE(source ? "BitmapA source" : "wxImage source");
        // Calls the given function with one of the two source types, so each expectation is
        // written once. The lambdas take the grey image as auto because they are compiled for both
        // types.
        const auto run = [&](auto function, BitmapA& target) {
            return source ? function(target, static_cast<const BitmapA&>(greyA))
                          : function(target, static_cast<const wxImage&>(grey));
        };
        BitmapA target(4, 1, 3, 0);
        // 16 bytes are four pixels of four. The steps below build on each other's results until
        // the next fill.
        std::fill(target.GetData(), target.GetData() + 16, 40);

        ASSERT_TRUE(run([](BitmapA& t, const auto& g) { return SetAlphaFromGrey(t, g); }, target));
        EXPECT_EQ(PixelOf(target, 3, 0), (std::vector<int>{40, 40, 40, 100}));
        ASSERT_TRUE(run([](BitmapA& t, const auto& g) { return MapAlphaFromGrey(t, g); }, target));
        EXPECT_EQ(PixelOf(target, 0, 0)[3], 0);
        // Grey 1 is enough for full alpha: mapping separates zero from nonzero and does not scale.
        EXPECT_EQ(PixelOf(target, 1, 0)[3], 255);

        ASSERT_TRUE(run([&](BitmapA& t, const auto& g) { return SetColoursFromGrey(t, g, colour); }, target));
        // Grey 100 scales the colour (1.0, 0.5, 0.0) to 100, 50 and 0. The alpha is the 255 left
        // by the mapping above.
        EXPECT_EQ(PixelOf(target, 3, 0), (std::vector<int>{100, 50, 0, 255}));
        ASSERT_TRUE(run([&](BitmapA& t, const auto& g) { return SetAllFromGrey(t, g, colour); }, target));
        // 255 * 0.5 = 127.5 is rounded up to 128, not cut to 127.
        EXPECT_EQ(PixelOf(target, 2, 0), (std::vector<int>{255, 128, 0, 255}));
        EXPECT_EQ(PixelOf(target, 3, 0)[3], 100);

        // Mixing depends on what the target holds, so it starts again from a known 40.
        std::fill(target.GetData(), target.GetData() + 16, 40);
        ASSERT_TRUE(run([&](BitmapA& t, const auto& g) { return MapColoursFromGrey(t, g, colour); }, target));
        // x = 100/255: c = round(255 x) for red, round(127.5 x) for green; t = trunc(c + (1 - x) 40)
        const double x = 100 * 0.00392156862745098;
        // Works out to 124, 74 and 24: the 40 underneath adds about 24.3 to 100, 50 and 0. Alpha
        // is not touched and stays 40.
        EXPECT_EQ(PixelOf(target, 3, 0),
                  (std::vector<int>{static_cast<int>(std::round(1.0 * x * 255) + (1 - x) * 40),
                                    static_cast<int>(std::round(0.5 * x * 255) + (1 - x) * 40),
                                    static_cast<int>((1 - x) * 40), 40}));
        ASSERT_TRUE(run([&](BitmapA& t, const auto& g) { return MapAllFromGrey(t, g, colour); }, target));
        EXPECT_EQ(PixelOf(target, 0, 0)[3], 0);
        EXPECT_EQ(PixelOf(target, 3, 0)[3], 255);
    }
}

TEST(GreyMask, RefusesMismatchedSizesAndChannels)
{
    const wxImage grey = GreyImage({1, 2, 3, 4, 5, 6});
    const Color colour(1.0, 1.0, 1.0);
    BitmapA narrow(1, 1, 3, 0);
    EXPECT_FALSE(SetAlphaFromGrey(narrow, grey));
    BitmapA single(2, 1, 1, 0);
    // Here the size fits and only the channel count is wrong.
    EXPECT_FALSE(MapAllFromGrey(single, grey, colour));
    BitmapA target(2, 1, 3, 0);
    EXPECT_FALSE(SetAllFromGrey(target, BitmapA(2, 1, 1, 0), colour));
    EXPECT_FALSE(SetColoursFromGrey(target, wxImage(), colour));
    // Still all zero, so the two refused calls wrote nothing before giving up.
    EXPECT_EQ(PixelOf(target, 0, 0), (std::vector<int>{0, 0, 0, 0}));
}
