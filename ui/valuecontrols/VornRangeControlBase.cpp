/*
 * Draws a track with a movable, resizable window on it and turns mouse drags into two fractions.
 * zoomValue is the window's share of the track, and sliderValue is its place within the room left
 * over. A press picks the window or one of its two handles, moves then go to the matching drag
 * method, and the release ends the drag. Each change is stored and a repaint requested before the
 * change hooks run, because a hook may destroy the control.
 */
#include "VornUI/VornRangeControlBase.h"

#include "Painting.h"

#include "VornUI/RasterConvert.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace
{
// A resized window keeps this far from its old centre on the dragged side.
constexpr double CentreGap = 5.0;
} // namespace

VornRangeControlBase::VornRangeControlBase(bool isVertical, const Color& line, const Color& background,
                                           int newHandleWidth, int newHandleHeight, int newLeft, int newTop,
                                           int newRight, int newBottom, const wxBitmap* backgroundImage)
    : vertical(isVertical), lineColour(line), backgroundColour(background), handleHeight(newHandleHeight),
      handleWidth(newHandleWidth), left(newLeft), right(newRight), top(newTop), bottom(newBottom),
      givenBackground(backgroundImage)
{
}

VornRangeControlBase::~VornRangeControlBase() = default;

int VornRangeControlBase::GetWindowLength() const
{
    // Rounds down to whole pixels for drawing and hit tests; the drag arithmetic uses
    // WindowCentre, which is not rounded.
    return static_cast<int>(std::floor(TrackLength() * zoomValue));
}

int VornRangeControlBase::GetWindowStart() const
{
    // The slider scales only the free room. With a track of 200, zoom 0.25 and slider 0.5, the
    // window is 50 long and starts 75 into the track.
    return TrackStart() + static_cast<int>((TrackLength() - GetWindowLength()) * sliderValue);
}

double VornRangeControlBase::WindowCentre() const
{
    // Kept in doubles so that repeated handle moves do not let the centre drift through rounding.
    // With a track of 200, zoom 0.25 and slider 0.5 it lies 75 + 25 = 100 into the track.
    const double t = TrackLength();
    return TrackStart() + (t - t * zoomValue) * sliderValue + 0.5 * t * zoomValue;
}

void VornRangeControlBase::Tell(std::initializer_list<void (VornRangeControlBase::*)()> hooks)
{
    // Taken before the first hook, since a hook may delete this control. Once it has expired no
    // member may be touched, so the remaining hooks are dropped.
    const auto alive = Watch();
    for (const auto hook : hooks)
    {
        (this->*hook)();
        if (alive.expired())
            return;
    }
}

void VornRangeControlBase::SetSliderValue(double value, bool notify)
{
    // NaN would pass through the clamp unchanged and spoil every later position, so it is refused.
    if (std::isnan(value))
        return;
    sliderValue = std::clamp(value, 0.0, 1.0);
    Refresh(false);
    if (notify)
        Tell({&VornRangeControlBase::OnSliderChange, &VornRangeControlBase::OnAnyChange});
}

void VornRangeControlBase::SetZoomValue(double zoom, bool notify)
{
    if (std::isnan(zoom))
        return;
    // Changes the size about the window's centre, then shifts the window back if it would leave
    // the track. From zoom 0.5 and slider 1.0 to zoom 0.2, start is 0.5 + 0.25 - 0.1 = 0.65 and
    // the slider becomes 0.65 / 0.8 = 0.8125.
    zoom = std::clamp(zoom, 0.0, 1.0);
    double start = (1.0 - zoomValue) * sliderValue + 0.5 * zoomValue - 0.5 * zoom;
    if (start < 0.0)
        start = 0.0;
    else if (start + zoom > 1.0)
        start = 1.0 - zoom;
    // A window as long as the track has no room to move in, so the slider is set to 0 instead of
    // dividing by zero.
    sliderValue = 1.0 - zoom != 0.0 ? start / (1.0 - zoom) : 0.0;
    zoomValue = zoom;
    Refresh(false);
    if (notify)
        Tell({&VornRangeControlBase::OnZoomChange, &VornRangeControlBase::OnAnyChange});
}

void VornRangeControlBase::MakeBlitImages()
{
    // Images are built on the first draw and then kept. A plain background is made only if the
    // caller gave no bitmap, and it is at least 1 by 1 so that the bitmap can be created.
    if (givenBackground == nullptr && !madeBackground)
    {
        madeBackground = std::make_unique<wxBitmap>(std::max(1, GetWidth()), std::max(1, GetHeight()));
        wxMemoryDC dc(*madeBackground);
        const wxColour colour = CtoWxC(backgroundColour);
        dc.SetPen(wxPen(colour));
        dc.SetBrush(wxBrush(colour));
        dc.SetBackground(wxBrush(colour));
        dc.Clear();
    }
    const int w = handleWidth;
    const int h = handleHeight;
    if (!startHandle)
        startHandle = vertical ? painting::ArcImage(w, h, backgroundColour, lineColour, 0, h - 1, w - 1, 0)
                               : painting::ArcImage(w, h, backgroundColour, lineColour, 0, 0, w - 1, h - 1);
    if (!endHandle)
        endHandle = vertical ? painting::ArcImage(w, h, backgroundColour, lineColour, 0, 0, w - 1, h - 1)
                             : painting::ArcImage(w, h, backgroundColour, lineColour, w - 1, 0, 0, h - 1);
}

void VornRangeControlBase::OnDraw(wxDC* dc)
{
    MakeBlitImages();
    const wxBitmap* backgroundImage = givenBackground != nullptr ? givenBackground : madeBackground.get();
    const int w = painting::Width(backgroundImage);
    const int h = painting::Height(backgroundImage);
    if (w <= 0 || h <= 0)
        return;
    wxBitmap picture(w, h);
    {
        // The inner block ends the memory DC's life, which releases the picture before it is
        // shown.
        wxMemoryDC memory(picture);
        painting::DrawWhole(memory, backgroundImage, 0, 0);
        const wxColour line = CtoWxC(lineColour);
        memory.SetPen(wxPen(line, 1));
        memory.SetBrush(wxBrush(line));
        const int start = GetWindowStart();
        const int length = GetWindowLength();
        const int end = start + length;
        if (vertical)
        {
            memory.DrawRectangle(left, start, right - left, length);
            painting::DrawWhole(memory, startHandle.get(), right, start - handleHeight);
            painting::DrawWhole(memory, endHandle.get(), right, end);
            // The edge lines lie just outside the block, at start - 1 and end, and run on along
            // the handles. The extra 1 is there because a wxDC line leaves out its last point.
            memory.DrawLine(left, start - 1, right + 1, start - 1);
            memory.DrawLine(left, end, right + 1, end);
        }
        else
        {
            memory.DrawRectangle(start, top, length, bottom - top);
            painting::DrawWhole(memory, startHandle.get(), start - handleWidth, top - handleHeight);
            painting::DrawWhole(memory, endHandle.get(), end, top - handleHeight);
            memory.DrawLine(start - 1, top, start - 1, bottom + 1);
            memory.DrawLine(end, top, end, bottom + 1);
        }
    }
    painting::Show(*dc, picture, IsEnabled(), CtoWxC(backgroundColour));
}

void VornRangeControlBase::OnMouseButton()
{
    if (!GetMouseDown())
    {
        EndDrag();
        return;
    }
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    const int p = vertical ? y : x;
    // The zones along the track meet without overlapping. With start 50, length 40 and handles 10
    // long, the start handle takes 40 to 49, the window 50 to 89 and the end handle 90 to 99.
    const int start = GetWindowStart();
    const int end = start + GetWindowLength();
    const int along = HandleLength();
    // Across the track: the block spans the bar; the handles stand above
    // the horizontal bar's block (reaching down through it) and right of
    // the vertical bar's.
    const bool inBlock = vertical ? left <= x && x <= right - 1 : top <= y && y <= bottom - 1;
    const bool inHandles =
        vertical ? right <= x && x < right + handleWidth : top - handleHeight <= y && y < bottom;
    if (start <= p && p <= end - 1 && inBlock)
    {
        draggingWindow = true;
        // dragOffset is the distance from the grabbed part's leading edge to the pointer, so that
        // the part does not jump on the first move.
        dragOffset = p - start;
    }
    else if (start - along <= p && p < start && inHandles)
    {
        draggingStart = true;
        dragOffset = p - (start - along);
    }
    else if (end <= p && p < end + along && inHandles)
    {
        draggingEnd = true;
        dragOffset = p - end;
    }
    else
        return;
    CaptureMouse();
}

void VornRangeControlBase::EndDrag()
{
    // Also reached when the control is disabled, so a drag cannot go on in a disabled bar.
    draggingStart = draggingEnd = draggingWindow = false;
    ReleaseMouse();
}

void VornRangeControlBase::OnEnable(bool enable)
{
    if (!enable)
        EndDrag();
}

void VornRangeControlBase::OnMouseMove(int x, int y)
{
    const int p = vertical ? y : x;
    if (draggingWindow)
        DragWindow(p);
    else if (draggingStart)
        DragStartHandle(p);
    else if (draggingEnd)
        DragEndHandle(p);
}

void VornRangeControlBase::DragWindow(int p)
{
    // Inverts GetWindowStart. With travel 150, a track starting at 10, dragOffset 5 and p at 90,
    // the slider is 75 / 150 = 0.5. With no travel it is 0.
    const int travel = TrackLength() - GetWindowLength();
    const double slider =
        travel > 0 ? std::clamp(static_cast<double>(p - dragOffset - TrackStart()) / travel, 0.0, 1.0) : 0.0;
    if (slider == sliderValue)
        return;
    sliderValue = slider;
    Refresh(false);
    Tell({&VornRangeControlBase::OnSliderChange, &VornRangeControlBase::OnAnyChange});
}

// The window of the given width starting at start, along the track.
void VornRangeControlBase::SetFromWidth(double width, double start)
{
    // Turns a pixel span into both fractions. On a track of 200, a width of 80 starting 30 into it
    // gives zoom 0.4 and slider 30 / 120 = 0.25. An unchanged span tells no one.
    const double t = TrackLength();
    if (t <= 0.0)
        return;
    const double zoom = width / t;
    const double slider = t - width > 0.0 ? (start - TrackStart()) / (t - width) : 0.0;
    if (zoom == zoomValue && slider == sliderValue)
        return;
    zoomValue = zoom;
    sliderValue = slider;
    Refresh(false);
    Tell({&VornRangeControlBase::OnZoomChange, &VornRangeControlBase::OnSliderChange,
          &VornRangeControlBase::OnAnyChange});
}

void VornRangeControlBase::DragStartHandle(int p)
{
    const double centre = WindowCentre();
    // Adding the handle's length turns its leading edge into the window's start. The start stays
    // at least CentreGap before the centre, so the window cannot collapse or turn over.
    const double q = std::min<double>(std::max(p - dragOffset + HandleLength(), TrackStart()), centre - CentreGap);
    double width = 2.0 * (centre - q);
    // The far side mirrors the move until it meets the track's end, where it stays. On a track
    // from 0 to 200 with centre 150 and q at 80, a width of 140 would reach 220, so the width
    // becomes 120.
    if (TrackEnd() - centre < width / 2.0)
        width = TrackEnd() - q;
    SetFromWidth(width, q);
}

void VornRangeControlBase::DragEndHandle(int p)
{
    const double centre = WindowCentre();
    const double q = std::max<double>(std::min(p - dragOffset, TrackEnd()), centre + CentreGap);
    double width = 2.0 * (q - centre);
    // Mirror of the start handle. With a track from 0, centre 50 and q at 120, half of 140 exceeds
    // the 50 available, so the window becomes 0 to 120.
    if (width / 2.0 > centre - TrackStart())
        width = q - TrackStart();
    SetFromWidth(width, q - width);
}
