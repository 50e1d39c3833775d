/*
 * Draws text and a plain rectangle into a GL context, then reads single pixels back to check
 * exactly where they landed. The fixture makes one GL unit equal one pixel with the origin at the
 * top left, and Pixel turns the row round to match. The font tests go through Load, Bind and
 * PrintPrepare before the first Print. Most use a small texture of flat colours, so that a pixel's
 * colour tells which glyph covers it; the last compares a shipped font with its own texture.
 */
#include "../AssetTestSupport.h"

#include "VornTesting/GLContextFixture.h"
#include "VornUI/VornGLWindow.h"
#include "VornUI/glpFont.h"
#include "VornUtil/BitmapA.h"

#include <GL/gl.h>

#include <array>
#include <string>

namespace
{
// Side of the square drawing area, used for the viewport, the projection and the row flip in
// Pixel; the three must agree or coordinates no longer match pixels.
constexpr int Size = 128;

// A glyph texture of four 8 x 8 cells: red, green, blue, white.
BitmapA GlyphTexture()
{
    BitmapA texture(32, 8, 3, 0);
    const std::array<std::array<unsigned char, 3>, 4> cells = {
        {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 32; ++x)
        {
            // Four bytes per pixel, 32 pixels per row: x = 9, y = 2 starts at byte (2 * 32 + 9) *
            // 4 = 292, and 9 / 8 = 1 makes it green.
            unsigned char* pixel = texture.GetData() + (static_cast<std::size_t>(y) * 32 + x) * 4;
            for (int c = 0; c < 3; ++c)
                pixel[c] = cells[x / 8][c];
            pixel[3] = 255;
        }
    return texture;
}

class glpFontPrintTest : public GLContextFixture
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the GL calls below need a current context.
        GLContextFixture::SetUp();
        glViewport(0, 0, Size, Size);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0, Size, Size, 0, -1, 1); // y grows downwards, as the font draws
        glMatrixMode(GL_MODELVIEW);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // The colour at window pixel (x, y), y counted from the top.
    std::array<unsigned char, 3> Pixel(int x, int y)
    {
        glFinish();
        std::array<unsigned char, 4> rgba{};
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        // GL counts rows from the bottom, so row 5 from the top is read at 128 - 1 - 5 = 122.
        glReadPixels(x, Size - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return {rgba[0], rgba[1], rgba[2]};
    }
};

const std::array<unsigned char, 3> Red{255, 0, 0};
const std::array<unsigned char, 3> Green{0, 255, 0};
const std::array<unsigned char, 3> Black{0, 0, 0};
} // namespace

TEST_F(glpFontPrintTest, GlyphQuadsLandWhereThePenIs)
{
    const BitmapA texture = GlyphTexture();
    glpFont font;
    // The last four numbers are texture fractions: A spans 0 to 0.25 of 32 texels, the red cell,
    // and B spans 0.25 to 0.5, the green one.
    font.Load("linespace 10\n"
              "A 8 8 0.0 0.0 0.25 1.0\n"
              "B 8 8 0.25 0.0 0.5 1.0\n",
              &texture);
    font.Bind();
    ASSERT_TRUE(font.IsBound());
    font.PrintPrepare();

    // The fractions of the start point are dropped, giving 10 and 5 (rounding would give 11). A
    // then covers x 10 to 17 and y 5 to 12, B covers x 18 to 25, and the second line starts at y 5
    // + 10 = 15.
    font.Print(10.7f, 5.2f, "AZB\nA", 1.0f, 1.0f, 0.0f); // Z has no glyph
    EXPECT_EQ(Pixel(10, 5), Red);
    EXPECT_EQ(Pixel(17, 12), Red);
    EXPECT_EQ(Pixel(18, 5), Green); // B right after A: Z did not move the pen
    EXPECT_EQ(Pixel(25, 12), Green);
    EXPECT_EQ(Pixel(26, 8), Black);
    EXPECT_EQ(Pixel(9, 8), Black);
    EXPECT_EQ(Pixel(14, 14), Black); // gap between the lines
    EXPECT_EQ(Pixel(10, 15), Red);   // second line at x0, one spacing lower
    EXPECT_EQ(Pixel(17, 22), Red);
    EXPECT_EQ(Pixel(20, 18), Black);

    // Scale 2: quads twice as large, the pen twice as far.
    font.Print(40, 60, "AB", 2.0f, 2.0f, 0.0f);
    EXPECT_EQ(Pixel(40, 60), Red);
    EXPECT_EQ(Pixel(55, 75), Red);
    EXPECT_EQ(Pixel(56, 60), Green);
    EXPECT_EQ(Pixel(71, 75), Green);
    EXPECT_EQ(Pixel(72, 60), Black);
    EXPECT_EQ(Pixel(40, 76), Black);

    font.Release();
    EXPECT_FALSE(font.IsBound());
}

TEST_F(glpFontPrintTest, NothingToDrawLeavesTheFrameAlone)
{
    const BitmapA texture = GlyphTexture();
    glpFont font;
    font.Load("A 8 8 0.0 0.0 0.25 1.0\n", &texture);
    font.Bind();
    font.PrintPrepare();
    font.Print(0, 0, nullptr, 1, 1, 0);
    font.Print(0, 0, "", 1, 1, 0);
    font.Print(0, 0, "zzz", 1, 1, 0);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // A glyph at the origin would cover (2, 2), so black here means none of the three calls drew
    // one.
    EXPECT_EQ(Pixel(2, 2), Black);
}

TEST_F(glpFontPrintTest, OverlayRectangleCoversItsBounds)
{
    VornGLWindow overlay;
    overlay.SetSize(20, 10);
    // The rectangle is expected in the current GL colour, so this has to be set before Draw.
    glColor3f(1.0f, 1.0f, 0.0f);
    overlay.Draw(30, 40);
    EXPECT_EQ(Pixel(31, 41), (std::array<unsigned char, 3>{255, 255, 0}));
    // The bounds are x 30 to 49 and y 40 to 49. Most probes stay a pixel or more away from the
    // edges, so exact edge coverage is not tested.
    EXPECT_EQ(Pixel(47, 47), (std::array<unsigned char, 3>{255, 255, 0}));
    EXPECT_EQ(Pixel(29, 45), Black);
    EXPECT_EQ(Pixel(51, 45), Black);
    EXPECT_EQ(Pixel(35, 51), Black);
}

// Text in the shipped overlay font lands texel for texel: each pixel of a
// glyph quad drawn white over black at scale 1 is the glyph's coverage.
TEST_F(glpFontPrintTest, TheShippedOverlayFontDrawsItsGlyphsPixelForPixel)
{
    AssetManager shipped;
    ASSERT_TRUE(assettest::LoadShippedAssets(shipped));
    std::string description;
    const BitmapA* texture = nullptr;
    ASSERT_TRUE(shipped.LoadText("fontSmall0.txt", description));
    ASSERT_TRUE(shipped.LoadImageCached("fontSmall0.png", texture));
    glpFont font;
    font.Load(description, texture);
    font.Bind();
    font.PrintPrepare();
    glEnable(GL_BLEND);
    const std::string text = "Hg@5";
    font.Print(10, 20, text.c_str(), 1.0f, 1.0f, 0.0f);
    glDisable(GL_BLEND);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    int x = 10;
    for (const char c : text)
    {
        SCOPED_TRACE(std::string(1, c));
        // The cast keeps characters above 127 from turning into negative values where char is
        // signed.
        const glpFont::Glyph& glyph = font.GetGlyph(static_cast<unsigned char>(c));
        ASSERT_TRUE(glyph.defined);
        // Turns texture fractions into texels of a 128-texel-wide and 128-texel-high texture: 0.25
        // becomes 32. The same 128 is the row length in the lookup below.
        const int left = static_cast<int>(glyph.left * 128);
        const int top = static_cast<int>(glyph.top * 128);
        for (int j = 0; j < glyph.height; ++j)
            for (int i = 0; i < glyph.width; ++i)
            {
                const int coverage = texture->GetData()[((top + j) * 128 + left + i) * 4 + 3];
                const auto drawn = Pixel(x + i, 20 + j);
                // Allows one step of difference for rounding in the blend.
                EXPECT_NEAR(drawn[0], coverage, 1) << "at " << i << ", " << j;
                EXPECT_EQ(drawn[0], drawn[2]) << "white text stays grey";
            }
        // Follows the font's pen, which moves by the glyph width alone at scale 1. After the loop
        // x is the first column past the text.
        x += glyph.width;
    }
    EXPECT_EQ(Pixel(x, 25), Black) << "nothing after the last glyph";
    font.Release();
}
