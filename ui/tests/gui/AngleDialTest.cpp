/*
 * Drives three angle controls with simulated mouse, key and wheel input and checks their values,
 * their reports to a recording group and the painted pixels. Dial and time control measure a
 * fraction of a turn, counterclockwise from a zero direction; the callipers map vertical travel to
 * a range of 0 to 1. A drag reports "selected", then "drag" and "changing" for each new value,
 * then "unselected", and "changed" if the value moved. The flag passed to SetValue decides whether
 * the group hears of it.
 */
#include "ValueTestSupport.h"

#include "VornUI/VornAngleClippers.h"
#include "VornUI/VornAngleControlB.h"
#include "VornUI/VornBitmapACache.h"
#include "VornUI/VornTimeControl.h"

#include <cmath>
#include <limits>
#include <memory>

using namespace controltest;
using namespace valuetest;

namespace
{
const double TwoPi = 2.0 * 3.14159265358979323846;

// The dial 60 x 40: radius 20, centre (40, 20).
class AngleDialTest : public FrameTest
{
protected:
    // The frame is shown before the dial is created in it. The 9 is the id that the reports carry.
    VornAngleControlB* Make()
    {
        ShowFrame();
        auto* dial = new VornAngleControlB(ColorA(0.0, 0.0, 0.0, 1.0), ColorA(1.0, 1.0, 1.0, 1.0), 0, 0, 60, 40, frame, 9,
                                           &group, 0);
        dial->Show();
        return dial;
    }

    // A point on the circle of the mouse at the direction (a fraction of a turn).
    static wxPoint Towards(double turn, double r = 15.0)
    {
        return wxPoint(40 + static_cast<int>(std::lround(r * std::cos(turn * TwoPi))),
                       20 - static_cast<int>(std::lround(r * std::sin(turn * TwoPi))));
    }

    RecordingValueGroup<> group;
};
} // namespace

TEST_F(AngleDialTest, ZeroDirectionAndWrapAround)
{
    VornAngleControlB* dial = Make();
    int x = 0;
    int y = 0;
    dial->SetZeroVal(90.0);
    dial->GetCurPosition(x, y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(40, 0)); // straight up
    EXPECT_FLOAT_EQ(dial->GetValue(), 0.0f);

    dial->SetZeroVal(180.0);
    // 180 degrees plus 0.75 * 360 = 270 makes 450, which is 90 again, so the needle points
    // straight up.
    dial->SetValue(0.75f, false);
    EXPECT_FLOAT_EQ(dial->GetValue(), 0.75f);
    dial->GetCurPosition(x, y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(40, 0)); // 180 + 270 degrees

    dial->SetZeroVal(0.0);
    // Whole turns are taken off or added until the value fits, but exactly 1.0 is kept and does
    // not become 0.
    const struct
    {
        float set;
        float expected;
    } wraps[] = {{1.25f, 0.25f}, {-0.25f, 0.75f}, {3.5f, 0.5f}, {1.0f, 1.0f}};
    for (const auto& c : wraps)
    {
        dial->SetValue(c.set, false);
        EXPECT_FLOAT_EQ(dial->GetValue(), c.expected) << c.set;
    }
    // NaN is ignored: the value stays at the 1.0 of the last case, and nothing is reported
    // although the flag asks for it.
    dial->SetValue(std::numeric_limits<float>::quiet_NaN(), true);
    EXPECT_FLOAT_EQ(dial->GetValue(), 1.0f);
    EXPECT_TRUE(group.reports.empty());
}

TEST_F(AngleDialTest, DragPointsTheNeedleAtTheMouse)
{
    VornAngleControlB* dial = Make();
    // The mouse ends straight left of the centre, half a turn from zero. The value comes out just
    // below 0.5, so it is checked between two bounds and not for equality.
    Drag(dial, {{45, 20}, {10, 20}});
    EXPECT_LT(dial->GetValue(), 0.5f);
    EXPECT_GT(dial->GetValue(), 0.4999f);
    Drag(dial, {{45, 20}, {40, 0}});
    EXPECT_NEAR(dial->GetValue(), 0.25, 1e-6);
    int x = 0;
    int y = 0;
    dial->GetCurPosition(x, y);
    // The offsets that keep the centre defined tilt the needle by a hair.
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(x == 39 || x == 40) << x;
    EXPECT_GT(PaintedPixel(dial, x, 3, 60, 40).Red(), 200); // the needle reaches up
}

TEST_F(AngleDialTest, EachTurnReportsOnceAndTheReleaseOnlyAfterAChange)
{
    VornAngleControlB* dial = Make();
    // The second move to (40, 0) leaves the angle as it was and reports nothing, so three moves
    // make two pairs of "drag" and "changing".
    Drag(dial, {{45, 20}, {40, 0}, {40, 0}, {10, 20}});
    EXPECT_EQ(group.Names(), (Words{"selected", "drag", "changing", "drag", "changing", "unselected", "changed"}));
    EXPECT_EQ(group.Values("changed").front(), group.Values("changing").back());
    EXPECT_EQ(group.reports[0].id, 9u);

    group.ClearReports();
    // A press and release without a move leaves the value alone, so "changed" is missing.
    Drag(dial, {{45, 20}});
    EXPECT_EQ(group.Names(), (Words{"selected", "unselected"}));
}

TEST_F(AngleDialTest, FineTurningCrossesThreeOClockWithoutAJump)
{
    VornAngleControlB* dial = Make();
    dial->SetValue(0.95f, false);
    // The last argument turns on fine mode, in which the dial follows a tenth of the mouse's turn.
    PressAt(dial, Towards(0.95).x, Towards(0.95).y, true);
    MoveTo(dial, Towards(0.98).x, Towards(0.98).y, true);
    const float before = dial->GetValue();
    // From 0.98 to 0.02 the mouse turns 0.04 forwards across the zero direction, so the value
    // grows by 0.004. Taking the plain difference of -0.96 would throw it back by 0.096.
    MoveTo(dial, Towards(0.02).x, Towards(0.02).y, true);
    EXPECT_NEAR(dial->GetValue() - before, 0.004, 0.001);
    // Further turning carries the angle past one whole turn.
    for (double turn : {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.98, 0.05})
        MoveTo(dial, Towards(turn).x, Towards(turn).y, true);
    ReleaseAt(dial, Towards(0.05).x, Towards(0.05).y, true);
    // The steps add up to about 1.06. Unlike SetValue, a drag does not wrap the value, and each
    // step stays below half a turn so that its direction is clear.
    EXPECT_GT(dial->GetValue(), 1.0f);
}

TEST_F(AngleDialTest, KeysStepByDegreesAndWrap)
{
    VornAngleControlB* dial = Make();
    // A key step is one degree: 359.5 + 1 wraps to 0.5. The fine step is a tenth, giving 0.4, and
    // one wheel notch back wraps to 359.4.
    dial->SetValue(359.5f / 360.0f, false);
    Key(dial, WXK_RIGHT);
    EXPECT_NEAR(dial->GetValue(), 0.5 / 360.0, 1e-6);
    Key(dial, WXK_LEFT, true);
    EXPECT_NEAR(dial->GetValue(), 0.4 / 360.0, 1e-6);
    Wheel(dial, -1);
    EXPECT_NEAR(dial->GetValue(), 359.4 / 360.0, 1e-5);
    EXPECT_EQ(group.Values("changed").size(), 3u);
}

TEST_F(AngleDialTest, LostCaptureEndsTheTurn)
{
    VornAngleControlB* dial = Make();
    PressAt(dial, 45, 20);
    MoveTo(dial, 40, 0);
    group.ClearReports();
    // Losing the capture closes the drag with the same reports as a release. The later move finds
    // no drag in progress, so the value stays at a quarter turn.
    LoseCapture(dial);
    EXPECT_EQ(group.Names(), (Words{"unselected", "changed"}));
    MoveTo(dial, 10, 20);
    EXPECT_NEAR(dial->GetValue(), 0.25, 1e-6);
}

TEST_F(AngleDialTest, TimeControlMarkerRidesTheCircleAndShowsItsState)
{
    BitmapA face = MakeBitmapA(100, 100, [](int, int) { return wxColour(20, 30, 40, 255); });
    VornBitmapACache markers;
    const auto marker = [](unsigned char red) {
        return new BitmapA(MakeBitmapA(8, 8, [red](int, int) { return wxColour(red, 0, 0, 255); }));
    };
    // Two states get images, told apart by their red value, so the painted pixel shows which one
    // was used. The pressed state is left out on purpose for the fallback below.
    markers.AssignImageOwn(VORNIMAGE_OFF, marker(200));
    markers.AssignImageOwn(VORNIMAGE_OFF_MOUSE_OVER, marker(250));
    ShowFrame();
    // The marker circles (50, 50) at radius 30, so value 0 puts it at (80, 50) and a quarter turn
    // at (50, 20). The control takes its size from the 100 x 100 face.
    auto* dial = new VornTimeControl(&markers, &face, 50, 50, 30, 0, 0, frame, 11, &group, 0);
    // Gone before its local face and markers, so no later paint reads them
    // freed.
    const std::unique_ptr<VornTimeControl> ownsDial(dial);
    dial->Show();
    EXPECT_EQ(dial->GetWidth(), 100);
    EXPECT_EQ(PaintedPixel(dial, 80, 50, 100, 100), wxColour(200, 0, 0)); // value 0: at 3 o'clock
    dial->SetValue(0.25f, false);
    EXPECT_EQ(PaintedPixel(dial, 50, 20, 100, 100), wxColour(200, 0, 0));
    EXPECT_EQ(PaintedPixel(dial, 80, 50, 100, 100), wxColour(20, 30, 40)); // the old place is face again
    SendMouse(dial, wxEVT_ENTER_WINDOW, 50, 20);
    EXPECT_EQ(PaintedPixel(dial, 50, 20, 100, 100), wxColour(250, 0, 0));
    PressAt(dial, 50, 20); // held: off_down falls back to off_mouse_over
    EXPECT_EQ(PaintedPixel(dial, 50, 20, 100, 100), wxColour(250, 0, 0));
    // The fallback affects just the image drawn: the state itself is still the pressed one.
    EXPECT_EQ(dial->GetImageState(), VORNIMAGE_OFF_DOWN);
    ReleaseAt(dial, 50, 20);
}

namespace
{
// Callipers 60 x 40 with a travel of 100 pixels: centre (35, 20), arcs of radius 15.
class CallipersTest : public FrameTest
{
protected:
    // The travel of 100 means that one pixel of vertical mouse movement is worth 0.01.
    VornAngleClippers* Make()
    {
        ShowFrame();
        auto* callipers = new VornAngleClippers(ColorA(0.0, 0.0, 0.0, 1.0), ColorA(1.0, 1.0, 1.0, 1.0), ColorA(0.0, 1.0, 0.0, 1.0), 100,
                                                0, 0, 60, 40, frame, 12, &group, 0);
        callipers->Show();
        return callipers;
    }

    // The brightest pixel of the upper arc around 45 degrees above the hub.
    static wxColour UpperArc(VornAngleClippers* callipers)
    {
        // At 45 degrees the arc lies about 15 * 0.707 = 10.6 pixels from the centre on both axes,
        // near (45, 9). Searching the 3 x 3 pixels around it allows for the rounding of a thin
        // line. Black is the starting value, so an undrawn arc returns black.
        wxColour best(0, 0, 0);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
            {
                const wxColour c = PaintedPixel(callipers, 45 + dx, 9 + dy, 60, 40);
                if (c.Red() + c.Green() + c.Blue() > best.Red() + best.Green() + best.Blue())
                    best = c;
            }
        return best;
    }

    RecordingValueGroup<> group;
};
} // namespace

TEST_F(CallipersTest, ValuesAreClampedAndReportedOncePerStep)
{
    VornAngleClippers* callipers = Make();
    callipers->SetValue(0.5, true);
    // The same value again is no change, so the group hears of one step and not two.
    callipers->SetValue(0.5, true);
    EXPECT_EQ(group.Names(), (Words{"drag", "changing"}));
    EXPECT_EQ(group.Values("changing"), (std::vector<double>{0.5}));
    callipers->SetValue(1.7, false);
    EXPECT_EQ(callipers->GetValue(), 1.0);
    // NaN is ignored and leaves 1.0 in place, whereas values out of range are moved to the nearer
    // end.
    callipers->SetValue(std::numeric_limits<double>::quiet_NaN(), true);
    EXPECT_EQ(callipers->GetValue(), 1.0);
    callipers->SetValue(-3.0, false);
    EXPECT_EQ(callipers->GetValue(), 0.0);
}

TEST_F(CallipersTest, DraggingDownOpensThemAndStopsAtTheEnds)
{
    VornAngleClippers* callipers = Make();
    // Ten pixels down out of 100 make 0.1. In fine mode the same ten pixels add a tenth of that,
    // giving 0.11.
    Drag(callipers, {{30, 10}, {30, 20}});
    EXPECT_DOUBLE_EQ(callipers->GetValue(), 0.1);
    Drag(callipers, {{30, 10}, {30, 20}}, true);
    EXPECT_DOUBLE_EQ(callipers->GetValue(), 0.11);

    group.ClearReports();
    // 200 pixels already pass the upper end, so the value stops at 1.0. The move on to 260 changes
    // nothing more, which is why "drag" and "changing" appear once.
    Drag(callipers, {{30, 0}, {30, 200}, {30, 260}});
    EXPECT_EQ(callipers->GetValue(), 1.0);
    EXPECT_EQ(group.Names(), (Words{"selected", "drag", "changing", "unselected", "changed"}));

    group.ClearReports();
    Drag(callipers, {{30, 100}, {30, -300}});
    EXPECT_EQ(callipers->GetValue(), 0.0);
    EXPECT_EQ(group.Values("changed"), (std::vector<double>{0.0}));
}

TEST_F(CallipersTest, PressWithoutMovementChangesNothing)
{
    VornAngleClippers* callipers = Make();
    Drag(callipers, {{30, 10}});
    EXPECT_EQ(group.Names(), (Words{"selected", "unselected"}));
}

TEST_F(CallipersTest, ArcsChangeColourAtTheArms)
{
    VornAngleClippers* callipers = Make();
    const wxColour open(0, 255, 0);
    EXPECT_EQ(UpperArc(callipers), open);
    // At 1 the upper arm has swung to the vertical, so the sampled point at 45 degrees lies on the
    // other side of it and the arc changes from green to white there.
    callipers->SetValue(1.0, false);
    EXPECT_EQ(UpperArc(callipers), *wxWHITE);
    EXPECT_EQ(PaintedPixel(callipers, 35, 0, 60, 40), *wxWHITE); // the arm stands vertical
}

TEST_F(CallipersTest, KeysStepAPixelOfTravel)
{
    VornAngleClippers* callipers = Make();
    // The up key raises the value, while in a drag it is moving down that does so. A step is 1 /
    // 100, or 0.001 in fine mode.
    Key(callipers, WXK_UP);
    EXPECT_DOUBLE_EQ(callipers->GetValue(), 0.01);
    Key(callipers, WXK_UP, true);
    EXPECT_DOUBLE_EQ(callipers->GetValue(), 0.011);
    // The first notch takes 0.011 to 0.001 and the second stops at 0. The other three change
    // nothing, so the five notches add just two "changed" reports.
    Wheel(callipers, -5);
    EXPECT_EQ(callipers->GetValue(), 0.0);
    EXPECT_EQ(group.Values("changed"), (std::vector<double>{0.01, 0.011, 0.001, 0.0}));
}

TEST_F(CallipersTest, LostCaptureEndsTheDrag)
{
    VornAngleClippers* callipers = Make();
    PressAt(callipers, 30, 10);
    // Thirty pixels down make 0.3. That value is reported when the capture is lost, and the move
    // to 90 afterwards no longer affects it.
    MoveTo(callipers, 30, 40);
    group.ClearReports();
    LoseCapture(callipers);
    EXPECT_EQ(group.Names(), (Words{"unselected", "changed"}));
    EXPECT_DOUBLE_EQ(group.reports.back().value, 0.3);
    MoveTo(callipers, 30, 90);
    EXPECT_DOUBLE_EQ(callipers->GetValue(), 0.3);
}
