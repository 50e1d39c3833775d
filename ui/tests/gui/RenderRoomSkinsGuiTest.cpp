// The render room's and the render-queue editor's shipped skins: each loads
// without a warning with the states its control uses, fits where the room
// and the editor place it, and stands on the ground it is placed on.
#include "ShippedSkinsTest.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornwxBitmapCache.h"
#include "VornUI/VornwxImageCache.h"

#include <gmock/gmock.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <string>
#include <vector>

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace
{
const std::vector<int> RenderRoomAllStates = {2, 3, 4, 5, 6, 7, 8, 9};
const std::vector<int> RenderRoomPushStates = {2, 5, 7, 9};
const std::vector<VORNIMAGETYPE> RenderRoomToggleLooks = {
    VORNIMAGE_OFF,           VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,     VORNIMAGE_ON,
    VORNIMAGE_ON_MOUSE_OVER, VORNIMAGE_ON_DOWN,        VORNIMAGE_DISABLED_OFF, VORNIMAGE_DISABLED_ON};
const std::vector<VORNIMAGETYPE> RenderRoomPushLooks = {VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER, VORNIMAGE_OFF_DOWN,
                                                        VORNIMAGE_DISABLED_OFF};

constexpr int PanelWidth = 1024;
constexpr int PanelHeight = 255;
constexpr int StripHeight = 24;

class RenderRoomSkinsTest : public ShippedSkinsTest
{
protected:
    // Every look of the set stands on the ground at its four corners.
    void ExpectLooksOnGround(const char* name, const std::vector<VORNIMAGETYPE>& looks, const wxColour& ground)
    {
        SCOPED_TRACE(name);
        for (const VORNIMAGETYPE look : looks)
        {
            const wxImage& picture = Look(name, look);
            ASSERT_TRUE(picture.IsOk());
            const int right = picture.GetWidth() - 1;
            const int bottom = picture.GetHeight() - 1;
            for (const wxPoint corner : {wxPoint(0, 0), wxPoint(right, 0), wxPoint(0, bottom), wxPoint(right, bottom)})
                EXPECT_EQ(At(picture, corner.x, corner.y), ground) << "state " << look << " at " << corner.x << ","
                                                                   << corner.y;
        }
    }

    bool Differ(const char* name, VORNIMAGETYPE one, VORNIMAGETYPE other)
    {
        return Bytes(Look(name, one)) != Bytes(Look(name, other));
    }
};

TEST_F(RenderRoomSkinsTest, StripButtonsAndReadOutsFitTheStripAtTheSmallestRoom)
{
    const wxSize pause = ButtonSize("mui_renroom_pausebtn.sts", RenderRoomAllStates);
    const wxSize stop = ButtonSize("mui_renroom_stop_states.sts", RenderRoomPushStates);
    const wxSize skip = ButtonSize("mui_renroom_pause_states.sts", RenderRoomPushStates);
    const wxSize start = ButtonSize("mui_renroom_rend_states.sts", RenderRoomPushStates);
    for (const wxSize& size : {pause, stop, skip, start})
        EXPECT_LE(size.y, StripHeight);
    const wxColour black = Colour("black");
    ExpectLooksOnGround("mui_renroom_pausebtn.sts", RenderRoomToggleLooks, black);
    for (const char* push : {"mui_renroom_stop_states.sts", "mui_renroom_pause_states.sts", "mui_renroom_rend_states.sts"})
        ExpectLooksOnGround(push, RenderRoomPushLooks, black);

    // Right to left from W - 100, each touching its right neighbour; the
    // read-outs from x 20, the scale 40 left of the start button.
    const int pauseX = PanelWidth - 100;
    const int startX = pauseX - stop.x - skip.x - start.x;
    int readOutRight = 20;
    int scaleWidth = 0;
    for (const char* name : {"mui_renrroom_mssg_edit.sts", "mui_renrroom_precen_edit.sts", "mui_renroom_scale.sts"})
    {
        SCOPED_TRACE(name);
        const wxBitmap* field = nullptr;
        VornEditInfo info;
        ASSERT_TRUE(shipped.LoadEditWidgetCached(name, field, info));
        EXPECT_LE(field->GetHeight(), StripHeight);
        EXPECT_GE(info.left, 0);
        EXPECT_LE(info.left + info.width, field->GetWidth());
        EXPECT_LE(info.top + info.height, field->GetHeight());
        EXPECT_TRUE(info.font.IsOk());
        if (std::string(name) == "mui_renroom_scale.sts")
            scaleWidth = field->GetWidth();
        else
            readOutRight += field->GetWidth();
    }
    EXPECT_LE(readOutRight, startX - 40 - scaleWidth) << "the scale read-out covers the percentage";
    EXPECT_LE(pauseX + pause.x, PanelWidth);
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RenderRoomSkinsTest, TableCellsFitTheirColumnsAndRowsOnTheRowColour)
{
    // The narrowest width each column has in the room and in the editor.
    const struct
    {
        const char* stem;
        int columnWidth;
    } cells[] = {{"mui_xmark", 20}, {"mui_uplink_entry_cam", 40}, {"mui_uplink_entry_mov", 40},
                 {"mui_tickmark", 30}, {"mui_saveicon", 20}};
    const wxColour plain = Colour("mui_editor_bg");
    const wxColour selected = Colour("blue");
    for (const auto& cell : cells)
        for (const bool on : {false, true})
        {
            const std::string name = std::string(cell.stem) + (on ? "_on.sts" : "_off.sts");
            SCOPED_TRACE(name);
            const wxSize size = ButtonSize(name.c_str(), RenderRoomAllStates);
            EXPECT_LE(size.x, cell.columnWidth);
            EXPECT_LE(size.y, VornMonsterBox::DefaultRowHeight);
            ExpectLooksOnGround(name.c_str(), RenderRoomToggleLooks, on ? selected : plain);
            // The pointer shows on every cell but the rendered tick, which
            // is never enabled; its disabled looks must still tell a
            // rendered job from one that is not.
            if (std::string(cell.stem) != "mui_tickmark")
            {
                EXPECT_TRUE(Differ(name.c_str(), VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER));
                EXPECT_TRUE(Differ(name.c_str(), VORNIMAGE_DISABLED_OFF, VORNIMAGE_OFF));
            }
        }
    for (const char* checked : {"mui_xmark_off.sts", "mui_xmark_on.sts", "mui_tickmark_off.sts", "mui_tickmark_on.sts"})
    {
        EXPECT_TRUE(Differ(checked, VORNIMAGE_ON, VORNIMAGE_OFF)) << checked;
        EXPECT_TRUE(Differ(checked, VORNIMAGE_DISABLED_ON, VORNIMAGE_DISABLED_OFF)) << checked;
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RenderRoomSkinsTest, JobTableHeadingsAndNamesStandOutFromTheTableGround)
{
    // Headings are drawn in "mui_monoster_header" and names in the line
    // colour, both straight on the table's ground.
    const wxColour ground = Colour("mui_editor_bg");
    const auto brightness = [](const wxColour& c) { return (c.Red() + c.Green() + c.Blue()) / 3; };
    for (const char* ink : {"mui_monoster_header", "mui_editor_line"})
        EXPECT_GE(brightness(Colour(ink)) - brightness(ground), 50) << ink;

    // The centred "Cubic VR" heading fits its 60-pixel column.
    wxFont heading;
    ASSERT_TRUE(shipped.GetFont("mui_monster_headingfont", heading));
    wxBitmap scratch(8, 8);
    wxMemoryDC dc(scratch);
    dc.SetFont(heading);
    EXPECT_LE(dc.GetTextExtent("Cubic VR").x, 60 - 4);
}

TEST_F(RenderRoomSkinsTest, TableBarButtonsMatchTheBarGrooves)
{
    const wxBitmap* groove = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_monster_button_bar.sts", groove));
    for (const char* name : {"mui_minus_button.sts", "mui_renderque_batchrender.sts"})
    {
        EXPECT_EQ(ButtonSize(name, RenderRoomPushStates).y, groove->GetHeight()) << name;
        ExpectLooksOnGround(name, RenderRoomPushLooks, Colour("mui_editor_bg"));
        EXPECT_TRUE(Differ(name, VORNIMAGE_OFF, VORNIMAGE_OFF_MOUSE_OVER)) << name;
    }
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RenderRoomSkinsTest, ControlPanelHoldsTheTableWellAndTheDetailsLabels)
{
    const wxImage* panel = nullptr;
    ASSERT_TRUE(shipped.LoadImageCached("mui_renderroom_bg.sts", panel));
    ASSERT_EQ(panel->GetWidth(), PanelWidth);
    ASSERT_EQ(panel->GetHeight(), PanelHeight);
    // The table covers (28, 28) 348 x 204; its well's floor is the table's
    // own colour, so a table drawn a little smaller shows no seam.
    EXPECT_EQ(At(*panel, 28, 28), Colour("mui_editor_bg"));
    EXPECT_EQ(At(*panel, 28 + 347, 28 + 203), Colour("mui_editor_bg"));
    EXPECT_NE(At(*panel, 24, 24), Colour("mui_editor_bg"));

    const wxBitmap* field = nullptr;
    VornEditInfo info;
    ASSERT_TRUE(shipped.LoadEditWidgetCached("mui_renderroom_edit.sts", field, info));
    const int h = field->GetHeight();
    const int w = field->GetWidth();
    EXPECT_LE(55 + 7 * h, PanelHeight - 12) << "the seventh details edit leaves the panel";
    EXPECT_LE(555 + w, 813 - 50) << "no room left for the second column's labels";
    EXPECT_LE(813 + w, PanelWidth - 8);
    EXPECT_LE(info.top + info.height, h);
    EXPECT_TRUE(info.font.IsOk());

    // Each label is light text ending before its column; its row holds no
    // text from where the edit starts.
    const auto rightmostText = [&](int x0, int x1, int y0) {
        int right = -1;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x1; ++x)
                if (panel->GetRed(x, y) + panel->GetGreen(x, y) + panel->GetBlue(x, y) > 3 * 150)
                    right = std::max(right, x);
        return right;
    };
    for (int k = 0; k < 7; ++k)
    {
        const int right = rightmostText(400, 555 + w, 55 + k * h);
        EXPECT_GT(right, 500) << "first column row " << k;
        EXPECT_LT(right, 555) << "first column row " << k;
    }
    for (int k = 0; k < 3; ++k)
    {
        const int right = rightmostText(555 + w, PanelWidth - 8, 56 + k * h);
        EXPECT_GT(right, 760) << "second column row " << k;
        EXPECT_LT(right, 813) << "second column row " << k;
    }
    EXPECT_EQ(rightmostText(555 + w, PanelWidth - 8, 56 + 3 * h), -1) << "a fourth label in the second column";
    EXPECT_THAT(Warnings(), IsEmpty());
}

TEST_F(RenderRoomSkinsTest, RenderQueueEditorButtonsStandOnTheToolBar)
{
    // The tool button sits in the frame's 24-pixel tool bar; the jump button
    // at (100, 155) of the 180-wide side panel, both on the tool-bar colour.
    EXPECT_LE(ButtonSize("mui_frame_renderbtn_states.sts", RenderRoomAllStates).y, 24);
    EXPECT_LE(100 + ButtonSize("mui_jumpbtn_states.sts", RenderRoomPushStates).x, 180);
    const wxColour toolBar = Colour("mui_editor_toolbar");
    ExpectLooksOnGround("mui_frame_renderbtn_states.sts", RenderRoomToggleLooks, toolBar);
    ExpectLooksOnGround("mui_jumpbtn_states.sts", RenderRoomPushLooks, toolBar);
    EXPECT_THAT(Warnings(), IsEmpty());
}
} // namespace
