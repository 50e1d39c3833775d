/*
 * Packs solid-coloured bitmaps into shared atlas bitmaps and checks where each one lands. A single
 * atlas fills in shelves from the top; the holder above it starts further atlases, finds images by
 * key and keeps oversize ones apart. A bitmap cache goes in as one image per button state and
 * comes back as places inside the atlas, from which a state's bitmap is cut when it is first asked
 * for. Results are compared as exact coordinates, so the tests depend on an atlas of 1000 by 1000.
 */
#include "VornTesting/WxTestApp.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxBitmapWallpaper.h"
#include "VornUI/WallpaperBitmapHolder.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

namespace
{
class ImageAtlasTest : public ::testing::Test
{
protected:
    // A fatal failure here makes gtest skip the test body, so no bitmap is created without a
    // running wx application.
    void SetUp() override { ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)"; }

    static wxBitmap Solid(int w, int h, unsigned char r = 10, unsigned char g = 20, unsigned char b = 30)
    {
        wxImage image(w, h);
        image.SetRGB(wxRect(0, 0, w, h), r, g, b);
        return wxBitmap(image);
    }

    // The list is taken by value because GetStates adds to what it already holds. The enum values
    // become ints so that matchers can name them by number.
    static std::vector<int> States(const VornwxBitmapCache& cache, std::vector<VORNIMAGETYPE> states = {})
    {
        cache.GetStates(states);
        return std::vector<int>(states.begin(), states.end());
    }
};

struct Place
{
    int x, y;
};
}  // namespace

TEST_F(ImageAtlasTest, ShelvesFillRowByRow)
{
    VornwxBitmapWallpaper atlas;
    // The third image would end at 800 + 400 = 1200, past 1000, so it opens a shelf at y 30, the
    // height of the tallest image on the first. The second shelf is 20 high, which puts the bottom
    // at 30 + 20 = 50.
    const struct
    {
        int w, h;
        Place at;
    } images[] = {{400, 10, {0, 0}}, {400, 30, {400, 0}}, {400, 20, {0, 30}}, {400, 5, {400, 30}}};
    for (const auto& image : images)
    {
        const wxBitmap bitmap = Solid(image.w, image.h);
        WallpaperImageInfo<wxBitmap> place;
        ASSERT_TRUE(atlas.AddImage(&bitmap, place));
        EXPECT_EQ(place.x, image.at.x);
        EXPECT_EQ(place.y, image.at.y);
        EXPECT_EQ(place.width, image.w);
        EXPECT_EQ(place.height, image.h);
        EXPECT_NE(place.bitmap, nullptr);
    }
    EXPECT_EQ(atlas.GetShelfBottom(), 50);
    EXPECT_EQ(atlas.NumImages(), 4);

    // A full-width image only fits at the start of a shelf; a larger one never.
    const wxBitmap full = Solid(1000, 10);
    WallpaperImageInfo<wxBitmap> place;
    ASSERT_TRUE(atlas.AddImage(&full, place));
    EXPECT_EQ(place.x, 0);
    EXPECT_EQ(place.y, 50);
    const wxBitmap wide = Solid(1001, 1);
    // A marker value: a refused image must leave the caller's place untouched.
    place.x = -7;
    EXPECT_FALSE(atlas.AddImage(&wide, place));
    EXPECT_EQ(place.x, -7);
    const wxBitmap tall = Solid(10, 941);
    EXPECT_FALSE(atlas.AddImage(&tall, place));  // 60 + 941 > 1000
}

TEST_F(ImageAtlasTest, HolderOpensANewAtlasAndKeepsOversizeImages)
{
    WallpaperBitmapHolder holder;
    WallpaperImageInfo<wxBitmap> first, second, small, huge;
    ASSERT_TRUE(holder.AddImage("a", Solid(1000, 600), first));
    // 600 + 500 rows exceed 1000, so this image needs a second atlas and starts at its origin.
    ASSERT_TRUE(holder.AddImage("b", Solid(1000, 500), second));
    EXPECT_EQ(holder.NumAtlases(), 2);
    EXPECT_NE(first.bitmap, second.bitmap);
    EXPECT_EQ(second.x, 0);
    EXPECT_EQ(second.y, 0);
    // Older atlases are never offered an image again.
    ASSERT_TRUE(holder.AddImage("c", Solid(10, 10), small));
    // The first atlas still has 400 free rows, yet the image goes below "b" in the newest one.
    EXPECT_EQ(small.bitmap, second.bitmap);
    EXPECT_EQ(small.y, 500);

    // One pixel too wide for an atlas, so the place points to a bitmap of the image's own size and
    // the atlas count stays at 2.
    ASSERT_TRUE(holder.AddImage("d", Solid(1001, 3), huge));
    EXPECT_EQ(huge.x, 0);
    EXPECT_EQ(huge.y, 0);
    EXPECT_EQ(huge.width, 1001);
    EXPECT_EQ(huge.bitmap->GetWidth(), 1001);
    EXPECT_EQ(holder.NumAtlases(), 2);

    // A key already in use is refused whatever the new size, and the -1 values show that nothing
    // was written.
    WallpaperImageInfo<wxBitmap> again{-1, -1, -1, -1, nullptr};
    EXPECT_FALSE(holder.AddImage("a", Solid(5, 5), again));
    EXPECT_EQ(again.x, -1);
    EXPECT_EQ(again.bitmap, nullptr);
    ASSERT_TRUE(holder.GetImage("c", again));
    EXPECT_EQ(again.y, 500);
    // Keys are case-sensitive.
    EXPECT_FALSE(holder.GetImage("C", again));

    // Clearing drops keys and atlases together, so "a" is accepted again and packing restarts at
    // 0, 0.
    holder.ClearAll();
    EXPECT_FALSE(holder.GetImage("a", again));
    EXPECT_EQ(holder.NumAtlases(), 0);
    WallpaperImageInfo<wxBitmap> fresh;
    ASSERT_TRUE(holder.AddImage("a", Solid(3, 3), fresh));
    EXPECT_EQ(fresh.x, 0);
    EXPECT_EQ(fresh.y, 0);
}

TEST_F(ImageAtlasTest, CachesHoldPlacesAndCutStatesOnDemand)
{
    WallpaperBitmapHolder holder;
    VornwxBitmapCache cache;
    // Each state gets its own colour, so that a cut from the wrong part of the atlas shows up in
    // the pixels.
    cache.AssignImageOwn(VORNIMAGE_OFF, new wxBitmap(Solid(6, 4, 200, 0, 0)));
    cache.AssignImageOwn(VORNIMAGE_ON, new wxBitmap(Solid(6, 4, 0, 200, 0)));
    cache.AssignImageOwn(VORNIMAGE_ON_DOWN, new wxBitmap(Solid(6, 4, 0, 0, 200)));
    ASSERT_TRUE(holder.AddImageCache("skin", cache));
    EXPECT_FALSE(holder.AddImageCache("skin", cache));
    // The probe reveals how far the shelf is filled: 3 images of width 6 end at 18. Had the
    // refused second call packed its images too, it would land at 36.
    WallpaperImageInfo<wxBitmap> packed;
    holder.AddImage("probe", Solid(1, 1), packed);
    EXPECT_EQ(packed.x, 18);  // exactly three images were packed before

    VornwxBitmapCache places;
    EXPECT_FALSE(holder.GetImageCache("other", places));
    ASSERT_TRUE(holder.GetImageCache("skin", places));
    EXPECT_THAT(States(places), ElementsAre(2, 3, 8));
    // States already in the list are merged: 4 is added, the repeated 2 is not doubled, and the
    // result is in ascending order.
    EXPECT_THAT(States(places, {VORNIMAGE_ON_MOUSE_OVER, VORNIMAGE_OFF}), ElementsAre(2, 3, 4, 8));
    EXPECT_EQ(places.GetWidth(), 6);
    EXPECT_EQ(places.GetHeight(), 4);

    WallpaperImageInfo<wxBitmap> info;
    // Until a cut is made, the info names the whole atlas, 1000 wide, and the state's offset in
    // it; ON follows OFF, hence x 6.
    ASSERT_TRUE(places.GetImageInfo(VORNIMAGE_ON, info));
    EXPECT_EQ(info.x, 6);
    EXPECT_EQ(info.bitmap->GetWidth(), 1000);
    EXPECT_FALSE(places.GetImageInfo(VORNIMAGE_OFF_DOWN, info));

    const wxBitmap* cut = nullptr;
    ASSERT_TRUE(places.GetImage(VORNIMAGE_ON, cut));
    EXPECT_EQ(cut->GetWidth(), 6);
    const wxImage pixels = cut->ConvertToImage();
    // The far corner of the 6 by 4 cut is checked, since a wrong offset or size would show there
    // first.
    EXPECT_EQ(pixels.GetGreen(5, 3), 200);
    EXPECT_EQ(pixels.GetRed(5, 3), 0);
    const wxBitmap* again = nullptr;
    ASSERT_TRUE(places.GetImage(VORNIMAGE_ON, again));
    EXPECT_EQ(again, cut);
    // The cut-out is now the state's own image.
    ASSERT_TRUE(places.GetImageInfo(VORNIMAGE_ON, info));
    EXPECT_EQ(info.bitmap, cut);
    EXPECT_EQ(info.x, 0);
}

// An empty wxBitmap measures 0 by 0, but its state is still listed: presence depends on the
// assignment, not on the pixels.
TEST_F(ImageAtlasTest, BitmapWithoutDataCountsAsPresent)
{
    VornwxBitmapCache cache;
    cache.AssignImageOwn(VORNIMAGE_OFF, new wxBitmap());
    EXPECT_EQ(cache.GetWidth(), 0);
    EXPECT_EQ(cache.GetHeight(), 0);
    EXPECT_THAT(States(cache), ElementsAre(2));
}
