/*
 * Builds pop-up menus from marked strings, sends them mouse and focus events, and checks their
 * rows, painted pixels and reported ids. The fixture's Menu() makes a hidden menu wired to the
 * shared group, and Open() links it to the opener, shows it and captures the mouse. Choices then
 * arrive in group.chosen, while requests to close arrive as opener->resets, and the opener hides
 * the menu. Each menu stays owned by the fixture until TearDown.
 */
#include "TextWidgetTestSupport.h"

#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"

#include <wx/dcmemory.h>

#include <memory>
#include <string>
#include <vector>

using namespace controltest;
using namespace texttest;

namespace
{
const wxColour Background(48, 50, 54);
const wxColour Selected(70, 110, 160);
const wxColour Heading(35, 37, 40);
const wxColour TextColour(225, 225, 225);

// Stands in for the pop-up button: its Reset hides the menu.
class Opener : public VornControl
{
public:
    Opener(wxWindow* parent) : VornControl(0, 0, 10, 10, parent, wxID_ANY, nullptr, 0) {}
    void Reset() override
    {
        // Counted before the null check, so a reset is recorded even when no menu is linked.
        ++resets;
        if (menu != nullptr)
        {
            menu->Show(false);
            menu->ShowMenu(false);
        }
    }
    VornMenu* menu = nullptr;
    int resets = 0;
};

// The choices of the menu's entries; radio choices turn the others off as
// the program's menu groups do.
class MenuGroup : public VornControlGroup1ofN
{
public:
    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override
    {
        // Ids are kept in order with repeats, so a test can compare the whole sequence of choices.
        chosen.push_back(static_cast<int>(id));
        SetOnAll(control, false, nullptr);
    }
    std::vector<int> chosen;
};

class VornMenuTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ShowFrame();
        opener = new Opener(frame);
        font = wxFont(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
        // The skin is made from states 2 and 3. The radio test finds StateColour(2) beside an
        // entry that is off and StateColour(3) beside one that is on.
        dot = MakeSkin({2, 3});
    }

    void TearDown() override
    {
        // The menus hold raw pointers to dot and group, so they go first, while both still exist.
        menus.clear();
        Pump();
        // wxWidgets may put off the deletion asked for by Destroy() until idle time; this runs it
        // before the frame is torn down.
        wxTheApp->ProcessIdle();
        FrameTest::TearDown();
    }

    // Ids count up from 10 by position in the list, and every string uses one up, even a title or
    // a break: in {"@Mode", "%One"} the entry One has id 11. The returned pointer is owned by
    // menus and must not be deleted by the test.
    VornMenu* Menu(const std::vector<std::string>& texts)
    {
        std::vector<MENUITEM> items;
        int id = 10;
        for (const std::string& text : texts)
            items.push_back({id++, wxString::FromUTF8(text)});
        menus.push_back(std::unique_ptr<VornMenu, Destroyer>(new VornMenu(
            items, dot.get(), Background, Selected, Heading, TextColour, font, font, 50, 50, &group, nullptr, wxID_ANY, 0)));
        return menus.back().get();
    }

    // What the pop-up button does when pressed.
    void Open(VornMenu* menu)
    {
        opener->menu = menu;
        menu->SetPopUpButton(opener);
        menu->Show(true);
        menu->Raise();
        // With the capture held, presses outside the menu still go to it, which is what lets it
        // close on them.
        menu->CaptureMouse();
        Pump(5);
    }

    // With a line height of 20, row 2 gives 2 * 20 + 10 = 50. The middle keeps clear of the
    // boundary between rows, which belongs to no entry.
    static int RowMiddle(VornMenu* menu, int row) { return row * menu->GetLineHeight() + menu->GetLineHeight() / 2; }

    // Paints the menu into a bitmap of its own size and reads one pixel back, so it works on a
    // hidden menu too. The point must lie inside GetMenuSize().
    static wxColour PixelAt(VornMenu* menu, int x, int y)
    {
        const wxSize size = menu->GetMenuSize();
        wxBitmap target(size.x, size.y);
        wxMemoryDC dc(target);
        menu->OnDraw(&dc);
        wxColour pixel;
        dc.GetPixel(x, y, &pixel);
        return pixel;
    }

    struct Destroyer
    {
        void operator()(VornMenu* menu) const
        {
            // A window should not be destroyed while it holds the capture, and ReleaseMouse() may
            // be called only by the window that has it, hence the check.
            if (menu->HasCapture())
                menu->ReleaseMouse();
            menu->Destroy();
        }
    };

    Opener* opener = nullptr;
    MenuGroup group;
    wxFont font;
    std::unique_ptr<VornwxBitmapCache> dot;
    std::vector<std::unique_ptr<VornMenu, Destroyer>> menus;
};
} // namespace

TEST_F(VornMenuTest, MenuTextBuildsRowsByMarker)
{
    // Seven strings take seven rows but make six entries, the break included. "Plain" keeps row 5
    // empty, so "%Quit" is entry 5 in row 6.
    VornMenu* menu = Menu({"@View", "%Reset camera", "-", "*Fly", "*Walk", "Plain", "%Quit"});
    EXPECT_EQ(menu->GetCount(), 6) << "the unmarked item leaves an empty row";
    const int line = menu->GetLineHeight();
    EXPECT_GT(line, 0);
    int w = 0;
    int h = 0;
    menu->SetFont(font);
    // The expected width is that of the longest string measured with its marker, although the
    // entry's own text drops the marker.
    menu->GetTextExtent("%Reset camera", &w, &h);
    EXPECT_EQ(menu->GetMenuSize(), wxSize(w + 20, 7 * line));
    EXPECT_EQ(menu->FindItem(11), 1);
    EXPECT_EQ(menu->GetEntry(0)->GetId(), -1) << "titles have no id";
    EXPECT_EQ(menu->GetEntry(5)->GetPosY(), 6 * line) << "later rows keep their places";
    EXPECT_EQ(menu->GetEntry(1)->GetText(), "Reset camera");
    EXPECT_FALSE(menu->IsShown());
    // Title fill, entry fill, the break line.
    EXPECT_EQ(PixelAt(menu, w + 10, RowMiddle(menu, 0)), Heading);
    // x = w + 10 is right of the longest text and 10 pixels short of the right edge, so the pixel
    // shows the fill and no letter.
    EXPECT_EQ(PixelAt(menu, w + 10, RowMiddle(menu, 1)), Background);
    EXPECT_EQ(PixelAt(menu, 5, 2 * line + line / 2), TextColour);
}

TEST_F(VornMenuTest, PointerHighlightsAndReleasesReportTheChosenId)
{
    VornMenu* menu = Menu({"@Mode", "%Zoom in", "*Fly", "*Walk"});
    Open(menu);
    const int x = 30;
    Mouse(menu, wxEVT_MOTION, x, RowMiddle(menu, 1));
    EXPECT_TRUE(menu->GetEntry(1)->IsHighlighted());
    EXPECT_EQ(PixelAt(menu, menu->GetMenuSize().x - 3, RowMiddle(menu, 1)), Selected);
    Mouse(menu, wxEVT_MOTION, x, RowMiddle(menu, 2));
    EXPECT_FALSE(menu->GetEntry(1)->IsHighlighted());
    EXPECT_TRUE(menu->GetEntry(2)->IsHighlighted());
    // Leaving the frame keeps the last highlight.
    Mouse(menu, wxEVT_MOTION, x, -30);
    EXPECT_TRUE(menu->GetEntry(2)->IsHighlighted());

    // A release chooses without a press before it. The ids here are 10 for the title, then 11, 12
    // and 13, so rows 1 and 3 report 11 and 13.
    Mouse(menu, wxEVT_LEFT_UP, x, RowMiddle(menu, 1));
    Mouse(menu, wxEVT_LEFT_UP, x, RowMiddle(menu, 0)); // a title takes no click
    Mouse(menu, wxEVT_LEFT_UP, x, RowMiddle(menu, 3));
    EXPECT_EQ(group.chosen, (std::vector<int>{11, 13}));
    EXPECT_TRUE(menu->GetEntry(3)->GetOn());
    Mouse(menu, wxEVT_LEFT_UP, x, RowMiddle(menu, 2));
    EXPECT_TRUE(menu->GetEntry(2)->GetOn());
    EXPECT_FALSE(menu->GetEntry(3)->GetOn()) << "the one-of-N group turned the other off";
    EXPECT_TRUE(menu->IsShown()) << "a choice does not close the menu";
    EXPECT_EQ(opener->resets, 0);
}

TEST_F(VornMenuTest, EdgesAndBoundariesReachNoEntry)
{
    VornMenu* menu = Menu({"%One", "%Two"});
    Open(menu);
    const int line = menu->GetLineHeight();
    Mouse(menu, wxEVT_LEFT_UP, 20, line); // the line between the rows
    // The height is the middle of a row, so only x = 0, the left edge, can be what keeps this
    // release from the entry.
    Mouse(menu, wxEVT_LEFT_UP, 0, RowMiddle(menu, 0));
    EXPECT_TRUE(group.chosen.empty());
    Mouse(menu, wxEVT_LEFT_DOWN, 0, 5); // on the frame's edge: inside
    EXPECT_EQ(opener->resets, 0);
    Mouse(menu, wxEVT_LEFT_DOWN, menu->GetMenuSize().x + 1, 5);
    EXPECT_EQ(opener->resets, 1);
    EXPECT_FALSE(menu->IsShown());
    // Opener::Reset makes no ReleaseMouse call, so this checks that the menu's own code lets the
    // capture go.
    EXPECT_FALSE(menu->HasCapture());
}

// The menu holds the pointer: a quick second press outside it comes as a
// double click on the menu, and closes it as a press does.
TEST_F(VornMenuTest, AQuickSecondPressOutsideCloses)
{
    VornMenu* menu = Menu({"@Mode", "%One"});
    Open(menu);
    Mouse(menu, wxEVT_LEFT_DOWN, 20, RowMiddle(menu, 0));
    EXPECT_EQ(opener->resets, 0);
    Mouse(menu, wxEVT_LEFT_DCLICK, menu->GetMenuSize().x + 1, 5);
    EXPECT_EQ(opener->resets, 1);
    EXPECT_FALSE(menu->IsShown());
}

TEST_F(VornMenuTest, FocusLossAsksThePopUpButtonToReset)
{
    VornMenu* menu = Menu({"%One"});
    Open(menu);
    Mouse(menu, wxEVT_MOTION, 20, RowMiddle(menu, 0));
    SendFocus(menu, false);
    // Exactly one: hiding the menu from within Reset must not lead to a second reset.
    EXPECT_EQ(opener->resets, 1);
    EXPECT_FALSE(menu->HasCapture());
    // Showing again clears the highlight left from before.
    Open(menu);
    EXPECT_FALSE(menu->GetEntry(0)->IsHighlighted());
}

TEST_F(VornMenuTest, AppendDeleteAndLookUp)
{
    VornMenu* menu = Menu({"%First"});
    const int line = menu->GetLineHeight();
    // Rows are now First (10), Second (50), the break, and Third (50), so the id 50 stands at
    // positions 1 and 3.
    menu->AppendSelectItem("Second", 50, nullptr);
    menu->AppendLineBreak();
    menu->AppendRadioItem("Third", 50, nullptr);
    EXPECT_EQ(menu->GetCount(), 4);
    EXPECT_EQ(menu->GetMenuSize().y, 4 * line);
    EXPECT_EQ(menu->GetEntry(3)->GetPosY(), 3 * line);
    // Two entries with one id: lookup and renaming take the first,
    // deletion the last.
    EXPECT_EQ(menu->FindItem(50), 1);
    menu->SetItemText(50, "Renamed");
    EXPECT_EQ(menu->GetEntry(1)->GetText(), "Renamed");
    EXPECT_EQ(menu->GetEntry(3)->GetText(), "Third");
    menu->DeleteItemID(50);
    EXPECT_EQ(menu->GetCount(), 3);
    EXPECT_EQ(menu->FindItem(50), 1);
    EXPECT_EQ(menu->GetMenuSize().y, 3 * line);
    // Refused: unknown ids and positions outside the list.
    menu->DeleteItemID(999);
    menu->DeleteItemPos(-1);
    // Three entries remain at positions 0 to 2, so 3 is the first position past the end.
    menu->DeleteItemPos(3);
    menu->SetItemText(999, "x");
    EXPECT_EQ(menu->GetCount(), 3);
    EXPECT_EQ(menu->FindItem(999), -1);
    // Cleared, then one row again, in the first row.
    menu->ClearAll();
    EXPECT_EQ(menu->GetCount(), 0);
    // The height is 1 and not 0 rows times the line height; a bitmap of the menu's size, as
    // PixelAt makes, needs a height above zero.
    EXPECT_EQ(menu->GetMenuSize().y, 1);
    menu->AppendSelectItem("Only", 60, nullptr);
    EXPECT_EQ(menu->GetEntry(0)->GetPosY(), 0);
    EXPECT_EQ(menu->GetMenuSize().y, line);
    Open(menu);
    Mouse(menu, wxEVT_LEFT_UP, 20, RowMiddle(menu, 0));
    EXPECT_EQ(group.chosen, (std::vector<int>{60}));
}

TEST_F(VornMenuTest, EmptyMenusAndTheItemlessForm)
{
    VornMenu* empty = Menu({});
    EXPECT_EQ(empty->GetCount(), 0);
    EXPECT_EQ(empty->GetMenuSize().y, 1);
    menus.push_back(std::unique_ptr<VornMenu, Destroyer>(
        new VornMenu(dot.get(), Background, Selected, Heading, TextColour, font, font, 0, 0, &group, nullptr, wxID_ANY, 0)));
    VornMenu* built = menus.back().get();
    // In this form the line height is 0 until the first append raises it, so RowMiddle would give
    // 0 for any row before that.
    EXPECT_EQ(built->GetLineHeight(), 0);
    built->AppendRadioItem("Grows the line", 70, nullptr);
    EXPECT_GT(built->GetLineHeight(), 0);
    EXPECT_EQ(built->GetMenuSize().y, built->GetLineHeight());
}

TEST_F(VornMenuTest, SelectedRadioEntryShowsItsDot)
{
    VornMenu* menu = Menu({"*Near", "*Far"});
    // SetSelected takes an id, not a position: 11 is the second entry, "*Far".
    menu->SetSelected(11);
    EXPECT_EQ(menu->GetSelected(), 11);
    EXPECT_TRUE(menu->GetEntry(1)->GetOn());
    const int line = menu->GetLineHeight();
    EXPECT_EQ(PixelAt(menu, 2, line + line / 2), StateColour(3));
    EXPECT_EQ(PixelAt(menu, 2, line / 2), StateColour(2));
    menu->SetSelected(10);
    EXPECT_FALSE(menu->GetEntry(1)->GetOn());
    EXPECT_TRUE(menu->GetEntry(0)->GetOn());
    // Highlighted, a skin without mouse-over images falls back to on and off.
    Open(menu);
    Mouse(menu, wxEVT_MOTION, 30, line / 2);
    EXPECT_EQ(PixelAt(menu, 2, line / 2), StateColour(3));
}

TEST_F(VornMenuTest, RemovingAMiddleEntryClosesTheGap)
{
    VornMenu* menu = Menu({"@Render", "%Log", "%Panorama", "%Settings"});
    const int line = menu->GetLineHeight();
    menu->AppendLineBreak();
    menu->AppendRadioItem("Low", 70, nullptr);
    menu->DeleteItemID(11);
    // Asserted because the loop below reads entries 0 to 4 and must not run past a shorter list.
    ASSERT_EQ(menu->GetCount(), 5);
    EXPECT_EQ(menu->GetMenuSize().y, 5 * line);
    for (int row = 0; row < 5; ++row)
        EXPECT_EQ(menu->GetEntry(row)->GetPosY(), row * line) << "row " << row;
    // The entry below the gap is drawn and chosen in the row it moved to.
    Open(menu);
    // With Log (11) gone the rows are Render, Panorama, Settings, the break and Low, so row 2
    // reports 13 and row 4 reports 70.
    Mouse(menu, wxEVT_LEFT_UP, 20, RowMiddle(menu, 2));
    Mouse(menu, wxEVT_LEFT_UP, 20, RowMiddle(menu, 4));
    EXPECT_EQ(group.chosen, (std::vector<int>{13, 70}));
}
