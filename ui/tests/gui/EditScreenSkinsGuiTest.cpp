// The edit screen's shipped skins: every script the editor frames, the
// edit-stow panel and the side window name loads without a warning, at the
// size their layout assumes, with the states their buttons use, and shows
// drawn art rather than flat blocks.
#include "../ImageScriptTestSupport.h"
#include "VornTesting/WxTestApp.h"
#include "VornUI/MENUITEM.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"

#include <gmock/gmock.h>

#include <set>
#include <utility>
#include <string>
#include <tuple>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
const std::vector<int> AllStates = {2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> PushStates = {2, 5, 7, 9};

const char* const HotSubjects[] = {"stars",     "sun",        "moon",       "sky",        "water",       "material",
                                   "land",      "texture",    "default",    "distrib",    "sphere",      "cylinder",
                                   "square",    "cone",       "torus",      "mesh",       "plane",       "triangulate",
                                   "eplise",    "heightmap",  "lightsun",   "lightpoint", "selcylinder", "selsquare",
                                   "selrivers", "marker"};

const char* const StowNames[] = {"basis_function", "camera",    "cone",      "cylinder", "default",     "eplise",
                                 "function",       "heightmap", "land",      "lightpoint", "lightsun",  "log",
                                 "marker",         "material",  "mesh",      "moon",     "movie",
                                 "objlist",        "plane",     "render",    "selcylinder", "selrivers", "selsquare",
                                 "sky",            "sphere",    "square",    "stateedt",    "sun",
                                 "texture",        "time",      "torus",     "triangulate", "uplinkque", "water"};

const char* const IconNames[] = {"basis_function", "camera",    "cone",       "cylinder",  "default",    "eplise",
                                 "function",       "graph_node", "heightmap", "land",      "lightpoint", "lightsun",
                                 "log",            "marker",    "material",   "mesh",      "moon",       "movie",
                                 "navedit",        "objlist",   "plane",      "primitive", "renderset",  "selcylinder",
                                 "selrivers",      "selsquare", "sky",        "sphere",    "square",     "stars",
                                 "stateedt",       "sun",       "terrianexp", "texture",   "time",       "torus",
                                 "triangulate",    "uplink",    "water"};

class EditScreenSkinsTest : public ScriptFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EnsureWxApp()) << "needs an X display (run under xvfb-run)";
        ASSERT_TRUE(assettest::LoadShippedAssets(shipped));
        ASSERT_TRUE(shipped.LoadColourData("vorn_colours.txt"));
        ASSERT_TRUE(shipped.LoadFontData("vorn_fonts.txt"));
        ASSERT_TRUE(shipped.LoadMessages("english_tooltips.txt"));
    }

    static std::vector<int> States(const VornwxBitmapCache& cache)
    {
        std::vector<VORNIMAGETYPE> states;
        cache.GetStates(states);
        return std::vector<int>(states.begin(), states.end());
    }

    static int Colours(const wxImage& image)
    {
        std::set<std::tuple<int, int, int>> seen;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                seen.emplace(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        return static_cast<int>(seen.size());
    }

    static std::string Bytes(const wxImage& image)
    {
        return std::string(reinterpret_cast<const char*>(image.GetData()),
                           static_cast<size_t>(image.GetWidth()) * image.GetHeight() * 3);
    }

    // The set loads at w x h with exactly these states; every state is
    // drawn art, and the pointer-over look differs from the resting one.
    void ExpectButton(const std::string& name, int w, int h, const std::vector<int>& states)
    {
        SCOPED_TRACE(name);
        const VornwxBitmapCache* cache = nullptr;
        ASSERT_TRUE(shipped.LoadImagesCached(name.c_str(), cache));
        EXPECT_EQ(cache->GetWidth(), w);
        EXPECT_EQ(cache->GetHeight(), h);
        EXPECT_THAT(States(*cache), ElementsAreArray(states));
        const VornwxImageCache* pictures = nullptr;
        ASSERT_TRUE(shipped.LoadImagesCached(name.c_str(), pictures));
        const wxImage* rest = nullptr;
        const wxImage* over = nullptr;
        ASSERT_TRUE(pictures->GetImage(VORNIMAGE_OFF, rest));
        ASSERT_TRUE(pictures->GetImage(VORNIMAGE_OFF_MOUSE_OVER, over));
        EXPECT_GE(Colours(*rest), 12);
        EXPECT_NE(Bytes(*rest), Bytes(*over));
    }

    void ExpectPicture(const std::string& name, int w, int minHeight)
    {
        SCOPED_TRACE(name);
        const wxImage* picture = nullptr;
        ASSERT_TRUE(shipped.LoadImageCached(name.c_str(), picture));
        EXPECT_EQ(picture->GetWidth(), w);
        EXPECT_GE(picture->GetHeight(), minHeight);
        EXPECT_GE(Colours(*picture), 12);
    }

    AssetManager shipped;
};
} // namespace

TEST_F(EditScreenSkinsTest, EditorFrameChrome)
{
    // Title-bar buttons fit the 18-pixel title bar at y 2; the tool-bar
    // buttons fill the 24-pixel tool bar.
    for (const char* button : {"min", "max", "close"})
        for (const char* look : {"_states.sts", "_active.sts"})
            ExpectButton(std::string("mui_frame_") + button + look, 16, 14, AllStates);
    ExpectButton("mui_frame_applybtn_states.sts", 28, 24, AllStates);
    ExpectButton("mui_frame_pausebtn_states.sts", 28, 24, AllStates);
    ExpectButton("mui_frame_menu_states.sts", 40, 24, AllStates);
    ExpectButton("mui_frame_sizer_states.sts", 14, 14, {2, 5, 9});

    VornListBoxInfo list;
    ASSERT_TRUE(shipped.LoadListBoxCached("mui_baseframe_listbox.lbs", list));
    EXPECT_THAT(States(*list.imageCache), ElementsAre(3, 4));
    // From x 30 it must end before the menu button at x 260.
    EXPECT_LE(30 + list.imageCache->GetWidth(), 260);
    EXPECT_LE(list.imageCache->GetHeight(), 22);

    std::vector<MENUITEM> menu;
    ASSERT_TRUE(shipped.LoadMenuText("mui_camera_menu.mnu", menu));
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[1].id, 101);
    EXPECT_EQ(menu[1].text, "%Duplicate Camera");
    EXPECT_EQ(menu[2].id, 102);
    EXPECT_EQ(menu[2].text, "%Delete Camera");

    for (const char* icon : IconNames)
        ExpectPicture(std::string("mui_icon_") + icon + ".sts", 24, 24);
    for (const char* stow : StowNames)
        ExpectButton(std::string("mui_edtstow_") + stow + ".sts", 24, 24, PushStates);
    // The navigation and stars editors spell theirs another way.
    ExpectButton("mui_editstow_navedit.sts", 24, 24, PushStates);
    ExpectButton("mui_editstow_sky.sts", 24, 24, PushStates);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, SideWindowAndPanels)
{
    // The side window is 26 wide; its buttons stand at x 1.
    for (const char* command : {"time", "gauges", "objlist"})
        ExpectButton(std::string("mui_gl_") + command + "_states.sts", 24, 24, PushStates);
    for (const char* hot : HotSubjects)
        ExpectButton(std::string("mui_hot_") + hot + ".sts", 24, 24, PushStates);
    // Each group is as tall as the lowest of its 24-pixel buttons reaches.
    ExpectPicture("mui_main_globalgroup.sts", 26, 258);
    ExpectPicture("mui_main_primgroup.sts", 26, 58);
    ExpectPicture("mui_main_lightgroup.sts", 26, 34);
    ExpectPicture("mui_main_paramgroup.sts", 26, 180);

    // The left column is 122 wide; the stow grid (4 cells of 24 from x 12)
    // holds at least six rows below y 30.
    ExpectPicture("mui_editstowpanel.sts", 122, 30 + 6 * 24);
    ExpectButton("mui_tree_sp_leftarrow.sts", 20, 17, PushStates);
    ExpectButton("mui_tree_filebut.sts", 20, 17, PushStates);

    const wxBitmap* line = nullptr;
    VornEditInfo message;
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_gl_message_edit.sts", line, message));
    EXPECT_EQ(line->GetHeight(), 20);
    EXPECT_LE(message.top + message.height, 20);
    EXPECT_TRUE(message.font.IsOk());
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, ColoursFontsAndTooltipsAreInTheTables)
{
    for (const char* colour : {"mui_editor_bg", "mui_editor_fg", "mui_editor_toolbar", "mui_editor_titlebar",
                               "mui_editor_activetoolbar", "mui_background", "mui_foreground", "mui_pp_bg",
                               "mui_pp_selected", "mui_pp_heading", "mui_pp_textcol", "mui_curveedit_treesep_col"})
    {
        wxColour found;
        EXPECT_TRUE(shipped.GetColour(colour, found)) << colour;
    }
    for (const char* font : {"mui_baseframe_Title", "mui_gl_message_text", "menu_text", "mui_listbox_text",
                             "muiedit_tree_lbfont"})
    {
        wxFont found;
        EXPECT_TRUE(shipped.GetFont(font, found)) << font;
    }
    // A key the table holds cannot be set again.
    for (const char* key : {"Start the RTR", "Pause the RTR", "Launch Time Editor", "Show Global Parameters",
                            "Launch Object List", "Stars Editor", "Sun Editor", "Moon Editor", "Sky Editor",
                            "Water Editor", "Water Material Editor", "Land Editor", "Land Texture Editor",
                            "Land Material Editor"})
    {
        EXPECT_FALSE(shipped.SetMessage(key, "again")) << key;
        EXPECT_EQ(shipped.GetMessage(key), key);
    }
}

TEST_F(EditScreenSkinsTest, CreatePanel)
{
    // Rows at 40, 86, 110, 134 and 178 of 24-pixel buttons; four across
    // from x 10 end at 106 inside the 122-wide column.
    ExpectPicture("mui_createpanel.sts", 122, 178 + 24);
    for (const char* kind : {"sel_square", "sel_cylinder", "obj_sphere", "obj_square", "obj_cylinder", "obj_cone",
                             "obj_torus", "obj_triangulate", "obj_plane", "obj_eplise", "obj_mesh", "obj_marker",
                             "obj_heightmap", "light_sun", "light_point"})
        ExpectButton(std::string("mui_") + kind + "_states.sts", 24, 24, AllStates);

    std::vector<MENUITEM> menu;
    ASSERT_TRUE(shipped.LoadMenuText("mui_mesh_menu.mnu", menu));
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(menu[0].text[0], '@');
    const std::vector<std::pair<int, std::string>> entries = {{101, "%Load Primitive from Library..."},
                                                              {102, "%Import Mesh File..."},
                                                              {103, "%New River Scatterfall"}};
    for (std::size_t i = 0; i < entries.size(); ++i)
    {
        EXPECT_EQ(menu[i + 1].id, entries[i].first);
        EXPECT_EQ(menu[i + 1].text, entries[i].second);
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}
