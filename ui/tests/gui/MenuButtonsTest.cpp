/*
 * Checks buttons that open a menu: where the menu is placed, what opens and closes it, and which
 * reports reach the group. A press on the button shows the menu, which captures the mouse and from
 * then on receives the pointer events itself. The menu's choice and the button's own report arrive
 * through two different overloads of ControlSelected, so the tests can tell them apart. Opening is
 * followed by Pump so that pending events are handled before the state is checked. The last test
 * repeats the path with the real pointer inside a modal dialog.
 */
#include "RealInput.h"
#include "TextWidgetTestSupport.h"

#include "VornTesting/EffectWait.h"
#include "VornUI/VornControlGroup1ofN.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornPopSideButton.h"
#include "VornUI/VornPopUpButton.h"

#include <wx/dialog.h>

#include <memory>
#include <string>
#include <vector>

using namespace controltest;
using namespace texttest;

namespace
{
// Records the menu's choices and the buttons' own reports.
class ChoiceGroup : public VornControlGroup1ofN
{
public:
    using VornControlGroup1ofN::ControlSelected;
    // Choices made in a menu come in here with the id of the chosen entry.
    void ControlSelected(unsigned id, VirtualControl* control) override
    {
        chosen.push_back(static_cast<int>(id));
        SetOnAll(control, false, nullptr);
    }
    // Reports from the buttons themselves come in here; the side button sends its id on opening,
    // the pop-up button sends nothing.
    void ControlSelected(unsigned id, VornControl*) override { opened.push_back(static_cast<int>(id)); }
    std::vector<int> chosen;
    std::vector<int> opened;
};

// Client coordinates of the frame. Menu positions are in screen coordinates, so expected places go
// through Screen.
constexpr int ButtonX = 150;
constexpr int ButtonY = 120;

class MenuButtonsTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        ShowFrame();
        skin = MakeFullSkin();
    }

    // Events still queued are handled while the frame exists. wxWidgets puts off deleting
    // destroyed top-level windows until idle time, so the closing ProcessIdle deletes them while
    // the skin and the group, members of this fixture, are still alive.
    void TearDown() override
    {
        Pump();
        FrameTest::TearDown();
        wxTheApp->ProcessIdle();
    }

    // A menu the button will own and destroy.
    VornMenu* Menu(const std::vector<std::string>& texts)
    {
        std::vector<MENUITEM> items;
        // Ids count up from 10 in row order, so the entry in row r has the id 10 + r; the tests
        // rely on this when they check choices.
        int id = 10;
        for (const std::string& text : texts)
            items.push_back({id++, wxString::FromUTF8(text)});
        const wxFont font(wxFontInfo(10).Family(wxFONTFAMILY_SWISS));
        return new VornMenu(items, skin.get(), wxColour(48, 50, 54), wxColour(70, 110, 160),
                            wxColour(35, 37, 40), wxColour(225, 225, 225), font, font, 0, 0, &group,
                            nullptr, wxID_ANY, 0);
    }

    wxPoint Screen(int x, int y) const { return frame->ClientToScreen(wxPoint(x, y)); }

    static int RowMiddle(VornMenu* menu, int row)
    {
        // Rows are equally high and start at the menu's top edge: with a line height of 20, row 2
        // spans 40 to 59 and its middle is 50.
        return row * menu->GetLineHeight() + menu->GetLineHeight() / 2;
    }

    ChoiceGroup group;
    std::unique_ptr<VornwxBitmapCache> skin;
};
} // namespace

TEST_F(MenuButtonsTest, PopUpOpensOnPressReportsTheChoiceAndClosesOutside)
{
    VornMenu* menu = Menu({"@Shade", "%Flat", "%Smooth"});
    auto* button = new VornPopUpButton(skin.get(), menu, 0, 0, ButtonX, ButtonY, frame, 5, &group, 0);
    EXPECT_EQ(menu->GetPopUpButton(), button);
    EXPECT_EQ(button->GetCount(), 3);
    // The ids are 10, 11 and 12, so id 12 is at position 2.
    EXPECT_EQ(button->FindItem(12), 2);
    EXPECT_FALSE(menu->IsShown());

    Enter(button);
    Press(button);
    Pump(5);
    EXPECT_TRUE(button->GetOn());
    EXPECT_TRUE(menu->IsShown());
    EXPECT_TRUE(menu->HasCapture());
    EXPECT_TRUE(group.opened.empty()) << "the pop-up button reports nothing itself";
    Release(button);

    // The menu holds the capture, so the pointer events go to it and not to the button. Letting go
    // over a row chooses it but leaves the menu open.
    Mouse(menu, wxEVT_MOTION, 20, RowMiddle(menu, 2));
    Mouse(menu, wxEVT_LEFT_UP, 20, RowMiddle(menu, 2));
    EXPECT_EQ(group.chosen, std::vector<int>{12});

    // Further presses on the open button do nothing; a press outside closes.
    Press(button);
    Release(button);
    EXPECT_TRUE(menu->IsShown());
    // Five pixels past the menu's width is outside it; the menu still gets this press through its
    // capture and closes.
    Mouse(menu, wxEVT_LEFT_DOWN, menu->GetMenuSize().x + 5, 5);
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(menu->HasCapture());
    EXPECT_FALSE(button->GetOn());
    EXPECT_FALSE(button->GetButtonDown());

    // It opens again, placed afresh after the button moved.
    button->SetPosition(ButtonX + 30, ButtonY);
    Press(button);
    Pump(5);
    EXPECT_TRUE(menu->IsShown());
    // With both placement arguments 0 the menu hangs below the button with their right edges in
    // line, so it has moved 30 pixels with the button.
    EXPECT_EQ(menu->GetPosition(), Screen(ButtonX + 30 + SkinWidth - menu->GetMenuSize().x, ButtonY + SkinHeight));
    button->Reset();
    EXPECT_FALSE(menu->IsShown());
}

TEST_F(MenuButtonsTest, PopUpPlacesTheMenuBelowOrAboveWithTheConnectingFrame)
{
    struct Case
    {
        // Horizontal placement: 0 lines up the right edges of menu and button, 1 their left edges.
        int first;
        // Vertical placement: 0 puts the menu below the button; 1 and 2 put it above, one line
        // height clear of the button.
        int second;
        // Whether opening makes a frame that fills the gap between menu and button; of these
        // cases, that is the one with 1 as its second value.
        bool gapFrame;
    };
    for (const Case& c : {Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, true}, Case{1, 2, false}})
    {
        VornMenu* menu = Menu({"%Wide entry of the menu", "%B"});
        auto* button = new VornPopUpButton(skin.get(), menu, c.first, c.second, ButtonX, ButtonY, frame,
                                           wxID_ANY, &group, 0);
        const wxSize size = menu->GetMenuSize();
        const int line = menu->GetLineHeight();
        const int x = c.first != 0 ? ButtonX : ButtonX + SkinWidth - size.x;
        const int y = c.second != 0 ? ButtonY - size.y - line : ButtonY + SkinHeight;
        // The place is already set when the button is constructed, before the first press.
        EXPECT_EQ(menu->GetPosition(), Screen(x, y)) << c.first << "," << c.second;

        Press(button);
        Pump(5);
        wxFrame* gap = button->GetConnectingFrame();
        ASSERT_EQ(gap != nullptr, c.gapFrame) << c.first << "," << c.second;
        if (gap != nullptr)
        {
            EXPECT_TRUE(gap->IsShown());
            // The gap frame covers the strip the menu leaves free. With a line of 20 and a menu 40
            // high, the menu spans 60 to 100 and the gap 100 to 120, where the button begins.
            EXPECT_EQ(gap->GetPosition(), Screen(ButtonX, ButtonY - line));
            EXPECT_EQ(gap->GetSize(), wxSize(SkinWidth, line));
        }
        button->Reset();
        if (gap != nullptr)
        {
            EXPECT_FALSE(gap->IsShown());
        }
        // Each case puts its button on the same spot, so the old one has to go before the next is
        // made.
        button->Destroy();
        Pump(5);
    }
}

TEST_F(MenuButtonsTest, PopSideOpensBesideAndReportsTheOpening)
{
    VornMenu* right = Menu({"%Left", "%Right"});
    auto* toRight = new VornPopSideButton(skin.get(), right, 1, 7, ButtonX, ButtonY, frame, 8, &group, 0);
    // A first argument of 1 opens to the right, with the menu's left edge on the button's right
    // edge and their tops level; 0, used further down, opens to the left.
    EXPECT_EQ(right->GetPosition(), Screen(ButtonX + SkinWidth, ButtonY));
    Press(toRight);
    Pump(5);
    EXPECT_TRUE(right->IsShown());
    EXPECT_EQ(group.opened, std::vector<int>{8});
    // Letting go over a row is enough to choose it, even without a motion event before.
    Mouse(right, wxEVT_LEFT_UP, 20, RowMiddle(right, 0));
    EXPECT_EQ(group.chosen, std::vector<int>{10});
    // Losing the focus closes it as a press outside does.
    SendFocus(right, false);
    EXPECT_FALSE(right->IsShown());
    EXPECT_FALSE(toRight->GetOn());

    // Too wide for the room on the left: the place is not clamped.
    VornMenu* left = Menu({"%A very long entry that needs room"});
    auto* toLeft = new VornPopSideButton(skin.get(), left, 0, 0, 2, ButtonY, frame, 9, &group, 0);
    EXPECT_EQ(left->GetPosition(), Screen(2 - left->GetMenuSize().x, ButtonY));
    // The menu must be wider than the 2 pixels beside the button, or the check above would say
    // nothing about clamping.
    EXPECT_LT(2 - left->GetMenuSize().x, 0);
    (void)toLeft;
}

TEST_F(MenuButtonsTest, EntryEditingIsForwardedAndAMissingMenuIsHarmless)
{
    VornMenu* menu = Menu({});
    auto* button = new VornPopSideButton(skin.get(), menu, 1, 0, 10, 10, frame, wxID_ANY, &group, 0);
    button->AppendSelectItem("One", 1, nullptr);
    button->AppendLineBreak();
    button->AppendRadioItem("Two", 2, nullptr);
    // The line break counts as an entry: "One" is at position 0, the break at 1 and "Two" at 2.
    EXPECT_EQ(button->GetCount(), 3);
    button->SetItemText(2, "Deux");
    EXPECT_EQ(menu->GetEntry(button->FindItem(2))->GetText(), "Deux");
    button->SetSelected(2);
    EXPECT_EQ(button->GetSelected(), 2);
    button->DeleteItemID(1);
    // Deleting id 1 has moved the line break up to position 0, so this removes the break and
    // leaves "Two".
    button->DeleteItemPos(0);
    EXPECT_EQ(button->GetCount(), 1);
    // A position or id that does not exist is ignored.
    button->DeleteItemPos(7);
    button->DeleteItemID(99);
    EXPECT_EQ(button->GetCount(), 1);
    button->ClearAll();
    EXPECT_EQ(button->GetCount(), 0);

    // Without a menu, added entries are dropped, searches give -1 and a press does not switch the
    // button on.
    auto* bare = new VornPopUpButton(skin.get(), nullptr, 0, 1, 40, 10, frame, wxID_ANY, &group, 0);
    bare->AppendSelectItem("x", 1, nullptr);
    EXPECT_EQ(bare->GetCount(), 0);
    EXPECT_EQ(bare->FindItem(1), -1);
    Press(bare);
    Release(bare);
    EXPECT_FALSE(bare->GetOn());
    bare->Reset();

    // A zero or negative size takes the skin's size.
    auto* sized = new VornPopUpButton(skin.get(), Menu({"%A"}), 0, 0, 80, 10, -3, 0, frame, wxID_ANY,
                                      &group, 0);
    EXPECT_EQ(sized->GetWidth(), SkinWidth);
    EXPECT_EQ(sized->GetHeight(), SkinHeight);
}

TEST_F(MenuButtonsTest, LostCaptureWhileOpenLeavesTheButtonClosed)
{
    VornMenu* menu = Menu({"%One"});
    auto* button = new VornPopUpButton(skin.get(), menu, 1, 0, ButtonX, ButtonY, frame, wxID_ANY, &group, 0);
    Press(button);
    Pump(5);
    ASSERT_TRUE(menu->HasCapture());
    wxMouseCaptureLostEvent lost(menu->GetId());
    lost.SetEventObject(menu);
    // The capture is given up before the event is sent, so the menu no longer holds it when told
    // of the loss, as when the system takes it away.
    menu->ReleaseMouse();
    menu->GetEventHandler()->ProcessEvent(lost);
    Pump(5);
    // The button-up that arrives late must not open the menu again.
    Release(button);
    EXPECT_FALSE(menu->HasCapture());
    EXPECT_FALSE(menu->IsShown());
    EXPECT_FALSE(button->GetOn());
    EXPECT_FALSE(button->GetButtonDown());
}

// A modal dialog takes every other window's pointer under GTK: its pop-up
// menus must still answer the real pointer.
TEST_F(MenuButtonsTest, PopUpOfAModalDialogTakesTheRealPointer)
{
    wxDialog dialog(frame, wxID_ANY, "modal", wxPoint(40, 40), wxSize(300, 200));
    VornMenu* menu = Menu({"@Entries", "%New Entry", "%Delete", "%Copy"});
    auto* button = new VornPopUpButton(skin.get(), menu, 0, 0, 20, 20, &dialog, 5, &group, 0);
    bool opened = false;
    // ShowModal blocks, so the steps are queued beforehand and run in the dialog's own event loop.
    // The captured locals stay valid because ShowModal does not return before EndModal.
    dialog.CallAfter([&] {
        // Each step waits for the one before. If one fails, the rest are skipped and opened stays
        // false, but EndModal below still runs, so the test fails instead of hanging.
        if (PumpUntil([&] { return dialog.IsShownOnScreen(); }, EffectWaitMs) &&
            realinput::ClickAt(button, SkinWidth / 2, SkinHeight / 2) &&
            PumpUntil([&] { return menu->IsShownOnScreen(); }, EffectWaitMs))
        {
            opened = true;
            realinput::PointerTo(menu, 20, RowMiddle(menu, 1));
            realinput::ClickAt(menu, 20, RowMiddle(menu, 3));
            // A real click comes back through the window system, so the choice has to be waited
            // for.
            EXPECT_TRUE(PumpUntil([&] { return !group.chosen.empty(); }));
        }
        button->Reset();
        dialog.EndModal(wxID_OK);
    });
    dialog.ShowModal();
    EXPECT_TRUE(opened);
    // Row 3 is "%Copy", as "@Entries" takes row 0: 10 + 3 = 13.
    EXPECT_EQ(group.chosen, std::vector<int>{13});
}
