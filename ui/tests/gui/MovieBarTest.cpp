/*
 * Drives a movie bar with pointer input and setter calls, then checks its positions, fractions,
 * painted pixels and the hooks it fires on its group. The fixture builds the bar on a shown frame
 * from three bitmaps and a group that logs each hook as a string. Start and end are fractions of
 * the whole 210-pixel track, while the value is the knob's fraction of the stretch between the two
 * markers.
 */
#include "ValueTestSupport.h"

#include "VornTesting/ImagePixels.h"
#include "VornUI/VornMUIMovieBar.h"
#include "VornUI/VornMovieBar.h"
#include "VornUI/VornMovieBarCG.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace controltest;
using namespace valuetest;

namespace
{
// Records the movie hooks with the bar's values at each call.
class RecordingMovieGroup : public VornMovieBarCG
{
public:
    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;

    void TimeDrag(unsigned, VornControl* bar) override { Add("time", bar); }
    void StartTimeDrag(unsigned, VornControl* bar) override { Add("start", bar); }
    void EndTimeDrag(unsigned, VornControl* bar) override { Add("end", bar); }
    void ControlSelected(unsigned id, VornControl* bar) override { Add("selected:" + std::to_string(id), bar); }
    void ControlUnSelected(unsigned id, VornControl* bar) override
    {
        Add("unselected:" + std::to_string(id), bar);
    }

    std::vector<std::string> calls;
    std::vector<double> values;

private:
    // Every hook ends here, so its name and the bar's value at that moment are stored together.
    // The cast is unchecked: only movie bars may join this group.
    void Add(const std::string& what, VornControl* bar)
    {
        calls.push_back(what);
        values.push_back(static_cast<VornMovieBar*>(bar)->GetValue());
    }
};

// A bar 240 x 30: markers and knob 10 wide; markers 12 high, knob 10 high.
// The track runs from 10 (start marker) to 220 (end marker and knob).
class MovieBarTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        startMarker.reset(SolidBitmap(wxColour(255, 0, 0), 10, 12));
        endMarker.reset(SolidBitmap(wxColour(0, 0, 255), 10, 12));
        knob.reset(SolidBitmap(wxColour(255, 255, 0), 10, 10));
    }

    VornMovieBar* Make()
    {
        ShowFrame();
        // The frame deletes the bar as its wxWidgets parent, while the bitmaps and the group stay
        // owned by the fixture. 77 is the bar's own id, distinct from the 102 its knob reports.
        auto* bar = new VornMovieBar(startMarker.get(), endMarker.get(), knob.get(), 0, 0, 240, 30, frame, 77,
                                     &group, 0);
        bar->Show();
        return bar;
    }

    std::unique_ptr<wxBitmap> startMarker;
    std::unique_ptr<wxBitmap> endMarker;
    std::unique_ptr<wxBitmap> knob;
    RecordingMovieGroup group;
};
using Calls = std::vector<std::string>;
} // namespace

TEST_F(MovieBarTest, KnobDragsFromStartToEndInItsOwnId)
{
    VornMovieBar* bar = Make();
    // Pressing at 15 grabs the knob 5 pixels in, so 100 puts it at 95 and 1000 stops it at 220.
    // The press selects, each of the two moves reports time and the release unselects.
    Drag(bar, {{15, 5}, {100, 5}, {1000, 5}});
    EXPECT_EQ(bar->GetValue(), 1.0);
    EXPECT_EQ(group.calls, (Calls{"selected:102", "time", "time", "unselected:102"}));
    Drag(bar, {{225, 5}, {-1000, 5}});
    EXPECT_EQ(bar->GetValue(), 0.0);
}

TEST_F(MovieBarTest, StartMarkerPushesTheKnobAndStopsAtTheEndMarker)
{
    VornMovieBar* bar = Make();
    // The start marker is drawn left of its x, over 0 to 9. Moving it 60 pixels takes the start
    // from 10 to 70 and carries the knob along, hence a time report before the start report.
    Drag(bar, {{5, 25}, {65, 25}});
    EXPECT_EQ(group.calls, (Calls{"time", "start"}));
    EXPECT_EQ(bar->GetStartX(), 70);
    EXPECT_EQ(bar->GetCurrentX(), 70);
    EXPECT_DOUBLE_EQ(bar->GetStart(), 60.0 / 210.0);

    Drag(bar, {{65, 25}, {1000, 25}});
    // Start and end both sit at 220 now, so the value has no length to divide by and must come out
    // as 0.
    EXPECT_EQ(bar->GetStartX(), bar->GetEndX()); // not past the end marker
    EXPECT_EQ(bar->GetValue(), 0.0);             // a sub-range of no length
    EXPECT_EQ(bar->GetStart(), 1.0);
}

TEST_F(MovieBarTest, EndMarkerIsGrabbedWhereItIsDrawn)
{
    VornMovieBar* bar = Make();
    bar->SetValue(1.0);
    group.calls.clear();
    // Drawn from the end x plus the knob's width: 230 to 239.
    Drag(bar, {{235, 25}, {135, 25}});
    EXPECT_EQ(group.calls, (Calls{"time", "end"}));
    // The marker moved 100 pixels left, so the end goes from 220 to 120 and pulls the knob with
    // it; (120 - 10) / 210 gives the fraction.
    EXPECT_EQ(bar->GetEndX(), 120);
    EXPECT_EQ(bar->GetCurrentX(), 120);
    EXPECT_DOUBLE_EQ(bar->GetEnd(), 110.0 / 210.0);
    Drag(bar, {{135, 25}, {-500, 25}});
    EXPECT_EQ(bar->GetEndX(), bar->GetStartX());
    EXPECT_EQ(group.calls.back(), "end");
    EXPECT_TRUE(std::find(group.calls.begin(), group.calls.end(), "unselected:102") == group.calls.end());
}

TEST_F(MovieBarTest, MarkersFromCodeLeaveTheKnobAndResetKeepsTheFractions)
{
    VornMovieBar* bar = Make();
    // The start lands at 10 + 0.5 * 210 = 115 while the knob stays at 10, left of the sub-range,
    // which makes the value negative.
    bar->SetStart(0.5);
    EXPECT_LT(bar->GetValue(), 0.0); // until the owner moves the knob
    bar->SetValue(0.5);
    // Half of the remaining 105 pixels is 52.5, and the half pixel is dropped.
    EXPECT_EQ(bar->GetCurrentX(), 115 + 52);
    bar->SetEnd(2.0);
    EXPECT_EQ(bar->GetEnd(), 1.0);
    bar->SetStart(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(bar->GetStart(), 0.5);
    EXPECT_DOUBLE_EQ(bar->GetSubDuration(), 0.5);
    // Reset moves the markers back to the ends of the track but leaves the start fraction at 0.5.
    bar->Reset();
    EXPECT_EQ(bar->GetStartX(), 10);
    EXPECT_EQ(bar->GetEndX(), 220);
    EXPECT_EQ(bar->GetStart(), 0.5);
    EXPECT_TRUE(group.calls.empty());
}

TEST_F(MovieBarTest, PaintsBandSpanMarkersAndKnob)
{
    VornMovieBar* bar = Make();
    bar->SetColours(wxColour(0, 0, 100), wxColour(0, 100, 0), wxColour(20, 20, 20));
    // The band starts at row 16 and is 8 high, so it covers rows 16 to 23.
    bar->SetUp(16, 8);
    bar->SetStart(0.5);
    // Band and span are shaded strips of their colours: lit on top, darker
    // towards the bottom, the given colour in between.
    EXPECT_LT(imagepixels::ColourDistance(PaintedPixel(bar, 50, 20, 240, 30), wxColour(0, 0, 100)), 50)
        << "the band before the span";
    EXPECT_LT(imagepixels::ColourDistance(PaintedPixel(bar, 150, 20, 240, 30), wxColour(0, 100, 0)), 50)
        << "the span";
    EXPECT_GT(PaintedPixel(bar, 150, 16, 240, 30).Green(), PaintedPixel(bar, 150, 18, 240, 30).Green());
    EXPECT_GT(PaintedPixel(bar, 150, 18, 240, 30).Green(), PaintedPixel(bar, 150, 22, 240, 30).Green());
    EXPECT_GT(PaintedPixel(bar, 150, 22, 240, 30).Green(), PaintedPixel(bar, 150, 23, 240, 30).Green());
    EXPECT_GT(PaintedPixel(bar, 50, 16, 240, 30).Blue(), PaintedPixel(bar, 50, 23, 240, 30).Blue());
    EXPECT_EQ(PaintedPixel(bar, 150, 24, 240, 30), wxColour(20, 20, 20)); // below the band
    EXPECT_EQ(PaintedPixel(bar, 110, 25, 240, 30), wxColour(255, 0, 0)); // start marker left of 115
    EXPECT_EQ(PaintedPixel(bar, 235, 25, 240, 30), wxColour(0, 0, 255));
    EXPECT_EQ(PaintedPixel(bar, 15, 5, 240, 30), wxColour(255, 255, 0)); // the knob where it was

    auto* flat = new VornMUIMovieBar(startMarker.get(), endMarker.get(), knob.get(), 0, 40, 240, 30, frame,
                                     wxID_ANY, &group, 0);
    flat->SetColours(wxColour(0, 0, 100), wxColour(0, 100, 0), wxColour(20, 20, 20));
    flat->SetUp(16, 8);
    EXPECT_EQ(PaintedPixel(flat, 5, 15, 240, 30), wxColour(0, 0, 100)); // the outline over the band
    EXPECT_EQ(PaintedPixel(flat, 3, 17, 240, 30), wxColour(20, 20, 20)); // no filled band
}

TEST_F(MovieBarTest, OtherGroupsHearNothingAndLostCaptureEndsTheDrag)
{
    ShowFrame();
    RecordingValueGroup<> plain;
    auto* bar = new VornMovieBar(startMarker.get(), endMarker.get(), knob.get(), 0, 0, 240, 30, frame, 77, &plain,
                                 0);
    bar->Show();
    PressAt(bar, 15, 5);
    // Grabbed 5 pixels in, the knob goes to 55; had the drag outlived the lost capture, the next
    // move would put it at 145.
    MoveTo(bar, 60, 5);
    LoseCapture(bar);
    MoveTo(bar, 150, 5);
    EXPECT_EQ(bar->GetCurrentX(), 55);
    EXPECT_TRUE(plain.reports.empty());
    EXPECT_EQ(wxWindow::GetCapture(), nullptr);
}
