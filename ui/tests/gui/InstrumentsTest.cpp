/*
 * Exercises a horizon control and a compass control with simulated mouse input and checks their
 * values, their painted pixels and what they report. Each fixture's Make shows the frame first,
 * then creates the control with the recording group as its listener. Both controls hold their
 * angle as a fraction of a turn, so 0.25 is a quarter turn. Drags and step calls reach the group,
 * as "drag" from the horizon and "selected" from the compass, while values set by the program
 * leave its list empty.
 */
#include "ValueTestSupport.h"

#include "VornUI/VornAHorizonControl.h"
#include "VornUI/VornCompassControl.h"

#include <cmath>
#include <limits>

using namespace controltest;
using namespace valuetest;

namespace
{
// Horizon 120 x 120 with centre (60, 60) and radius 40, no background image.
class HorizonTest : public FrameTest
{
protected:
    VornAHorizonControl* Make()
    {
        ShowFrame();
        auto* horizon = new VornAHorizonControl(nullptr, 60, 60, 40, 0, 0, 120, 120, frame, 5, &group, 0);
        horizon->Show();
        return horizon;
    }

    RecordingValueGroup<> group;
};
} // namespace

TEST_F(HorizonTest, HandlesAreGrabbedWithinFourPixels)
{
    VornAHorizonControl* horizon = Make();
    // Roll 0: the first end at (100, 60).
    PressAt(horizon, 104, 56);
    // (104, 56) is 4 pixels off on both axes, about 5.7 in a straight line, and still grabs: the
    // limit applies to each axis by itself. Five pixels along x alone misses.
    EXPECT_TRUE(horizon->WeCurrentlyDragging());
    ReleaseAt(horizon, 104, 56);
    PressAt(horizon, 105, 60);
    EXPECT_FALSE(horizon->WeCurrentlyDragging());
    ReleaseAt(horizon, 105, 60);
    EXPECT_TRUE(group.reports.empty()); // presses and releases say nothing
}

TEST_F(HorizonTest, DraggingTheEndsSetsTheRoll)
{
    VornAHorizonControl* horizon = Make();
    // Roll grows counter-clockwise on the screen, starting from the right: taking the first end
    // from the right to the top is a quarter turn.
    Drag(horizon, {{100, 60}, {60, 20}});
    EXPECT_FLOAT_EQ(horizon->GetValue(), 0.25f);
    EXPECT_EQ(group.Names(), (Words{"drag"}));
    int x = 0;
    int y = 0;
    horizon->GetCurPosition(x, y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(60, 20));

    // The second end now stands at (60, 100); dragged to the top it turns half way.
    Drag(horizon, {{60, 100}, {60, 20}});
    // With the second end at the top, the first end is at the bottom, three quarters of a turn
    // from the right.
    EXPECT_FLOAT_EQ(horizon->GetValue(), 0.75f);
    horizon->GetCurPosition(x, y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(60, 100));

    // The centre pixel itself has no direction: the roll stays.
    Drag(horizon, {{60, 100}, {60, 60}});
    EXPECT_FLOAT_EQ(horizon->GetValue(), 0.75f);
}

TEST_F(HorizonTest, PitchHandleFollowsTheMouseAlongTheNormal)
{
    VornAHorizonControl* horizon = Make();
    horizon->SetPitchValue(0.5f); // on the centre at roll 0
    // At roll 0 the normal is vertical, so the 10 pixels sideways are ignored and the 20 downwards
    // count against the diameter of 80: 0.5 + 20 / 80 = 0.75.
    Drag(horizon, {{60, 60}, {70, 80}});
    EXPECT_FLOAT_EQ(horizon->GetPitchValue(), 0.75f);
    // The handle now stands 20 pixels below the centre and has to be grabbed there; a pull far
    // past the circle stops at 1.
    Drag(horizon, {{60, 80}, {60, 500}});
    EXPECT_FLOAT_EQ(horizon->GetPitchValue(), 1.0f);
    EXPECT_EQ(group.Names(), (Words{"drag", "drag"}));
}

TEST_F(HorizonTest, ValuesFromOutsideWrapOrClampAndNeverReport)
{
    VornAHorizonControl* horizon = Make();
    horizon->SetValue(1.125f);
    EXPECT_FLOAT_EQ(horizon->GetValue(), 0.125f);
    int x = 0;
    int y = 0;
    horizon->GetCurPosition(x, y);
    // An eighth of a turn puts the end 40 * cos(45 degrees) = 28.3 pixels from the centre on each
    // axis, 28 in whole pixels.
    EXPECT_EQ(wxPoint(x, y), wxPoint(60 + 28, 60 - 28));
    horizon->SetValue(-0.25f);
    EXPECT_FLOAT_EQ(horizon->GetValue(), 0.75f);
    horizon->SetPitchValue(3.0f);
    EXPECT_EQ(horizon->GetPitchValue(), 1.0f);
    // Not a number is ignored: roll and pitch keep the values set just before.
    horizon->SetValue(std::numeric_limits<float>::quiet_NaN());
    horizon->SetPitchValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(horizon->GetValue(), 0.75f);
    EXPECT_EQ(horizon->GetPitchValue(), 1.0f);
    EXPECT_TRUE(group.reports.empty());
}

TEST_F(HorizonTest, DrawsTheRollLineThroughTheCentre)
{
    VornAHorizonControl* horizon = Make();
    horizon->SetBgColour(*wxBLACK);
    horizon->SetValue(0.25f); // a vertical roll line
    // (60, 40) lies on the line from (60, 20) to (60, 100); (80, 40) is 20 pixels beside it and
    // shows the background.
    EXPECT_EQ(PaintedPixel(horizon, 60, 40, 120, 120), *wxWHITE);
    EXPECT_EQ(PaintedPixel(horizon, 80, 40, 120, 120), *wxBLACK);
}

TEST_F(HorizonTest, LostCaptureLetsGoOfTheHandle)
{
    VornAHorizonControl* horizon = Make();
    PressAt(horizon, 100, 60);
    MoveTo(horizon, 60, 20);
    LoseCapture(horizon);
    EXPECT_FALSE(horizon->WeCurrentlyDragging());
    // A handle still held would follow to the left side and give 0.5.
    MoveTo(horizon, 20, 60);
    EXPECT_FLOAT_EQ(horizon->GetValue(), 0.25f);
}

namespace
{
// A compass 40 x 12 over a tape of 321 + 40 pixels with a mark every 10.
class CompassTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Frame and overlay are fully transparent, so the pixels read back later come from the
        // tape.
        frameImage = MakeBitmapA(40, 12, [](int, int) { return wxColour(0, 0, 0, 0); });
        overlay = frameImage;
        tape = MakeBitmapA(361, 12, [](int x, int) {
            return x % 10 == 0 ? wxColour(255, 255, 255, 255) : wxColour(30, 30, 30, 255);
        });
    }

    VornCompassControl* Make()
    {
        ShowFrame();
        auto* compass = new VornCompassControl(&frameImage, &tape, &overlay, 0, 0, 40, 12, frame, 8, &group, 0);
        compass->Show();
        return compass;
    }

    BitmapA frameImage;
    BitmapA overlay;
    BitmapA tape;
    RecordingValueGroup<> group;
};
} // namespace

TEST_F(CompassTest, ArrowStepsWrapAroundTheTurn)
{
    VornCompassControl* compass = Make();
    // A turn is 321 tape pixels counted in tenths, hence 3210. A step is one pixel: 3205 + 10 =
    // 3215 wraps to 5, and a step right from 0 gives -10, which wraps to 3200.
    compass->SetValue(3205.0f / 3210.0f);
    compass->MoveLeft();
    EXPECT_FLOAT_EQ(compass->GetValue(), 5.0f / 3210.0f);
    compass->SetValue(0.0f);
    compass->MoveRight();
    EXPECT_FLOAT_EQ(compass->GetValue(), 3200.0f / 3210.0f);
    EXPECT_EQ(group.Names(), (Words{"selected", "selected"}));
    EXPECT_EQ(group.reports[0].id, 8u);
}

TEST_F(CompassTest, SetValueWrapsWholeTurnsWithoutReports)
{
    VornCompassControl* compass = Make();
    compass->SetValue(1.0f);
    // Exactly one whole turn stays 1 and is not folded to 0.
    EXPECT_EQ(compass->GetValue(), 1.0f);
    // Headings are held to a tenth of a tape pixel.
    compass->SetValue(1.25f);
    // 0.25 * 3210 = 802.5 falls between two tenths, so the result may differ by up to one of them.
    EXPECT_NEAR(compass->GetValue(), 0.25, 1.0 / 3210);
    compass->SetValue(-0.25f);
    EXPECT_NEAR(compass->GetValue(), 0.75, 1.0 / 3210);
    const float heading = compass->GetValue();
    compass->SetValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(compass->GetValue(), heading);
    EXPECT_TRUE(group.reports.empty());
}

TEST_F(CompassTest, DragOfAFullTapeTurnsOnce)
{
    VornCompassControl* compass = Make();
    compass->SetValue(0.5f);
    // From 20 to -301 is 321 pixels, a whole turn, so the value returns to 0.5, yet the drag still
    // reports.
    Drag(compass, {{20, 6}, {-301, 6}});
    EXPECT_FLOAT_EQ(compass->GetValue(), 0.5f);
    Drag(compass, {{20, 6}, {30, 6}}, true); // a tenth of the speed: one pixel
    // 0.5 is 1605 tenths; one pixel to the right takes off 10 and leaves 1595.
    EXPECT_FLOAT_EQ(compass->GetValue(), 1595.0f / 3210.0f);
    EXPECT_EQ(group.Names(), (Words{"selected", "selected"}));
}

TEST_F(CompassTest, TapeScrollsUnderTheWindow)
{
    VornCompassControl* compass = Make();
    EXPECT_EQ(PaintedPixel(compass, 10, 6, 40, 12), *wxWHITE);
    compass->MoveLeft(); // the tape moves one pixel
    // Marks stand 10 pixels apart, so finding white one column further left after each step shows
    // a shift of a single pixel.
    EXPECT_EQ(PaintedPixel(compass, 9, 6, 40, 12), *wxWHITE);
    Wheel(compass, 1);
    EXPECT_EQ(PaintedPixel(compass, 8, 6, 40, 12), *wxWHITE);
}

TEST_F(CompassTest, LostCaptureEndsTheDrag)
{
    VornCompassControl* compass = Make();
    PressAt(compass, 20, 6);
    MoveTo(compass, 25, 6);
    const float value = compass->GetValue();
    LoseCapture(compass);
    MoveTo(compass, 35, 6);
    // The move to 35 would have changed the value had the drag gone on.
    EXPECT_EQ(compass->GetValue(), value);
}
