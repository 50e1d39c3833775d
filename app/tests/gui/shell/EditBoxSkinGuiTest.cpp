// Edit-box skins from the program's own assets, and the plain text area an
// edit box gets while its skin cannot be had.
#include <gtest/gtest.h>
#include <wx/bitmap.h>

#include "VornUI/AssetManager.h"
#include "services/GlobalAssets.h"
#include "shell/EditBoxSkin.h"
#include "shell/EmbeddedArvelle.h"

// Loads one skin straight from the global assets as the yardstick for EditBoxSkin, then builds two
// boxes whose skin cannot be loaded and checks their fallback area and colours.
TEST(EditBoxSkin, SkinFromTheAssetsOrAPlainAreaInTheGivenColours)
{
    // Comes first because wx bitmaps need the toolkit running; a failed assertion ends the test
    // here.
    ASSERT_NE(EmbeddedArvelle::Start(), nullptr) << "needs an X display (run under xvfb-run)";
    const wxColour text(250, 240, 230);
    const wxColour ground(10, 20, 30);

    const wxBitmap* expectedBacking = nullptr;
    VornEditInfo expected;
    ASSERT_TRUE(GlobalAssetManager.LoadEditWidgetCached("stngs_title_edit.sts", expectedBacking, expected));
    EditBoxSkin skinned(&GlobalAssetManager, "stngs_title_edit.sts", 300, 20, text, ground);
    ASSERT_TRUE(skinned.IsSkinned());
    // Compares addresses, not pixels: both requests must yield the one cached bitmap.
    EXPECT_EQ(skinned.Backing(), expectedBacking);
    EXPECT_TRUE(skinned.Backing()->IsOk());
    // The text area must be the skin's own, whatever the 300 by 20 passed in.
    EXPECT_EQ(wxRect(skinned.Info().left, skinned.Info().top, skinned.Info().width, skinned.Info().height),
              wxRect(expected.left, expected.top, expected.width, expected.height));
    EXPECT_EQ(skinned.Info().textColour, expected.textColour) << "the skin's colours, not the fallback's";

    struct Case
    {
        const char* what;
        AssetManager* assets;
        const char* name;
    };
    // The second case names a skin that does load above, so only the null manager can cause its
    // fallback.
    for (const Case& c : {Case{"a skin the assets lack", &GlobalAssetManager, "no_such_edit.sts"},
                          Case{"no assets at all", nullptr, "stngs_title_edit.sts"}})
    {
        SCOPED_TRACE(c.what);
        EditBoxSkin plain(c.assets, c.name, 300, 20, text, ground);
        EXPECT_FALSE(plain.IsSkinned());
        EXPECT_EQ(plain.Backing(), nullptr);
        const int m = EditBoxSkin::PlainMargin;
        // The margin comes off every side: a margin of 2, say, would leave 296 by 16 at (2, 2).
        EXPECT_EQ(wxRect(plain.Info().left, plain.Info().top, plain.Info().width, plain.Info().height),
                  wxRect(m, m, 300 - 2 * m, 20 - 2 * m));
        EXPECT_EQ(plain.Info().textColour, text);
        EXPECT_EQ(plain.Info().backgroundColour, ground);
    }
}
