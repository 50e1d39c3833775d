/*
 * Checks how raw asset bytes become text and how asset keys are stored and compared. ArchiveAsset
 * serves as the concrete asset: it points at bytes held by the caller and builds its normalised
 * text on first request.
 */
#include "VornUI/ArchiveAsset.h"
#include "VornUI/AssetText.h"

#include <gtest/gtest.h>

#include <string>

TEST(AssetText, LineEndsBecomeLineFeeds)
{
    // A CR LF pair becomes one line feed and a lone CR becomes one too, so "\r\r\n" gives two. The
    // length is passed explicitly, so a zero byte does not end the text.
    const struct
    {
        std::string bytes;
        std::string text;
    } cases[] = {
        {std::string("a\r\r\nb\r"), "a\n\nb\n"},
        {"\r\n\r\n", "\n\n"},
        {"\n\r", "\n\n"},
        {"plain", "plain"},
        {std::string("nul\0inside", 10), std::string("nul\0inside", 10)},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormaliseLineEnds(reinterpret_cast<const unsigned char*>(c.bytes.data()),
                                    static_cast<int>(c.bytes.size())),
                  c.text);
}

TEST(ArchiveAsset, IsAlwaysOpenAndBuildsItsTextOnce)
{
    std::string bytes = "x\r\ny";
    ArchiveAsset asset(reinterpret_cast<const unsigned char*>(bytes.data()), 4, "here");
    EXPECT_TRUE(asset.Open());
    EXPECT_STREQ(asset.GetTextPtr(), "x\ny");
    // Changing the source afterwards proves that the text is kept, while GetDataPtr still points
    // into the caller's buffer, which must outlive its use.
    bytes[0] = 'z';
    EXPECT_STREQ(asset.GetTextPtr(), "x\ny");
    EXPECT_TRUE(asset.Close());
    EXPECT_EQ(asset.GetDataPtr(), reinterpret_cast<const unsigned char*>(bytes.data()));
    EXPECT_EQ(asset.GetSize(), 4);
    EXPECT_EQ(asset.GetSource(), "here");

    ArchiveAsset empty(nullptr, 0);
    ASSERT_NE(empty.GetTextPtr(), nullptr);
    EXPECT_STREQ(empty.GetTextPtr(), "");
}

TEST(Asset, KeysAreLowerCasedAndCompareWholly)
{
    ArchiveAsset asset(nullptr, 0);
    asset.SetName("Button.STS");
    asset.SetPlatform("Windows");
    asset.SetLanguageMajor("English");
    asset.SetLanguageMinor("");
    EXPECT_EQ(asset.GetName(), "button.sts");
    EXPECT_EQ(asset.GetPlatform(), "windows");
    EXPECT_TRUE(asset.IsEqual("BUTTON.sts", "WINDOWS", "english", ""));
    EXPECT_FALSE(asset.IsEqual("button.sts", "windows", "english", "american"));
    EXPECT_FALSE(asset.IsEqual("button.sts", "", "english", ""));
    // Only A-Z fold: bytes beyond ASCII stay as they are.
    asset.SetName("\xC3\x84pfel.TXT");
    EXPECT_EQ(asset.GetName(), "\xC3\x84pfel.txt");
}
