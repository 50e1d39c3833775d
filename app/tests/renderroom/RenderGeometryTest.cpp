// Where a render lands: the full image and the crop region from the
// requested size, the view and the crop window.
#include <gtest/gtest.h>

#include "renderroom/RenderGeometry.h"

// Runs RenderGeometry::Fit on a 500 x 400 view and checks the resulting sizes. Without a crop
// window the request is taken as it is, and the crop fields are -1. With one, the larger of the
// two ratios to the view scales both the full image and the crop window.
TEST(RenderGeometry, FitsTheRequestAndTheCropWindow)
{
    struct Case
    {
        const char* what;
        int width, height;
        bool crop;
        int full[2], region[2], cropRect[4];
    };
    const int cropWindow[4] = {100, 100, 200, 100};
    // The third row has ratios 2000 / 500 = 4 and 1000 / 400 = 2.5. The larger, 4, gives 2000 x
    // 1600 in full and turns the crop window 100, 100, 200, 100 into 400, 400, 800, 400.
    const Case cases[] = {
        {"plain", 2000, 1000, false, {2000, 1000}, {2000, 1000}, {-1, -1, -1, -1}},
        {"negative width takes the view", -1, 1000, false, {500, 400}, {500, 400}, {-1, -1, -1, -1}},
        {"cropped, scaled by the wider ratio", 2000, 1000, true, {2000, 1600}, {800, 400}, {400, 400, 800, 400}},
        {"cropped, scaled by the taller ratio", 100, 800, true, {1000, 800}, {400, 200}, {200, 200, 400, 200}},
        {"cropped at the view's size", -1, -1, true, {500, 400}, {200, 100}, {100, 100, 200, 100}},
    };
    for (const Case& c : cases)
    {
        const RenderGeometry g = RenderGeometry::Fit(c.width, c.height, 500, 400, c.crop ? cropWindow : nullptr);
        EXPECT_EQ(g.crop, c.crop) << c.what;
        EXPECT_EQ(g.fullWidth, c.full[0]) << c.what;
        EXPECT_EQ(g.fullHeight, c.full[1]) << c.what;
        EXPECT_EQ(g.regionWidth, c.region[0]) << c.what;
        EXPECT_EQ(g.regionHeight, c.region[1]) << c.what;
        EXPECT_EQ(g.cropX, c.cropRect[0]) << c.what;
        EXPECT_EQ(g.cropY, c.cropRect[1]) << c.what;
        EXPECT_EQ(g.cropWidth, c.cropRect[2]) << c.what;
        EXPECT_EQ(g.cropHeight, c.cropRect[3]) << c.what;
        EXPECT_EQ(g.viewWidth, 500) << c.what;
        EXPECT_EQ(g.viewHeight, 400) << c.what;
    }
}

TEST(RenderGeometry, AViewWithoutPixelsScalesAsIfOnePixel)
{
    const int cropWindow[4] = {0, 0, 1, 1};
    // Taken as 1 x 1, the view gives ratios 64 and 48. The larger scales both sides, hence 64 x
    // 64.
    const RenderGeometry g = RenderGeometry::Fit(64, 48, 0, 0, cropWindow);
    EXPECT_EQ(g.fullWidth, 64);
    EXPECT_EQ(g.fullHeight, 64);
    EXPECT_EQ(g.regionWidth, 64);
}
