/*
 * Checks how a thumb wheel turns drags, keys and wheel notches into value changes, reports and a
 * scrolled picture. The fixture builds three small bitmaps and a group that records reports; each
 * test makes a wheel from them, drives it with the input helpers, then compares values, the order
 * of reports or painted pixels. The step per pixel is the value at the press divided by 350, so a
 * start of 35 gives steps of 0.1.
 */
#include "ValueTestSupport.h"

#include "VornUI/VornThumbWheelControl.h"

#include <cmath>
#include <limits>

using namespace controltest;
using namespace valuetest;

namespace
{
// A wheel 40 x 16 whose strip repeats a ridge every 4 pixels; repeat 20.
class ThumbWheelTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // Opaque only in the two edge columns, so the strip shows between them and a painted pixel
        // tells which layer it came from.
        frameImage = MakeBitmapA(40, 16, [](int x, int) {
            return x == 0 || x == 39 ? wxColour(10, 10, 10, 255) : wxColour(0, 0, 0, 0);
        });
        overlay = MakeBitmapA(40, 16, [](int, int) { return wxColour(0, 0, 0, 0); });
        // The 60 pixels are the wheel's 40 plus one repeat of 20, so a view 40 wide stays inside
        // the strip at offsets 0 to 20. The repeat is a multiple of the ridge spacing, so wrapping
        // leaves no seam.
        strip = MakeBitmapA(60, 16, [](int x, int) {
            return x % 4 == 0 ? wxColour(250, 250, 250, 255) : wxColour(90, 90, 90, 255);
        });
    }

    // The bitmaps are passed by address and belong to the fixture. The parent frame owns the
    // wheel, so a test need not delete it.
    VornThumbWheelControl* Make(bool vertical = false)
    {
        ShowFrame();
        auto* wheel = new VornThumbWheelControl(&frameImage, &strip, &overlay, 0, 0, vertical, 20, frame, 7,
                                                &group, 0);
        wheel->Show();
        return wheel;
    }

    BitmapA frameImage;
    BitmapA overlay;
    BitmapA strip;
    RecordingValueGroup<> group;
};
} // namespace

TEST_F(ThumbWheelTest, StepIsAFixedShareOfTheValueAtThePress)
{
    struct Case
    {
        bool vertical;
        bool shift;
        int dx;
        int dy;
        double expected;
    };
    // In the last case 35 pixels at 0.1 take off 3.5, giving 31.5; a step that shrank along with
    // the value would end higher.
    const Case cases[] = {
        {false, false, 10, 0, 36.0},  // right raises: step 0.1 per pixel
        {false, true, 10, 0, 35.1},   // a tenth with Shift
        {true, false, 0, 10, 34.0},   // down lowers a vertical wheel
        {false, false, -35, 0, 31.5}, // the step stays that of the press
    };
    for (const Case& c : cases)
    {
        VornThumbWheelControl* wheel = Make(c.vertical);
        wheel->SetCurrentValue(35.0f);
        Drag(wheel, {{10, 8}, {10 + c.dx, 8 + c.dy}}, c.shift);
        EXPECT_NEAR(wheel->GetCurrentValue(), c.expected, 1e-4) << c.dx << "," << c.dy;
        // The next case puts its wheel at the same place in the same frame, so this one goes
        // first.
        wheel->Destroy();
    }
}

TEST_F(ThumbWheelTest, ReportsOnlyMovesThatChangeTheValue)
{
    VornThumbWheelControl* wheel = Make();
    wheel->SetCurrentValue(35.0f);
    // The first move runs across a horizontal wheel and changes nothing. Only the second, 10
    // pixels along it, gives the drag and changing reports.
    Drag(wheel, {{10, 8}, {10, 12}, {20, 12}});
    EXPECT_EQ(group.Names(), (Words{"selected", "drag", "changing", "unselected", "changed"}));
    EXPECT_EQ(group.Values("changing"), (std::vector<double>{wheel->GetCurrentValue()}));
    EXPECT_EQ(group.Values("changed"), (std::vector<double>{wheel->GetCurrentValue()}));
    EXPECT_EQ(group.reports[0].id, 7u);

    group.ClearReports();
    // No travel, so the release adds no changed report.
    Drag(wheel, {{10, 8}, {10, 8}});
    EXPECT_EQ(group.Names(), (Words{"selected", "unselected"}));
}

TEST_F(ThumbWheelTest, NearZeroSnapsToZeroAtTheRelease)
{
    VornThumbWheelControl* wheel = Make();
    wheel->SetCurrentValue(0.0f);
    PressAt(wheel, 10, 8);
    // A share of zero would be zero and the wheel could never leave it, so the step here is
    // 0.000001.
    MoveTo(wheel, 10 - 1, 8);
    EXPECT_NEAR(wheel->GetCurrentValue(), -1e-6, 1e-9);
    ReleaseAt(wheel, 9, 8);
    EXPECT_EQ(wheel->GetCurrentValue(), 0.0f);
    // Back where it started, but the change on the way is closed with its end.
    EXPECT_EQ(group.Values("changed"), (std::vector<double>{0.0}));
}

TEST_F(ThumbWheelTest, BoundsHoldTheValueWhileTheRidgesTurn)
{
    VornThumbWheelControl* wheel = Make();
    wheel->SetMaxValue(36.0f);
    wheel->SetMinValue(1.0f);
    wheel->SetCurrentValue(35.0f);
    // The first move would reach 35 + 20 * 0.1 = 37 and is held at 36. The next 8 pixels leave the
    // value there, so no second changing report follows.
    Drag(wheel, {{10, 8}, {30, 8}, {38, 8}});
    EXPECT_EQ(wheel->GetCurrentValue(), 36.0f);
    EXPECT_EQ(group.Values("changing").size(), 1u);

    wheel->SetCurrentValue(500.0f);
    EXPECT_EQ(wheel->GetCurrentValue(), 36.0f);
    // NaN is no usable value, so the wheel keeps the one it had.
    wheel->SetCurrentValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(wheel->GetCurrentValue(), 36.0f);
    wheel->SetCurrentValue(-4.0f);
    EXPECT_EQ(wheel->GetCurrentValue(), 1.0f);
}

TEST_F(ThumbWheelTest, KeysAndWheelStepAsOnePixelOfTravel)
{
    VornThumbWheelControl* wheel = Make();
    wheel->SetCurrentValue(35.0f);
    Key(wheel, WXK_UP);
    EXPECT_NEAR(wheel->GetCurrentValue(), 35.1, 1e-5);
    // The step is taken anew from the present value: 35.1 / 350 is slightly more than 0.1, so one
    // notch back lands just below 35.
    Wheel(wheel, -1);
    EXPECT_NEAR(wheel->GetCurrentValue(), 35.1 - 35.1 / 350.0, 1e-5);
    Key(wheel, WXK_PAGEUP, true);
    // Each key or notch is a complete change of its own, with no selected or unselected around it.
    EXPECT_EQ(group.Names(), (Words{"drag", "changing", "changed", "drag", "changing", "changed", "drag",
                                   "changing", "changed"}));
}

TEST_F(ThumbWheelTest, LostCaptureEndsTheTurn)
{
    VornThumbWheelControl* wheel = Make();
    wheel->SetCurrentValue(35.0f);
    PressAt(wheel, 10, 8);
    MoveTo(wheel, 20, 8);
    // Drops the reports of the press and the move, so what follows comes from the lost capture
    // alone.
    group.ClearReports();
    LoseCapture(wheel);
    EXPECT_EQ(group.Names(), (Words{"unselected", "changed"}));
    EXPECT_NEAR(group.reports.back().value, 36.0, 1e-5);
    // The turn is over, so a later move must not change the value.
    MoveTo(wheel, 30, 8);
    EXPECT_NEAR(wheel->GetCurrentValue(), 36.0, 1e-5);
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(ThumbWheelTest, RidgesScrollWithTheDragAndWrap)
{
    VornThumbWheelControl* wheel = Make();
    wheel->SetCurrentValue(1.0f);
    const auto ridgeAt = [&](int x) { return PaintedPixel(wheel, x, 8, 40, 16) == wxColour(250, 250, 250); };
    EXPECT_TRUE(ridgeAt(4));
    Drag(wheel, {{10, 8}, {9, 8}}); // the tape follows the mouse one pixel left
    EXPECT_TRUE(ridgeAt(3));
    // One pixel left and 21 right add up to 20, a full repeat, so the ridges are back where they
    // began.
    Drag(wheel, {{10, 8}, {31, 8}}); // 21 pixels right wraps the 20-pixel repeat
    EXPECT_TRUE(ridgeAt(4));
    // The strip has a ridge in column 0 at this offset, so the dark pixel shows that the frame
    // covers it.
    EXPECT_EQ(PaintedPixel(wheel, 0, 8, 40, 16), wxColour(10, 10, 10)); // the frame on top
}
