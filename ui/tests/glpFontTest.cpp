/*
 * Checks how glpFont reads its text description, and then that the shipped font's description and
 * texture agree. A glyph line holds a word naming the character, width, height and the texture
 * rectangle as left, top, right and bottom. Lines that do not qualify are skipped, and the first
 * definition of a character stands. The last test walks over the texels of every defined glyph,
 * marks them as covered, and finally looks at the texels left over.
 */
#include "AssetTestSupport.h"

#include "VornUI/glpFont.h"
#include "VornUtil/BitmapA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A glyph line in the description grammar, padded past the 10-character
// minimum by its six numbers.
std::string Glyph(const std::string& word, int width)
{
    // Height and rectangle are fixed and the width varies, so the tests can tell by the width
    // which line a glyph came from.
    return word + " " + std::to_string(width) + " 8 0.0 0.0 0.25 1.0\n";
}
} // namespace

TEST(glpFontTest, WordsNameCharactersOrCodes)
{
    glpFont font;
    // "53" is the code of '5', which the first line has already defined, so its width of 3 is not
    // kept. "32" is the blank and "35" is '#'. Codes are reduced to their low eight bits: 300
    // becomes 44, and -1 becomes 255.
    const std::string text = Glyph("5", 1) + Glyph("05", 2) + Glyph("53", 3) + Glyph("32", 4) +
                             Glyph("35", 5) + Glyph("300", 6) + Glyph("-1", 7) + Glyph("x", 8) +
                             Glyph("abc", 9);
    EXPECT_TRUE(font.Load(text, nullptr));
    EXPECT_EQ(font.GetGlyph('5').width, 1);   // one character: itself
    EXPECT_EQ(font.GetGlyph(5).width, 2);     // longer: a decimal code
    EXPECT_EQ(font.GetGlyph(' ').width, 4);
    EXPECT_EQ(font.GetGlyph('#').width, 5);
    EXPECT_EQ(font.GetGlyph(300 & 0xFF).width, 6);
    EXPECT_EQ(font.GetGlyph(255).width, 7);   // code 255 has a slot of its own
    EXPECT_EQ(font.GetGlyph('x').width, 8);
    EXPECT_EQ(font.GetGlyph(0).width, 9);     // no digits: code 0
    EXPECT_FLOAT_EQ(font.GetGlyph('x').right, 0.25f);
    EXPECT_FLOAT_EQ(font.GetGlyph('x').bottom, 1.0f);
}

TEST(glpFontTest, FirstDefinitionWinsAndLoadStartsAfresh)
{
    glpFont font;
    // 65 is the code of 'A', so both lines name the same glyph and the width stays 3.
    font.Load(Glyph("A", 3) + Glyph("65", 9), nullptr);
    EXPECT_TRUE(font.GetGlyph('A').defined);
    EXPECT_EQ(font.GetGlyph('A').width, 3);
    font.Load(Glyph("B", 4), nullptr);
    EXPECT_FALSE(font.GetGlyph('A').defined);
    EXPECT_TRUE(font.GetGlyph('B').defined);
}

TEST(glpFontTest, LineSpacingAndSkippedLines)
{
    glpFont font;
    font.Load("linespace 14\n", nullptr);
    EXPECT_EQ(font.GetLineSpacing(), 14);
    font.Load("linespace\n"          // nine characters: skipped
              "# A 4 8 0 0 1 1\n"    // comment
              " B 4 8 0 0 1 1\n"     // leading blank
              "\tC 4 8 0 0 1 1\n"    // leading tab
              "D 4\n"                // too short
              "E 4 8 0 zero 1 1\n"   // numbers missing
              "F 1e300 8 0 0 1 1\n", // absurd size
              nullptr);
    // The spacing of 14 comes from the earlier Load: the bare "linespace" sets nothing, and a new
    // Load clears the glyphs but not the spacing.
    EXPECT_EQ(font.GetLineSpacing(), 14);
    for (const char c : std::string("ABCDEF"))
        EXPECT_FALSE(font.GetGlyph(static_cast<unsigned char>(c)).defined) << c;
}

TEST(glpFontTest, OverlongLineIsCutAndEndsTheReading)
{
    glpFont font;
    // The numbers stand at the front and survive the cut, so G is defined. Nothing after the
    // overlong line is read, which leaves H undefined.
    const std::string longLine = "G 4 8 0 0 1 1" + std::string(2000, ' ') + "\n";
    font.Load(longLine + Glyph("H", 4), nullptr);
    EXPECT_TRUE(font.GetGlyph('G').defined);
    EXPECT_FALSE(font.GetGlyph('H').defined);
}

// The overlay font the program ships: every printable character, one size
// (monospaced), each rectangle exactly its glyph's pixels in the texture,
// and glyph cells apart so that no neighbour bleeds into a quad.
TEST(glpFontTest, TheShippedOverlayFontCoversPrintableAscii)
{
    AssetManager shipped;
    ASSERT_TRUE(assettest::LoadShippedAssets(shipped));
    std::string description;
    ASSERT_TRUE(shipped.LoadText("fontSmall0.txt", description));
    const BitmapA* texture = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("fontSmall0.png", texture));
    // The loops below count in texels of a 128 x 128 image, so any other size has to stop the test
    // here.
    ASSERT_EQ(texture->GetWidth(), 128);
    ASSERT_EQ(texture->GetHeight(), 128);
    // The channel count leaves alpha out, so a texel takes four bytes in the data.
    ASSERT_EQ(texture->GetNumChannels(), 3) << "three colours and alpha";

    glpFont font;
    font.Load(description, texture);
    EXPECT_GT(font.GetLineSpacing(), 0);
    // One flag per texel, set by the glyph that claims it. It reveals overlaps inside the loop and
    // leftover texels after it.
    std::vector<bool> covered(128 * 128, false);
    bool partial = false;
    for (int code = 0; code < glpFont::GlyphCount; ++code)
    {
        const glpFont::Glyph& glyph = font.GetGlyph(static_cast<unsigned char>(code));
        EXPECT_EQ(glyph.defined, code >= 32 && code <= 126) << code;
        if (!glyph.defined)
            continue;
        SCOPED_TRACE(code);
        // 'M' serves as the reference: if every glyph matches it, the font is monospaced.
        EXPECT_EQ(glyph.width, font.GetGlyph('M').width);
        EXPECT_EQ(glyph.height, font.GetGlyph('M').height);
        EXPECT_LE(glyph.height, font.GetLineSpacing());
        // The cast drops any fraction, and dividing back reveals it. As 128 is a power of two,
        // this is exact in float: 0.25 gives 32 and returns 0.25, while an edge at 32.5 texels
        // would fail. These checks are ASSERTs because the pixel loops rely on the whole numbers.
        const int left = static_cast<int>(glyph.left * 128);
        const int top = static_cast<int>(glyph.top * 128);
        ASSERT_EQ(left / 128.0f, glyph.left) << "rectangles lie on texel edges";
        ASSERT_EQ(top / 128.0f, glyph.top);
        ASSERT_EQ((left + glyph.width) / 128.0f, glyph.right) << "one texel per pixel";
        ASSERT_EQ((top + glyph.height) / 128.0f, glyph.bottom);
        int ink = 0;
        for (int y = top; y < top + glyph.height; ++y)
            for (int x = left; x < left + glyph.width; ++x)
            {
                ASSERT_FALSE(covered[y * 128 + x]) << "rectangles overlap";
                covered[y * 128 + x] = true;
                const unsigned char alpha = texture->GetData()[(y * 128 + x) * 4 + 3];
                // Ink counts texels that are at least about half opaque, while the next line looks
                // for any alpha strictly between 0 and 255.
                ink += alpha > 127;
                partial = partial || (alpha > 0 && alpha < 255);
            }
        EXPECT_EQ(ink > 0, code != ' ') << "every visible character has ink";
    }
    EXPECT_TRUE(partial) << "the glyphs are anti-aliased";
    // Texels that belong to no glyph must be fully transparent; even a faint trace counts as ink
    // here.
    for (int i = 0; i < 128 * 128; ++i)
    {
        if (covered[i])
            continue;
        ASSERT_EQ(texture->GetData()[i * 4 + 3], 0) << "ink outside every glyph at texel " << i;
    }
}
