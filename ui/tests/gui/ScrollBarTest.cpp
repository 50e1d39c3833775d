/*
 * Drives two scroll bars through simulated mouse, wheel, key, timer and paint input and checks the
 * value, the tab geometry, the pixels and the notifications that follow. The first bar tells its
 * owner through an overridden change hook, which moves a view whose offset the tests read back.
 * The second bar draws bitmap thumbs and reports to a recording value group, whose report names
 * are compared in order. Each fixture's maker shows the frame, then builds and shows a bar of
 * fixed size, so the pixel numbers in the tests follow from those sizes.
 */
#include "ValueTestSupport.h"

#include "VornUI/VornButtonTimer.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornScrollBar.h"
#include "VornUI/VornSimpleScrollBar.h"

#include <chrono>
#include <limits>
#include <memory>

using namespace controltest;
using namespace valuetest;

namespace
{
// A scrolling window as the table and the edit own one: it shows a view of
// its content and follows the bar's value.
class ScrolledView : public VornWindow
{
public:
    ScrolledView(wxWindow* parent, int contentHeight) : VornWindow(0, 0, 200, 200, parent, wxID_ANY, 0),
                                                       content(contentHeight)
    {
    }
    int Offset() const { return offset; }
    // The value is a fraction of the hidden part, not of the whole content: with 1000 pixels of
    // content in a 200-pixel window, 0.5 gives 0.5 x 800 = 400. The cast drops any fraction of a
    // pixel.
    void ScrollTo(double value) { offset = static_cast<int>(value * (content - GetHeight())); }

private:
    int content;
    int offset = 0;
};

// Counts the notifications and passes the new value on to the view, so a test can tell a silent
// change from a reported one. The view is borrowed, not owned, and must outlive any change of the
// value.
class ViewScrollBar : public VornSimpleScrollBar
{
public:
    explicit ViewScrollBar(ScrolledView* owner) : view(owner) {}
    int changes = 0;

    using VornSimpleScrollBar::GetScrollHeight;

protected:
    void OnSliderChange() override
    {
        ++changes;
        view->ScrollTo(GetSliderVal());
    }

private:
    ScrolledView* view;
};

class SimpleScrollBarTest : public FrameTest
{
protected:
    // A view of 1000 pixels of content, 200 visible, and its bar 200 high.
    ViewScrollBar* Make(bool endButtons = true)
    {
        ShowFrame();
        view = new ScrolledView(frame, 1000);
        view->Show();
        auto* bar = new ViewScrollBar(view);
        bar->SetEndButtons(endButtons);
        bar->Create(*wxWHITE, *wxBLACK, *wxRED, 200, 0, 200, frame, 30, &group, 0);
        // Visible over total, 200 / 1000. It has to agree with the view's size and content above,
        // because the page, line and wheel steps the tests expect are derived from it.
        bar->SetFractionVal(0.2);
        bar->Show();
        // Lets wheel turns over the view reach the bar; the wheel test sends its events to the
        // view, not to the bar.
        view->RegisterScrollHandler(bar);
        return bar;
    }

    ScrolledView* view = nullptr;
    RecordingValueGroup<> group;
};
} // namespace

TEST_F(SimpleScrollBarTest, TabLengthFollowsTheVisibleFraction)
{
    ViewScrollBar* bar = Make();
    // The end buttons take 12 pixels each: 200 - 24 = 176.
    EXPECT_EQ(bar->GetScrollHeight(), 176);
    // 0.2 x 176 = 35.2, cut to whole pixels.
    EXPECT_EQ(bar->GetTabLength(), 35);
    bar->SetFractionVal(0.1);
    // 0.1 x 176 would be 17, so the minimum tab length of 29 applies.
    EXPECT_EQ(bar->GetTabLength(), 29);
    bar->SetFractionVal(1.5);
    EXPECT_EQ(bar->GetFractionVal(), 0.9999);
    bar->SetFractionVal(0.0);
    EXPECT_EQ(bar->GetFractionVal(), 0.0001);
    // NaN fails every ordered comparison, so a simple range check could let it through; the
    // fraction has to stay at a usable number.
    bar->SetFractionVal(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(bar->GetFractionVal(), 0.0001);
}

TEST_F(SimpleScrollBarTest, ValueChangesTellTheOwnerOncePerChange)
{
    ViewScrollBar* bar = Make();
    bar->SetSliderVal(0.5, true);
    bar->SetSliderVal(0.5, true);
    // Setting the value it already has is not a change, even when notification is asked for.
    EXPECT_EQ(bar->changes, 1);
    EXPECT_EQ(view->Offset(), 400);
    bar->SetSliderVal(3.0, true);
    EXPECT_EQ(bar->GetSliderVal(), 1.0);
    bar->SetSliderVal(std::numeric_limits<double>::quiet_NaN(), true);
    EXPECT_EQ(bar->GetSliderVal(), 1.0);
    bar->ScrollDown(1); // beyond the end: the value stays and no one is told
    EXPECT_EQ(bar->changes, 2);
    EXPECT_TRUE(group.reports.empty()); // the bar talks to its owner only
}

TEST_F(SimpleScrollBarTest, WheelOverTheOwnerScrollsByAQuarterPage)
{
    ViewScrollBar* bar = Make();
    Wheel(view, -2);
    // A notch is a quarter of the visible fraction, 0.2 / 4 = 0.05, so two notches give 0.1 and
    // the view moves 0.1 x 800 = 80 pixels.
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.1);
    EXPECT_EQ(view->Offset(), 80);
    Wheel(view, 1);
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.05);
    // One change per notch: two down and one up.
    EXPECT_EQ(bar->changes, 3);
}

TEST_F(SimpleScrollBarTest, KeysScrollByLineAndPage)
{
    ViewScrollBar* bar = Make();
    Key(bar, WXK_PAGEDOWN);
    // A page is the visible fraction, 0.2, and a line is a quarter of it, 0.05.
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.2);
    Key(bar, WXK_DOWN);
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.25);
    Key(bar, WXK_PAGEUP);
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.05);
    Key(bar, WXK_END);
    EXPECT_EQ(bar->GetSliderVal(), 1.0);
    EXPECT_EQ(view->Offset(), 800);
    Key(bar, WXK_HOME);
    EXPECT_EQ(bar->GetSliderVal(), 0.0);
}

TEST_F(SimpleScrollBarTest, ThumbDragScrollsFromEndToEnd)
{
    ViewScrollBar* bar = Make();
    // The tab is 35 long on a 176 track: 141 pixels of travel.
    Drag(bar, {{5, 20}, {5, 100}, {5, 20 + 141}});
    // The tab starts below the 12-pixel up button and covers 12 to 46, so the press at 20 grips
    // it, and 141 pixels of movement take it exactly to the end.
    EXPECT_EQ(bar->GetSliderVal(), 1.0);
    EXPECT_EQ(view->Offset(), 800);
    Drag(bar, {{5, 170}, {5, -500}});
    EXPECT_EQ(bar->GetSliderVal(), 0.0);
    EXPECT_EQ(view->Offset(), 0);

    // A press on the track beside the tab does not page.
    Drag(bar, {{5, 150}, {5, 180}});
    EXPECT_EQ(bar->GetSliderVal(), 0.0);
}

TEST_F(SimpleScrollBarTest, TabFillingTheTrackDragsToZero)
{
    ViewScrollBar* bar = Make();
    bar->SetSize(11, 50); // a track of 26 under the 29-pixel minimum tab
    // The travel would be 26 - 29 = -3 pixels, so no fraction can be derived from the tab's place;
    // the drag has to settle on 0 instead of dividing by that.
    bar->SetSliderVal(0.5, false);
    Drag(bar, {{5, 12}, {5, 30}});
    EXPECT_EQ(bar->GetSliderVal(), 0.0);
}

TEST_F(SimpleScrollBarTest, EndButtonsRepeatOnTheInjectedClock)
{
    ViewScrollBar* bar = Make();
    // Set without notification, so this step is not among the changes counted at the end.
    bar->SetSliderVal(0.5, false);
    VornMomentBtn* down = bar->GetDownButton();
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->GetPosY(), 188);
    auto now = std::chrono::steady_clock::time_point{};
    // The clock must be replaced before the press starts the repeats. The lambda holds a reference
    // to the local time, so advancing that variable advances the timer's clock.
    down->GetTimer()->SetClock([&now] { return now; });

    SendMouse(down, wxEVT_ENTER_WINDOW);
    PressAt(down, 5, 5);
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.52); // 20 pixels: 20 x 0.2 / 200
    down->GetTimer()->Notify();                   // the first tick: two repeats
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.53);
    now += std::chrono::milliseconds(30); // three more intervals passed
    down->GetTimer()->Notify();
    // Five repeats of 0.005 each: the three new intervals come on top of two for the tick itself.
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.555);
    ReleaseAt(down, 5, 5);
    EXPECT_FALSE(down->GetTimer()->IsRunning());

    VornMomentBtn* up = bar->GetUpButton();
    SendMouse(up, wxEVT_ENTER_WINDOW);
    PressAt(up, 5, 5);
    ReleaseAt(up, 5, 5);
    EXPECT_DOUBLE_EQ(bar->GetSliderVal(), 0.535);
    EXPECT_EQ(bar->changes, 9); // one per report: 1 + 2 + 5, then 1
    EXPECT_EQ(view->Offset(), 428);
}

TEST_F(SimpleScrollBarTest, LostCaptureEndsTheThumbDrag)
{
    ViewScrollBar* bar = Make();
    PressAt(bar, 5, 20);
    MoveTo(bar, 5, 90);
    EXPECT_TRUE(bar->IsDragging());
    // The value reached before the capture is lost is kept: the drag ends there without jumping
    // back.
    const double value = bar->GetSliderVal();
    LoseCapture(bar);
    EXPECT_FALSE(bar->IsDragging());
    MoveTo(bar, 5, 150);
    EXPECT_EQ(bar->GetSliderVal(), value);
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(SimpleScrollBarTest, DrawsTheTabAtItsPlace)
{
    ViewScrollBar* bar = Make(false);
    // Without end buttons: 200 track, tab 40, at value 0 from 0 to 39.
    EXPECT_EQ(PaintedPixel(bar, 0, 20, 11, 200), *wxWHITE); // the tab's outline
    EXPECT_EQ(PaintedPixel(bar, 0, 100, 11, 200), *wxBLACK);
    // The tab now covers 160 to 199, so the pixel at 180 lies on it.
    bar->SetSliderVal(1.0, false);
    EXPECT_EQ(PaintedPixel(bar, 0, 180, 11, 200), *wxWHITE);
    Drag(bar, {{5, 180}}); // the pointer over the tab lights it
    MoveTo(bar, 5, 180);
    EXPECT_EQ(PaintedPixel(bar, 0, 180, 11, 200), *wxRED);
}

namespace
{
// The image bar: thumbs 10 x 20, so the bar is 11 wide with 11-pixel caps.
class ImageScrollBarTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The three thumbs differ in colour, so a painted pixel tells which one was drawn. The
        // fixture owns them and the bar receives plain pointers.
        thumb.reset(SolidBitmap(wxColour(0, 200, 0), 10, 20));
        atEnd.reset(SolidBitmap(wxColour(200, 0, 0), 10, 20));
        atStart.reset(SolidBitmap(wxColour(0, 0, 200), 10, 20));
    }

    VornScrollBar* Make(double page, double range)
    {
        ShowFrame();
        auto* bar = new VornScrollBar(thumb.get(), atEnd.get(), atStart.get(), *wxWHITE, *wxBLACK, page, 0, 0,
                                      142, frame, 31, &group, 0);
        bar->SetRange(range);
        bar->Show();
        return bar;
    }

    std::unique_ptr<wxBitmap> thumb;
    std::unique_ptr<wxBitmap> atEnd;
    std::unique_ptr<wxBitmap> atStart;
    RecordingValueGroup<> group;
};
} // namespace

TEST_F(ImageScrollBarTest, GeometryAndValue)
{
    VornScrollBar* bar = Make(40.0, 100.0);
    EXPECT_EQ(bar->GetWidth(), 11);
    EXPECT_EQ(bar->GetStartPosition(), 11);
    EXPECT_EQ(bar->GetEndPosition(), 142 - 20 - 11);
    EXPECT_EQ(PaintedPixel(bar, 4, 15, 11, 142), wxColour(0, 0, 200)); // the start thumb
    bar->SetValue(1.0);
    // SetValue takes a fraction of the travel, while GetValue answers in range units: 1.0 x (100 -
    // 40) = 60.
    EXPECT_EQ(bar->GetValue(), 60.0);
    EXPECT_EQ(PaintedPixel(bar, 4, 115, 11, 142), wxColour(200, 0, 0));
    bar->SetValue(-0.5);
    // A negative fraction is held at the start, just below the 11-pixel cap.
    EXPECT_EQ(bar->GetTabPosition(), 11);
    EXPECT_EQ(group.Names(), (Words{"drag", "drag"}));

    VornScrollBar* large = Make(120.0, 100.0);
    large->SetValue(1.0);
    // With a page larger than the range nothing can scroll, so even the end position stands for
    // value 0.
    EXPECT_EQ(large->GetValue(), 0.0);
    EXPECT_EQ(PaintedPixel(large, 4, 115, 11, 142), *wxBLACK); // no thumb when all is visible
}

TEST_F(ImageScrollBarTest, ShrinkingTheRangeBelowThePageSendsTheTabToTheEnd)
{
    VornScrollBar* bar = Make(40.0, 100.0);
    bar->AddToRange(-70.0, true);
    // The range falls to 30, below the page of 40, and the tab goes to the end although it stood
    // at the start. The single call yields two drag reports.
    EXPECT_EQ(bar->GetTabPosition(), bar->GetEndPosition());
    EXPECT_EQ(group.Names(), (Words{"drag", "drag"}));
}

TEST_F(ImageScrollBarTest, ThumbDragIsRelativeAndStopsAtTheEnds)
{
    VornScrollBar* bar = Make(40.0, 100.0);
    Drag(bar, {{5, 20}, {5, 60}, {5, 400}});
    // The tab covers 11 to 30 and is gripped at 20; the move to 60 shifts it by 40, and the one to
    // 400 is stopped at the end position, 111.
    EXPECT_EQ(bar->GetValue(), 60.0);
    EXPECT_EQ(group.Names(), (Words{"selected", "drag", "drag", "unselected"}));

    group.ClearReports();
    Drag(bar, {{5, 120}, {5, 100}, {5, -1000}});
    EXPECT_EQ(bar->GetValue(), 0.0);

    group.ClearReports();
    Drag(bar, {{5, 80}, {5, 120}}); // beside the tab: nothing moves
    EXPECT_EQ(bar->GetValue(), 0.0);
    // A press that misses the tab reports no selection, yet the release still reports its end.
    EXPECT_EQ(group.Names(), (Words{"unselected"}));
}

TEST_F(ImageScrollBarTest, LostCaptureEndsTheDrag)
{
    VornScrollBar* bar = Make(40.0, 100.0);
    PressAt(bar, 5, 20);
    MoveTo(bar, 5, 70);
    const int place = bar->GetTabPosition();
    group.ClearReports();
    LoseCapture(bar);
    // Losing the capture reports the end of the drag just as a release does, so a listener is not
    // left with an open selection.
    EXPECT_EQ(group.Names(), (Words{"unselected"}));
    MoveTo(bar, 5, 100);
    EXPECT_EQ(bar->GetTabPosition(), place);
}
