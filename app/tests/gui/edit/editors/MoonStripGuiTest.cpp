// The moon editor's distance strip in the running program under Xvfb, driven
// with the X server's pointer: ring handles that keep the distances
// ordered and outside the planet, moon drags past the right end, rescaling on
// release, presses beside every button, and what the strip draws.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "MoonEditorTest.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/VornListBox.h"
#include "edit/editors/VornRingButton.h"

namespace
{
// Presses, drags and releases on the distance strip, and checks the scale, the buttons' places,
// the satellites' distances and the pixels on the screen. The scale is the distance that belongs
// to the right end: a drag past that end makes it grow, and a release fits it to the farthest
// satellite, but never below a smallest value. Tests place satellites at chosen distances before
// opening the editor, then find their buttons through the strip. Tests that loop close the editor
// before deleting the satellites.
class MoonStrip : public MoonEditorTest
{
protected:
    // The strip's pixels as the X server shows them.
    wxImage ScreenPixels() const
    {
        wxClientDC from(strip);
        wxBitmap shot(strip->GetWidth(), strip->GetHeight());
        wxMemoryDC to(shot);
        to.Blit(0, 0, strip->GetWidth(), strip->GetHeight(), &from, 0, 0);
        // The bitmap has to be released from the device context before it is converted to an
        // image.
        to.SelectObject(wxNullBitmap);
        return shot.ConvertToImage();
    }

    // One button drawn alone on the strip's background.
    wxImage Alone(VornMoonButton* button) const
    {
        wxBitmap plain(strip->GetWidth(), strip->GetHeight());
        {
            // The inner block ends the life of this context, and so frees the bitmap before the
            // conversion below.
            wxMemoryDC dc(plain);
            // The same background as the strip, so that places the button does not cover look
            // alike in every such image.
            dc.SetBackground(wxBrush(strip->Background()));
            dc.Clear();
            button->Draw(&dc);
        }
        return plain.ConvertToImage();
    }

    static wxColour Pixel(const wxImage& image, int x, int y)
    {
        return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    }
};

// Chooses the point to press and, after the drag, which end state is expected.
enum class RingPart
{
    LeftHandle,
    RightHandle,
    Middle
};

// One drag: it starts on the given part and moves by step until the next move would pass stopAt. A
// negative step goes left.
struct HandleDrag
{
    const char* name;
    RingPart part;
    int step;     // pixels per pointer move
    int stopAt;   // the pointer's last x in the strip
};

// A ring between 1000 and 3000 km over the planet's surface: its distances
// stay ordered, and no drag takes either of them inside the planet.
TEST_F(MoonStrip, RingHandlesKeepTheDistancesOrderedAndOutsideThePlanet)
{
    const double surface = globalCore->PlanetRadius();
    // The ring's outer edge must be nearer than the anchor moon at 1.0e7, or the ring would set
    // the scale itself.
    ASSERT_LT(surface + 3.0e6, 1.0e7);
    const HandleDrag drags[] = {
        {"right handle left past the left handle", RingPart::RightHandle, -25, 20},
        {"left handle right past the right end", RingPart::LeftHandle, 25, 495},
        {"left handle left to the strip's start", RingPart::LeftHandle, -25, 5},
        {"middle left to the strip's start", RingPart::Middle, -25, 20},
    };
    for (const HandleDrag& drag : drags)
    {
        SCOPED_TRACE(drag.name);
        // Being the farthest, it holds the scale at 1.0e7, so a pixel stands for the same distance
        // throughout the drag.
        Moon* anchor = MakeMoon(1.0e7);
        PRing* ring = MakeRing(surface + 1.0e6, surface + 3.0e6);
        ASSERT_NE(Open(), nullptr);
        ASSERT_DOUBLE_EQ(strip->GetScale(), 1.0e7);
        auto* button = dynamic_cast<VornRingButton*>(strip->FindButton(ring));
        ASSERT_NE(button, nullptr);
        // Handles are pressed three pixels in from the button's outer edges, the middle at half
        // its width.
        const int pressX = drag.part == RingPart::RightHandle  ? button->GetX() + button->GetWidth() - 3
                           : drag.part == RingPart::LeftHandle ? button->GetX() + 3
                                                               : button->GetX() + button->GetWidth() / 2;
        const int pressY = drag.part == RingPart::Middle ? button->GetY() + 14 : button->GetY() + 4;
        Press(pressX, pressY);
        ASSERT_TRUE(strip->IsDraggingButton());
        EXPECT_EQ(editor->GetEditObject(), ring) << "the pressed ring is the edited satellite";
        int moves = 0;
        // The sign of the step decides which way the end is tested. With step -25 and end 20, a
        // press at 120 would move to 95, 70, 45 and 20, and then stop.
        for (int x = pressX + drag.step; drag.step < 0 ? x >= drag.stopAt : x <= drag.stopAt; x += drag.step)
        {
            MoveTo(x, pressY);
            ++moves;
            EXPECT_LE(Inner(ring), ring->GetDistance()) << "after move " << moves << " to x " << x;
            EXPECT_GE(Inner(ring), surface) << "after move " << moves << " to x " << x;
            // The handles never cross on the screen either.
            const double outerAt = ring->GetDistance() * button->GetSpan() / strip->GetScale();
            // A distance of half the scale lies at half the span. The button is wider than the
            // ring by its two handles, so its right edge less both widths must meet the outer
            // distance, to within a pixel.
            EXPECT_NEAR(button->GetX() + button->GetWidth() - 2 * VornRingButton::HandleWidth, outerAt, 1.0)
                << "after move " << moves;
        }
        // The checks inside the loop say nothing if it hardly ran, so a minimum number of moves is
        // asked for.
        ASSERT_GE(moves, 4);
        switch (drag.part)
        {
        case RingPart::RightHandle:
            // The right handle pushes the inner edge along once it reaches it, so both edges end
            // at the same distance.
            EXPECT_DOUBLE_EQ(Inner(ring), ring->GetDistance()) << "the ring collapsed";
            EXPECT_DOUBLE_EQ(ring->GetDistance(), surface) << "both ends stopped at the planet's surface";
            EXPECT_EQ(button->GetWidth(), 2 * VornRingButton::HandleWidth) << "only the two handles are left";
            break;
        case RingPart::LeftHandle:
            EXPECT_DOUBLE_EQ(ring->GetDistance(), surface + 3.0e6) << "the outer edge stays";
            // The left handle has two drags with different stops: going right it is held by the
            // outer edge, going left by the planet.
            if (drag.step > 0)
                EXPECT_GT(Inner(ring), surface + 2.9e6) << "the left handle stopped at the right one";
            else
                EXPECT_DOUBLE_EQ(Inner(ring), surface) << "the left handle stopped at the planet's surface";
            EXPECT_GE(button->GetWidth(), 2 * VornRingButton::HandleWidth);
            break;
        case RingPart::Middle:
            EXPECT_DOUBLE_EQ(Inner(ring), surface) << "the ring stopped at the planet's surface";
            // The ring starts 1.0e6 and 3.0e6 above the surface, so its depth is 2.0e6; a middle
            // drag moves both edges together and must stop both when the inner one touches the
            // planet.
            EXPECT_NEAR(ring->GetDistance() - Inner(ring), 2.0e6, 1.0) << "its depth stays";
            break;
        }
        Release();
        EXPECT_FALSE(strip->IsDraggingButton());
        EXPECT_LE(Inner(ring), ring->GetDistance());
        EXPECT_GE(Inner(ring), surface);
        EXPECT_DOUBLE_EQ(strip->GetScale(), 1.0e7) << "the anchor moon is still the farthest";
        Close();
        globalCore->Delete(ring);
        globalCore->Delete(anchor);
    }
}

TEST_F(MoonStrip, MoonDraggedPastTheRightEndGrowsTheScaleOnePercentPerMove)
{
    Moon* moon = MakeMoon(5000.0);
    ASSERT_NE(Open(), nullptr);
    ASSERT_DOUBLE_EQ(strip->GetScale(), 5000.0);
    VornMoonButton* button = strip->FindButton(moon);
    ASSERT_NE(button, nullptr);
    // The largest x at which the button still lies wholly on the strip.
    const int limit = strip->GetWidth() - button->GetWidth();
    EXPECT_EQ(button->GetX(), limit) << "the farthest moon stands at the right end";
    // Any height of the column takes the press.
    Press(button->GetX() + button->GetWidth() / 2, strip->GetHeight() - 3);
    ASSERT_TRUE(strip->IsDraggingButton());
    double expected = 5000.0;
    for (int step = 1; step <= 4; ++step)
    {
        // The pointer goes ten pixels further past the middle each time, yet the growth stays one
        // percent: it does not depend on how far outside the pointer is.
        MoveTo(button->GetX() + button->GetWidth() / 2 + 10 * step, 40);
        // From 5000 the scale goes to 5050, 5100.5, 5151.505 and about 5203.02.
        expected *= 1.01;
        EXPECT_NEAR(strip->GetScale(), expected, 1e-6) << "move " << step;
        EXPECT_NEAR(moon->GetDistance(), expected, 1e-6) << "move " << step;
        // The moon's distance grows with the scale, so its button stays at the right end.
        EXPECT_EQ(button->GetX(), limit);
    }
    Release();
    EXPECT_NEAR(strip->GetScale(), moon->GetDistance(), 1e-6);
}

TEST_F(MoonStrip, ReleaseAfterIncreaseScaleFitsTheScaleToTheFarthestMoon)
{
    const struct
    {
        double distance;
        // The scale expected both on opening and after the release. A moon at 200 is nearer than
        // the smallest scale, so that lower bound is used.
        double scale;
    } cases[] = {{5000.0, 5000.0}, {200.0, MoonPanelWidget::SmallestScale}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.distance);
        Moon* moon = MakeMoon(c.distance);
        ASSERT_NE(Open(), nullptr);
        EXPECT_DOUBLE_EQ(strip->GetScale(), c.scale);
        const wxWindow& increase = editor->GetIncreaseScaleButton();
        ASSERT_GT(increase.GetSize().x, 0);
        realpointer::ClickAt(realpointer::ScreenCentre(&increase));
        // The click arrives through the X server, so the test waits for the scale to grow.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this, &c] { return strip->GetScale() > c.scale; }, EffectWaitMs));
        VornMoonButton* button = strip->FindButton(moon);
        EXPECT_LT(button->GetX() + button->GetWidth(), strip->GetWidth()) << "the moon moved in from the end";
        Press(button->GetX() + button->GetWidth() / 2, 40);
        Release();
        // The release alone takes back what the button added, although the pointer never moved.
        EXPECT_DOUBLE_EQ(strip->GetScale(), c.scale);
        EXPECT_DOUBLE_EQ(moon->GetDistance(), c.distance) << "a press without a move leaves the moon";
        Close();
        globalCore->Delete(moon);
    }
}

TEST_F(MoonStrip, APressBesideEveryButtonKeepsTheSelection)
{
    Moon* near = MakeMoon(1000.0);
    Moon* far = MakeMoon(10000.0);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(editor->GetEditObject(), far);
    VornMoonButton* nearButton = strip->FindButton(near);
    Press(nearButton->GetX() + nearButton->GetWidth() / 2, 40);
    Release();
    ASSERT_EQ(editor->GetEditObject(), near);
    ASSERT_EQ(strip->GetSelectedIndex(), 0);

    // Between the two columns there is no button.
    const int gap = (nearButton->GetX() + nearButton->GetWidth() + strip->FindButton(far)->GetX()) / 2;
    // If the columns overlapped, the middle between them would fall inside the near one and the
    // press would hit a button.
    ASSERT_GT(gap, nearButton->GetX() + nearButton->GetWidth());
    Press(gap, 40);
    // A press that meets no button must not start a drag with the one selected before.
    EXPECT_FALSE(strip->IsDraggingButton());
    Release();
    EXPECT_EQ(strip->GetSelectedIndex(), 0);
    EXPECT_EQ(nearButton->GetState(), VornMoonButton::On);
    EXPECT_EQ(editor->GetEditObject(), near);
}

// A satellite chosen on the strip heads the editor's list, as one chosen in
// the list does.
TEST_F(MoonStrip, ASatelliteChosenOnTheStripHeadsTheList)
{
    Moon* near = MakeMoon(1000.0);
    Moon* far = MakeMoon(10000.0);
    ASSERT_NE(Open(), nullptr);
    // The list holds Satellite pointers as void pointers. Taking a Satellite here converts a Moon
    // before the cast, so the addresses compare equal even if the two classes start at different
    // places.
    const auto item = [](Satellite* satellite) { return static_cast<void*>(satellite); };
    VornListBox* list = editor->GetListBox();
    ASSERT_EQ(list->GetItemData(0), item(far));
    VornMoonButton* nearButton = strip->FindButton(near);
    Press(nearButton->GetX() + nearButton->GetWidth() / 2, 40);
    Release();
    ASSERT_EQ(editor->GetEditObject(), near);
    EXPECT_EQ(list->GetItemData(0), item(near));
    // With only two satellites, the one that was first is now the last.
    EXPECT_EQ(list->GetItemData(list->GetCount() - 1), item(far));
    EXPECT_EQ(list->GetSelected(), 0);
}

TEST_F(MoonStrip, AReleaseOverTheEmptyStripSetsTheSmallestScale)
{
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(strip->ButtonCount(), 0);
    // The starting value, used until a release fits the scale for the first time.
    EXPECT_DOUBLE_EQ(strip->GetScale(), MoonPanelWidget::InitialScale);
    Press(250, 40);
    Release();
    // With no satellite to fit to, the release falls back to the lower bound.
    EXPECT_DOUBLE_EQ(strip->GetScale(), MoonPanelWidget::SmallestScale);
}

TEST_F(MoonStrip, TheSelectedButtonIsDrawnOnTopAndTheArcReachesIt)
{
    // Two overlapping columns; the second is drawn after the first.
    Moon* first = MakeMoon(5000.0);
    // At 4800 of 5000 this moon stands at 96 percent of the way, close enough for the two columns
    // to overlap.
    Moon* second = MakeMoon(4800.0);
    ASSERT_NE(Open(), nullptr);
    VornMoonButton* firstButton = strip->FindButton(first);
    VornMoonButton* secondButton = strip->FindButton(second);
    ASSERT_LT(secondButton->GetX(), firstButton->GetX());
    ASSERT_GT(secondButton->GetX() + secondButton->GetWidth(), firstButton->GetX());

    // Nothing selected: no arc leaves the marker.
    strip->SelectSatellite(nullptr);
    // The strip is repainted and events are pumped first, because the pixels are read from the
    // screen.
    strip->Update();
    EmbeddedArvelle::Pump(50);
    const wxImage none = ScreenPixels();
    const wxColour background = strip->Background();
    const int probeX = MoonPanelWidget::MarkerX + 40;
    // Counts the rows in one column of pixels that are not background, from just above the marker
    // down to the bottom.
    auto arcRows = [&](const wxImage& image) {
        int rows = 0;
        for (int y = MoonPanelWidget::MarkerY - 6; y < strip->GetHeight(); ++y)
            rows += Pixel(image, probeX, y) != background ? 1 : 0;
        return rows;
    };
    // The probed column lies left of both buttons, so a coloured row there cannot belong to one of
    // them.
    ASSERT_LT(probeX, secondButton->GetX());
    EXPECT_EQ(arcRows(none), 0);

    // Selects the button that comes first in drawing order, which the second would cover if the
    // selection did not lift it.
    editor->SetEditObject(static_cast<Satellite*>(first));
    strip->Update();
    EmbeddedArvelle::Pump(50);
    const wxImage shown = ScreenPixels();
    EXPECT_GT(arcRows(shown), 0) << "the arc runs from the marker towards the selected button";

    // Where the columns overlap the screen shows the selected button.
    const int x = firstButton->GetX() + 2;
    const wxImage top = Alone(firstButton);
    const wxImage under = Alone(secondButton);
    int telling = 0;
    for (int y = 0; y < strip->GetHeight(); y += 3)
    {
        // Where both buttons have the same colour, the row cannot tell which one is on top.
        if (Pixel(top, x, y) == Pixel(under, x, y))
            continue;
        ++telling;
        EXPECT_EQ(Pixel(shown, x, y), Pixel(top, x, y)) << "row " << y;
    }
    // Without one row that differs, the loop above would pass without having checked anything.
    EXPECT_GT(telling, 0) << "the two buttons differ somewhere in the overlap";
}
} // namespace
