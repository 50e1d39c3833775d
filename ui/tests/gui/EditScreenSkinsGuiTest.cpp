// The edit screen's shipped skins: every script the editor frames, the
// edit-stow panel, the side window and edit mode's other panels, windows
// and dialogs name loads without a warning, at the size their layout
// assumes, with the states their buttons use, and shows drawn art rather
// than flat blocks.
#include "ShippedSkinsTest.h"
#include "VornUtil/BitmapA.h"
#include "VornUI/MENUITEM.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornListBoxInfo.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <utility>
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

class EditScreenSkinsTest : public ShippedSkinsTest
{
protected:
    static int Colours(const wxImage& image)
    {
        std::set<std::tuple<int, int, int>> seen;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                seen.emplace(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
        return static_cast<int>(seen.size());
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

    // A button set's size; too large to fit anywhere when it fails to load.
    wxSize SkinSize(const char* name)
    {
        const VornwxBitmapCache* cache = nullptr;
        EXPECT_TRUE(shipped.LoadImagesCached(name, cache)) << name;
        return cache != nullptr ? wxSize(cache->GetWidth(), cache->GetHeight()) : wxSize(1000, 1000);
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

    // The entries of a menu file with an id: its commands, without the
    // heading and lines.
    std::vector<std::pair<int, std::string>> MenuCommands(const char* name)
    {
        std::vector<MENUITEM> menu;
        EXPECT_TRUE(shipped.LoadMenuText(name, menu)) << name;
        std::vector<std::pair<int, std::string>> commands;
        for (const MENUITEM& item : menu)
            if (item.id != 0)
                commands.emplace_back(item.id, item.text);
        return commands;
    }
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
                               "mui_pp_selected", "mui_pp_heading", "mui_pp_textcol", "mui_curveedit_treesep_col",
                               "mui_curveedit_red", "mui_curveedit_green", "mui_curveedit_blue",
                               "mui_curveedit_darkred", "mui_curveedit_darkgreen", "mui_curveedit_darkblue",
                               "mui_curveedit_curpos_titlec", "lightred"})
    {
        wxColour found;
        EXPECT_TRUE(shipped.GetColour(colour, found)) << colour;
    }
    for (const char* font : {"mui_baseframe_Title", "mui_gl_message_text", "menu_text", "mui_listbox_text",
                             "muiedit_tree_lbfont", "mui_curveedit_curpos_title", "mui_preview_text"})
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

    EXPECT_THAT(MenuCommands("mui_mesh_menu.mnu"),
                ElementsAre(std::pair<int, std::string>(101, "%Load Primitive from Library..."),
                            std::pair<int, std::string>(102, "%Import Mesh File..."),
                            std::pair<int, std::string>(103, "%New River Scatterfall")));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, TopWindow)
{
    // The groups stand at y 1 of the 26-pixel bar.
    for (const char* group : {"mui_main_leftgroup.sts", "mui_main_middlegroup.sts", "mui_main_rightgroup.sts"})
    {
        SCOPED_TRACE(group);
        const wxImage* picture = nullptr;
        ASSERT_TRUE(shipped.LoadImageCached(group, picture));
        EXPECT_EQ(picture->GetHeight(), 25);
        EXPECT_GE(Colours(*picture), 12);
    }
    const auto width = [&](const char* name) {
        const wxImage* picture = nullptr;
        return shipped.LoadImageCached(name, picture) ? picture->GetWidth() : 0;
    };
    const auto size = [&](const char* name) {
        const VornwxBitmapCache* cache = nullptr;
        return shipped.LoadImagesCached(name, cache) ? wxSize(cache->GetWidth(), cache->GetHeight()) : wxSize();
    };
    const auto list = [&](const char* name, const std::vector<int>& states) {
        VornListBoxInfo info;
        EXPECT_TRUE(shipped.LoadListBoxCached(name, info)) << name;
        if (info.imageCache == nullptr)
            return wxSize();
        EXPECT_THAT(States(*info.imageCache), ElementsAreArray(states)) << name;
        EXPECT_GT(info.textWidth, 0) << name;
        return wxSize(info.imageCache->GetWidth(), info.imageCache->GetHeight());
    };
    for (const char* tool : {"mui_gl_arrow_states.sts", "mui_gl_man_states.sts", "mui_main_jumpbtn_states.sts",
                             "mui_gl_crop_states.sts", "mui_gl_uplinkque_states.sts"})
        ExpectButton(tool, size(tool).x, 25, AllStates);
    ExpectButton("mui_main_pausebtn_states.sts", size("mui_main_pausebtn_states.sts").x, 21, AllStates);
    ExpectButton("mui_gl_camera_states.sts", size("mui_gl_camera_states.sts").x, 25, PushStates);
    ExpectButton("mui_gl_editbtn_states.sts", size("mui_gl_editbtn_states.sts").x, 18, PushStates);

    // The left group's run: four tools from x 10, the drawing list 3 to
    // their right at y 4, then pause at 273 and start at 312.
    const wxSize fly = list("mui_flymode_listbox.lbs", AllStates);
    const wxSize ufo = list("mui_ufomode_listbox.lbs", AllStates);
    const wxSize drawing = list("mui_gl_texture_listbox.lbs", {3, 4});
    const int toolsEnd = 10 + size("mui_gl_arrow_states.sts").x + size("mui_gl_man_states.sts").x + fly.x + ufo.x;
    EXPECT_LE(toolsEnd + 3 + drawing.x, 273);
    EXPECT_LE(4 + drawing.y, 25);
    EXPECT_LE(273 + size("mui_main_pausebtn_states.sts").x, 312);
    EXPECT_LE(312 + size("mui_main_jumpbtn_states.sts").x, width("mui_main_leftgroup.sts"));
    // Middle: crop 15, render 50, menu 80.
    EXPECT_LE(15 + size("mui_gl_crop_states.sts").x, 50);
    EXPECT_LE(50 + size("mui_gl_camera_states.sts").x, 80);
    EXPECT_LE(80 + size("mui_gl_uplinkque_states.sts").x, width("mui_main_middlegroup.sts"));
    // Right: the camera list at (20, 4), its settings button at (165, 4).
    const wxSize cameras = list("mui_gl_camera_listbox.lbs", {3, 4});
    EXPECT_LE(20 + cameras.x, 165);
    EXPECT_LE(4 + cameras.y, 25);
    EXPECT_LE(165 + size("mui_gl_editbtn_states.sts").x, width("mui_main_rightgroup.sts"));

    EXPECT_THAT(MenuCommands("mui_render_menu.mnu"), ElementsAre(std::pair<int, std::string>(101, "%Add Log Entry"),
                                      std::pair<int, std::string>(102, "%Add to Uplink Queue"),
                                      std::pair<int, std::string>(103, "%Render Panorama..."),
                                      std::pair<int, std::string>(104, "%Show Last Render"),
                                      std::pair<int, std::string>(105, "%Load Image..."),
                                      std::pair<int, std::string>(106, "%Export Planet..."),
                                      std::pair<int, std::string>(107, "%Render Settings...")));
    const VornwxBitmapCache* dots = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_render_menu_dot.sts", dots));
    EXPECT_THAT(States(*dots), ElementsAre(2, 3, 4, 5));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, TransformPanelAndNavigationConsole)
{
    const VornwxBitmapCache* tool = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_trans_scale_states.sts", tool));
    const int toolWidth = tool->GetWidth();
    for (const char* name : {"mui_trans_scale_states.sts", "mui_trans_move_states.sts", "mui_trans_rotate_states.sts"})
        ExpectButton(name, toolWidth, 24, AllStates);
    // Three tools from x 30 and the space list at (6, 74) inside the panel.
    const wxImage* transform = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_transformpanel.sts", transform));
    EXPECT_EQ(transform->GetWidth(), 122);
    EXPECT_LE(30 + 3 * toolWidth, 122);
    VornListBoxInfo spaces;
    ASSERT_TRUE(shipped.LoadListBoxCached("mui_transform_listbox.lbs", spaces));
    EXPECT_LE(6 + spaces.imageCache->GetWidth(), 122);
    EXPECT_LE(74 + spaces.imageCache->GetHeight(), transform->GetHeight());

    const wxImage* console = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_navconsolepanel.sts", console));
    EXPECT_EQ(console->GetWidth(), 122);
    const wxBitmap* field = nullptr;
    VornEditInfo edit;
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_navconsole_edit.sts", field, edit));
    // Five rows 16 apart from y 71 at x 48.
    EXPECT_LE(field->GetHeight(), 16);
    EXPECT_LE(48 + field->GetWidth(), 122);
    EXPECT_LE(71 + 4 * 16 + field->GetHeight(), console->GetHeight());
    EXPECT_LE(edit.left + edit.width, field->GetWidth());
    // The compass is 80 x 33 at (21, 26); its tape is a turn of 321 pixels
    // plus the window, and its step buttons stand at (3, 35) and (102, 35).
    const BitmapA* frame = nullptr;
    const BitmapA* tape = nullptr;
    const BitmapA* shade = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_nav_comp_bg.sts", frame));
    ASSERT_TRUE(shipped.LoadImageCached("mui_nav_comp_words.sts", tape));
    ASSERT_TRUE(shipped.LoadImageCached("mui_nav_comp_over.sts", shade));
    EXPECT_EQ(frame->GetWidth(), 80);
    EXPECT_EQ(frame->GetHeight(), 33);
    EXPECT_EQ(tape->GetWidth(), 321 + 80);
    EXPECT_EQ(shade->GetWidth(), 80);
    const VornwxBitmapCache* step = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_nav_backward_states.sts", step));
    EXPECT_LE(3 + step->GetWidth(), 21);
    EXPECT_LE(102 + step->GetWidth(), 122);
    EXPECT_LE(35 + step->GetHeight(), 26 + 33);
    ExpectButton("mui_nav_backward_states.sts", step->GetWidth(), step->GetHeight(), PushStates);
    ExpectButton("mui_nav_forward_states.sts", step->GetWidth(), step->GetHeight(), PushStates);

    // The left column holds create, transform, console and edit-stow
    // panels 5 apart within 727 pixels.
    const wxImage* create = nullptr;
    const wxImage* stow = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_createpanel.sts", create));
    ASSERT_TRUE(shipped.LoadImageCached("mui_editstowpanel.sts", stow));
    EXPECT_LE(create->GetHeight() + transform->GetHeight() + console->GetHeight() + stow->GetHeight() + 3 * 5, 727);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, RenderWindowToolBar)
{
    // Every control fits the 20-pixel tool bar.
    const auto height = [&](const char* name) {
        const VornwxBitmapCache* cache = nullptr;
        return shipped.LoadImagesCached(name, cache) ? cache->GetHeight() : 0;
    };
    for (const char* push : {"mui_renderstop_states.sts", "mui_render_zin_states.sts", "mui_render_zout_states.sts"})
        ExpectButton(push, 24, height(push), PushStates);
    for (const char* toggle : {"mui_renderpause_states.sts", "mui_render_move_states.sts"})
        ExpectButton(toggle, 24, height(toggle), AllStates);
    const VornwxBitmapCache* save = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_render_save_states.sts", save));
    ExpectButton("mui_render_save_states.sts", save->GetWidth(), save->GetHeight(), PushStates);
    for (const char* name : {"mui_renderstop_states.sts", "mui_renderpause_states.sts", "mui_render_zin_states.sts",
                             "mui_render_zout_states.sts", "mui_render_move_states.sts", "mui_render_save_states.sts"})
        EXPECT_LE(height(name), 20) << name;
    const wxBitmap* message = nullptr;
    const wxBitmap* scale = nullptr;
    VornEditInfo messageInfo;
    VornEditInfo scaleInfo;
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_renwin_message_edit.sts", message, messageInfo));
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_renwin_scale_edit.sts", scale, scaleInfo));
    EXPECT_LE(message->GetHeight(), 20);
    EXPECT_LE(scale->GetHeight(), 20);
    // The scale field stands 150 from the right edge and the save button
    // 30 plus its width: the field must end before the button.
    EXPECT_LE(scale->GetWidth(), 150 - 30 - save->GetWidth());
    // While rendering, the status field is centred 50 right of the middle
    // of the smallest body (450 wide) and must clear pause and the scale
    // field.
    const int centre = static_cast<int>((450 - 150) * 0.5 + 0.5) + 50;
    EXPECT_LE(centre + message->GetWidth() / 2, 450 - 150);
    EXPECT_GE(centre - message->GetWidth() / 2, 24 + 18 + 24);
    const VornwxBitmapCache* grip = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_frame_render_sizer.sts", grip));
    EXPECT_EQ(grip->GetWidth(), 14);
    EXPECT_THAT(States(*grip), ElementsAre(2, 5, 9));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, SettingsDialogs)
{
    // The render settings list stands at (130, 34) above the picture,
    // whose top is at 54.
    VornListBoxInfo entries;
    ASSERT_TRUE(shipped.LoadListBoxCached("mui_dialog_listbox.lbs", entries));
    EXPECT_THAT(States(*entries.imageCache), ElementsAre(3, 4));
    EXPECT_LE(34 + entries.imageCache->GetHeight(), 54);
    EXPECT_LE(130 + entries.imageCache->GetWidth(), 400);
    // The picture stands on y 70 below the dialog's title bar.
    const wxImage* picture = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_dialog_bobbly.sts", picture));
    EXPECT_LE(picture->GetHeight(), 70 - 34);
    EXPECT_GE(Colours(*picture), 12);
    ExpectPicture("mui_dialog_blankicon.sts", 24, 24);

    EXPECT_THAT(MenuCommands("mui_ren_set_menu.mnu"), ElementsAre(std::pair<int, std::string>(101, "%New Entry"),
                                      std::pair<int, std::string>(102, "%Delete"),
                                      std::pair<int, std::string>(103, "%Copy")));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, EditModeWindowTooltipsAreInTheTable)
{
    for (const char* key :
         {"Create New Square Scatterfall", "Create New Circle Scatterfall", "Create New Sphere", "Create New Box",
          "Create New Cylinder", "Create New Cone", "Create New Torus", "Create New Pyramid", "Create New Rectangle",
          "Create New Circle", "Importing and Plugins' Menu", "Create New Marker", "Create New Height Map",
          "Create New Point Light", "Create New Spot Light", "Navigate using Selecting mode",
          "Navigate using Walk mode", "Navigate using Fly mode", "Navigate using UFO zero-G mode",
          "Choose real-time rendering mode", "Activates Cropping window", "Render current scene",
          "Adjust render settings", "Select a Current Camera", "Adjust camera settings",
          "Select a Current Transformation Space", "Scale", "Translate", "Rotation", "Stop Current Render",
          "Pause Current Render", "Zoom-in", "Zoom-out", "Enable/Disable Pan Mode", "Save Render to File"})
    {
        EXPECT_FALSE(shipped.SetMessage(key, "again")) << key;
        EXPECT_EQ(shipped.GetMessage(key), key);
    }
}

TEST_F(EditScreenSkinsTest, ComponentEditorMenusHoldTheirCommands)
{
    const std::pair<const char*, std::vector<int>> menus[] = {
        {"mui_land_menu.mnu", {101, 102, 103, 104}},
        {"mui_light_menu.mnu", {101, 102}},
        {"mui_moon_menu.mnu", {101, 102, 103, 104, 105, 106}},
        {"mui_sun_menu.mnu", {101, 102}},
        {"mui_water_menu.mnu", {101, 102, 103, 104}},
        {"mui_SF_menu.mnu", {101, 102, 103, 104}},
        {"mui_prim_menu.mnu", {101, 102, 103}},
        {"mui_sky_menu.mnu", {101, 102, 103, 104}},
        {"stars_edit_menu.mnu", {101, 102}},
        {"pui_graphedit_menu.mnu", {101, 102, 103, 104, 105, 106}},
        {"mui_curve_edit.mnu", {101, 102}},
        {"mui_grad_edit.mnu", {101, 102}},
    };
    for (const auto& [name, ids] : menus)
    {
        SCOPED_TRACE(name);
        std::vector<int> found;
        for (const auto& [id, text] : MenuCommands(name))
        {
            found.push_back(id);
            EXPECT_EQ(text.rfind('%', 0), 0u) << text;
            EXPECT_GT(text.size(), 1u);
        }
        EXPECT_EQ(found, ids);
    }
    // The Scatterfall editor leaves out its last two commands while it has
    // no terrain export: a line before them would be left dangling.
    std::vector<MENUITEM> scatterfall;
    ASSERT_TRUE(shipped.LoadMenuText("mui_SF_menu.mnu", scatterfall));
    for (const MENUITEM& item : scatterfall)
        EXPECT_NE(item.text, "-");
    // The graph editor leaves out node cleaning while it has no cleaning
    // dialog, so no line may stand right before it.
    std::vector<MENUITEM> graph;
    ASSERT_TRUE(shipped.LoadMenuText("pui_graphedit_menu.mnu", graph));
    ASSERT_GE(graph.size(), 2u);
    EXPECT_EQ(graph.back().id, 106);
    EXPECT_NE(graph[graph.size() - 2].text, "-");
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, NavigationEditorPanelHoldsItsControlsWithoutSeams)
{
    const wxImage* panel = nullptr;
    const wxImage* horizon = nullptr;
    const wxImage* globe = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_nav_edit_background.sts", panel));
    ASSERT_TRUE(shipped.LoadImageCached("mui_nav_edit_artbg.sts", horizon));
    ASSERT_TRUE(shipped.LoadImageCached("mui_nav_edit_gpsbg.sts", globe));
    const wxBitmap* field = nullptr;
    const wxBitmap* status = nullptr;
    VornEditInfo fieldText;
    VornEditInfo statusText;
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_nav_edit_field.sts", field, fieldText));
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_nav_gps_text.sts", status, statusText));
    VornListBoxInfo modes;
    ASSERT_TRUE(shipped.LoadListBoxCached("mui_nav_gps_mode.lbs", modes));
    EXPECT_THAT(States(*modes.imageCache), ElementsAre(3, 4));
    const VornwxBitmapCache* pause = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_nav_gps_pause.sts", pause));
    EXPECT_EQ(horizon->GetWidth(), 139);
    EXPECT_EQ(horizon->GetHeight(), 139);
    EXPECT_LE(fieldText.left + fieldText.width, field->GetWidth());
    EXPECT_LE(statusText.left + statusText.width, status->GetWidth());
    EXPECT_TRUE(fieldText.font.IsOk());

    // The places the editor puts its controls at.
    const wxRect horizonAt(19, 33, horizon->GetWidth(), horizon->GetHeight());
    const wxRect globeAt(366, 26, globe->GetWidth(), globe->GetHeight());
    const wxSize fieldSize(field->GetWidth(), field->GetHeight());
    const std::vector<wxRect> controls = {
        horizonAt,
        wxRect(wxPoint(197, 17), fieldSize),
        wxRect(wxPoint(197, 39), fieldSize),
        wxRect(wxPoint(314, 17), fieldSize),
        wxRect(wxPoint(314, 39), fieldSize),
        wxRect(260, 148, modes.imageCache->GetWidth(), modes.imageCache->GetHeight()),
        wxRect(265, 173, status->GetWidth(), status->GetHeight()),
        wxRect(335, 174, pause->GetWidth(), pause->GetHeight()),
    };
    const wxRect whole(0, 0, panel->GetWidth(), panel->GetHeight());
    EXPECT_TRUE(whole.Contains(globeAt));
    for (size_t i = 0; i < controls.size(); ++i)
    {
        EXPECT_TRUE(whole.Contains(controls[i])) << i;
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(controls[i].Intersects(controls[j])) << i << " overlaps " << j;
        // The position fields may reach into the globe picture's empty
        // corner, never onto its bezel (radius 66 about the globe's centre).
        const double cx = globeAt.x + 8 + 60;
        const double cy = globeAt.y + 15 + 60;
        const double nearX = std::clamp(cx, double(controls[i].GetLeft()), double(controls[i].GetRight() + 1));
        const double nearY = std::clamp(cy, double(controls[i].GetTop()), double(controls[i].GetBottom() + 1));
        EXPECT_GT(std::hypot(nearX - cx, nearY - cy), 66.0) << i;
    }
    // Both instruments' pictures are the background where they stand, so
    // nothing shows a seam, whichever window is drawn over the other.
    EXPECT_EQ(Bytes(panel->GetSubImage(horizonAt)), Bytes(*horizon));
    EXPECT_EQ(Bytes(panel->GetSubImage(globeAt)), Bytes(*globe));
    EXPECT_GE(Colours(*panel), 12);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, MoonStripButtonsStandOnTheStripLine)
{
    // The strip is 500 x 86 at (50, 20) with its line on row 29 and its
    // marker at (200, 80), radius 5; the end picture stands at (20, 20).
    const wxImage* end = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_moon_endbg.sts", end));
    EXPECT_LE(20 + end->GetWidth(), 50);
    EXPECT_LE(end->GetHeight(), 86);
    EXPECT_GE(Colours(*end), 12);

    const VornwxImageCache* moons = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_moonbtn_states.sts", moons));
    const VornwxBitmapCache* moonBitmaps = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_moonbtn_states.sts", moonBitmaps));
    EXPECT_THAT(States(*moonBitmaps), ElementsAre(2, 3, 4, 5));
    // The marker's arc reaches the chosen button's foot from below.
    EXPECT_GT(moonBitmaps->GetHeight(), 29);
    EXPECT_LT(moonBitmaps->GetHeight(), 80 - 5);
    // Drawn without a mask over the strip: its ground is the strip's and
    // the strip's line runs on through it.
    wxColour ground;
    wxColour line;
    ASSERT_TRUE(shipped.GetColour("mui_editor_bg", ground));
    ASSERT_TRUE(shipped.GetColour("mui_editor_fg", line));
    std::set<std::string> looks;
    for (const VORNIMAGETYPE state : {VORNIMAGE_OFF, VORNIMAGE_ON, VORNIMAGE_OFF_MOUSE_OVER})
    {
        const wxImage* moon = nullptr;
        ASSERT_TRUE(moons->GetImage(state, moon));
        looks.insert(Bytes(*moon));
        const int right = moon->GetWidth() - 1;
        EXPECT_EQ(wxColour(moon->GetRed(0, 0), moon->GetGreen(0, 0), moon->GetBlue(0, 0)), ground) << state;
        for (const int x : {0, right})
            EXPECT_EQ(wxColour(moon->GetRed(x, 29), moon->GetGreen(x, 29), moon->GetBlue(x, 29)), line) << state;
    }
    EXPECT_EQ(looks.size(), 3u);

    // "Increase Scale" stands at (550, 45) in the smallest body, 590 wide.
    const VornwxBitmapCache* increase = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_moonend_states.sts", increase));
    EXPECT_LE(550 + increase->GetWidth(), 590);
    ExpectButton("mui_moonend_states.sts", increase->GetWidth(), increase->GetHeight(), PushStates);
    EXPECT_EQ(shipped.GetMessage("Increase Scale"), "Increase Scale");
    EXPECT_FALSE(shipped.SetMessage("Increase Scale", "again"));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, CurveGradientAndNoiseEditorButtonsFitTheirLayouts)
{
    const auto size = [&](const char* name) {
        const VornwxBitmapCache* cache = nullptr;
        EXPECT_TRUE(shipped.LoadImagesCached(name, cache)) << name;
        return cache != nullptr ? wxSize(cache->GetWidth(), cache->GetHeight()) : wxSize(1000, 1000);
    };

    // Curve panel: tools 24 apart from x 50 and the flips from x 200 stand
    // between the plot's foot (y 341) and the line at y 365, clear of the
    // grooves at x 154 and 251; Clear stays inside the frame's right line.
    for (const char* tool : {"mui_curvedt_arrow.sts", "mui_curvedt_arrowplus.sts", "mui_curvedt_arrowminus.sts",
                             "mui_curvedt_break.sts"})
    {
        ExpectButton(tool, 24, 22, AllStates);
        EXPECT_LE(341 + size(tool).y, 365) << tool;
    }
    EXPECT_LE(122 + size("mui_curvedt_break.sts").x, 154);
    for (const char* flip : {"mui_curve_edit_hozflip.sts", "mui_curve_edit_vertflip.sts"})
    {
        ExpectButton(flip, 24, 18, PushStates);
        EXPECT_LE(344 + size(flip).y, 365) << flip;
    }
    EXPECT_LE(224 + size("mui_curve_edit_vertflip.sts").x, 251);
    ExpectButton("mui_curvedt_resetcurv_.sts", 24, 22, PushStates);
    EXPECT_LE(255 + size("mui_curvedt_resetcurv_.sts").x, 340);
    const wxImage* groove = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_curve_button_sep.sts", groove));
    EXPECT_EQ(groove->GetWidth(), 4);
    EXPECT_LE(151 + groove->GetWidth(), 200);

    // The read-outs at (115, 370) and (260, 370) end before the "Output"
    // title at x 205, inside the frame and above the line at y 390.
    const wxBitmap* field = nullptr;
    VornEditInfo edit;
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_curve_curposedit.sts", field, edit));
    EXPECT_LE(115 + field->GetWidth(), 205);
    EXPECT_LE(260 + field->GetWidth(), 340);
    EXPECT_LE(370 + field->GetHeight(), 390);
    EXPECT_LE(edit.left + edit.width, field->GetWidth());

    // A curve row is 100 x 20: select at (2, 1), eye at (36, 5), enable at
    // (68, 3), side by side.
    for (const char* select : {"mui_curvedt_curvsel1.sts", "mui_curvedt_curvsel2.sts", "mui_curvedt_curvsel3.sts"})
        ExpectButton(select, 30, 18, AllStates);
    ExpectButton("mui_curvedt_eye.sts", 26, 14, AllStates);
    ExpectButton("mui_curvedt_smcurvbtn.sts", 26, 14, AllStates);
    EXPECT_LE(2 + size("mui_curvedt_curvsel1.sts").x, 36);
    EXPECT_LE(36 + size("mui_curvedt_eye.sts").x, 68);
    EXPECT_LE(68 + size("mui_curvedt_smcurvbtn.sts").x, 100);
    EXPECT_LE(5 + size("mui_curvedt_eye.sts").y, 20);
    // The three channels are told apart by their colour.
    std::set<std::string> channels;
    for (const char* select : {"mui_curvedt_curvsel1.sts", "mui_curvedt_curvsel2.sts", "mui_curvedt_curvsel3.sts"})
    {
        const VornwxImageCache* pictures = nullptr;
        ASSERT_TRUE(shipped.LoadImagesCached(select, pictures));
        const wxImage* rest = nullptr;
        ASSERT_TRUE(pictures->GetImage(VORNIMAGE_OFF, rest));
        channels.insert(Bytes(*rest));
    }
    EXPECT_EQ(channels.size(), 3u);

    // Gradient strip, with (X, Y) the OK button's place and Cancel 24 wide
    // left of it: from X - 192 it ends before Cancel, redo stands over undo
    // and everything fits in OK's 24-pixel height.
    for (const char* dice : {"gradedit_twodice.sts", "gradedit_sixdice.sts"})
        ExpectButton(dice, 28, 20, PushStates);
    for (const char* arrow : {"grad_edit_redu.sts", "grad_edit_undu.sts"})
        ExpectButton(arrow, 16, 8, PushStates);
    for (const char* mark : {"grad_edit_commit.sts", "grad_edit_discard.sts"})
        ExpectButton(mark, 20, 14, PushStates);
    const int w = size("gradedit_twodice.sts").x;
    EXPECT_LE(5 + size("grad_edit_redu.sts").y, 13);
    EXPECT_LE(13 + size("grad_edit_undu.sts").y, 24);
    const int commitX = 2 * w - 171 + size("grad_edit_undu.sts").x + 10;
    const int discardX = commitX + size("grad_edit_commit.sts").x + 4;
    EXPECT_LE(discardX + size("grad_edit_discard.sts").x, -24);
    EXPECT_LE(5 + size("grad_edit_commit.sts").y, 24);

    // Noise preview: zoom in at (5, 156), zoom out right beside it, both
    // inside the preview's 150 pixels and ending before the read-outs' row
    // at y 177.
    ExpectButton("mui_preview_plus.sts", 22, 18, PushStates);
    ExpectButton("mui_preview_minus.sts", 22, 18, PushStates);
    EXPECT_LE(5 + size("mui_preview_plus.sts").x + size("mui_preview_minus.sts").x, 150);
    EXPECT_LE(156 + size("mui_preview_plus.sts").y, 177);

    const wxImage* bar = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_monster_button_bar.sts", bar));
    EXPECT_EQ(bar->GetWidth(), 4);

    for (const char* key : {"Hide/UnHide Curve", "Enable/Disable Curve", "Move Points", "Add Point", "Remove Point",
                            "Break/Connect Tangent", "Clear Curve", "Flip Curve Horizontally",
                            "Flip Curve Vertically", "Zoom In", "Zoom Out"})
    {
        EXPECT_FALSE(shipped.SetMessage(key, "again")) << key;
        EXPECT_EQ(shipped.GetMessage(key), key);
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(EditScreenSkinsTest, TextureAndMaterialRandomiseStripFitsTheEditorToolBar)
{
    for (const char* dice : {"texedit_twodice.sts", "texedit_sixdice.sts"})
        ExpectButton(dice, 28, 20, PushStates);
    for (const char* arrow : {"tex_edit_redu.sts", "tex_edit_undu.sts"})
        ExpectButton(arrow, 16, 8, PushStates);
    for (const char* mark : {"tex_edit_commit.sts", "tex_edit_discard.sts"})
        ExpectButton(mark, 20, 14, PushStates);

    // From the tool-bar spot (360, y) of a frame whose tool-bar list spans
    // 30..250 and whose smallest client is 650 wide with the two RTR
    // buttons (28 wide, 5 apart) at its right end: the dice from x - 20
    // and x + W - 16, redo over undo from x + 2W + 1, commit 10 after undo
    // and discard 4 after commit, all within the bar's 24 pixels.
    const int x = 360;
    const int w = SkinSize("texedit_twodice.sts").x;
    EXPECT_GE(x - 20, 250);
    EXPECT_LE(x - 20 + w, x + w - 16);
    EXPECT_LE(x + w - 16 + SkinSize("texedit_sixdice.sts").x, x + 2 * w + 1);
    EXPECT_LE(2 + SkinSize("texedit_sixdice.sts").y, 24);
    EXPECT_LE(5 + SkinSize("tex_edit_redu.sts").y, 13);
    EXPECT_LE(13 + SkinSize("tex_edit_undu.sts").y, 24);
    const int commitX = x + 2 * w + 1 + SkinSize("tex_edit_undu.sts").x + 10;
    const int discardX = commitX + SkinSize("tex_edit_commit.sts").x + 4;
    EXPECT_LE(discardX + SkinSize("tex_edit_discard.sts").x, 650 - 2 * 28 - 5);
    EXPECT_LE(5 + SkinSize("tex_edit_commit.sts").y, 24);

    // Drawn on the tool bar's ground, so the rounded corners blend into it.
    wxColour bar;
    ASSERT_TRUE(shipped.GetColour("mui_editor_toolbar", bar));
    for (const char* name :
         {"texedit_twodice.sts", "texedit_sixdice.sts", "tex_edit_commit.sts", "tex_edit_discard.sts"})
    {
        const VornwxImageCache* pictures = nullptr;
        ASSERT_TRUE(shipped.LoadImagesCached(name, pictures)) << name;
        for (const VORNIMAGETYPE state :
             {VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN, VORNIMAGE_DISABLED_OFF})
        {
            const wxImage* picture = nullptr;
            ASSERT_TRUE(pictures->GetImage(state, picture)) << name;
            const int right = picture->GetWidth() - 1;
            const int bottom = picture->GetHeight() - 1;
            for (const auto& [cx, cy] : {std::pair(0, 0), std::pair(right, bottom)})
            {
                const wxColour corner(picture->GetRed(cx, cy), picture->GetGreen(cx, cy), picture->GetBlue(cx, cy));
                EXPECT_EQ(corner, bar) << name << " state " << state;
            }
        }
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}
