/*
 * Exercises three pieces that a pointer drags: a title bar that moves its frame, a corner grip
 * that resizes its parent panel and a split slider whose tab sets a value from 0 to 1. The drag
 * tests press, move and then release or lose the capture, because both must end the drag and leave
 * later motion without effect. Expected results follow from the pointer's distance to the press
 * point. The slider also logs its change hooks and is checked for painted colours and refused
 * sizes.
 */
#include "ValueTestSupport.h"

#include "VornUI/VornPanel.h"
#include "VornUI/VornSizerButton.h"
#include "VornUI/VornTitleBar.h"
#include "VornUI/VornWindowSplitSlider.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace controltest;
using namespace valuetest;

namespace
{
const wxColour LineColour(200, 200, 210);
const wxColour SliderBack(40, 42, 46);
const wxColour TabColour(90, 140, 200);
const wxColour HotTabColour(150, 200, 255);

// Tabs of 20 x 14 in two colours; records the hooks.
class TestSplitSlider : public VornWindowSplitSlider
{
public:
    std::vector<std::string> calls;
    int tabWidth = 20;

protected:
    // Normal and hot differ in colour, so a painted pixel shows which of the two pictures is in
    // use.
    void MakeTabImages() override
    {
        std::unique_ptr<wxBitmap> normal(SolidBitmap(TabColour, tabWidth, Height));
        std::unique_ptr<wxBitmap> hot(SolidBitmap(HotTabColour, tabWidth, Height));
        SetTabImages(*normal, *hot);
    }
    void OnSliderChanging() override { calls.push_back("changing"); }
    void OnSliderChanged() override { calls.push_back("changed"); }
};

class PanelPiecesTest : public FrameTest
{
protected:
    void TearDown() override
    {
        // This frame has no parent to destroy it, so a test that made one has it destroyed here.
        if (undecorated != nullptr)
            undecorated->Destroy();
        FrameTest::TearDown();
    }

    // An undecorated top-level frame, shown, at a known place.
    wxFrame* Undecorated()
    {
        undecorated = new wxFrame(nullptr, wxID_ANY, "", wxPoint(200, 150), wxSize(300, 200), wxBORDER_NONE);
        undecorated->Show();
        // Lets pending show and placement events run before a test reads the frame's position.
        for (int i = 0; i < 50; ++i)
            wxYieldIfNeeded();
        return undecorated;
    }

    TestSplitSlider* Slider(int width = 200)
    {
        ShowFrame();
        auto* slider = new TestSplitSlider;
        // The object is made first and its window in Create. This is EXPECT because ASSERT returns
        // without a value and would not compile in a function that returns a pointer.
        EXPECT_TRUE(slider->Create(LineColour, SliderBack, *wxRED, 10, 10, width, frame));
        return slider;
    }

    wxFrame* undecorated = nullptr;
};

// Sends motion at a screen point, as the pointer there would reach the
// window wherever it has moved to.
void MoveToScreen(wxWindow* w, const wxPoint& screen)
{
    const wxPoint local = w->ScreenToClient(screen);
    MoveTo(w, local.x, local.y);
}
} // namespace

TEST_F(PanelPiecesTest, TitleBarDragMovesTheUndecoratedFrameByThePointerMovement)
{
    wxFrame* top = Undecorated();
    auto* bar = new VornTitleBar("Render queue", 0, 0, 300, 20, top, wxID_ANY, 0);
    const wxPoint start = top->GetPosition();
    const wxPoint grab = bar->ClientToScreen(wxPoint(10, 5));

    PressAt(bar, 10, 5);
    EXPECT_TRUE(bar->IsDragging());
    EXPECT_TRUE(bar->IsMouseCaptive());
    // Outside the bar, even outside the frame: the capture keeps the drag.
    for (const wxPoint step : {wxPoint(30, 20), wxPoint(-45, 70), wxPoint(330, 12)})
    {
        // Every step counts from the grab point, not from the step before. After (30, 20) the bar
        // itself has moved, so the point for (-45, 70) is (-65, 55) in the bar's coordinates, and
        // the frame must still land at start plus (-45, 70).
        MoveToScreen(bar, grab + step);
        wxYieldIfNeeded();
        EXPECT_EQ(top->GetPosition(), start + step);
        EXPECT_EQ(top->GetSize(), wxSize(300, 200));
    }
    // The bar has followed the pointer, so this comes out at (10, 5) again and the release adds no
    // movement.
    const wxPoint end = bar->ScreenToClient(grab + wxPoint(330, 12));
    ReleaseAt(bar, end.x, end.y);
    EXPECT_FALSE(bar->IsDragging());
    EXPECT_FALSE(bar->IsMouseCaptive());
    MoveToScreen(bar, grab + wxPoint(400, 400));
    EXPECT_EQ(top->GetPosition(), start + wxPoint(330, 12)) << "motion after the release moves nothing";
}

TEST_F(PanelPiecesTest, TitleBarDrawsItsTitleAndLostCaptureEndsTheDrag)
{
    ShowFrame();
    auto* bar = new VornTitleBar("Title", 0, 0, 200, 20, frame, wxID_ANY, 0);
    bar->SetBackgroundColour(wxColour(30, 30, 30));
    bar->SetForegroundColour(*wxWHITE);
    bar->SetFont(wxFont(wxFontInfo(12).Bold()));
    EXPECT_EQ(PaintedPixel(bar, 50, 10, 200, 20), wxColour(30, 30, 30)) << "the title starts at x = 100";
    bar->SetTitlePos(2, 2);
    bool lit = false;
    // Where the strokes fall depends on the font, so the search takes any bright pixel in the
    // title's area; the background's red is only 30.
    for (int x = 2; x < 40 && !lit; ++x)
        for (int y = 2; y < 18 && !lit; ++y)
            lit = PaintedPixel(bar, x, y, 200, 20).Red() > 200;
    EXPECT_TRUE(lit);

    const wxPoint start = frame->GetPosition();
    PressAt(bar, 10, 5);
    LoseCapture(bar);
    EXPECT_FALSE(bar->IsDragging());
    EXPECT_FALSE(bar->GetMouseDown());
    // A drag still alive would shift the frame by (70, 55).
    MoveTo(bar, 80, 60);
    EXPECT_EQ(frame->GetPosition(), start);
}

TEST_F(PanelPiecesTest, SizerResizesTheParentAndSettlesInItsCorner)
{
    ShowFrame();
    auto skin = MakeFullSkin();
    auto* panel = new VornPanel(20, 20, 200, 120, frame, wxID_ANY, 0);
    // Gone, with its grip, before the grip's local skin, so no later paint
    // reads a freed cache.
    const std::unique_ptr<VornPanel> ownsPanel(panel);
    auto* sizer = new VornSizerButton(skin.get(), 200 - SkinWidth, 120 - SkinHeight, panel, wxID_ANY, nullptr, 0);
    PressAt(sizer, 5, 5);
    EXPECT_TRUE(sizer->IsSizing());
    EXPECT_EQ(sizer->GetSizeAtPress(), wxSize(SkinWidth, SkinHeight));
    // The pointer is 40 right and 20 below the press, so the panel grows from 200 x 120 to 240 x
    // 140.
    MoveTo(sizer, 45, 25);
    EXPECT_EQ(panel->GetSize(), wxSize(240, 140));
    EXPECT_EQ(sizer->GetPosition(), wxPoint(200 - SkinWidth, 120 - SkinHeight)) << "still during the drag";
    // Still measured from the press at (5, 5), as the grip has not moved: +20 and -10 apply to 200
    // x 120, not to the 240 x 140 just reached.
    MoveTo(sizer, 25, -5);
    EXPECT_EQ(panel->GetSize(), wxSize(220, 110));
    ReleaseAt(sizer, 25, -5);
    EXPECT_FALSE(sizer->IsSizing());
    EXPECT_FALSE(sizer->IsMouseCaptive());
    EXPECT_EQ(sizer->GetPosition(), wxPoint(220 - SkinWidth, 110 - SkinHeight));

    // Shrinking past nothing: the parent keeps at least the grip's size.
    PressAt(sizer, 5, 5);
    MoveTo(sizer, -500, -500);
    EXPECT_EQ(panel->GetSize(), wxSize(SkinWidth, SkinHeight));
    // A lost capture ends the drag as a release would.
    LoseCapture(sizer);
    EXPECT_FALSE(sizer->IsSizing());
    EXPECT_FALSE(sizer->GetButtonDown());
    // The grip now fills the panel, so its place in the corner is the origin.
    EXPECT_EQ(sizer->GetPosition(), wxPoint(0, 0));
    MoveTo(sizer, 50, 50);
    EXPECT_EQ(panel->GetSize(), wxSize(SkinWidth, SkinHeight));
}

TEST_F(PanelPiecesTest, SplitSliderGrabsTheTabAndDragsWithinItsLimits)
{
    TestSplitSlider* slider = Slider();
    EXPECT_EQ(slider->GetSize(), wxSize(200, 14));
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), 0.5);
    // Tab from 90 to 110; grabbed at 95, 5 left of its centre.
    PressAt(slider, 95, 3);
    EXPECT_TRUE(slider->IsDragging());
    // The 5 pixels between pointer and centre are kept: 155 puts the centre at 160, and 160 / 200
    // is 0.8.
    MoveTo(slider, 155, 3);
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), 0.8);
    MoveTo(slider, 155, 40); // the height does not matter while dragging
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), 0.8);
    MoveTo(slider, 900, 3);
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), 1.0);
    MoveTo(slider, -900, 3);
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), 0.0);
    ReleaseAt(slider, -900, 3);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_FALSE(slider->IsMouseCaptive());
    // Four moves but three changing calls: the one that only changed the height left the value at
    // 0.8 and reported nothing.
    EXPECT_EQ(slider->calls, (std::vector<std::string>{"changing", "changing", "changing", "changed"}));

    // Off the tab a press moves nothing, but its release still reports.
    slider->calls.clear();
    PressAt(slider, 150, 7);
    EXPECT_FALSE(slider->IsDragging());
    ReleaseAt(slider, 150, 7);
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), 0.0);
    EXPECT_EQ(slider->calls, std::vector<std::string>{"changed"});

    // The picture: background, the line at y = 7, the tab centred on the value.
    slider->SetSliderVal(0.25, false);
    EXPECT_EQ(PaintedPixel(slider, 150, 3, 200, 14), SliderBack);
    EXPECT_EQ(PaintedPixel(slider, 150, 7, 200, 14), LineColour);
    EXPECT_EQ(PaintedPixel(slider, 41, 3, 200, 14), TabColour);
    EXPECT_EQ(PaintedPixel(slider, 39, 3, 200, 14), SliderBack);
    MoveTo(slider, 50, 5);
    EXPECT_TRUE(slider->IsHovering());
    EXPECT_EQ(PaintedPixel(slider, 45, 3, 200, 14), HotTabColour);
    Leave(slider);
    EXPECT_FALSE(slider->IsHovering());
}

TEST_F(PanelPiecesTest, SplitSliderValuesAreClampedAndBadSizesRefused)
{
    TestSplitSlider* slider = Slider();
    // The second argument decides whether changed is called; the value is clamped either way.
    slider->SetSliderVal(1.7, false);
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), 1.0);
    EXPECT_TRUE(slider->calls.empty());
    slider->SetSliderVal(-3, true);
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), 0.0);
    EXPECT_EQ(slider->calls, std::vector<std::string>{"changed"});
    // Comparisons with NaN are false, so a plain range check could let it through.
    slider->SetSliderVal(std::nan(""), true);
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), 0.0) << "not a number is refused";

    for (const int width : {0, -20})
    {
        TestSplitSlider refused;
        EXPECT_FALSE(refused.Create(LineColour, SliderBack, *wxRED, 0, 0, width, frame));
        EXPECT_FALSE(refused.GetHandle() != nullptr);
    }
    TestSplitSlider orphan;
    EXPECT_FALSE(orphan.Create(LineColour, SliderBack, *wxRED, 0, 0, 100, nullptr));
}

TEST_F(PanelPiecesTest, SplitSliderLostCaptureMidDragLeavesItIdle)
{
    TestSplitSlider* slider = Slider();
    PressAt(slider, 100, 5);
    // The grab is at the tab's centre, so this gives 0.3; if the drag went on after the lost
    // capture, the move to 150 would give 0.75.
    MoveTo(slider, 60, 5);
    ASSERT_TRUE(slider->IsDragging());
    LoseCapture(slider);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_FALSE(slider->GetMouseDown());
    EXPECT_EQ(slider->calls.back(), "changed");
    const double kept = slider->GetSliderVal();
    MoveTo(slider, 150, 5);
    EXPECT_DOUBLE_EQ(slider->GetSliderVal(), kept);
}
