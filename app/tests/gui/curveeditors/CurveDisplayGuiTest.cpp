// The curve display in a window of the running program with its two zoom
// bars, driven by the X server's real pointer: the four tools add, move,
// remove and break points, drags keep every point record's address while the
// curve re-sorts, the picture shows each curve in its channel colour, and
// empty curves, coincident points and a zoom of nothing neither crash nor
// divide by zero.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include <wx/eventfilter.h>
#include <wx/frame.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornCore/Curve.h"
#include "VornCore/CurveHolder.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornRadioButton.h"
#include "curveeditors/CurveDisplayControl.h"
#include "curveeditors/CurveDisplayHandle.h"
#include "curveeditors/CurveDisplayPoint.h"
#include "curveeditors/CurveDisplayRange.h"
#include "curveeditors/CurveDisplayVertRange.h"
#include "curveeditors/CurveEditControl.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/VornApp.h"

namespace
{
using imagepixels::ColourDistance;
using imagepixels::PixelOf;

constexpr int CurveDisplaySide = 300;
// One pixel of the 300-pixel view, in unit coordinates.
constexpr double Pixel = 1.0 / CurveDisplaySide;

wxColour Named(const char* name)
{
    Color c;
    GlobalAssetManager.GetColour(name, c);
    return CtoWxC(c);
}

// A borderless frame of the running program to host the controls under test.
class FramedTest : public ProgramTest
{
protected:
    void OpenFrame(const char* title, const wxPoint& at, const wxSize& size)
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        frame = new wxFrame(nullptr, wxID_ANY, title, at, size, wxBORDER_NONE | wxFRAME_NO_TASKBAR);
    }

    // Shows the frame and waits until the window is on the screen.
    void ShowFrame(const wxWindow* window)
    {
        frame->Show();
        frame->Raise();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([window] { return window->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
    }

    void TearDown() override
    {
        if (app == nullptr)
            return;
        wxUIActionSimulator().MouseUp();
        EmbeddedArvelle::Pump(30);
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
    }

    // A left click at a screen point, waited for until the release is handled.
    void ClickAt(const wxPoint& at)
    {
        realpointer::PointerTo(at);
        Releases releases;
        wxUIActionSimulator().MouseClick();
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&releases] { return releases.count > 0; }, EffectWaitMs));
    }
    void Press(const wxWindow* button) { ClickAt(realpointer::ScreenCentre(button)); }

    wxFrame* frame = nullptr;

private:
    // Counts the left button releases the program's windows get.
    class Releases : public wxEventFilter
    {
    public:
        Releases() { wxEvtHandler::AddFilter(this); }
        ~Releases() override { wxEvtHandler::RemoveFilter(this); }
        Releases(const Releases&) = delete;
        Releases& operator=(const Releases&) = delete;

        int FilterEvent(wxEvent& event) override
        {
            count += event.GetEventType() == wxEVT_LEFT_UP;
            return Event_Skip;
        }

        int count = 0;
    };
};

// The display as the curve panel lays it out: the horizontal bar above it,
// the vertical bar at its right, a two-curve holder.
class CurveDisplayWindow : public FramedTest
{
protected:
    void SetUp() override
    {
        OpenFrame("curves", wxPoint(60, 60), wxSize(400, 380));
        if (HasFatalFailure())
            return;
        const Color line(0.86, 0.87, 0.89);
        const Color back(0.18, 0.19, 0.2);
        horizontal = new CurveDisplayRange(line, back, 10, 10, 10, 10, 310, 20, nullptr);
        vertical = new CurveDisplayVertRange(line, back, 10, 10, 0, 10, 10, 310, nullptr, true);
        display = new CurveDisplayControl(&holder);
        horizontal->SetDisplay(display);
        vertical->SetDisplay(display);
        vertical->SetPartner(horizontal);
        horizontal->SetPartner(vertical);
        display->SetHorizontalBar(horizontal);
        display->SetVerticalBar(vertical);
        ASSERT_TRUE(horizontal->Create(30, 10, 320, 20, frame, -1, nullptr, 0));
        ASSERT_TRUE(vertical->Create(350, 30, 20, 320, frame, -1, nullptr, 0));
        ASSERT_TRUE(display->Create(40, 40, CurveDisplaySide, CurveDisplaySide, frame, -1, nullptr, 0));
        display->SetCurrentCurve(1);
        horizontal->Show();
        vertical->Show();
        display->Show();
        ShowFrame(display);
    }

    Curve* First() { return holder.GetCurve(1); }

    // Replaces curve 1's points by these (handles on the points) and rebuilds.
    void SetPoints(std::initializer_list<Vec2d> points)
    {
        Curve* c = First();
        while (c->NumPoints() > 0)
            c->DeletePoint(c->GetPoint(0)->x);
        for (const Vec2d& p : points)
            c->AddPoint(new CurvePoint(p.x, p.y));
        display->Rebuild();
        display->Refresh();
        EmbeddedArvelle::Pump(30);
    }

    // The screen point of a unit position at the full view; the unit
    // square's right and bottom edges are on the display's last pixels.
    wxPoint ScreenOf(double u, double v) const
    {
        return display->ClientToScreen(wxPoint(std::min(static_cast<int>(u * CurveDisplaySide), CurveDisplaySide - 1),
                                               std::min(static_cast<int>((1.0 - v) * CurveDisplaySide), CurveDisplaySide - 1)));
    }
    wxPoint ScreenOf(const CurvePoint* p) const { return ScreenOf(p->x, p->y); }

    // Press at one screen point, move through the others, release.
    void Drag(const wxPoint& from, std::initializer_list<wxPoint> through)
    {
        wxUIActionSimulator sim;
        realpointer::PointerTo(from);
        sim.MouseDown();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return display->IsDragging(); }, EffectWaitMs));
        for (const wxPoint& p : through)
            realpointer::PointerTo(p);
        sim.MouseUp();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !display->IsDragging(); }, EffectWaitMs));
    }

    int MarkerOf(const CurvePoint* record) const
    {
        for (int i = 0; i < display->NumMarkers(); ++i)
            if (display->GetMarker(i)->GetRecord() == record)
                return i;
        return -1;
    }

    wxImage Picture() const { return imagepixels::Painted(display); }

    CurveHolder holder{2, "test"};
    CurveDisplayRange* horizontal = nullptr;
    CurveDisplayVertRange* vertical = nullptr;
    CurveDisplayControl* display = nullptr;
};

// The display inside the curve panel, whose tool and command buttons reach
// it through their groups.
class CurvePanelButtons : public FramedTest
{
protected:
    void SetUp() override
    {
        OpenFrame("curve panel", wxPoint(40, 40), wxSize(700, 420));
        if (HasFatalFailure())
            return;
        auto* inner = new CurvePoint(0.25, 0.6);
        inner->inX = 0.15;
        inner->inY = 0.5;
        inner->outX = 0.35;
        inner->outY = 0.7;
        holder.GetCurve(1)->AddPoint(inner);
        panel = new CurveEditControl(&holder);
        ASSERT_TRUE(panel->Create(10, 10, 680, 400, frame, -1, nullptr, 0));
        panel->Show();
        display = panel->GetDisplay();
        ShowFrame(display);
    }


    // Every marker holds the record at its place in the curve.
    bool MarkersFollowTheCurve() const
    {
        const Curve* curve = holder.GetCurve(1);
        if (display->NumMarkers() != curve->NumPoints())
            return false;
        for (int i = 0; i < curve->NumPoints(); ++i)
            if (display->GetMarker(i)->GetRecord() != curve->GetPoint(i))
                return false;
        return true;
    }

    CurveHolder holder{1, "panel"};
    CurveEditControl* panel = nullptr;
    CurveDisplayControl* display = nullptr;
};
} // namespace

TEST_F(CurveDisplayWindow, AddPointToolAddsWhereClickedAndItsCursorFollowsThePointer)
{
    display->SetTool(CurveDisplayControl::AddPoint);
    EXPECT_EQ(display->NumMarkers(), 2);
    ClickAt(display->ClientToScreen(wxPoint(90, 60)));
    ASSERT_EQ(First()->NumPoints(), 3);
    EXPECT_EQ(display->NumMarkers(), 3);
    EXPECT_NEAR(First()->GetPoint(1)->x, 0.3, Pixel);
    EXPECT_NEAR(First()->GetPoint(1)->y, 0.8, Pixel);
    int x = 0;
    int y = 0;
    display->GetAddCursor(x, y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(90, 60));
    // The dotted cursor square is drawn around the pointer.
    const wxImage shown = Picture();
    // Dots of the cursor colour (drawn a shade softer) down its left edge.
    int dots = 0;
    for (int row = 52; row <= 68; ++row)
        dots += ColourDistance(PixelOf(shown, 82, row), Named("white")) < 90;
    EXPECT_GE(dots, 4);

    realpointer::PointerTo(frame->ClientToScreen(wxPoint(5, 370)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] {
        int cx = 0;
        int cy = 0;
        display->GetAddCursor(cx, cy);
        return cx == -1 && cy == -1;
    }, EffectWaitMs));
    EXPECT_EQ(First()->NumPoints(), 3) << "a release adds nothing";
}

TEST_F(CurveDisplayWindow, DraggedPointPassesItsNeighbourKeepsItsRecordAndStaysSelected)
{
    SetPoints({Vec2d(0.0, 0.0), Vec2d(0.3, 0.3), Vec2d(0.6, 0.6), Vec2d(1.0, 1.0)});
    CurvePoint* dragged = First()->GetPoint(1);
    CurvePoint* neighbour = First()->GetPoint(2);
    Drag(ScreenOf(dragged), {ScreenOf(0.5, 0.4), ScreenOf(0.8, 0.2)});

    EXPECT_EQ(display->GetSelectedPoint()->GetRecord(), dragged);
    EXPECT_EQ(First()->GetPoint(2), dragged);
    EXPECT_EQ(First()->GetPoint(1), neighbour);
    EXPECT_NEAR(dragged->x, 0.8, 2 * Pixel);
    EXPECT_NEAR(dragged->y, 0.2, 2 * Pixel);
    EXPECT_EQ(MarkerOf(dragged), 2) << "markers follow the curve's order";

    // Its handles lie on it and would take the press: deselect first.
    ClickAt(ScreenOf(0.1, 0.9));
    ASSERT_EQ(display->GetSelectedPoint(), nullptr);
    // Far past the display's edge the drag stops at the edge.
    Drag(ScreenOf(dragged), {ScreenOf(0.9, -0.5)});
    EXPECT_NEAR(dragged->y, 0.0, Pixel);
    EXPECT_GE(dragged->y, 0.0);

    // The first point moves only up and down.
    ClickAt(ScreenOf(0.1, 0.9));
    CurvePoint* first = First()->GetPoint(0);
    Drag(ScreenOf(first), {ScreenOf(0.3, 0.5)});
    EXPECT_EQ(first->x, 0.0);
    EXPECT_NEAR(first->y, 0.5, 2 * Pixel);
    EXPECT_EQ(First()->GetPoint(0), first);
}

TEST_F(CurveDisplayWindow, ConnectedHandlesMoveOppositeAndAPressOnNothingClearsTheSelection)
{
    auto* inner = new CurvePoint(0.5, 0.5);
    inner->inX = inner->inY = 0.4;
    inner->outX = inner->outY = 0.6;
    First()->AddPoint(inner);
    display->Rebuild();
    ClickAt(ScreenOf(inner));
    ASSERT_NE(display->GetSelectedPoint(), nullptr);
    ASSERT_EQ(display->GetSelectedPoint()->GetRecord(), inner);

    Drag(ScreenOf(0.6, 0.6), {ScreenOf(0.65, 0.7), ScreenOf(0.7, 0.8)});
    EXPECT_NEAR(inner->outX, 0.7, 2 * Pixel);
    EXPECT_NEAR(inner->outY, 0.8, 2 * Pixel);
    EXPECT_NEAR(inner->inX, 0.3, 2 * Pixel);
    EXPECT_NEAR(inner->inY, 0.2, 2 * Pixel);
    EXPECT_DOUBLE_EQ(inner->x, 0.5);
    EXPECT_EQ(display->GetSelectedPoint()->GetRecord(), inner) << "a handle drag keeps the point selected";

    ClickAt(ScreenOf(0.2, 0.8));
    EXPECT_EQ(display->GetSelectedPoint(), nullptr);
}

TEST_F(CurveDisplayWindow, BreakTangentTogglesAndMirrorsTheOutHandle)
{
    auto* inner = new CurvePoint(0.5, 0.5);
    inner->inX = 0.4;
    inner->inY = 0.45;
    inner->outX = 0.8;
    inner->outY = 0.9;
    First()->AddPoint(inner);
    display->SetTool(CurveDisplayControl::BreakTangent);
    for (const int broken : {1, 0})
    {
        inner->outX = 0.8;
        ClickAt(ScreenOf(inner));
        EXPECT_EQ(inner->broken, broken);
        EXPECT_NEAR(inner->outX, 0.6, 1e-12);
        EXPECT_NEAR(inner->outY, 0.55, 1e-12);
    }
}

TEST_F(CurveDisplayWindow, RemovePointRemovesInnerPointsOnlyEvenBesideACoincidentEnd)
{
    SetPoints({Vec2d(0.0, 0.0), Vec2d(0.0, 0.6), Vec2d(0.5, 0.3), Vec2d(1.0, 1.0)});
    CurvePoint* first = First()->GetPoint(0);
    CurvePoint* last = First()->GetPoint(3);
    CurvePoint* beside = First()->GetPoint(1);
    CurvePoint* middle = First()->GetPoint(2);
    display->SetTool(CurveDisplayControl::RemovePoint);

    ClickAt(ScreenOf(first));
    ClickAt(ScreenOf(last));
    EXPECT_EQ(First()->NumPoints(), 4) << "the ends stay";

    // The inner point shares the first point's x: it goes, the first stays.
    ClickAt(ScreenOf(beside));
    ASSERT_EQ(First()->NumPoints(), 3);
    EXPECT_EQ(First()->GetPoint(0), first);
    EXPECT_EQ(First()->GetPoint(1), middle);

    ClickAt(ScreenOf(middle));
    ASSERT_EQ(First()->NumPoints(), 2);
    EXPECT_EQ(First()->GetPoint(0), first);
    EXPECT_EQ(First()->GetPoint(1), last);
    EXPECT_EQ(display->NumMarkers(), 2);
}

TEST_F(CurveDisplayWindow, ClearCurveLeavesTheDiagonalAndEmptyCurvesAreSafe)
{
    SetPoints({});
    EXPECT_EQ(display->NumMarkers(), 0);
    display->SetTool(CurveDisplayControl::AddPoint);
    Picture();
    ClickAt(display->ClientToScreen(wxPoint(150, 150)));
    EXPECT_EQ(First()->NumPoints(), 1);
    EXPECT_EQ(display->NumMarkers(), 1);

    First()->AddPoint(new CurvePoint(0.5, 0.5));   // coincident with the one added
    display->ClearCurve();
    ASSERT_EQ(First()->NumPoints(), 2);
    EXPECT_EQ(*First()->GetPoint(0), [] {
        CurvePoint p(0.0, 0.0);
        p.inX = p.inY = -0.1;
        p.outX = p.outY = 0.1;
        return p;
    }());
    EXPECT_EQ(*First()->GetPoint(1), [] {
        CurvePoint p(1.0, 1.0);
        p.inX = p.inY = 0.9;
        p.outX = p.outY = 1.1;
        return p;
    }());
    EXPECT_EQ(display->NumMarkers(), 2);
}

TEST_F(CurveDisplayWindow, TypedValuesAreClampedAndEndsKeepTheirX)
{
    ClickAt(ScreenOf(1.0, 1.0) - wxPoint(1, 0));
    ASSERT_NE(display->GetSelectedPoint(), nullptr);
    CurvePoint* last = display->GetSelectedPoint()->GetRecord();
    display->SetSelectedPointValue(-0.2, 1.5);
    EXPECT_EQ(last->x, 1.0);
    EXPECT_NEAR(last->y, 1.0, Pixel);

    First()->AddPoint(new CurvePoint(0.5, 0.5));
    display->Rebuild();
    ClickAt(ScreenOf(0.5, 0.5));
    ASSERT_NE(display->GetSelectedPoint(), nullptr);
    CurvePoint* inner = display->GetSelectedPoint()->GetRecord();
    display->SetSelectedPointValue(2.0, -0.2);
    EXPECT_NEAR(inner->x, 1.0, Pixel);
    EXPECT_NEAR(inner->y, 0.0, Pixel);
    display->SetSelectedPointValue(0.25, 0.75);
    EXPECT_NEAR(inner->x, 0.25, Pixel);
    EXPECT_NEAR(inner->y, 0.75, Pixel);
}

TEST_F(CurveDisplayWindow, CurvesAreDrawnInTheirChannelColoursTheCurrentOneOnTop)
{
    // Curve 2 lies flat at 0.25; curve 1 is the diagonal.
    Curve* second = holder.GetCurve(2);
    second->GetPoint(0)->y = second->GetPoint(0)->inY = second->GetPoint(0)->outY = 0.25;
    second->GetPoint(1)->y = second->GetPoint(1)->inY = second->GetPoint(1)->outY = 0.25;
    display->UpdateMapping();
    const wxColour red = Named("mui_curveedit_red");
    const wxColour darkGreen = Named("mui_curveedit_darkgreen");
    const wxColour back = Named("mui_background");
    const int row = static_cast<int>((CurveDisplaySide - 1) * 0.75);

    wxImage shown = Picture();
    EXPECT_LT(ColourDistance(PixelOf(shown, 200, CurveDisplaySide - 1 - 200), red), 30);
    EXPECT_LT(ColourDistance(PixelOf(shown, 200, row), darkGreen), 30);
    EXPECT_LT(ColourDistance(PixelOf(shown, 200, 20), back), 30);
    // Where they cross, the current curve is on top.
    EXPECT_LT(ColourDistance(PixelOf(shown, 75, CurveDisplaySide - 1 - 75), red), 30);

    display->SetCurrentCurve(2);
    display->Rebuild();
    shown = Picture();
    EXPECT_LT(ColourDistance(PixelOf(shown, 200, row), Named("mui_curveedit_green")), 30);
    EXPECT_LT(ColourDistance(PixelOf(shown, 200, CurveDisplaySide - 1 - 200), Named("mui_curveedit_darkred")), 30);
    EXPECT_LT(ColourDistance(PixelOf(shown, 75, row), Named("mui_curveedit_green")), 30);

    // A disabled curve: its shape dashed, the identity it stands for solid.
    holder.SetEnabled(2, false);
    display->Rebuild();
    EXPECT_EQ(display->NumMarkers(), 0) << "a disabled curve cannot be edited";
    shown = Picture();
    int onShape = 0;
    for (int x = 0; x < CurveDisplaySide - 1; ++x)
        onShape += ColourDistance(PixelOf(shown, x, row), darkGreen) < 30;
    EXPECT_GT(onShape, 60);
    EXPECT_LT(onShape, CurveDisplaySide - 60) << "dashed";
    EXPECT_LT(ColourDistance(PixelOf(shown, 120, CurveDisplaySide - 120), Named("mui_curveedit_green")), 30);

    // Hidden, it is not drawn at all.
    holder.SetVisible(2, false);
    display->Rebuild();
    shown = Picture();
    EXPECT_LT(ColourDistance(PixelOf(shown, 200, row), back), 30);
}

TEST_F(CurveDisplayWindow, ZoomBarsShareTheZoomAndTheMarkersFollow)
{
    CurvePoint* last = First()->GetPoint(1);
    // The pointer narrows the horizontal bar by its end handle: the vertical
    // bar takes the same zoom and the markers move with the view.
    int x = 0;
    int y = 0;
    display->GetMarker(MarkerOf(last))->GetScreenPos(x, y);
    ASSERT_EQ(wxPoint(x, y), wxPoint(CurveDisplaySide, 0));
    wxUIActionSimulator sim;
    realpointer::PointerTo(horizontal->ClientToScreen(wxPoint(314, 5)));
    sim.MouseDown();
    realpointer::PointerTo(horizontal->ClientToScreen(wxPoint(250, 5)));
    realpointer::PointerTo(horizontal->ClientToScreen(wxPoint(200, 5)));
    sim.MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return horizontal->GetZoomValue() < 0.9; }, EffectWaitMs));
    EXPECT_DOUBLE_EQ(vertical->GetZoomValue(), horizontal->GetZoomValue());
    display->GetMarker(MarkerOf(last))->GetScreenPos(x, y);
    EXPECT_GT(x, CurveDisplaySide);
    EXPECT_LT(y, 0);

    horizontal->SetZoomValue(0.5, true);
    EXPECT_DOUBLE_EQ(vertical->GetZoomValue(), 0.5);
    horizontal->SetSliderValue(1.0, true);
    vertical->SetSliderValue(0.0, true);
    // The upper right quarter fills the display: (1, 1) at its top right corner.
    display->GetMarker(MarkerOf(last))->GetScreenPos(x, y);
    EXPECT_EQ(wxPoint(x, y), wxPoint(CurveDisplaySide, 0));
    const wxImage zoomed = Picture();
    EXPECT_LT(ColourDistance(PixelOf(zoomed, 150, 149), Named("mui_curveedit_red")), 30);

    vertical->SetZoomValue(0.25, true);
    EXPECT_DOUBLE_EQ(horizontal->GetZoomValue(), 0.25);

    // A zoom of nothing maps and paints without dividing by zero.
    horizontal->SetZoomValue(0.0, true);
    EXPECT_EQ(vertical->GetZoomValue(), 0.0);
    Picture();
    display->GetMarker(0)->GetScreenPos(x, y);
    display->GetMarker(0)->GetInHandle()->MoveTo(10, 10);
    for (const double v : {last->x, last->y, First()->GetPoint(0)->inX, First()->GetPoint(0)->inY})
        EXPECT_TRUE(std::isfinite(v));
    horizontal->SetZoomValue(1.0, true);
}

TEST_F(CurvePanelButtons, ToolButtonsChooseTheToolAndTheBoxesFollowTheAddCursor)
{
    struct Case
    {
        VornRadioButton* button;
        int tool;
    };
    const Case cases[] = {{panel->GetAddPointButton(), CurveDisplayControl::AddPoint},
                          {panel->GetRemovePointButton(), CurveDisplayControl::RemovePoint},
                          {panel->GetBreakTangentButton(), CurveDisplayControl::BreakTangent},
                          {panel->GetMovePointsButton(), CurveDisplayControl::MovePoints}};
    for (const Case& c : cases)
    {
        Press(c.button);
        EXPECT_EQ(display->GetTool(), c.tool);
    }

    Press(panel->GetAddPointButton());
    realpointer::PointerTo(display->ClientToScreen(wxPoint(75, 150)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !panel->GetInputBox()->GetBlankMode(); }, EffectWaitMs));
    std::string shown;
    panel->GetInputBox()->GetText(shown);
    EXPECT_EQ(shown, "0.250000");
    panel->GetOutputBox()->GetText(shown);
    EXPECT_EQ(shown, "0.500000");
    // Leaving the display takes the cursor away and blanks the boxes.
    realpointer::PointerTo(frame->ClientToScreen(wxPoint(5, 415)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->GetInputBox()->GetBlankMode(); }, EffectWaitMs));
    EXPECT_EQ(holder.GetCurve(1)->NumPoints(), 3);
}

TEST_F(CurvePanelButtons, FlipsMirrorTheCurveKeepingItsRecordsAndClearLeavesTheDiagonal)
{
    Curve* curve = holder.GetCurve(1);
    CurvePoint* first = curve->GetPoint(0);
    CurvePoint* inner = curve->GetPoint(1);
    CurvePoint* last = curve->GetPoint(2);

    Press(panel->GetFlipHorizontalButton());
    EXPECT_EQ(curve->GetPoint(0), last);
    EXPECT_EQ(curve->GetPoint(1), inner);
    EXPECT_EQ(curve->GetPoint(2), first);
    EXPECT_DOUBLE_EQ(inner->x, 0.75);
    EXPECT_DOUBLE_EQ(inner->y, 0.6);
    EXPECT_TRUE(MarkersFollowTheCurve());

    Press(panel->GetFlipVerticalButton());
    EXPECT_DOUBLE_EQ(inner->x, 0.75);
    EXPECT_NEAR(inner->y, 0.4, 1e-12);
    EXPECT_EQ(curve->GetPoint(1), inner);
    EXPECT_TRUE(MarkersFollowTheCurve());

    // A hidden current curve is not edited.
    holder.SetVisible(1, false);
    display->Rebuild();
    Press(panel->GetFlipHorizontalButton());
    Press(panel->GetClearCurveButton());
    EXPECT_DOUBLE_EQ(inner->x, 0.75);
    EXPECT_EQ(curve->NumPoints(), 3);

    holder.SetVisible(1, true);
    display->Rebuild();
    Press(panel->GetClearCurveButton());
    ASSERT_EQ(curve->NumPoints(), 2);
    EXPECT_EQ(curve->GetPoint(0)->x, 0.0);
    EXPECT_EQ(curve->GetPoint(1)->y, 1.0);
    EXPECT_TRUE(MarkersFollowTheCurve());
}
