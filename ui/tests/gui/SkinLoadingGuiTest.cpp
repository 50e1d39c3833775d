/*
 * Feeds small skin scripts, held as text under a file name, to an asset manager and checks the
 * pictures, text areas and colours it hands back. A test adds its script first and then asks for
 * it by name, on top of the scroll and dot scripts that SetUp adds. Several loads are repeated to
 * show that the second request gets the same cached object, and failing ones show which output
 * fields are overwritten. The last test turns to the shipped files, in a manager of its own.
 */
#include "../ImageScriptTestSupport.h"
#include "VornTesting/WxTestApp.h"
#include "VornUI/MENUITEM.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornwxBitmapCache.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace
{
class SkinLoadingTest : public ScriptFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";
        // The list script in ListBoxSkins names no scroll pictures, yet that test expects scrollUp
        // to be 24 high, the height given here.
        for (const char* name : {"blender_scroll_off.sts", "blender_scroll_up.sts", "blender_scroll_down.sts"})
            AddText(name, "size rgb 11 24\nclear white\nassign image\nfinish");
        AddText("dot.sts", "size rgb 5 5\nclear blue\nassign image\nfinish");
    }

    static std::vector<int> States(const VornwxBitmapCache& cache)
    {
        std::vector<VORNIMAGETYPE> states;
        cache.GetStates(states);
        return std::vector<int>(states.begin(), states.end());
    }
};
}  // namespace

TEST_F(SkinLoadingTest, ButtonSkinsAreAtlasPlaces)
{
    AddText("button.sts", "size rgb 8 6\nclear red\nassign off\nclear green\nassign on\nfinish");
    const VornwxBitmapCache* cache = nullptr;
    ASSERT_TRUE(manager.LoadImagesCached("button.sts", cache));
    // The numbers are the enum values of the states: "assign off" fills 2 and "assign on" fills 3.
    EXPECT_THAT(States(*cache), ElementsAre(2, 3));
    WallpaperImageInfo<wxBitmap> info;
    ASSERT_TRUE(cache->GetImageInfo(VORNIMAGE_ON, info));
    EXPECT_EQ(info.bitmap->GetWidth(), 1000);  // a place in the shared atlas
    // The bitmap is the whole atlas, so the skin's own width has to come from info, not from the
    // bitmap.
    EXPECT_EQ(info.width, 8);

    const wxBitmap* on = nullptr;
    ASSERT_TRUE(cache->GetImage(VORNIMAGE_ON, on));
    const wxImage pixels = on->ConvertToImage();
    // (7, 5) is the last pixel of the 8 by 6 picture, so a copy cut short or taken from the wrong
    // atlas place would show here. The script's green is 160 in the green channel, not 255.
    EXPECT_EQ(pixels.GetGreen(7, 5), 160);
    EXPECT_EQ(pixels.GetRed(7, 5), 0);

    const VornwxBitmapCache* again = nullptr;
    ASSERT_TRUE(manager.LoadImagesCached("button.sts", again));
    // The pointers are compared, not the pixels: a second request must return the cache already
    // built.
    EXPECT_EQ(again, cache);
}

TEST_F(SkinLoadingTest, ListBoxSkins)
{
    // lbText gives x, y, width, height and colour of the text. lbExpand gives the drop height,
    // then the background, highlight and highlighted text colours, so "150 white blue red" ends as
    // 150, white, (0, 0, 200) and (200, 0, 0).
    AddText("list.lbs", "size rgb 20 10\nclear white\nassign off\nassign on\n"
                        "lbText 2 1 15 8 black\nlbExpand 150 white blue red\nlbSelDot dot.sts\nfinish");
    VornListBoxInfo first;
    ASSERT_TRUE(manager.LoadListBoxCached("list.lbs", first));
    ASSERT_NE(first.imageCache, nullptr);
    EXPECT_THAT(States(*first.imageCache), ElementsAre(2, 3));
    EXPECT_EQ(first.imageCache->GetWidth(), 20);
    EXPECT_EQ(first.textX, 2);
    EXPECT_EQ(first.textWidth, 15);
    EXPECT_EQ(first.textColour, wxColour(0, 0, 0));
    EXPECT_EQ(first.maxDropHeight, 150);
    EXPECT_EQ(first.dropBackgroundColour, wxColour(255, 255, 255));
    EXPECT_EQ(first.highlightColour, wxColour(0, 0, 200));
    EXPECT_EQ(first.highlightTextColour, wxColour(200, 0, 0));
    ASSERT_NE(first.selDot, nullptr);
    EXPECT_EQ(first.selDot->GetWidth(), 5);
    ASSERT_NE(first.scrollUp, nullptr);
    EXPECT_EQ(first.scrollUp->GetHeight(), 24);
    // Loading a list box must leave no special info behind in the manager.
    EXPECT_EQ(manager.GetSpecialInfo(), nullptr);

    VornListBoxInfo second;
    ASSERT_TRUE(manager.LoadListBoxCached("list.lbs", second));
    // The second info is a separate struct, but it points to the same picture cache as the first.
    EXPECT_EQ(second.imageCache, first.imageCache);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SkinLoadingTest, ListBoxFailureValues)
{
    VornListBoxInfo info;
    const wxBitmap marker;
    // The address of a local bitmap serves as a marker: a failed load resets the picture cache,
    // the dot, the numbers and the colours, but must leave scrollOff as the caller set it.
    info.scrollOff = &marker;
    EXPECT_FALSE(manager.LoadListBoxCached("missing.lbs", info));
    EXPECT_EQ(info.imageCache, nullptr);
    EXPECT_EQ(info.textX, -1);
    EXPECT_EQ(info.textY, -1);
    EXPECT_EQ(info.textWidth, -1);
    EXPECT_EQ(info.textHeight, -1);
    // A failed load gives fixed colours, different for each field, so a mix-up between two fields
    // would be noticed.
    EXPECT_EQ(info.textColour, wxColour(255, 255, 255));
    EXPECT_EQ(info.maxDropHeight, -1);
    EXPECT_EQ(info.selDot, nullptr);
    EXPECT_EQ(info.dropBackgroundColour, wxColour(100, 0, 0));
    EXPECT_EQ(info.highlightColour, wxColour(0, 100, 0));
    EXPECT_EQ(info.highlightTextColour, wxColour(0, 0, 100));
    EXPECT_EQ(info.scrollOff, &marker);

    // Nothing was stored: the next request tries again.
    AddText("missing.lbs", "size rgb 4 4\nlbText 1 1 2 2 black\nfinish");
    EXPECT_TRUE(manager.LoadListBoxCached("missing.lbs", info));
    EXPECT_EQ(info.textX, 1);
}

TEST_F(SkinLoadingTest, EditBoxSkins)
{
    // Any non-null address will do here, as it is never dereferenced. It shows that a failed load
    // sets the pointer to null instead of leaving it alone.
    const wxBitmap* background = reinterpret_cast<const wxBitmap*>(&manager);
    VornEditInfo info;
    // Set beforehand, so that the IsOk check below shows a failed load does not leave the caller
    // with an invalid font.
    info.font = *wxNORMAL_FONT;
    EXPECT_FALSE(manager.LoadEditWidgetCached("missing.sts", background, info));
    EXPECT_EQ(background, nullptr);
    EXPECT_EQ(info.left, -1);
    EXPECT_EQ(info.height, -1);
    EXPECT_EQ(info.textColour, wxColour(0, 0, 100));
    EXPECT_EQ(info.selectionColour, wxColour(255, 0, 255));
    EXPECT_EQ(info.backgroundColour, wxColour(0, 100, 0));
    EXPECT_TRUE(info.font.IsOk());

    wxFont font(9, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    // The font has to be registered before the load, because the edit line refers to it by name.
    manager.SetFont("edit_font", font);
    AddText("edit.sts", "size rgb 30 12\nclear white\nassign image\nedit 2 1 26 10 black red edit_font\nfinish");
    ASSERT_TRUE(manager.LoadEditWidgetCached("edit.sts", background, info));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetWidth(), 30);
    // "edit 2 1 26 10" is left, top, width and height, followed by the text colour, the selection
    // colour and the font.
    EXPECT_EQ(info.left, 2);
    EXPECT_EQ(info.width, 26);
    EXPECT_EQ(info.textColour, wxColour(0, 0, 0));
    EXPECT_EQ(info.font, font);

    // A broken edit line still loads, with the pink background.
    AddText("broken.sts", "size rgb 4 4\nclear white\nassign image\nedit 2 1\nfinish");
    const wxBitmap* pink = nullptr;
    VornEditInfo brokenInfo;
    ASSERT_TRUE(manager.LoadEditWidgetCached("broken.sts", pink, brokenInfo));
    // The script clears to white, which would give 255; 192 shows that the pink replaced the
    // script's picture.
    EXPECT_EQ(pink->ConvertToImage().GetGreen(3, 3), 192);

    const wxBitmap* again = nullptr;
    VornEditInfo againInfo;
    ASSERT_TRUE(manager.LoadEditWidgetCached("edit.sts", again, againInfo));
    // The good skin is still cached after another one was loaded in between, and its edit values
    // come back with it.
    EXPECT_EQ(again, background);
    EXPECT_EQ(againInfo.left, 2);
}

// Scripts that hand out no picture, or an empty one, load without the
// toolkit complaining (a failed assertion fails the test).
TEST_F(SkinLoadingTest, EmptyPicturesLoadAsEmptyBitmaps)
{
    AddText("noassign.sts", "size rgb 4 4\nclear white\nfinish");
    const wxBitmap* bitmap = nullptr;
    ASSERT_TRUE(manager.LoadImageCached("noassign.sts", bitmap));
    ASSERT_NE(bitmap, nullptr);
    // The load succeeds and the pointer is valid, but the bitmap behind it is not. Callers have to
    // test IsOk before drawing, not just the pointer.
    EXPECT_FALSE(bitmap->IsOk());

    AddText("empty.sts", "size rgba 0 0\nclear white\nassign on\nfinish");
    const VornwxBitmapCache* cache = nullptr;
    ASSERT_TRUE(manager.LoadImagesCached("empty.sts", cache));
    // With a size of 0 by 0 there is still a cache object, even though the script assigns a state.
    ASSERT_NE(cache, nullptr);
}

// The skins and tables the program ships load cleanly.
TEST_F(SkinLoadingTest, AuthoredResourcesLoad)
{
    AssetManager shipped;
    ASSERT_TRUE(assettest::LoadShippedAssets(shipped));
    // The tables go in before the skins, since skin scripts may refer to colours and fonts by
    // name.
    EXPECT_TRUE(shipped.LoadColourData("vorn_colours.txt"));
    EXPECT_TRUE(shipped.LoadFontData("vorn_fonts.txt"));
    EXPECT_TRUE(shipped.LoadMessages("english_tooltips.txt"));
    wxFont menu;
    EXPECT_TRUE(shipped.GetFont("menu_text", menu));

    for (const char* name : {"blender_scroll_off.sts", "blender_scroll_up.sts", "blender_scroll_down.sts"})
    {
        const wxBitmap* thumb = nullptr;
        ASSERT_TRUE(shipped.LoadImageCached(name, thumb)) << name;
        // The same 11 by 24 as the scripts that SetUp writes for the other tests.
        EXPECT_EQ(thumb->GetWidth(), 11) << name;
        EXPECT_EQ(thumb->GetHeight(), 24) << name;
    }
    const VornwxBitmapCache* dot = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_frame_menu_dot.sts", dot));
    EXPECT_THAT(States(*dot), ElementsAre(2, 3, 4, 5));
    EXPECT_EQ(dot->GetWidth(), 12);

    const wxBitmap* field = nullptr;
    VornEditInfo edit;
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_edit_box.sts", field, edit));
    EXPECT_EQ(field->GetWidth(), 160);
    // The text area ends at 154 in a field 160 wide, which leaves 6 pixels at the right edge.
    EXPECT_EQ(edit.left + edit.width, 154);
    VornListBoxInfo list;
    ASSERT_TRUE(shipped.LoadListBoxCached("mui_list_box.lbs", list));
    // The list and the button that opens with it have different sets of states, so code written
    // for one cannot assume the other's.
    EXPECT_THAT(States(*list.imageCache), ElementsAre(3, 4));
    EXPECT_NE(list.selDot, nullptr);
    EXPECT_EQ(list.maxDropHeight, 220);
    VornListBoxInfo button;
    ASSERT_TRUE(shipped.LoadListBoxCached("mui_list_button.lbs", button));
    EXPECT_THAT(States(*button.imageCache), ElementsAre(2, 5, 7, 9));
    EXPECT_EQ(button.textWidth, 160);
    std::vector<MENUITEM> items;
    ASSERT_TRUE(shipped.LoadMenuText("gallery_menu.mnu", items));
    EXPECT_EQ(items.size(), 9u);
    EXPECT_THAT(Warnings(), IsEmpty());
}
