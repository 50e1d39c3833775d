/*
 * Drives the sliders with simulated mouse, key, wheel and capture events, then checks the value,
 * the painted pixels and the reports their group receives. A position becomes a value through the
 * knob's travel, which is the track length less the knob, so at MakeB's default width one pixel is
 * worth 0.01. The order of the reports matters as much as their content: a drag goes from selected
 * through drag and changing to unselected and changed. The last tests cover the base class and the
 * two sliders drawn from bitmaps.
 */
#include "ValueTestSupport.h"

#include "VornUI/VornSlider.h"
#include "VornUI/VornSliderA.h"
#include "VornUI/VornSliderB.h"
#include "VornUI/VornSliderC.h"

#include <cmath>
#include <limits>
#include <memory>

using namespace controltest;
using namespace valuetest;

namespace
{
class SliderTest : public FrameTest
{
protected:
    // Width 112: the 12-pixel knob travels 100 pixels, 1000 tenths.
    VornSliderB* MakeB(int width = 112)
    {
        ShowFrame();
        auto* slider = new VornSliderB(*wxBLACK, *wxWHITE, 0, 0, width, 20, frame, 40, &group, 0);
        slider->Show();
        return slider;
    }

    RecordingValueGroup<> group;
};

// The slider's protected geometry, for the pixel checks.
class OpenSlider : public VornSlider
{
public:
    using VornSlider::GetCurPosition;
    using VornSlider::VornSlider;
};
} // namespace

TEST_F(SliderTest, DragFromEndToEndReachesTheRangeEndsExactly)
{
    VornSliderB* slider = MakeB();
    // At value 0 the 12-pixel knob is centred on x 6. Moving to 60 is 54 pixels, or 0.54, and 300
    // lies far past the end, so the value stops at 1.0.
    Drag(slider, {{6, 10}, {60, 10}, {300, 10}});
    EXPECT_EQ(slider->GetValue(), 1.0);
    EXPECT_EQ(group.Names(), (Words{"selected", "drag", "changing", "drag", "changing", "unselected", "changed"}));
    EXPECT_EQ(group.Values("changing").back(), 1.0);
    EXPECT_EQ(group.Values("changed"), (std::vector<double>{1.0}));
    EXPECT_EQ(group.reports[0].id, 40u);
    EXPECT_EQ(group.reports[0].control, slider);

    group.ClearReports();
    // At 1.0 the knob's centre is at 100 + 6 = 106, so the press lands on the knob and does not
    // make it jump.
    Drag(slider, {{106, 10}, {-400, 10}});
    EXPECT_EQ(slider->GetValue(), 0.0);
    EXPECT_EQ(group.Values("changed"), (std::vector<double>{0.0}));
    EXPECT_FALSE(slider->IsMouseCaptive());
}

TEST_F(SliderTest, MovesThatLeaveTheKnobReportNothing)
{
    VornSliderB* slider = MakeB();
    PressAt(slider, 6, 10);
    MoveTo(slider, -20, 10); // already at 0
    MoveTo(slider, -20, 12); // the same x, another y
    ReleaseAt(slider, -20, 12);
    // The press and release are still reported, but without a changed, since the value never
    // moved.
    EXPECT_EQ(group.Names(), (Words{"selected", "unselected"}));
}

TEST_F(SliderTest, DragThatComesBackStillEndsWithAChange)
{
    VornSliderB* slider = MakeB();
    // Out by 40 pixels to 0.4 and back to 0. The final changed is sent although the value equals
    // the one at the press, because changing reports went out in between.
    Drag(slider, {{6, 10}, {46, 10}, {6, 10}});
    EXPECT_EQ(group.Names(), (Words{"selected", "drag", "changing", "drag", "changing", "unselected", "changed"}));
    EXPECT_EQ(group.Values("changed"), (std::vector<double>{0.0}));
}

TEST_F(SliderTest, ShiftDragsAtATenthOfTheSpeed)
{
    VornSliderB* slider = MakeB();
    slider->SetValue(0.5, false);
    // At 0.5 the knob is centred on 56. Ten pixels count as one with shift held, so the value
    // grows by 0.01 and not by 0.1.
    Drag(slider, {{56, 10}, {66, 10}}, true);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 0.51);
}

TEST_F(SliderTest, PressBesideTheKnobJumpsWithoutAHintUntilTheRelease)
{
    VornSliderB* slider = MakeB();
    PressAt(slider, 56, 10);
    // The jump sends drag but no changing; listeners learn the new value from changed at the
    // release.
    EXPECT_EQ(group.Names(), (Words{"selected", "drag"}));
    EXPECT_DOUBLE_EQ(slider->GetValue(), 0.5); // knob centred on x
    ReleaseAt(slider, 56, 10);
    EXPECT_EQ(group.Names(), (Words{"selected", "drag", "unselected", "changed"}));
    EXPECT_DOUBLE_EQ(group.reports.back().value, 0.5);
}

TEST_F(SliderTest, PressOutsideTheKnobBandIsIgnored)
{
    VornSliderB* slider = MakeB();
    PressAt(slider, 56, 1);
    MoveTo(slider, 80, 1);
    ReleaseAt(slider, 80, 1);
    EXPECT_EQ(slider->GetValue(), 0.0);
    // y 1 lies above the knob band, so neither press nor move does anything. The release is still
    // reported, so a group can receive unselected without a selected before it.
    EXPECT_EQ(group.Names(), (Words{"unselected"}));
}

TEST_F(SliderTest, ValuesFromOutsideAreClampedAndNaNIsRefused)
{
    VornSliderB* slider = MakeB();
    slider->SetValue(1.5, false);
    EXPECT_EQ(slider->GetValue(), 1.0);
    slider->SetValue(-2.0, false);
    EXPECT_EQ(slider->GetValue(), 0.0);
    slider->SetValue(0.25, false);
    // Notification is asked for, yet nothing is reported, and 0.25 stays. NaN needs its own check,
    // because comparisons against the range ends are false for it.
    slider->SetValue(std::numeric_limits<double>::quiet_NaN(), true);
    EXPECT_EQ(slider->GetValue(), 0.25);
    EXPECT_TRUE(group.reports.empty());

    slider->SetValue(0.5, true);
    // Setting the value it already has sends no second pair of reports.
    slider->SetValue(0.5, true);
    EXPECT_EQ(group.Names(), (Words{"drag", "changing"}));
    EXPECT_EQ(group.Values("changing"), (std::vector<double>{0.5}));
}

TEST_F(SliderTest, KeysAndWheelStepByAPixelOrATenth)
{
    VornSliderB* slider = MakeB();
    // An arrow key moves 0.01, page up 0.1, and shift cuts the arrow's step to 0.001. The wheel
    // moves 0.01 a notch: 0 to 0.01, 0.11, 0.109, then 0.129 and 0.119.
    Key(slider, WXK_RIGHT);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 0.01);
    Key(slider, WXK_PAGEUP);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 0.11);
    Key(slider, WXK_LEFT, true);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 0.109);
    Wheel(slider, 2);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 0.129);
    Wheel(slider, -1);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 0.119);
    // Five inputs give six changes, because the wheel turn of two notches reports each notch
    // separately.
    EXPECT_EQ(group.Values("changed").size(), 6u);
    EXPECT_EQ(group.Values("changing"), group.Values("changed"));

    group.ClearReports();
    slider->SetValue(1.0, false);
    Key(slider, WXK_UP);
    Wheel(slider, 1);
    EXPECT_TRUE(group.reports.empty()); // nothing changes at the end

    slider->SetEnabled(false);
    Key(slider, WXK_DOWN);
    EXPECT_EQ(slider->GetValue(), 1.0);
}

TEST_F(SliderTest, LostCaptureEndsTheDragWithTheValueItHad)
{
    VornSliderB* slider = MakeB();
    PressAt(slider, 6, 10);
    MoveTo(slider, 36, 10);
    EXPECT_TRUE(slider->IsMouseCaptive());
    // Cleared here so that the names below hold just what the lost capture itself sends.
    group.ClearReports();
    LoseCapture(slider);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 0.3);
    EXPECT_EQ(group.Names(), (Words{"unselected", "changed"}));
    EXPECT_DOUBLE_EQ(group.reports.back().value, 0.3);
    EXPECT_FALSE(slider->GetMouseDown());
    // The drag is over, so a further move must not pull the knob along.
    MoveTo(slider, 90, 10);
    EXPECT_DOUBLE_EQ(slider->GetValue(), 0.3);
}

TEST_F(SliderTest, DisablingMidDragLetsGoOfTheMouse)
{
    VornSliderB* slider = MakeB();
    PressAt(slider, 6, 10);
    slider->SetEnabled(false);
    EXPECT_FALSE(slider->IsMouseCaptive());
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}

TEST_F(SliderTest, TrackWithoutLengthNeverDividesByZero)
{
    // The width equals the knob's 12 pixels, so the travel is 0 and no position can be turned into
    // a value. The value stays 0 whichever way it is set.
    VornSliderB* slider = MakeB(12);
    slider->SetValue(0.7, true);
    EXPECT_EQ(slider->GetValue(), 0.0);
    Drag(slider, {{3, 10}, {40, 10}});
    Key(slider, WXK_RIGHT);
    EXPECT_EQ(slider->GetValue(), 0.0);
}

TEST_F(SliderTest, BaseSliderPlacesItsKnobInPixels)
{
    auto* slider = new OpenSlider(0, 0, 20, 110, frame, wxID_ANY, nullptr, 0);
    slider->SetValue(0.5, false);
    // Half of 100 pixels of travel, which is the length 110 less 10 for the knob.
    EXPECT_EQ(slider->GetCurPosition(), 50);
}

TEST_F(SliderTest, ImageSliderPaintsCapBarAndKnob)
{
    std::unique_ptr<wxBitmap> start(SolidBitmap(wxColour(255, 0, 0), 6, 10));
    std::unique_ptr<wxBitmap> knob(SolidBitmap(wxColour(0, 0, 255), 8, 10));
    std::unique_ptr<wxBitmap> middle(SolidBitmap(wxColour(0, 255, 0), 6, 10));
    std::unique_ptr<wxBitmap> bar(SolidBitmap(wxColour(255, 255, 0), 100, 10));
    auto* slider = new VornSliderA(static_cast<SliderType>(7), start.get(), knob.get(), start.get(), middle.get(),
                                   start.get(), bar.get(), 0, 0, 10, 64, *wxBLACK, frame, wxID_ANY, &group, 0);
    // The travel starts after the 6-pixel cap and ends at 64 - 8 = 56. The knob covers 31 to 38
    // here, so x 20 shows the bar and x 45 the background: the bar is not painted beyond the knob,
    // although its bitmap is 100 wide.
    slider->SetValue(0.5, false); // knob from 6 to 56: at 31
    EXPECT_EQ(PaintedPixel(slider, 2, 5, 64, 10), wxColour(0, 255, 0));  // type 7: the middle cap
    EXPECT_EQ(PaintedPixel(slider, 20, 5, 64, 10), wxColour(255, 255, 0)); // the bar
    EXPECT_EQ(PaintedPixel(slider, 33, 5, 64, 10), wxColour(0, 0, 255));   // the knob
    EXPECT_EQ(PaintedPixel(slider, 45, 5, 64, 10), *wxBLACK);             // background
    slider->SetSliderType(SLIDER_SINGLE);
    EXPECT_EQ(PaintedPixel(slider, 2, 5, 64, 10), wxColour(255, 0, 0));
}

TEST_F(SliderTest, TrackSliderTakesItsSizeFromTheTrackAndKeepsItsInsets)
{
    std::unique_ptr<wxBitmap> track(SolidBitmap(wxColour(40, 40, 40), 100, 12));
    std::unique_ptr<wxBitmap> knob(SolidBitmap(wxColour(200, 0, 0), 10, 10));
    ShowFrame();
    auto* slider = new VornSliderC(knob.get(), track.get(), 18, 0, 0, 0, frame, wxID_ANY, &group, 0);
    slider->Show();
    EXPECT_EQ(slider->GetWidth(), 100);
    // At value 0 the knob covers x 20, which fits the 18 passed to the constructor; without an
    // inset it would end at 9.
    EXPECT_EQ(PaintedPixel(slider, 20, 5, 100, 12), wxColour(200, 0, 0));
    Drag(slider, {{20, 6}, {500, 6}});
    EXPECT_EQ(slider->GetValue(), 1.0);
    EXPECT_EQ(PaintedPixel(slider, 95, 5, 100, 12), wxColour(200, 0, 0));
    // The track shows again where the knob stood before the drag.
    EXPECT_EQ(PaintedPixel(slider, 20, 5, 100, 12), wxColour(40, 40, 40));
}
