// The material preview's pieces that need no window: the byte and grey
// mappings of its pictures, its scale and range texts, and the 3-D relief
// with its dragging.
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/MaterialPreviewPass.h"
#include "materialeditors/PreviewPicture.h"
#include "materialeditors/PreviewRelief.h"
#include "materialeditors/PreviewSample.h"

namespace
{
constexpr int Side = PreviewPicture::Side;

// A picture whose pixel (x, y) is (x, y, 7), over a flat sample.
PreviewPicture Ramp()
{
    PreviewPicture picture;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
        {
            unsigned char* pixel = picture.Pixel(x, y);
            pixel[0] = static_cast<unsigned char>(x);
            pixel[1] = static_cast<unsigned char>(y);
            pixel[2] = 7;
        }
    return picture;
}
} // namespace

TEST(MaterialPreviewPass, ColourAndGreyBytesTruncateTheClampedShare)
{
    const double nan = std::nan("");
    const struct
    {
        double component;
        int byte;
    } colours[] = {{0.0, 0}, {1.0, 255}, {0.5, 127}, {0.999, 254}, {-2.0, 0}, {7.0, 255}, {nan, 127},
                   {HUGE_VAL, 255}, {-HUGE_VAL, 0}};
    for (const auto& c : colours)
        EXPECT_EQ(MaterialPreviewPass::ColourByte(c.component), c.byte) << c.component;

    const struct
    {
        double value, low, high;
        int grey;
    } greys[] = {{5.0, 0.0, 10.0, 127}, {10.0, 0.0, 10.0, 255}, {-1.0, 0.0, 10.0, 0}, {12.0, 0.0, 10.0, 255},
                 {3.0, 3.0, 3.0, 127}, {nan, 0.0, 10.0, 127}, {1.0, 2.0, 1.0, 127}};
    for (const auto& g : greys)
        EXPECT_EQ(MaterialPreviewPass::GreyByte(g.value, g.low, g.high), g.grey) << g.value;
}

TEST(MUIMaterialPreview, ScaleTextPicksItsUnitByTheWidth)
{
    const struct
    {
        double width;
        const char* text;
    } cases[] = {{100000.0, "     100 Km"}, {781.25, "     781 m"},   {10000.0, "   10000 m"},
                 {10001.0, "      10 Km"}, {1600000.0, "    1600 Km"}, {10000000.0, "   10000 Km"},
                 {12800000.0, "      12 Mm"}, {3.3e9, "    3300 Mm"}, {-4.0, "       0 m"}};
    for (const auto& c : cases)
        EXPECT_EQ(MUIMaterialPreview::ScaleText(c.width), c.text) << c.width;
}

TEST(MUIMaterialPreview, RangeTextRoundsHalfUpThenTowardZero)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {{11.5, "Max: 12m"},  {11.4, "Max: 11m"}, {-3.7, "Max: -3m"}, {-0.4, "Max: 0m"},
                 {-1.5, "Max: -1m"}, {std::nan(""), "Max: 0m"}, {1e12, "Max: 2147483647m"}};
    for (const auto& c : cases)
        EXPECT_EQ(MUIMaterialPreview::RangeText("Max: ", c.value), c.text) << c.value;
}

TEST(PreviewRelief, FromStraightAboveAFlatMaterialIsItsPictureUpsideDown)
{
    const PreviewPicture picture = Ramp();
    const PreviewSample flat;
    std::vector<unsigned char> image;
    // Straight down there is no right vector against the vertical; the
    // grid's y axis stands in.
    PreviewRelief::Render(PreviewKind::Material, picture, flat, 1.0, {0.0f, 0.0f, -1.0f}, image);
    ASSERT_EQ(image.size(), 3u * Side * Side);
    for (int y = 20; y < Side - 1; ++y)
        for (int x = 0; x < Side - 1; ++x)
        {
            const unsigned char* shown = &image[3 * (x + Side * (169 - y))];
            ASSERT_EQ(shown[0], x);
            ASSERT_EQ(shown[1], y);
        }
    // Where no column reaches the picture stays black: the top rows (their
    // points fall above the picture) and the last column.
    for (int row = 0; row <= 20; ++row)
        EXPECT_EQ(image[3 * (60 + Side * row) + 2], 0) << row;
    EXPECT_EQ(image[3 * (149 + Side * 100) + 2], 0);
}

TEST(PreviewRelief, ColumnsRiseWithTheGroundAndHideWhatLiesBehind)
{
    const PreviewPicture picture = Ramp();
    PreviewSample raised;
    raised.width = 150.0;
    // One point a metre up stands one pixel above its ground row per metre
    // of height, seen along a slanting view.
    raised.positions[3 * (70 + Side * 80) + 2] = 30.0f;
    raised.FindLowest();
    EXPECT_EQ(raised.lowest, 0.0f);
    std::vector<unsigned char> flatImage, raisedImage;
    const PreviewRelief::Direction view = PreviewRelief::StartDirection();
    PreviewRelief::Render(PreviewKind::Material, picture, PreviewSample(), 1.0, view, flatImage);
    PreviewRelief::Render(PreviewKind::Material, picture, raised, 1.0, view, raisedImage);
    int changed = 0;
    int ofTheColumn = 0;
    for (std::size_t i = 0; i < flatImage.size(); i += 3)
        if (flatImage[i] != raisedImage[i] || flatImage[i + 1] != raisedImage[i + 1])
        {
            ++changed;
            ofTheColumn += raisedImage[i] == 70 && raisedImage[i + 1] == 80;
        }
    // The column covers a run of rows, up to its height times the view's slant.
    EXPECT_GT(changed, 10);
    EXPECT_GE(ofTheColumn, changed - 2);
}

TEST(PreviewRelief, DraggingTurnsButNeverTiltsToTheHorizonOrPastTheVertical)
{
    PreviewRelief::Direction view = PreviewRelief::StartDirection();
    const float length = std::sqrt(view[0] * view[0] + view[1] * view[1] + view[2] * view[2]);
    EXPECT_NEAR(length, 1.0f, 1e-6f);
    const float height = view[2];

    // A quarter turn (100 pixels at pi / 200 each) turns (x, y) by 90 degrees.
    PreviewRelief::Direction turned = view;
    PreviewRelief::Drag(turned, 100, 0);
    EXPECT_NEAR(turned[0], -view[1], 1e-5f);
    EXPECT_NEAR(turned[1], view[0], 1e-5f);
    EXPECT_EQ(turned[2], height);

    for (int dy : {40, -40, 400, -400})
    {
        PreviewRelief::Direction tilted = view;
        for (int step = 0; step < 50; ++step)
        {
            PreviewRelief::Drag(tilted, 3, dy);
            const float horizontal = std::sqrt(tilted[0] * tilted[0] + tilted[1] * tilted[1]);
            ASSERT_LT(tilted[2], 0.0f) << dy;
            ASSERT_GT(horizontal, 0.0f) << dy;
            ASSERT_NEAR(horizontal * horizontal + tilted[2] * tilted[2], 1.0f, 1e-4f);
        }
    }

    // Looking straight down, a drag only turns.
    PreviewRelief::Direction down{0.0f, 0.0f, -1.0f};
    PreviewRelief::Drag(down, 10, 10);
    EXPECT_EQ(down[2], -1.0f);
}
