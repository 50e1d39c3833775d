// The scene-state blender's and the browse settings panel's shipped skins:
// each loads without a warning with the states its control uses, fits where
// the blender and the panel place it and stands on the frame it is placed
// on; the frames leave the windows laid on them wells of their own grey.
#include "ShippedSkinsTest.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
const std::vector<int> SceneStateAllStates = {2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> SceneStatePushStates = {2, 5, 7, 9};
const std::vector<VORNIMAGETYPE> AllLooks = {VORNIMAGE_OFF,          VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,
                                             VORNIMAGE_ON,           VORNIMAGE_ON_MOUSE_OVER,  VORNIMAGE_ON_DOWN,
                                             VORNIMAGE_DISABLED_OFF, VORNIMAGE_DISABLED_ON};
const std::vector<VORNIMAGETYPE> SceneStatePushLooks = {VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,
                                                        VORNIMAGE_DISABLED_OFF};

// What the browse frame shows of the blender (260 high) and of a panel.
constexpr int Shown = 244;

class SceneStateSkinsTest : public ShippedSkinsTest
{
protected:
    static int Brightness(const wxColour& c) { return (c.Red() + c.Green() + c.Blue()) / 3; }

    const wxImage& Picture(const char* name)
    {
        static const wxImage none;
        const wxImage* picture = nullptr;
        if (!shipped.LoadImageCached(name, picture))
        {
            ADD_FAILURE() << name << " does not load";
            return none;
        }
        return *picture;
    }

    // The header and the screen below it, as the blender and the panel
    // paint them on their grey.
    wxImage Frame(const char* top, const char* screen, int width, int height)
    {
        const wxImage& header = Picture(top);
        const wxImage& body = Picture(screen);
        wxImage frame(width, height);
        if (!header.IsOk() || !body.IsOk())
            return frame;
        EXPECT_EQ(header.GetWidth(), width) << top;
        EXPECT_EQ(body.GetWidth(), width) << screen;
        frame.Paste(header, 0, 0);
        frame.Paste(body, 0, header.GetHeight());
        return frame;
    }

    // Every look's corners match the frame under them when placed at (x, y).
    void ExpectStandsOn(const wxImage& frame, const char* name, const std::vector<VORNIMAGETYPE>& looks, int x, int y)
    {
        SCOPED_TRACE(name);
        for (const VORNIMAGETYPE look : looks)
        {
            const wxImage& picture = Look(name, look);
            ASSERT_TRUE(picture.IsOk());
            const int right = picture.GetWidth() - 1;
            const int bottom = picture.GetHeight() - 1;
            for (const wxPoint corner : {wxPoint(0, 0), wxPoint(right, 0), wxPoint(0, bottom), wxPoint(right, bottom)})
                EXPECT_EQ(At(picture, corner.x, corner.y), At(frame, x + corner.x, y + corner.y))
                    << "state " << look << " at " << corner.x << "," << corner.y;
        }
    }

    // The rectangle is all of the colour, and a rim lies within four
    // pixels left of it and above it: a well, not the plain screen.
    void ExpectWell(const wxImage& frame, const wxRect& area, const wxColour& floor, const char* what)
    {
        SCOPED_TRACE(what);
        int wrong = 0;
        for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
            for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
                wrong += At(frame, x, y) != floor;
        EXPECT_EQ(wrong, 0) << "pixels of the window's area off its grey";
        bool left = false;
        bool above = false;
        for (int d = 1; d <= 4; ++d)
        {
            left = left || At(frame, area.GetLeft() - d, area.GetTop() + area.GetHeight() / 2) != floor;
            above = above || At(frame, area.GetLeft() + area.GetWidth() / 2, area.GetTop() - d) != floor;
        }
        EXPECT_TRUE(left) << "no rim left of the well";
        EXPECT_TRUE(above) << "no rim above the well";
    }

    // Some pixel of the rectangle is light: a label is painted there.
    static bool HasLabel(const wxImage& frame, const wxRect& area)
    {
        for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
            for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
                if (Brightness(At(frame, x, y)) > 160)
                    return true;
        return false;
    }

    VornEditInfo Field(const char* name, wxSize& size)
    {
        const wxBitmap* field = nullptr;
        VornEditInfo info;
        EXPECT_TRUE(shipped.LoadEditWidgetCached(name, field, info)) << name;
        size = field == nullptr ? wxSize(10000, 10000) : field->GetSize();
        EXPECT_GE(info.left, 0) << name;
        EXPECT_GE(info.top, 0) << name;
        EXPECT_LE(info.left + info.width, size.x) << name;
        EXPECT_LE(info.top + info.height, size.y) << name;
        EXPECT_TRUE(info.font.IsOk()) << name;
        return info;
    }
};

TEST_F(SceneStateSkinsTest, BlenderFrameFillsTheBlenderAndLeavesItsColumnsAsWells)
{
    const wxImage& top = Picture("bui_blender_frame_top.sts");
    const wxImage& screen = Picture("bui_blender_frame.sts");
    ASSERT_TRUE(top.IsOk() && screen.IsOk());
    EXPECT_EQ(top.GetHeight() + screen.GetHeight(), 260);
    // The buttons at y 35 stand on the screen, not on the header.
    EXPECT_LE(top.GetHeight(), 35);
    const wxImage frame = Frame("bui_blender_frame_top.sts", "bui_blender_frame.sts", 314, 260);
    const wxColour grey = Colour("darkgrey");
    ExpectWell(frame, wxRect(12, 64, 135, 152), grey, "name column");
    ExpectWell(frame, wxRect(165, 64, 140, 152), grey, "slider column");
    const wxImage& thumb = Picture("blender_scroll_off.sts");
    ASSERT_TRUE(thumb.IsOk());
    ExpectWell(frame, wxRect(150, 64, thumb.GetWidth(), 152), grey, "scroll bar");
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneStateSkinsTest, BlenderButtonsSitInTheirConsoleAboveTheColumns)
{
    const wxImage frame = Frame("bui_blender_frame_top.sts", "bui_blender_frame.sts", 314, 260);
    // The apply button is lit while there is something to apply.
    const wxSize apply = ButtonSize("blender_jumpbtn_states.sts", SceneStateAllStates);
    const wxSize perturb = ButtonSize("blender_twodice_states.sts", SceneStatePushStates);
    const wxSize randomise = ButtonSize("blender_sixdice_states.sts", SceneStatePushStates);
    EXPECT_LE(130 + apply.x, 210);
    EXPECT_LE(210 + perturb.x, 240);
    EXPECT_LE(240 + randomise.x, 314 - 8);
    for (const wxSize& size : {apply, perturb, randomise})
        EXPECT_LE(35 + size.y, 64) << "a button reaches into the columns";
    ExpectStandsOn(frame, "blender_jumpbtn_states.sts", AllLooks, 130, 35);
    ExpectStandsOn(frame, "blender_twodice_states.sts", SceneStatePushLooks, 210, 35);
    ExpectStandsOn(frame, "blender_sixdice_states.sts", SceneStatePushLooks, 240, 35);
    EXPECT_NE(Bytes(Look("blender_jumpbtn_states.sts", VORNIMAGE_ON)),
              Bytes(Look("blender_jumpbtn_states.sts", VORNIMAGE_OFF)));
    EXPECT_NE(Bytes(Look("blender_twodice_states.sts", VORNIMAGE_OFF)),
              Bytes(Look("blender_sixdice_states.sts", VORNIMAGE_OFF)));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneStateSkinsTest, StackedSlidersAndNameBoxesMakeRowsOfTheColumns)
{
    // The blender's rows are as high as the middle cap, and a slider as
    // long as the start cap, the knob and the bar together.
    const char* const names[] = {"blender_control_start.sts",  "blender_control_end.sts",
                                 "blender_control_topcnr.sts", "blender_control_middle.sts",
                                 "blender_control_botcnr.sts", "blender_control_bar.sts"};
    const wxColour grey = Colour("darkgrey");
    const int rowHeight = Picture("blender_control_middle.sts").GetHeight();
    ASSERT_GT(rowHeight, 0);
    for (const char* name : names)
    {
        const wxImage& picture = Picture(name);
        ASSERT_TRUE(picture.IsOk()) << name;
        EXPECT_EQ(picture.GetHeight(), rowHeight) << name;
        EXPECT_EQ(At(picture, 0, 0), grey) << name << " does not stand on the column's grey";
    }
    const int length = Picture("blender_control_start.sts").GetWidth() +
                       Picture("blender_control_end.sts").GetWidth() + Picture("blender_control_bar.sts").GetWidth();
    EXPECT_EQ(length, 140) << "a slider at 1 leaves the slider column";
    // The caps of an inner row run through both its edges, so a stack
    // reads as one spine; a lone slider's cap does not.
    const wxImage& middle = Picture("blender_control_middle.sts");
    const wxImage& single = Picture("blender_control_start.sts");
    EXPECT_NE(At(middle, 4, 0), grey);
    EXPECT_NE(At(middle, 4, rowHeight - 1), grey);
    EXPECT_EQ(At(single, 4, 0), grey);

    wxSize nameBox;
    const VornEditInfo info = Field("bui_blender_edit.sts", nameBox);
    EXPECT_EQ(nameBox.x, 135);
    EXPECT_EQ(nameBox.y, rowHeight);
    EXPECT_GE(Brightness(info.textColour) - Brightness(grey), 100) << "names do not stand out from the column";
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneStateSkinsTest, SettingsFrameMatchesTheOtherPanelsAndLeavesTheListAsWells)
{
    const wxImage& top = Picture("stngs_frame_top.sts");
    const wxImage& screen = Picture("stngs_frame.sts");
    ASSERT_TRUE(top.IsOk() && screen.IsOk());
    EXPECT_EQ(top.GetHeight() + screen.GetHeight(),
              Picture("bui_log_frame_top.sts").GetHeight() + Picture("bui_log_frame.sts").GetHeight());
    EXPECT_EQ(top.GetHeight() + screen.GetHeight(), Shown);
    const wxSize close = ButtonSize("stngs_xbutton_states.sts", SceneStateAllStates);
    EXPECT_LE(3 + close.y, top.GetHeight()) << "the close button hangs below the header";

    const wxImage frame = Frame("stngs_frame_top.sts", "stngs_frame.sts", 689, Shown);
    const wxColour grey = Colour("darkgrey");
    // A list of six and a half rows of state buttons, and its scroll bar.
    const wxSize tile = ButtonSize("stngs_scrolindicator_states.sts", SceneStateAllStates);
    const int page = tile.y * 13 / 2;
    EXPECT_LE(45 + page, Shown);
    ExpectWell(frame, wxRect(40, 45, tile.x, page), grey, "state list");
    const wxImage& thumb = Picture("stngs_scroll_off.sts");
    ASSERT_TRUE(thumb.IsOk());
    EXPECT_LT(15 + thumb.GetWidth(), 40) << "the scroll bar runs into the list";
    ExpectWell(frame, wxRect(15, 40, thumb.GetWidth(), page), grey, "scroll bar");
    for (const char* name : {"stngs_scroll_off.sts", "stngs_scroll_up.sts", "stngs_scroll_down.sts"})
    {
        EXPECT_EQ(Picture(name).GetSize(), thumb.GetSize()) << name;
        EXPECT_EQ(At(Picture(name), 0, 0), grey) << name;
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneStateSkinsTest, SettingsFieldsAndButtonsFitWithTheirLabelsInTheFrame)
{
    const wxImage frame = Frame("stngs_frame_top.sts", "stngs_frame.sts", 689, Shown);
    wxSize number;
    wxSize title;
    wxSize description;
    Field("stngs_Num_edit.sts", number);
    Field("stngs_title_edit.sts", title);
    Field("stngs_descript_edit.sts", description);
    // Number, then title on one line; the description below both.
    EXPECT_LE(150 + number.x, 220 - 30) << "no room for the title's label";
    EXPECT_LE(220 + title.x, 689 - 8);
    EXPECT_LE(60 + title.y, 90);
    EXPECT_LE(54 + number.y, 90);
    EXPECT_LE(185 + description.x, 689 - 8);
    EXPECT_LE(90 + description.y, Shown - 8);
    // The panel paints no labels: the frame carries them left of the fields.
    EXPECT_TRUE(HasLabel(frame, wxRect(118, 54, 150 - 118 - 2, number.y))) << "number label";
    EXPECT_TRUE(HasLabel(frame, wxRect(150 + number.x + 2, 60, 220 - 150 - number.x - 4, title.y))) << "title label";
    EXPECT_TRUE(HasLabel(frame, wxRect(150, 90, 185 - 150 - 2, 16))) << "description label";

    const wxSize add = ButtonSize("stngs_plusbutton_states.sts", SceneStatePushStates);
    const wxSize remove = ButtonSize("stngs_minusbutton_states.sts", SceneStatePushStates);
    EXPECT_LE(130 + add.y, 155) << "add overlaps remove";
    EXPECT_LE(125 + std::max(add.x, remove.x), 185) << "a button reaches into the description";
    ExpectStandsOn(frame, "stngs_plusbutton_states.sts", SceneStatePushLooks, 125, 130);
    ExpectStandsOn(frame, "stngs_minusbutton_states.sts", SceneStatePushLooks, 125, 155);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneStateSkinsTest, StateButtonsShowTheirNumberAndWhichIsShown)
{
    // The number is written at (10, 6) in "darkgrey" in every look; the on
    // looks tell the shown state from the others.
    const wxColour ink = Colour("darkgrey");
    wxFont font;
    ASSERT_TRUE(shipped.GetFont("stngs_btn_label", font));
    for (const VORNIMAGETYPE look : {VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_ON, VORNIMAGE_ON_MOUSE_OVER})
    {
        const wxImage& tile = Look("stngs_scrolindicator_states.sts", look);
        ASSERT_TRUE(tile.IsOk());
        for (const wxPoint at : {wxPoint(12, 9), wxPoint(22, 16)})
            EXPECT_GE(Brightness(At(tile, at.x, at.y)) - Brightness(ink), 60) << "state " << look;
        EXPECT_EQ(At(tile, 0, 0), ink) << "state " << look << " off the list's grey";
    }
    for (const auto& pair : {std::make_pair(VORNIMAGE_ON, VORNIMAGE_OFF),
                             std::make_pair(VORNIMAGE_DISABLED_ON, VORNIMAGE_DISABLED_OFF),
                             std::make_pair(VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF)})
        EXPECT_NE(Bytes(Look("stngs_scrolindicator_states.sts", pair.first)),
                  Bytes(Look("stngs_scrolindicator_states.sts", pair.second)));
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(SceneStateSkinsTest, FontsColoursAndTooltipsAreInTheTables)
{
    for (const char* name : {"bui_blender_label", "stngs_title", "stngs_num_label", "stngs_descrp", "stngs_btn_label"})
    {
        wxFont font;
        EXPECT_TRUE(shipped.GetFont(name, font)) << name;
    }
    for (const char* name : {"darkgrey", "lightblue", "white", "darkgreen"})
    {
        wxColour colour;
        EXPECT_TRUE(shipped.GetColour(name, colour)) << name;
    }
    // A key already in the table is refused.
    for (const char* key : {"Close Settings Panel", "Add Item", "Remove Item", "Perturb slider settings",
                            "Randomize slider settings", "Jump to slider settings"})
        EXPECT_FALSE(shipped.SetMessage(key, "")) << key << " has no tooltip text";
}
} // namespace
