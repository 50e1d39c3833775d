#include "RealInput.h"
#include "TextWidgetTestSupport.h"

#include "VornUI/ExpandedListScrollBar.h"
#include "VornUI/ExpandedVornListBox.h"
#include "VornUI/LBDisplayCallback.h"
#include "VornUI/LButDisplayCallback.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornListButton.h"

#include <wx/dcmemory.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace controltest;
using namespace texttest;

namespace
{
constexpr int BoxWidth = 140;
constexpr int BoxHeight = 22;
const wxColour Highlight(40, 90, 200);

class ListTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetSize(wxRect(100, 300, 400, 300));
        ShowFrame();
        images = std::make_unique<VornwxBitmapCache>();
        images->AssignImageOwn(VORNIMAGE_ON, SolidBitmap(StateColour(3), BoxWidth, BoxHeight));
        images->AssignImageOwn(VORNIMAGE_ON_MOUSE_OVER, SolidBitmap(StateColour(4), BoxWidth, BoxHeight));
        images->AssignImageOwn(VORNIMAGE_OFF, SolidBitmap(StateColour(2), BoxWidth, BoxHeight));
        skin.imageCache = images.get();
        skin.textX = 4;
        skin.textY = 3;
        skin.textWidth = 120;
        skin.textHeight = 16;
        skin.textColour = *wxBLACK;
        skin.maxDropHeight = 200;
        skin.dropBackgroundColour = *wxWHITE;
        skin.highlightColour = Highlight;
        skin.highlightTextColour = *wxWHITE;
        font = wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS));
    }

    void TearDown() override
    {
        Pump();
        FrameTest::TearDown();
        Pump();
    }

    VornListBox* Box(const std::vector<std::string>& texts, VornControlGroup* group = nullptr)
    {
        auto* box = new VornListBox(skin, 20, 100, frame, font, wxID_ANY, group, 0);
        box->Show();
        for (const std::string& text : texts)
        {
            if (text == "-")
                box->Append();
            else
                box->Append(text, nullptr);
        }
        return box;
    }

    // Opens the list with a real click on the box.
    static bool OpensByRealClick(VornListBox* box)
    {
        // A list closed just before may still hold the display's grab until
        // its release reaches the server.
        Pump(30);
        return realinput::ClickAt(box, 20, 8) && PumpUntil([box] { return box->GetDropDown() != nullptr; });
    }

    static bool Closes(VornListBox* box)
    {
        return PumpUntil([box] { return box->GetDropDown() == nullptr; });
    }

    // Opens the list as a press on the box does.
    static ExpandedVornListBox* Open(VornListBox* box)
    {
        Mouse(box, wxEVT_LEFT_DOWN, 5, 5);
        Pump(5);
        return box->GetDropDown();
    }

    static int ItemHeight(VornListBoxCallback* owner, int index)
    {
        return owner->Items()[static_cast<size_t>(index)]->GetHeight();
    }

    // The frame y of the middle of item index, as the list draws it.
    static int ItemMiddle(ExpandedVornListBox* list, VornListBoxCallback* owner, int index)
    {
        int top = list->GetScrollOffset();
        for (int i = 0; i < index; ++i)
            top += ItemHeight(owner, i);
        return top + ItemHeight(owner, index) / 2;
    }

    static void TypeAheadTimeout(ExpandedVornListBox* list)
    {
        wxTimer timer(nullptr, ExpandedVornListBox::TypeAheadTimerId);
        wxTimerEvent tick(timer);
        tick.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(tick);
    }

    std::unique_ptr<VornwxBitmapCache> images;
    VornListBoxInfo skin;
    wxFont font;
};

const std::vector<std::string> Planets = {"Mercury", "Venus", "Earth", "Mars", "Jupiter"};
} // namespace

TEST_F(ListTest, DropDownOpensWithTheSelectionOverTheBox)
{
    VornListBox* box = Box(Planets);
    box->SetSelected(2, false);
    const wxPoint boxOnScreen = frame->ClientToScreen(box->GetPosition());
    ExpandedVornListBox* list = Open(box);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->IsShown());
    const int h = ItemHeight(box, 0);
    EXPECT_EQ(list->GetVisibleHeight(), 5 * h);
    EXPECT_EQ(list->GetScreenPosition().y, boxOnScreen.y - 2 * h);
    EXPECT_EQ(list->GetScreenPosition().x, boxOnScreen.x);
    EXPECT_EQ(list->GetHighlighted(), 2);
    EXPECT_FALSE(list->GetScrollBar()->IsVisible());
    // The third item is drawn over the box, in the highlight colour.
    wxBitmap shot(BoxWidth, list->GetVisibleHeight() + 2);
    {
        wxMemoryDC dc(shot);
        list->Draw(dc);
    }
    wxMemoryDC read(shot);
    wxColour pixel;
    read.GetPixel(BoxWidth - 20, 2 * h + 1 + h / 2, &pixel);
    EXPECT_EQ(pixel, Highlight);
    read.GetPixel(BoxWidth - 20, 1 + h / 2, &pixel);
    EXPECT_EQ(pixel, *wxWHITE);
    // A second press on the open box opens nothing more.
    Mouse(box, wxEVT_LEFT_DOWN, 5, 5);
    EXPECT_EQ(box->GetDropDown(), list);
}

// A list that fits its drop-down never scrolls, even with its last item
// chosen: every item stays where the pointer can reach it.
TEST_F(ListTest, AListThatFitsOpensUnscrolledWithItsLastItemChosen)
{
    skin.maxDropHeight = 60;
    VornListBox* box = Box({"Name", "Date"});
    box->SetSelected(1, false);
    ExpandedVornListBox* list = Open(box);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetTotalHeight(), list->GetVisibleHeight());
    EXPECT_EQ(list->GetScrollOffset(), 1);
    Mouse(list, wxEVT_MOTION, 30, ItemMiddle(list, box, 0));
    EXPECT_EQ(list->GetHighlighted(), 0);
    EXPECT_EQ(list->GetScrollOffset(), 1);
}

TEST_F(ListTest, ClickOnAnItemChoosesItOnce)
{
    WordGroup group;
    VornListBox* box = Box(Planets, &group);
    const int boxTop = frame->ClientToScreen(box->GetPosition()).y;
    ExpandedVornListBox* list = Open(box);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetHighlighted(), -1);
    EXPECT_EQ(list->GetScreenPosition().y, boxTop) << "no selection: top at the box";
    Mouse(list, wxEVT_MOTION, 30, ItemMiddle(list, box, 3));
    EXPECT_EQ(list->GetHighlighted(), 3);
    Mouse(list, wxEVT_LEFT_DOWN, 30, ItemMiddle(list, box, 3));
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected"}));
    EXPECT_EQ(box->GetSelected(), 3);
    EXPECT_EQ(box->GetShownText(), "Mars");
    EXPECT_EQ(box->GetDropDown(), nullptr);
    EXPECT_TRUE(list->IsClosed());
}

// GTK turns the second of two quick presses into a double click with no
// press of its own: the box opens on it, the open list chooses on it.
TEST_F(ListTest, AQuickSecondPressOpensAndChoosesAsAPressDoes)
{
    WordGroup group;
    VornListBox* box = Box(Planets, &group);
    Mouse(box, wxEVT_LEFT_DCLICK, 5, 5);
    Pump(5);
    ExpandedVornListBox* list = box->GetDropDown();
    ASSERT_NE(list, nullptr) << "a click right after the list closed opened nothing";
    Mouse(list, wxEVT_MOTION, 30, ItemMiddle(list, box, 3));
    Mouse(list, wxEVT_LEFT_DCLICK, 30, ItemMiddle(list, box, 3));
    EXPECT_EQ(box->GetSelected(), 3);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected"}));
    EXPECT_TRUE(list->IsClosed());
}

TEST_F(ListTest, KeysMoveTheHighlightSkipSeparatorsAndChoose)
{
    WordGroup group;
    VornListBox* box = Box({"-", "Alpha", "-", "Beta", "Gamma"}, &group);
    box->SetSelected(1, false);
    ExpandedVornListBox* list = Open(box);
    ASSERT_NE(list, nullptr);
    Key(list, WXK_DOWN);
    EXPECT_EQ(list->GetHighlighted(), 3) << "the separator is skipped";
    Key(list, WXK_UP);
    Key(list, WXK_UP);
    EXPECT_EQ(list->GetHighlighted(), 0) << "item 0 is taken even as a separator";
    Key(list, WXK_END);
    EXPECT_EQ(list->GetHighlighted(), 4);
    Key(list, WXK_DOWN);
    EXPECT_EQ(list->GetHighlighted(), 4);
    Key(list, WXK_HOME);
    Key(list, WXK_RIGHT);
    EXPECT_EQ(list->GetHighlighted(), 1);
    Key(list, WXK_RETURN);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected"}));
    EXPECT_EQ(box->GetSelected(), 1);
    EXPECT_EQ(box->GetDropDown(), nullptr);

    // Escape closes without a choice.
    group.words.clear();
    list = Open(box);
    Key(list, WXK_DOWN);
    Key(list, WXK_ESCAPE);
    EXPECT_TRUE(group.words.empty());
    EXPECT_EQ(box->GetSelected(), 1);
    EXPECT_EQ(box->GetDropDown(), nullptr);

    // Enter with nothing highlighted reports the empty choice.
    box->SetSelected(-1, false);
    list = Open(box);
    Key(list, WXK_RETURN);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected"}));
    EXPECT_EQ(box->GetSelected(), -1);
    EXPECT_EQ(box->GetShownText(), "");
}

// A disabled item is drawn greyed; the pointer over it highlights nothing,
// so a click there chooses neither it nor the item the pointer came from.
TEST_F(ListTest, DisabledItemsAreGreyedAndNeverChosenByThePointerOrKeys)
{
    WordGroup group;
    VornListBox* box = Box({"Widget", "-"}, &group);
    box->Append("Texture", nullptr, false);
    box->Append("Function", nullptr);
    ExpandedVornListBox* list = Open(box);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(box->Items()[2]->IsDisabled());
    EXPECT_FALSE(box->Items()[1]->IsDisabled()) << "a separator is not a greyed choice";

    wxBitmap shot(BoxWidth, list->GetVisibleHeight() + 2);
    {
        wxMemoryDC dc(shot);
        list->Draw(dc);
    }
    const wxImage drawn = shot.ConvertToImage();
    const auto darkest = [&](int index) {
        int least = 255;
        const int top = ItemMiddle(list, box, index) - ItemHeight(box, index) / 2;
        for (int y = top; y < top + ItemHeight(box, index); ++y)
            for (int x = 2; x < BoxWidth - 20; ++x)
                least = std::min(least, static_cast<int>(drawn.GetRed(x, y)));
        return least;
    };
    EXPECT_LT(darkest(0), 60) << "black text";
    EXPECT_GE(darkest(2), 120) << "grey text, halfway to the white background";
    EXPECT_LT(darkest(2), 250) << "the greyed text is drawn";

    Mouse(list, wxEVT_MOTION, 30, ItemMiddle(list, box, 0));
    EXPECT_EQ(list->GetHighlighted(), 0);
    Mouse(list, wxEVT_MOTION, 30, ItemMiddle(list, box, 1));
    EXPECT_EQ(list->GetHighlighted(), 0) << "a separator keeps the highlight";
    Mouse(list, wxEVT_MOTION, 30, ItemMiddle(list, box, 2));
    EXPECT_EQ(list->GetHighlighted(), -1);
    Mouse(list, wxEVT_LEFT_DOWN, 30, ItemMiddle(list, box, 2));
    EXPECT_TRUE(group.words.empty());
    EXPECT_EQ(box->GetDropDown(), list) << "the list stays open";
    Key(list, WXK_HOME);
    Key(list, WXK_DOWN);
    EXPECT_EQ(list->GetHighlighted(), 3) << "keys skip the disabled item";
    Mouse(list, wxEVT_LEFT_DOWN, 30, ItemMiddle(list, box, 3));
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected"}));
    EXPECT_EQ(box->GetSelected(), 3);
}

TEST_F(ListTest, TypeAheadFindsByPrefixAndForgetsAfterAPause)
{
    VornListBox* box = Box({"apple", "Banana", "Brazil nut", "cherry", "raspberry", "\xC3\x89" "clair"});
    ExpandedVornListBox* list = Open(box);
    ASSERT_NE(list, nullptr);
    Type(list, "b");
    EXPECT_EQ(list->GetHighlighted(), 1);
    Type(list, "R");
    EXPECT_EQ(list->GetHighlighted(), 2) << "\"br\", case-insensitive";
    TypeAheadTimeout(list);
    Type(list, "r");
    EXPECT_EQ(list->GetHighlighted(), 4) << "a new search after the pause";
    TypeAheadTimeout(list);
    Type(list, "\xC3\xA9");
    EXPECT_EQ(list->GetHighlighted(), 5) << "non-ASCII letters match their capitals";
    Type(list, "z");
    EXPECT_EQ(list->GetHighlighted(), 5) << "no match keeps the highlight";
}

TEST_F(ListTest, LongListsScrollByWheelKeysAndThumb)
{
    std::vector<std::string> many;
    for (int i = 0; i < 40; ++i)
        many.push_back("item " + std::to_string(i));
    VornListBox* box = Box(many);
    ExpandedVornListBox* list = Open(box);
    ASSERT_NE(list, nullptr);
    ExpandedListScrollBar* bar = list->GetScrollBar();
    ASSERT_TRUE(bar->IsVisible());
    EXPECT_EQ(list->GetVisibleHeight(), 198);
    EXPECT_DOUBLE_EQ(bar->GetThumbRatio(), 198.0 / list->GetTotalHeight());
    EXPECT_EQ(bar->GetPosition(), 0.0);
    Wheel(list, false);
    EXPECT_DOUBLE_EQ(bar->GetPosition(), 0.25 * bar->GetThumbRatio());
    EXPECT_LT(list->GetScrollOffset(), 0);
    Wheel(list, true);
    Wheel(list, true);
    EXPECT_EQ(bar->GetPosition(), 0.0);
    // End brings the last item into view and pins the bar at its end.
    Key(list, WXK_END);
    EXPECT_EQ(bar->GetPosition(), 1.0);
    EXPECT_EQ(list->GetScrollOffset(), -(list->GetTotalHeight() - list->GetVisibleHeight()));
    // A thumb drag past the top pins the position at 0; the click on the
    // bar never closes the list.
    const int thumbY = bar->GetY() + bar->GetThumbTop() + 5;
    Mouse(list, wxEVT_LEFT_DOWN, bar->GetX() + 5, thumbY);
    EXPECT_TRUE(bar->IsDragging());
    Mouse(list, wxEVT_MOTION, bar->GetX() + 5, -500, 0x1000);
    EXPECT_EQ(bar->GetPosition(), 0.0);
    Mouse(list, wxEVT_LEFT_UP, bar->GetX() + 5, -500);
    EXPECT_FALSE(list->IsClosed());
    EXPECT_EQ(box->GetDropDown(), list);
}

TEST_F(ListTest, ScrollBarThumbGeometry)
{
    ExpandedListScrollBar bar(*wxBLACK, *wxWHITE, *wxBLUE, 87, 2, 96);
    bar.SetThumbRatio(98.0 / 160.0);
    EXPECT_EQ(bar.GetThumbLength(), 44);
    EXPECT_EQ(bar.GetThumbTop(), 12);
    bar.SetPosition(1.0);
    EXPECT_EQ(bar.GetThumbTop(), 96 - 12 - 44);
    bar.SetPosition(7.0);
    EXPECT_EQ(bar.GetPosition(), 1.0);
    bar.SetThumbRatio(0.01);
    EXPECT_EQ(bar.GetThumbLength(), 29);
    // Drawn: the track line at the bar's left and the thumb's outline.
    wxBitmap target(100, 100);
    wxMemoryDC dc(target);
    dc.SetBackground(*wxRED_BRUSH);
    dc.Clear();
    bar.Draw(dc);
    wxColour pixel;
    dc.GetPixel(87, 50, &pixel);
    EXPECT_EQ(pixel, *wxBLACK);
    dc.GetPixel(95, 50, &pixel);
    EXPECT_EQ(pixel, *wxWHITE);
}

TEST_F(ListTest, OutsideClicksAndFocusLossCloseWithoutAChoice)
{
    WordGroup group;
    VornListBox* box = Box(Planets, &group);
    box->SetSelected(1, false);
    ExpandedVornListBox* list = Open(box);
    ASSERT_NE(list, nullptr);
    Mouse(list, wxEVT_MOTION, 30, ItemMiddle(list, box, 3));
    Mouse(list, wxEVT_LEFT_DOWN, 30, list->GetVisibleHeight() + 40);
    EXPECT_EQ(box->GetDropDown(), nullptr);
    EXPECT_EQ(box->GetSelected(), 1);
    list = Open(box);
    ASSERT_NE(list, nullptr);
    SendFocus(list, false);
    EXPECT_EQ(box->GetDropDown(), nullptr);
    EXPECT_EQ(box->GetSelected(), 1);
    EXPECT_TRUE(group.words.empty());
    Pump();
}

TEST_F(ListTest, PressesThatOpenNothing)
{
    VornListBox* empty = Box({});
    EXPECT_EQ(Open(empty), nullptr);
    VornListBox* disabled = Box(Planets);
    disabled->SetEnabled(false);
    EXPECT_EQ(Open(disabled), nullptr);

    // The display callback refills the items just before the list opens.
    struct Refill : LBDisplayCallback
    {
        void UpDateData(VornListBox* box) override
        {
            ++calls;
            box->ClearAll();
            box->Append("fresh", &calls);
            box->SetSelected(0, false);
        }
        int calls = 0;
    } refill;
    // Gone before its local callback: the fixture's tear-down still runs
    // events while the frame's windows live.
    const std::unique_ptr<VornListBox> ownsEmpty(empty);
    empty->SetDisplayCallback(&refill);
    ExpandedVornListBox* list = Open(empty);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(refill.calls, 1);
    EXPECT_EQ(empty->GetItemData(0), &refill.calls);
    Key(list, WXK_ESCAPE);
}

TEST_F(ListTest, ItemOperationsRefuseBadIndices)
{
    WordGroup group;
    VornListBox* box = Box({"a", "b", "-", "c"}, &group);
    int data = 7;
    EXPECT_TRUE(box->Insert(4, "d", &data));
    EXPECT_FALSE(box->Insert(9, "x", nullptr));
    EXPECT_FALSE(box->Insert(-1));
    EXPECT_EQ(box->GetCount(), 5);
    EXPECT_EQ(box->GetItemData(4), &data);
    EXPECT_EQ(box->GetItemData(5), nullptr);
    EXPECT_EQ(box->GetItemText(-1), "");
    EXPECT_FALSE(box->Delete(5));
    box->SetItemText(17, "nothing");
    // Out-of-range selections are refused without a report; -1 clears.
    box->SetSelected(1, true);
    box->SetSelected(5, true);
    EXPECT_EQ(box->GetSelected(), 1);
    box->SetSelected(-1, true);
    EXPECT_EQ(box->GetSelected(), -1);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "selected"}));
    // Delete by text: the empty text removes the first separator.
    EXPECT_TRUE(box->Delete(std::string()));
    EXPECT_EQ(box->GetItemText(2), "c");
    EXPECT_FALSE(box->Delete("zzz"));
    // ClearAll: no items, no selection, no report.
    box->SetSelected(0, false);
    box->ClearAll();
    EXPECT_EQ(box->GetCount(), 0);
    EXPECT_EQ(box->GetSelected(), -1);
    EXPECT_EQ(box->GetShownText(), "");
    EXPECT_EQ(group.words.size(), 2u);
}

TEST_F(ListTest, DestroyingTheOwnerClosesItsList)
{
    VornListBox* box = Box(Planets);
    const wxWeakRef<wxWindow> list(Open(box));
    ASSERT_TRUE(list);
    ASSERT_TRUE(list->IsShown());
    box->Destroy();
    Pump();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(list) << "the open list outlived the box it belongs to";
    for (const wxWindow* top : wxTopLevelWindows)
        EXPECT_FALSE(top->IsShown() && dynamic_cast<const ExpandedVornListBox*>(top) != nullptr);
}

TEST_F(ListTest, ListButtonReportsOnlyTheChoice)
{
    WordGroup group;
    skin.textWidth = 160;
    auto* button = new VornListButton(skin, 20, 150, frame, font, wxID_ANY, &group, 0);
    button->Show();
    // Without items the list still opens: two frame lines.
    Mouse(button, wxEVT_ENTER_WINDOW, 5, 5);
    Mouse(button, wxEVT_LEFT_DOWN, 5, 5);
    ExpandedVornListBox* list = button->GetDropDown();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetVisibleHeight(), 0);
    EXPECT_EQ(list->GetListWidth(), 160);
    Mouse(list, wxEVT_LEFT_DOWN, 5, 80);
    EXPECT_EQ(button->GetDropDown(), nullptr);
    Mouse(button, wxEVT_LEFT_UP, 5, 5);

    struct Refill : LButDisplayCallback
    {
        void UpDateData(VornListButton* b) override
        {
            b->ClearAll();
            for (const char* name : {"Walk", "Fly", "Orbit"})
                b->Append(name, nullptr);
        }
    } refill;
    // Gone before its local callback: the fixture's tear-down still runs
    // events while the frame's windows live.
    const std::unique_ptr<VornListButton> ownsButton(button);
    button->SetDisplayCallback(&refill);
    Mouse(button, wxEVT_LEFT_DOWN, 5, 5);
    list = button->GetDropDown();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(group.words.empty()) << "a press reports nothing";
    Mouse(list, wxEVT_MOTION, 30, ItemMiddle(list, button, 2));
    Mouse(list, wxEVT_LEFT_DOWN, 30, ItemMiddle(list, button, 2));
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected"}));
    EXPECT_EQ(group.ids.back(), button->GetId());
    EXPECT_EQ(button->GetSelected(), 2);
    EXPECT_EQ(button->GetItemText(button->GetSelected()), "Orbit");
    button->SetSelected(0, false);
    EXPECT_EQ(group.words.size(), 1u);
}

// The whole way from the X server: the real pointer opens the list, picks
// an item, and a press outside a reopened list closes it.
TEST_F(ListTest, RealPointerOpensPicksAndClosesOutside)
{
    WordGroup group;
    VornListBox* box = Box(Planets, &group);
    frame->Raise();
    Pump(30);
    const wxPoint boxOnScreen = frame->ClientToScreen(box->GetPosition());
    wxUIActionSimulator pointer;
    // What the X server sends back can take long on a loaded machine: wait
    // for each effect instead of a fixed number of turns.
    pointer.MouseMove(boxOnScreen + wxPoint(20, 8));
    pointer.MouseClick();
    PumpUntil([box] { return box->GetDropDown() != nullptr; });
    ExpandedVornListBox* list = box->GetDropDown();
    ASSERT_NE(list, nullptr);
    const wxPoint listOnScreen = list->GetScreenPosition();
    pointer.MouseMove(listOnScreen + wxPoint(30, ItemMiddle(list, box, 4)));
    PumpUntil([list] { return list->GetHighlighted() == 4; });
    EXPECT_EQ(list->GetHighlighted(), 4);
    pointer.MouseClick();
    PumpUntil([box] { return box->GetDropDown() == nullptr; });
    EXPECT_EQ(box->GetSelected(), 4);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected"}));
    EXPECT_EQ(box->GetDropDown(), nullptr);

    pointer.MouseMove(boxOnScreen + wxPoint(20, 8));
    pointer.MouseClick();
    PumpUntil([box] { return box->GetDropDown() != nullptr; });
    ASSERT_NE(box->GetDropDown(), nullptr);
    pointer.MouseMove(boxOnScreen + wxPoint(BoxWidth + 60, 8));
    pointer.MouseClick();
    PumpUntil([box] { return box->GetDropDown() == nullptr; });
    EXPECT_EQ(box->GetDropDown(), nullptr);
    EXPECT_EQ(box->GetSelected(), 4);
    EXPECT_EQ(group.words.size(), 1u);
}

// The drop-down takes the release of the press that opened it: however the
// list closes, the button must neither stay pressed nor ignore the next
// click while the pointer has not left it.
TEST_F(ListTest, RealPointerReopensAListButtonAfterEveryWayOfClosing)
{
    WordGroup group;
    const auto states = std::make_unique<VornwxBitmapCache>();
    for (int state = VORNIMAGE_OFF; state <= VORNIMAGE_OFF_DOWN; ++state)
        states->AssignImageOwn(static_cast<VORNIMAGETYPE>(state), SolidBitmap(StateColour(state), 60, 20));
    skin.imageCache = states.get();
    skin.textWidth = 160;
    auto* button = new VornListButton(skin, 20, 150, frame, font, wxID_ANY, &group, 0);
    // Gone before its local skin, so no later paint reads a freed cache.
    const std::unique_ptr<VornListButton> ownsButton(button);
    button->Show();
    struct Refill : LButDisplayCallback
    {
        void UpDateData(VornListButton* b) override
        {
            b->ClearAll();
            for (const char* name : {"Walk", "Fly", "Orbit"})
                b->Append(name, nullptr);
        }
    } refill;
    button->SetDisplayCallback(&refill);
    frame->Raise();
    Pump(30);

    const auto clickOpens = [button] {
        return realinput::ClickAt(button, 30, 10)
               && PumpUntil([button] { return button->GetDropDown() != nullptr; });
    };
    const auto closed = [button] { return PumpUntil([button] { return button->GetDropDown() == nullptr; }); };
    const auto restsUnpressed = [button](bool over) {
        EXPECT_FALSE(button->GetMouseDown());
        EXPECT_FALSE(button->GetButtonDown());
        EXPECT_EQ(button->GetMouseOver(), over);
        EXPECT_EQ(DrawnState(button), over ? VORNIMAGE_OFF_MOUSE_OVER : VORNIMAGE_OFF);
    };

    // A choice on the item lying over the button, then on one below it.
    for (const int item : {0, 2})
    {
        ASSERT_TRUE(clickOpens()) << "no list for the choice of item " << item;
        ExpandedVornListBox* list = button->GetDropDown();
        ASSERT_TRUE(realinput::PointerTo(list, 30, ItemMiddle(list, button, item)));
        ASSERT_TRUE(PumpUntil([list, item] { return list->GetHighlighted() == item; }));
        wxUIActionSimulator().MouseClick();
        ASSERT_TRUE(closed());
        EXPECT_EQ(button->GetSelected(), item);
        Pump(30);
        restsUnpressed(button->GetScreenRect().Contains(wxGetMousePosition()));
    }

    // Escape, then a click outside.
    ASSERT_TRUE(clickOpens()) << "a second click on the button opened nothing";
    realinput::PressKey(WXK_ESCAPE);
    ASSERT_TRUE(closed());
    restsUnpressed(true);
    ASSERT_TRUE(clickOpens());
    ASSERT_TRUE(realinput::ClickAt(frame, 350, 40));
    ASSERT_TRUE(closed());
    restsUnpressed(false);
    ASSERT_TRUE(clickOpens());
    realinput::PressKey(WXK_ESCAPE);
    ASSERT_TRUE(closed());
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected", "selected"}));
}

// A real press outside closes the list and also reaches the window under
// the pointer, so the user's click is not lost.
TEST_F(ListTest, TheRealPressThatClosesTheListReachesTheWindowUnderIt)
{
    WordGroup group;
    VornListBox* box = Box(Planets, &group);
    box->SetSelected(1, false);
    auto* target = new wxWindow(frame, wxID_ANY, wxPoint(250, 40), wxSize(100, 60));
    target->Show();
    int presses = 0;
    target->Bind(wxEVT_LEFT_DOWN, [&presses](wxMouseEvent& event) {
        ++presses;
        event.Skip();
    });
    frame->Raise();
    Pump(30);
    ASSERT_TRUE(OpensByRealClick(box));
    ASSERT_TRUE(realinput::ClickAt(target, 30, 30));
    EXPECT_TRUE(Closes(box));
    EXPECT_EQ(presses, 1) << "the press that closed the list was swallowed";
    ASSERT_TRUE(realinput::ClickAt(target, 30, 30));
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(box->GetSelected(), 1);
    EXPECT_TRUE(group.words.empty());
}

// The keyboard as a user presses it, while the open list holds the pointer
// and the toolkit's grab: the keys reach the list, whichever window the
// display had focused.
TEST_F(ListTest, RealKeysReachTheOpenList)
{
    WordGroup group;
    VornListBox* box = Box(Planets, &group);
    box->SetSelected(1, false);
    frame->Raise();
    Pump(30);
    ASSERT_TRUE(OpensByRealClick(box));
    realinput::PressKey(WXK_DOWN);
    ASSERT_TRUE(PumpUntil([box] { return box->GetDropDown()->GetHighlighted() == 2; }));
    realinput::PressKey(WXK_ESCAPE);
    EXPECT_TRUE(Closes(box)) << "Escape left the list open";
    EXPECT_EQ(box->GetSelected(), 1);
    EXPECT_TRUE(group.words.empty()) << "Escape chose an item";

    ASSERT_TRUE(OpensByRealClick(box));
    realinput::PressKey(WXK_DOWN);
    realinput::PressKey(WXK_RETURN);
    EXPECT_TRUE(Closes(box));
    EXPECT_EQ(box->GetSelected(), 2);
    EXPECT_EQ(group.words, (std::vector<std::string>{"selected"}));
}
