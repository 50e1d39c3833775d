// The shipped skins of the log, movie, object-list and states editors: each
// loads without a warning with the states its control uses, fits where the
// editor places it, and stands on the ground it is placed on; the menus
// carry the ids the editors act on and the tool tips are translated.
#include "ShippedSkinsTest.h"
#include "VornUI/MENUITEM.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"

#include <gmock/gmock.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Pair;

namespace
{
const std::vector<int> SceneEditorAllStates = {2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> SceneEditorPushStates = {2, 5, 7, 9};
const std::vector<VORNIMAGETYPE> SceneEditorToggleLooks = {
    VORNIMAGE_OFF,           VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,     VORNIMAGE_ON,
    VORNIMAGE_ON_MOUSE_OVER, VORNIMAGE_ON_DOWN,        VORNIMAGE_DISABLED_OFF, VORNIMAGE_DISABLED_ON};
const std::vector<VORNIMAGETYPE> SceneEditorPushLooks = {VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,
                                                         VORNIMAGE_DISABLED_OFF};

// The log editor's preview is 180 wide with its outline 6 in from the
// right; the player row stands at y 150 under the slider (at y 135) and
// above the first info field (y 176); the info fields are 14 apart.
constexpr int PreviewInner = 180 - 6;
constexpr int PlayerY = 150;
constexpr int FirstInfoY = 176;
constexpr int InfoStep = 14;
constexpr int InfoX = 100;

class SceneEditorSkinsTest : public ShippedSkinsTest
{
protected:
    // Every look of the set shows, at its four corners, what lies under
    // them when the set's top-left corner stands at (x, y) of the ground.
    void ExpectLooksOn(const char* name, const std::vector<VORNIMAGETYPE>& looks, const wxImage& ground, int x, int y)
    {
        SCOPED_TRACE(name);
        for (const VORNIMAGETYPE look : looks)
        {
            const wxImage& picture = Look(name, look);
            ASSERT_TRUE(picture.IsOk());
            const int right = picture.GetWidth() - 1;
            const int bottom = picture.GetHeight() - 1;
            for (const wxPoint corner : {wxPoint(0, 0), wxPoint(right, 0), wxPoint(0, bottom), wxPoint(right, bottom)})
                EXPECT_EQ(At(picture, corner.x, corner.y), At(ground, x + corner.x, y + corner.y))
                    << "state " << look << " at " << corner.x << "," << corner.y;
        }
    }

    void ExpectLooksOnColour(const char* name, const std::vector<VORNIMAGETYPE>& looks, const wxColour& colour)
    {
        wxImage ground(64, 64);
        ground.SetRGB(wxRect(0, 0, 64, 64), colour.Red(), colour.Green(), colour.Blue());
        ExpectLooksOn(name, looks, ground, 0, 0);
    }

    bool Differ(const char* name, VORNIMAGETYPE one, VORNIMAGETYPE other)
    {
        return Bytes(Look(name, one)) != Bytes(Look(name, other));
    }

    // An edit skin's field and text area; the text area lies inside the
    // field and carries a font.
    wxSize EditSkin(const char* name)
    {
        SCOPED_TRACE(name);
        const wxBitmap* field = nullptr;
        VornEditInfo info;
        EXPECT_TRUE(shipped.LoadEditWidgetCached(name, field, info));
        if (field == nullptr)
            return wxSize(10000, 10000);
        EXPECT_GE(info.left, 0);
        EXPECT_GE(info.top, 0);
        EXPECT_GT(info.width, 0);
        EXPECT_GT(info.height, 0);
        EXPECT_LE(info.left + info.width, field->GetWidth());
        EXPECT_LE(info.top + info.height, field->GetHeight());
        EXPECT_TRUE(info.font.IsOk());
        EXPECT_EQ(info.textColour, Colour("mui_editor_fg"));
        return wxSize(field->GetWidth(), field->GetHeight());
    }

    std::vector<std::pair<int, std::string>> MenuCommands(const char* name)
    {
        std::vector<MENUITEM> menu;
        EXPECT_TRUE(shipped.LoadMenuText(name, menu)) << name;
        std::vector<std::pair<int, std::string>> commands;
        for (const MENUITEM& item : menu)
            if (item.id != 0)
                commands.emplace_back(item.id, item.text.utf8_string());
        return commands;
    }
};

TEST_F(SceneEditorSkinsTest, LogPreviewPlayerAndInfoFieldsFitThePreview)
{
    const wxSize toStart = ButtonSize("mui_log_timedownarr_states.sts", SceneEditorPushStates);
    const wxSize play = ButtonSize("mui_log_timeplayarr_states.sts", SceneEditorAllStates);
    const wxSize toEnd = ButtonSize("mui_log_timeuparr_states.sts", SceneEditorPushStates);
    // Each button 1.2 widths right of the one before it, from x 66.
    const int playX = static_cast<int>(toStart.x * 1.2 + 66);
    const int endX = static_cast<int>(play.x * 1.2 + playX);
    EXPECT_LE(endX + toEnd.x, PreviewInner);
    for (const wxSize& size : {toStart, play, toEnd})
        EXPECT_LE(PlayerY + size.y, FirstInfoY);
    const wxColour preview = Colour("mui_editor_toolbar");
    ExpectLooksOnColour("mui_log_timedownarr_states.sts", SceneEditorPushLooks, preview);
    ExpectLooksOnColour("mui_log_timeplayarr_states.sts", SceneEditorToggleLooks, preview);
    ExpectLooksOnColour("mui_log_timeuparr_states.sts", SceneEditorPushLooks, preview);
    EXPECT_TRUE(Differ("mui_log_timeplayarr_states.sts", VORNIMAGE_ON, VORNIMAGE_OFF));
    EXPECT_TRUE(Differ("mui_log_timedownarr_states.sts", VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER));
    EXPECT_TRUE(Differ("mui_log_timedownarr_states.sts", VORNIMAGE_OFF, VORNIMAGE_DISABLED_OFF));
    EXPECT_NE(Bytes(Look("mui_log_timedownarr_states.sts", VORNIMAGE_OFF)),
              Bytes(Look("mui_log_timeuparr_states.sts", VORNIMAGE_OFF)))
        << "start and end look alike";

    // The movie slider at (12, 135) ends inside the outline and above the
    // player row, on the preview's fill.
    const wxImage* track = nullptr;
    const wxImage* knob = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_log_movieslider.sts", track));
    ASSERT_TRUE(shipped.LoadImageCached("mui_log_movieknot.sts", knob));
    EXPECT_LE(12 + track->GetWidth(), PreviewInner);
    EXPECT_LE(135 + std::max(track->GetHeight(), knob->GetHeight()), PlayerY);
    for (const wxImage* picture : {track, knob})
        EXPECT_EQ(At(*picture, 0, 0), preview);

    const wxSize info = EditSkin("mui_log_other_edit.sts");
    EXPECT_LE(InfoX + info.x, PreviewInner);
    EXPECT_LE(info.y, InfoStep) << "stacked info fields overlap";
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneEditorSkinsTest, DetailsEditsCarryTheirFontsAndLeaveTheScrollBarRoom)
{
    EditSkin("mui_log_title_edit.sts");
    EditSkin("mui_log_descript_edit.sts");
    const wxBitmap* field = nullptr;
    VornEditInfo title;
    VornEditInfo description;
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_log_title_edit.sts", field, title));
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_log_descript_edit.sts", field, description));
    wxFont titleFont;
    wxFont descriptionFont;
    ASSERT_TRUE(shipped.GetFont("mui_log_title_label", titleFont));
    ASSERT_TRUE(shipped.GetFont("mui_log_despr_text", descriptionFont));
    EXPECT_EQ(title.font, titleFont);
    EXPECT_EQ(description.font, descriptionFont);
    // A line of the title font fits the title's text area; the description
    // holds several lines beside its 13-pixel scroll bar.
    wxBitmap scratch(8, 8);
    wxMemoryDC dc(scratch);
    dc.SetFont(titleFont);
    EXPECT_LE(dc.GetCharHeight(), title.height + 2);
    dc.SetFont(descriptionFont);
    EXPECT_GE(description.height, 4 * dc.GetCharHeight());
    EXPECT_GT(description.width, 13 + 100);

    // The preview's and the details panel's colours and fonts are there.
    for (const char* colour : {"mui_log_preview_outline", "mui_log_preview_TextTitle", "TextEditTitleCol",
                               "TextEditOutlineCol"})
        Colour(colour);
    for (const char* font : {"mui_log_preview_TextTitleFont", "Details_Widget_Edit_Heading_text"})
    {
        wxFont loaded;
        EXPECT_TRUE(shipped.GetFont(font, loaded)) << font;
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneEditorSkinsTest, MovieConsoleHoldsItsButtonsOnItsFloor)
{
    const wxImage* console = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_movie_button_bg.sts", console));
    // At (95, 12) of the body: it must end before the tree at y 88 and the
    // movie bar at x 224.
    EXPECT_LE(12 + console->GetHeight(), 88);
    EXPECT_LE(95 + console->GetWidth(), 224);

    const struct
    {
        const char* name;
        int x;
        int y;
        bool toggle;
    } buttons[] = {{"mui_movie_jumpback.sts", 4, 39, false},
                   {"mui_movie_stop.sts", 29, 21, false},
                   {"mui_movie_play.sts", 29, 39, true},
                   {"mui_movie_record.sts", 29, 57, true},
                   {"mui_movie_jumpforward.sts", 54, 39, false}};
    std::vector<wxRect> placed;
    for (const auto& button : buttons)
    {
        SCOPED_TRACE(button.name);
        const wxSize size = ButtonSize(button.name, button.toggle ? SceneEditorAllStates : SceneEditorPushStates);
        const wxRect rect(wxPoint(button.x, button.y), size);
        ASSERT_TRUE(wxRect(console->GetSize()).Contains(rect));
        for (const wxRect& other : placed)
            EXPECT_FALSE(rect.Intersects(other)) << "buttons overlap";
        placed.push_back(rect);
        ExpectLooksOn(button.name, button.toggle ? SceneEditorToggleLooks : SceneEditorPushLooks, *console, button.x,
                      button.y);
        EXPECT_TRUE(Differ(button.name, VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER));
        if (button.toggle)
        {
            EXPECT_TRUE(Differ(button.name, VORNIMAGE_ON, VORNIMAGE_OFF));
        }
    }
    // The record lamp is red, and glows redder while recording.
    const auto redness = [&](VORNIMAGETYPE look) {
        const wxImage& picture = Look("mui_movie_record.sts", look);
        const int cx = picture.GetWidth() / 2;
        const int cy = picture.GetHeight() / 2;
        long sum = 0;
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x)
                sum += picture.GetRed(x, y) - (picture.GetGreen(x, y) + picture.GetBlue(x, y)) / 2;
        return sum;
    };
    EXPECT_GT(redness(VORNIMAGE_OFF), 0);
    EXPECT_GT(redness(VORNIMAGE_ON), redness(VORNIMAGE_OFF));

    EXPECT_LE(ButtonSize("mui_frame_resetbtn_states.sts", SceneEditorPushStates).y, 24);
    ExpectLooksOnColour("mui_frame_resetbtn_states.sts", SceneEditorPushLooks, Colour("mui_editor_toolbar"));
    EXPECT_THAT(MenuCommands("mui_movie_menu.mnu"),
                ElementsAre(Pair(102, "%Add Movie to Uplink Queue"), Pair(103, "%Add Movie to Log")));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneEditorSkinsTest, ObjectListEyeCellsFitTheColumnOnTheRowColour)
{
    // The visibility column is 24 wide at the default body and 23 at the
    // smallest (e x 23 / 394 with e = w - 86).
    const int narrowest = (480 - 86) * 23 / 394;
    const wxColour plain = Colour("mui_editor_bg");
    const wxColour selected = Colour("blue");
    for (const bool on : {false, true})
    {
        const char* name = on ? "mui_visible_eye_on.sts" : "mui_visible_eye.sts";
        SCOPED_TRACE(name);
        const wxSize size = ButtonSize(name, SceneEditorAllStates);
        EXPECT_LE(size.x, narrowest);
        EXPECT_LE(size.y, VornMonsterBox::DefaultRowHeight);
        ExpectLooksOnColour(name, SceneEditorToggleLooks, on ? selected : plain);
        EXPECT_TRUE(Differ(name, VORNIMAGE_ON, VORNIMAGE_OFF));
        EXPECT_TRUE(Differ(name, VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER));
        EXPECT_TRUE(Differ(name, VORNIMAGE_ON, VORNIMAGE_DISABLED_ON));
        EXPECT_TRUE(Differ(name, VORNIMAGE_DISABLED_ON, VORNIMAGE_DISABLED_OFF));
    }
    // The heading is the plain set's state 3, drawn on the table's ground.
    const VornwxBitmapCache* heading = nullptr;
    ASSERT_TRUE(shipped.LoadImagesCached("mui_visible_eye.sts", heading));
    WallpaperImageInfo<wxBitmap> picture;
    ASSERT_TRUE(heading->GetImageInfo(VORNIMAGE_ON, picture));
    EXPECT_NE(picture.bitmap, nullptr);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneEditorSkinsTest, StatesEditorPlusButtonMatchesTheMinusOnTheBar)
{
    const wxBitmap* groove = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_monster_button_bar.sts", groove));
    const wxSize plus = ButtonSize("mui_plus_button.sts", SceneEditorPushStates);
    EXPECT_EQ(plus, ButtonSize("mui_minus_button.sts", SceneEditorPushStates));
    EXPECT_EQ(plus.y, groove->GetHeight());
    ExpectLooksOnColour("mui_plus_button.sts", SceneEditorPushLooks, Colour("mui_editor_bg"));
    EXPECT_TRUE(Differ("mui_plus_button.sts", VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER));
    EXPECT_TRUE(Differ("mui_plus_button.sts", VORNIMAGE_OFF, VORNIMAGE_DISABLED_OFF));
    EXPECT_THAT(MenuCommands("mui_statesettings_menu.mnu"),
                ElementsAre(Pair(101, "%Define Base State"), Pair(102, "%Add Named State..."),
                            Pair(103, "%Revert to Base State")));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneEditorSkinsTest, EditorToolTipsAreTranslated)
{
    const char* const keys[] = {"Go to Start of Movie", "Jump to Movie", "Go to End of Movie", "Jump to Entry",
                                "Delete entry", "Duplicate entry", "Go to Start", "Stop", "Play", "Record",
                                "Go to End", "Delete object", "Jump to slider settings", "Add New entry"};
    // The table's own text wins: a key it holds cannot be set again.
    for (const char* key : keys)
        EXPECT_FALSE(shipped.SetMessage(key, "(untranslated)")) << key;
}
} // namespace
