/*
 * Drives horizontal and vertical range bars through setters and simulated mouse input, then checks
 * the window's pixel start and length, the slider value and the hooks that ran. Zoom is the
 * window's share of the track; slider is how far the window has moved along the travel that is
 * left. Setters called with false run no hooks, so tests use them to place the window before a
 * drag and then compare the hook list. That list is never cleared automatically.
 */
#include "ValueTestSupport.h"

#include "VornUI/RangeControl.h"
#include "VornUI/VornRangeControl.h"
#include "VornUI/VornVertRangeControl.h"

#include <limits>
#include <string>
#include <vector>

using namespace controltest;
using namespace valuetest;

namespace
{
// Records the hooks in order.
template <class Bar>
class HookedBar : public Bar
{
public:
    using Bar::Bar;
    void OnSliderChange() override { hooks.push_back("slider"); }
    void OnZoomChange() override { hooks.push_back("zoom"); }
    void OnAnyChange() override { hooks.push_back("any"); }
    std::vector<std::string> hooks;
};

using Horizontal = HookedBar<VornRangeControl>;
using Vertical = HookedBar<VornVertRangeControl>;

class RangeControlTest : public FrameTest
{
protected:
    // Track from 10 to 310 at rows 10 to 19; handles 10 x 8.
    Horizontal* MakeHorizontal()
    {
        ShowFrame();
        auto* bar = new Horizontal(Color(1.0, 1.0, 1.0), Color(0.0, 0.0, 0.0), 10, 8, 10, 10, 310, 20, nullptr);
        // The qualified call picks VornControl's own Create, whatever the bar classes declare
        // under that name.
        bar->VornControl::Create(0, 0, 330, 24, frame, wxID_ANY, nullptr, 0);
        bar->Show();
        return bar;
    }
};
} // namespace

TEST_F(RangeControlTest, WindowGeometry)
{
    Horizontal* bar = MakeHorizontal();
    EXPECT_EQ(bar->GetWindowStart(), 10);
    EXPECT_EQ(bar->GetWindowLength(), 300); // the defaults fill the track
    bar->SetZoomValue(0.5, false);
    bar->SetSliderValue(0.5, false);
    // Zoom 0.5 of 300 pixels gives 150, leaving 150 of travel; slider 0.5 adds 75 to the track
    // start at 10.
    EXPECT_EQ(bar->GetWindowStart(), 85);
    EXPECT_EQ(bar->GetWindowLength(), 150);
    EXPECT_EQ(PaintedPixel(bar, 100, 15, 330, 24), *wxWHITE); // the block
    EXPECT_EQ(PaintedPixel(bar, 50, 15, 330, 24), *wxBLACK);
    EXPECT_TRUE(bar->hooks.empty());
}

TEST_F(RangeControlTest, ZoomFromCodeKeepsTheCentre)
{
    const struct
    {
        // With start = slider * (1 - zoom), the second case starts at 0.5 with centre 0.75; at
        // zoom 0.2 the start is 0.65, and 0.65 / 0.8 gives 0.8125.
        double zoom, slider, newZoom, expected;
    } cases[] = {
        {0.5, 0.5, 0.2, 0.5},    // centred stays centred
        {0.5, 1.0, 0.2, 0.8125}, // the centre 0.75 stays: the window starts at 0.65
        {0.2, 1.0, 0.5, 1.0},    // would end beyond 1: it ends at 1
        {0.5, 0.3, 1.0, 0.0},    // the whole track
        {0.5, 0.5, 7.0, 0.0},    // clamped to the whole track
    };
    Horizontal* bar = MakeHorizontal();
    for (const auto& c : cases)
    {
        // Zoom goes first because changing it also moves the slider to keep the centre; the other
        // order would lose the case's slider value.
        bar->SetZoomValue(c.zoom, false);
        bar->SetSliderValue(c.slider, false);
        bar->SetZoomValue(c.newZoom, false);
        EXPECT_NEAR(bar->GetSliderValue(), c.expected, 1e-12) << c.zoom << " " << c.slider << " " << c.newZoom;
    }
    bar->SetZoomValue(0.3, true);
    // A zoom set from code reports no slider hook, unlike a handle drag, which reports both.
    EXPECT_EQ(bar->hooks, (std::vector<std::string>{"zoom", "any"}));
    // NaN must leave the stored value alone, whereas an out-of-range number such as 1.5 is
    // clamped.
    bar->SetZoomValue(std::numeric_limits<double>::quiet_NaN(), true);
    bar->SetSliderValue(std::numeric_limits<double>::quiet_NaN(), true);
    EXPECT_EQ(bar->GetZoomValue(), 0.3);
    bar->SetSliderValue(1.5, true);
    EXPECT_EQ(bar->GetSliderValue(), 1.0);
}

TEST_F(RangeControlTest, DraggingTheBlockPansFromEndToEnd)
{
    Horizontal* bar = MakeHorizontal();
    bar->SetZoomValue(0.5, false);
    bar->SetSliderValue(0.0, false);
    Drag(bar, {{20, 15}, {100, 15}, {1000, 15}});
    EXPECT_EQ(bar->GetSliderValue(), 1.0);
    // One pair of hooks for each of the two moves; the press at 20 adds none.
    EXPECT_EQ(bar->hooks, (std::vector<std::string>{"slider", "any", "slider", "any"}));
    // The block now covers 160 to 310, so the press at 200 still lands on it.
    Drag(bar, {{200, 15}, {-1000, 15}});
    EXPECT_EQ(bar->GetSliderValue(), 0.0);

    // With the whole track shown there is no travel.
    bar->SetZoomValue(1.0, false);
    bar->hooks.clear();
    Drag(bar, {{100, 15}, {150, 15}});
    EXPECT_EQ(bar->GetSliderValue(), 0.0);
    EXPECT_TRUE(bar->hooks.empty());
}

TEST_F(RangeControlTest, HandlesResizeAboutTheCentre)
{
    Horizontal* bar = MakeHorizontal();
    bar->SetZoomValue(0.5, false);
    bar->SetSliderValue(0.5, false); // 85 to 235, centre 160
    // The handles sit outside the window, so x 80 grabs the one left of the start at 85.
    Drag(bar, {{80, 12}, {400, 12}});
    EXPECT_EQ(bar->GetWindowLength(), 10); // stops 5 pixels from the centre
    EXPECT_EQ(bar->GetWindowStart(), 155);
    EXPECT_EQ(bar->hooks, (std::vector<std::string>{"zoom", "slider", "any"}));

    Drag(bar, {{150, 12}, {-400, 12}});
    // The centre 160 is also the track's middle, so both ends reach the track's limits together.
    EXPECT_EQ(bar->GetWindowStart(), 10); // stops at the track start
    EXPECT_EQ(bar->GetWindowLength(), 300);

    // A window touching the track start widens to the right only.
    bar->SetZoomValue(0.2, false);
    bar->SetSliderValue(0.0, false); // 10 to 70
    Drag(bar, {{72, 12}, {132, 12}});
    EXPECT_EQ(bar->GetWindowStart(), 10);
    // The 60-pixel drag adds 60 to the length; growing about the centre 40 would have put the
    // start at -20.
    EXPECT_EQ(bar->GetWindowLength(), 120);
}

TEST_F(RangeControlTest, PressesBesideTheBarDoNothing)
{
    Horizontal* bar = MakeHorizontal();
    bar->SetZoomValue(0.5, false);
    bar->SetSliderValue(0.5, false);
    Drag(bar, {{150, 2}, {250, 2}}); // above the track between the handles
    Drag(bar, {{50, 15}, {10, 15}}); // on the track, away from block and handles
    EXPECT_EQ(bar->GetSliderValue(), 0.5);
    EXPECT_EQ(bar->GetZoomValue(), 0.5);
    EXPECT_TRUE(bar->hooks.empty());
}

TEST_F(RangeControlTest, VerticalBarWorksAlongY)
{
    ShowFrame();
    auto* bar = new Vertical(Color(1.0, 1.0, 1.0), Color(0.0, 0.0, 0.0), 8, 10, 0, 10, 10, 210, nullptr, true);
    bar->VornControl::Create(0, 0, 20, 220, frame, wxID_ANY, nullptr, 0);
    bar->Show();
    bar->SetZoomValue(0.5, false);
    bar->SetSliderValue(0.0, false); // 10 to 110
    // The track is 200 long and the window 100, so a move of 100 covers the whole travel.
    Drag(bar, {{5, 50}, {5, 150}});
    EXPECT_EQ(bar->GetSliderValue(), 1.0);
    Drag(bar, {{15, 50}, {15, 90}}); // right of the bar, not at a handle
    EXPECT_EQ(bar->GetSliderValue(), 1.0);
    // The window is now 110 to 210. x 12 is beyond the bar's edge at 10 but still on the handle,
    // and the end already touches the track's end, so only the start moves.
    Drag(bar, {{12, 105}, {12, 0}}); // the start handle above the block
    EXPECT_EQ(bar->GetWindowStart(), 10);
    EXPECT_EQ(bar->GetWindowLength(), 200);
}

TEST_F(RangeControlTest, LostCaptureEndsTheDrag)
{
    Horizontal* bar = MakeHorizontal();
    bar->SetZoomValue(0.5, false);
    bar->SetSliderValue(0.0, false);
    PressAt(bar, 20, 15);
    MoveTo(bar, 80, 15);
    // Taken after a move of 60 pixels, so the drag is known to be under way before capture is
    // lost; the move to 200 would otherwise pan further.
    const double value = bar->GetSliderValue();
    LoseCapture(bar);
    MoveTo(bar, 200, 15);
    EXPECT_EQ(bar->GetSliderValue(), value);
    EXPECT_FALSE(bar->IsMouseCaptive());
}

TEST_F(RangeControlTest, PlainBarFillsItsLowerHalf)
{
    auto* bar = new RangeControl();
    bar->VornControl::Create(0, 0, 40, 10, frame, wxID_ANY, nullptr, 0);
    bar->SetFgColour(*wxWHITE);
    bar->SetBgColour(*wxBLACK);
    bar->SetSpace(5, 10);
    // Rows 7 and 2 of the same column tell the filled half from the empty one; x 35 lies past the
    // filled stretch.
    EXPECT_EQ(PaintedPixel(bar, 10, 7, 40, 10), *wxWHITE);
    EXPECT_EQ(PaintedPixel(bar, 10, 2, 40, 10), *wxBLACK);
    EXPECT_EQ(PaintedPixel(bar, 35, 7, 40, 10), *wxBLACK);
}
