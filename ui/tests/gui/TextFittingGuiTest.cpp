/*
 * Checks the functions that clip, wrap and shorten text to a pixel width, against real font
 * measurements. The fixture makes one font, and nearly every limit is the measured width of a
 * string in that font, so the limits follow the font instead of being fixed pixel numbers. A limit
 * equal to a string's width means that it just fits, and one pixel less forces the next shorter
 * form.
 */
#include "VornTesting/WxTestApp.h"
#include "VornUI/TextFitting.h"

#include <algorithm>

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>

#include <gtest/gtest.h>

namespace
{
class TextFittingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion leaves SetUp before the font is made, and the test body is then
        // skipped.
        ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";
        font = wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    }

    // A memory context needs a bitmap selected, but the 10 x 10 size does not limit the measured
    // extent. The text is read as UTF-8, so a two-byte accent is measured as one character.
    int Width(const std::string& text) const
    {
        wxBitmap bitmap(10, 10);
        wxMemoryDC dc(bitmap);
        dc.SetFont(font);
        const int w = dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth();
        dc.SelectObject(wxNullBitmap);
        return w;
    }

    wxFont font;
};
}  // namespace

TEST_F(TextFittingTest, ClipText)
{
    const std::string text = "Procedural planet";
    EXPECT_EQ(UIClipText(text, font, 0), "");
    EXPECT_EQ(UIClipText(text, font, Width(text)), text);
    EXPECT_EQ(UIClipText(text, font, Width(".")), ".");
    // One pixel short of two dots leaves one: the ellipsis itself shrinks when it does not fit
    // whole.
    EXPECT_EQ(UIClipText(text, font, Width("..") - 1), ".");
    EXPECT_EQ(UIClipText(text, font, Width("P...") - 1), "...");
    EXPECT_EQ(UIClipText(text, font, Width("Proced...")), "Proced...");
    // Cuts never split a character.
    const std::string accents = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    // Each accent takes two bytes, so a cut counted in bytes could leave half of one.
    const std::string clipped = UIClipText(accents, font, Width("\xC3\xA9\xC3\xA9..."));
    EXPECT_EQ(clipped, "\xC3\xA9\xC3\xA9...");
}

TEST_F(TextFittingTest, DisplayFilePath)
{
    const std::string path = "/home/user/planets/moons/ice.pkx";
    EXPECT_EQ(MakeUIDisplayFilePath(path, font, 0), "");
    EXPECT_EQ(MakeUIDisplayFilePath(path, font, Width(path)), path);
    // Backslashes come back as forward slashes, so the result equals the path above.
    EXPECT_EQ(MakeUIDisplayFilePath("\\home\\user\\planets\\moons\\ice.pkx", font, Width(path)), path);
    // As the width shrinks, folders go from the front: home and user first, then planets, then
    // moons. The file name is cut last.
    EXPECT_EQ(MakeUIDisplayFilePath(path, font, Width("/.../planets/moons/ice.pkx")),
              "/.../planets/moons/ice.pkx");
    EXPECT_EQ(MakeUIDisplayFilePath(path, font, Width("/.../moons/ice.pkx")), "/.../moons/ice.pkx");
    EXPECT_EQ(MakeUIDisplayFilePath(path, font, Width("/.../ice.pkx")), "/.../ice.pkx");
    EXPECT_EQ(MakeUIDisplayFilePath(path, font, Width(".../ice.pkx")), ".../ice.pkx");
    EXPECT_EQ(MakeUIDisplayFilePath(path, font, Width(".../ic...")), ".../ic...");

    // A folder drops folders from the middle; when even ".../" does not fit
    // it keeps its end, with the ellipsis in front.
    const std::string folder = "/home/user/planets/moons/";
    EXPECT_EQ(MakeUIDisplayFilePath(folder, font, Width("/.../moons/")), "/.../moons/");
    EXPECT_EQ(MakeUIDisplayFilePath(folder, font, Width(".../") - 1), "...");
    const std::string relative = "planets/moons/";
    EXPECT_EQ(MakeUIDisplayFilePath(relative, font, Width("planets/.../")), "planets/.../");
}

// Every wrapped line fits; lines break at spaces, a word too wide alone
// between characters; breaks already there stay, and nothing is lost.
TEST_F(TextFittingTest, WrapText)
{
    const std::string sentence = "The output file could not be written to the folder";
    // Exactly the first expected line, which must fit with no pixel to spare.
    const int width = Width("The output file could");
    const struct
    {
        std::string text;
        std::string wrapped;
    } cases[] = {
        {"short", "short"},
        {sentence, "The output file could\nnot be written to the\nfolder"},
        {"One\ntwo three", "One\ntwo three"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UIWrapText(c.text, font, width), c.wrapped) << c.text;

    const std::string path = "/home/user/a/very/long/folder/of/renders/and/more/folders/planet-render-0001.png";
    // The path has no spaces and is wider than the limit, so it must break between characters.
    const std::string wrapped = UIWrapText("Could not write " + path + " here", font, Width("Could not write"));
    std::string joined;
    size_t at = 0;
    for (;;)
    {
        const size_t end = wrapped.find('\n', at);
        const std::string line = wrapped.substr(at, end == std::string::npos ? std::string::npos : end - at);
        EXPECT_LE(Width(line), Width("Could not write")) << line;
        EXPECT_FALSE(line.empty());
        joined += line;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    // A space at a break gives way to the newline, so the joined lines lack it. Both sides are
    // compared without spaces.
    const auto spaceless = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    };
    EXPECT_EQ(spaceless(joined), spaceless("Could not write " + path + " here")) << "nothing is lost";
    // Searching back from position 0 can match only at the start, so this tests the prefix: the
    // path begins on a new line.
    EXPECT_EQ(wrapped.rfind("Could not write\n/home/", 0), 0u) << wrapped;
    // A width of zero leaves the text unwrapped, while clipping to zero gives an empty string.
    EXPECT_EQ(UIWrapText(sentence, font, 0), sentence);
}
