/*
 * Checks two kinds of generated picture by reading single pixels. A colour swatch is drawn as a
 * disc inside a ring, with one image per button state, and has to be redrawn in place when its
 * colour changes. An undo preview wraps a filter on a canvas, so a write or an undo must show both
 * in the canvas bytes and in the preview's drawing context.
 */
#include "VornTesting/WxTestApp.h"
#include "VornUI/BasicBitmapFilter.h"
#include "VornUI/VornColImageHolder.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/wxBitmapUnDoFilter.h"
#include "VornUtil/Bitmap.h"

#include <wx/dc.h>
#include <wx/image.h>

#include <gtest/gtest.h>

namespace
{
class SwatchTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)"; }

    static wxImage StateImage(const VornwxBitmapCache* cache, VORNIMAGETYPE state)
    {
        const wxBitmap* bitmap = nullptr;
        EXPECT_TRUE(cache->GetImage(state, bitmap)) << state;
        return bitmap ? bitmap->ConvertToImage() : wxImage();
    }
};

// The ring colours differ by channel, so one channel tells the states apart: Over has no blue and
// Down has no red, while Ring has both. Grey comes out as 0.2 * 255 = 51.
const Color Grey(0.2, 0.2, 0.2);
const Color Ring(1.0, 1.0, 1.0);
const Color Over(1.0, 1.0, 0.0);
const Color Down(0.0, 1.0, 1.0);
}  // namespace

TEST_F(SwatchTest, DiscInsideARingPerState)
{
    VornColImageHolder holder(16, 16, Grey, Ring, Over, Down, Color(1.0, 0.0, 0.0));
    const VornwxBitmapCache* cache = holder.GetImageCache();
    const wxImage off = StateImage(cache, VORNIMAGE_OFF);
    ASSERT_EQ(off.GetWidth(), 16);
    // Centre (8, 8): swatch disc radius 7, ring disc radius 8.
    EXPECT_EQ(off.GetRed(8, 8), 255);
    EXPECT_EQ(off.GetGreen(8, 8), 0);
    EXPECT_EQ(off.GetGreen(8, 0), 255);  // ring at distance 8
    EXPECT_EQ(off.GetRed(8, 1), 255);    // swatch at distance 7
    EXPECT_EQ(off.GetGreen(8, 1), 0);
    EXPECT_EQ(off.GetRed(0, 0), 51);     // corner keeps the background
    EXPECT_EQ(StateImage(cache, VORNIMAGE_OFF_MOUSE_OVER).GetBlue(8, 0), 0);
    EXPECT_EQ(StateImage(cache, VORNIMAGE_ON_DOWN).GetRed(8, 0), 0);

    const wxBitmap* none = nullptr;
    // The holder makes no pictures for the disabled states, so asking for them has to fail.
    EXPECT_FALSE(cache->GetImage(VORNIMAGE_DISABLED_ON, none));
    EXPECT_FALSE(cache->GetImage(VORNIMAGE_DISABLED_OFF, none));

    holder.ChangeColour(Color(0.0, 0.0, 1.0));
    // The cache pointer stays valid over a colour change, so a control that holds it need not
    // fetch it again. The pixels do change, which is why the images are converted anew below.
    EXPECT_EQ(holder.GetImageCache(), cache);
    EXPECT_EQ(holder.GetCurrentColour(), Color(0.0, 0.0, 1.0));
    for (VORNIMAGETYPE state : {VORNIMAGE_OFF, VORNIMAGE_ON, VORNIMAGE_ON_MOUSE_OVER,
                                VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_ON_DOWN, VORNIMAGE_OFF_DOWN})
        EXPECT_EQ(StateImage(cache, state).GetBlue(8, 8), 255) << state;

    VornColImageHolder odd(15, 15, Grey, Ring, Over, Down, Color(1.0, 0.0, 0.0));
    const wxImage small = StateImage(odd.GetImageCache(), VORNIMAGE_ON);
    EXPECT_EQ(small.GetGreen(7, 0), 255);  // ring radius 7 about (7, 7)
    EXPECT_EQ(small.GetGreen(7, 1), 0);    // swatch radius 6
}

TEST_F(SwatchTest, UndoPreviewFollowsTheDrawing)
{
    Bitmap canvas(6, 4, 3, 0);
    BasicBitmapFilter surface(canvas);
    // The preview refers to the surface and the surface to the canvas, so they are declared in
    // this order and destroyed in reverse.
    wxBitmapUnDoFilter preview(surface);
    ASSERT_NE(preview.GetwxDC(), nullptr);
    EXPECT_EQ(preview.GetPreview().GetWidth(), 6);

    const ColorA red(1.0, 0.0, 0.0, 1.0);
    EXPECT_TRUE(preview.WritePixel(2, 1, red));
    // Points are rounded to the nearest pixel; cutting off the fraction would give (4, 2).
    EXPECT_TRUE(preview.WritePoint(4.4, 2.6, red));  // the pixel (4, 3)
    // The red byte of a pixel is at (y * width + x) * 3, here (6 + 2) * 3 = 24. Rows follow each
    // other without padding.
    EXPECT_EQ(canvas.GetData()[(1 * 6 + 2) * 3], 255);
    EXPECT_EQ(canvas.GetData()[(3 * 6 + 4) * 3], 255);
    // The preview as an editor shows it: through the drawing context.
    auto shown = [&](int x, int y) {
        wxColour colour;
        preview.GetwxDC()->GetPixel(x, y, &colour);
        return colour;
    };
    EXPECT_EQ(shown(2, 1), wxColour(255, 0, 0));
    EXPECT_EQ(shown(4, 3), wxColour(255, 0, 0));
    // One call takes back both writes, in the canvas and in the preview alike.
    preview.UnDo();
    EXPECT_EQ(canvas.GetData()[(1 * 6 + 2) * 3], 0);
    EXPECT_EQ(canvas.GetData()[(3 * 6 + 4) * 3], 0);
    EXPECT_EQ(shown(2, 1), wxColour(0, 0, 0));
    EXPECT_EQ(shown(4, 3), wxColour(0, 0, 0));

    preview.Create(3, 2);
    EXPECT_EQ(preview.GetPreview().GetWidth(), 3);
    // Creating a new size through the preview resizes the canvas beneath it too.
    EXPECT_EQ(canvas.GetWidth(), 3);
}
