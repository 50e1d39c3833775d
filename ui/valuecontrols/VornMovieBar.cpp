/*
 * Shows a time bar with a knob that moves between a start and an end marker, which can be dragged
 * as well. The positions startX, currentX and endX are pixels, and dragging keeps them in that
 * order within the track. A press picks the knob or one marker and records where it was grabbed,
 * moves go to the matching SetValue, SetValueB or SetValueC, and release ends the drag. Moves are
 * reported to the group if it is a VornMovieBarCG. OnDraw paints into an off-screen bitmap through
 * Paint and then shows it.
 */
#include "VornUI/VornMovieBar.h"

#include "Painting.h"
#include "ValueReports.h"

#include "VornUI/VornMovieBarCG.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>

namespace
{
// The knob reports its press and release under this id, whatever the bar's.
constexpr unsigned KnobId = 102;
} // namespace

VornMovieBar::VornMovieBar()
{
    Init();
}

VornMovieBar::VornMovieBar(const wxBitmap* startMarker, const wxBitmap* endMarker, const wxBitmap* knob, int x,
                           int y, int width, int height, wxWindow* parent, int id, VornControlGroup* group,
                           long style)
{
    Init();
    Create(startMarker, endMarker, knob, x, y, width, height, parent, id, group, style);
}

VornMovieBar::~VornMovieBar() = default;

void VornMovieBar::Init()
{
    startImage = endImage = knobImage = nullptr;
    draggingKnob = draggingStart = draggingEnd = false;
}

bool VornMovieBar::Create(const wxBitmap* startMarker, const wxBitmap* endMarker, const wxBitmap* knob, int x,
                          int y, int width, int height, wxWindow* parent, int id, VornControlGroup* group,
                          long style)
{
    bandColour = *wxBLUE;
    spanColour = *wxGREEN;
    backgroundColour = *wxRED;
    // A height of 60 puts the band at 20 with a height of 40, so it fills the lower two thirds.
    bandTop = static_cast<int>(height / 3.0);
    bandHeight = static_cast<int>(2.0 * height / 3.0);
    startImage = startMarker;
    endImage = endMarker;
    knobImage = knob;
    // Makes the markers stand on the bottom edge.
    markerTop = height - painting::Height(startMarker);
    draggingKnob = draggingStart = draggingEnd = false;
    trackLeft = painting::Width(startMarker);
    // The track leaves room for the knob and end marker on the right. With width 300, markers of
    // 10 and a knob of 8, it runs from 10 to 282; a knob at 282 then ends at 290, where the end
    // marker begins.
    trackRight = width - painting::Width(knob) - painting::Width(endMarker);
    startX = currentX = trackLeft;
    endX = trackRight;
    startFraction = 0.0;
    endFraction = 1.0;
    // A bitmap needs a positive size, hence the minimum of 1.
    drawing = wxBitmap(std::max(1, width), std::max(1, height));
    return VornControl::Create(x, y, width, height, parent, id, group, style);
}

void VornMovieBar::SetColours(wxColour band, wxColour span, wxColour background)
{
    bandColour = band;
    spanColour = span;
    backgroundColour = background;
    Refresh(false);
}

void VornMovieBar::SetUp(int top, int height)
{
    bandTop = top;
    bandHeight = height;
    Refresh(false);
}

VornMovieBarCG* VornMovieBar::MovieGroup() const
{
    // Gives null when there is no group or it is of another type, so callers test the result
    // before using it.
    return dynamic_cast<VornMovieBarCG*>(GetGroup());
}

int VornMovieBar::GetStartMarkerWidth() const
{
    return painting::Width(startImage);
}

int VornMovieBar::GetEndMarkerWidth() const
{
    return painting::Width(endImage);
}

void VornMovieBar::SetValue(double value)
{
    if (std::isnan(value))
        return;
    value = std::clamp(value, 0.0, 1.0);
    // The value is relative to the span between the markers, not the whole track: with start 100
    // and end 200, 0.25 puts the knob at 125.
    currentX = startX + static_cast<int>(value * (endX - startX));
    Refresh(false);
}

double VornMovieBar::GetValue() const
{
    // With the markers at the same place there is no span to divide by, and the value is 0.
    if (std::abs(endX - startX) < 0.001)
        return 0.0;
    return static_cast<double>(currentX - startX) / (endX - startX);
}

double VornMovieBar::TrackFraction(int x) const
{
    return trackRight > trackLeft ? static_cast<double>(x - trackLeft) / (trackRight - trackLeft) : 0.0;
}

int VornMovieBar::TrackX(double fraction) const
{
    // The reverse of TrackFraction, cut to a whole pixel: on a track from 10 to 282, 0.5 gives
    // 146.
    return static_cast<int>(fraction * (trackRight - trackLeft) + trackLeft);
}

void VornMovieBar::SetStart(double start)
{
    if (std::isnan(start))
        return;
    startFraction = std::clamp(start, 0.0, 1.0);
    startX = TrackX(startFraction);
    Refresh(false);
}

void VornMovieBar::SetEnd(double end)
{
    if (std::isnan(end))
        return;
    endFraction = std::clamp(end, 0.0, 1.0);
    endX = TrackX(endFraction);
    Refresh(false);
}

void VornMovieBar::Reset()
{
    EndDrag();
    startX = currentX = trackLeft;
    endX = trackRight;
    Refresh(false);
}

void VornMovieBar::EndDrag()
{
    draggingKnob = draggingStart = draggingEnd = false;
    ReleaseMouse();
}

void VornMovieBar::OnEnable(bool enable)
{
    if (!enable)
        EndDrag();
}

void VornMovieBar::OnMouseButton()
{
    if (!GetMouseDown())
    {
        // Saved first, because EndDrag clears the flag that decides whether the group hears of the
        // release.
        const bool knob = draggingKnob;
        EndDrag();
        Refresh(false);
        if (knob && MovieGroup() != nullptr)
            MovieGroup()->ControlUnSelected(KnobId, this);
        return;
    }
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    // The knob is tested before the markers, so it wins where they overlap. The strict comparisons
    // leave out its outermost left and top pixels.
    if (currentX < x && x < currentX + painting::Width(knobImage) && 0 < y && y < painting::Height(knobImage))
    {
        draggingKnob = true;
        CaptureMouse();
        // Keeps the knob from jumping to the pointer: grabbed at 125 with currentX 120, the offset
        // is 5, and moving to 140 puts the knob at 135.
        grabOffset = x - currentX;
        if (MovieGroup() != nullptr)
            MovieGroup()->ControlSelected(KnobId, this);
        return;
    }
    if (!(markerTop < y && y < GetHeight()))
        return;
    const int startWidth = GetStartMarkerWidth();
    // The end marker is drawn after the knob's width; it is grabbed where it is drawn.
    const int endLeft = endX + painting::Width(knobImage);
    // The start marker is drawn to the left of startX, so it is grabbed there.
    if (startX - startWidth < x && x < startX)
        draggingStart = true;
    else if (endLeft < x && x < endLeft + GetEndMarkerWidth())
        draggingEnd = true;
    else
        return;
    CaptureMouse();
    // Measured from startX or endX, not from the marker's drawn edge. It is negative for the start
    // marker and includes the knob's width for the end marker, and subtracting it in a move gives
    // the right position in both cases.
    grabOffset = x - (draggingStart ? startX : endX);
}

void VornMovieBar::OnMouseMove(int x, int y)
{
    if (!draggingKnob && !draggingStart && !draggingEnd)
        return;
    // The setters below report to the group, and a receiver may destroy the control before Refresh
    // is reached.
    const auto alive = Watch();
    if (draggingKnob)
        SetValue(x, y);
    else if (draggingStart)
        SetValueB(x, y);
    else
        SetValueC(x, y);
    if (!alive.expired())
        Refresh(false);
}

void VornMovieBar::SetValue(int x, int)
{
    const int old = currentX;
    // Holds the knob between the markers; a move that leaves it in place is not reported.
    currentX = std::max(std::min(x - grabOffset, endX), startX);
    if (currentX != old && MovieGroup() != nullptr)
        MovieGroup()->TimeDrag(GetId(), this);
}

void VornMovieBar::SetValueB(int x, int)
{
    const int old = startX;
    // The start marker can't pass the end marker or leave the track on the left.
    startX = std::max(std::min(x - grabOffset, endX), trackLeft);
    if (startX == old)
        return;
    const auto alive = Watch();
    // The start marker pushes the knob along. Dragged from 100 to 150 with the knob at 120, both
    // end at 150, and the group gets TimeDrag before StartTimeDrag.
    if (currentX < startX)
    {
        currentX = startX;
        if (MovieGroup() != nullptr)
            MovieGroup()->TimeDrag(GetId(), this);
        // TimeDrag may have destroyed the control, so nothing more of it may be touched.
        if (alive.expired())
            return;
    }
    startFraction = TrackFraction(startX);
    if (MovieGroup() != nullptr)
        MovieGroup()->StartTimeDrag(GetId(), this);
}

void VornMovieBar::SetValueC(int x, int)
{
    const int old = endX;
    // The mirror of SetValueB: the end marker stays between startX and the track's right end and
    // pushes the knob to the left.
    endX = std::max(std::min(x - grabOffset, trackRight), startX);
    if (endX == old)
        return;
    const auto alive = Watch();
    if (currentX > endX)
    {
        currentX = endX;
        if (MovieGroup() != nullptr)
            MovieGroup()->TimeDrag(GetId(), this);
        if (alive.expired())
            return;
    }
    endFraction = TrackFraction(endX);
    if (MovieGroup() != nullptr)
        MovieGroup()->EndTimeDrag(GetId(), this);
}

void VornMovieBar::PaintBody(wxDC& dc, bool withBand)
{
    dc.SetBackground(wxBrush(backgroundColour, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    if (withBand)
        painting::Strip(dc, wxRect(0, bandTop, GetWidth(), bandHeight), bandColour);
    const int knobWidth = painting::Width(knobImage);
    // The span includes the knob's width, because a knob at endX still lies to the left of the end
    // marker. The extra pixel makes the rectangle reach the marker's first column.
    painting::Strip(dc, wxRect(startX, bandTop, endX - startX + knobWidth + 1, bandHeight), spanColour);
    painting::DrawWhole(dc, startImage, startX - GetStartMarkerWidth(), markerTop);
    painting::DrawWhole(dc, endImage, endX + knobWidth, markerTop);
    // Drawn last so that the knob lies on top of the span and the markers.
    painting::DrawWhole(dc, knobImage, currentX, 0);
}

void VornMovieBar::Paint(wxDC& dc)
{
    PaintBody(dc, true);
}

void VornMovieBar::OnDraw(wxDC* dc)
{
    if (!drawing.IsOk())
        return;
    {
        // The inner scope destroys the memory DC before Show uses the bitmap, since a bitmap
        // should not be used elsewhere while it is selected into a DC.
        wxMemoryDC memory(drawing);
        Paint(memory);
    }
    painting::Show(*dc, drawing, IsEnabled(), backgroundColour);
}
