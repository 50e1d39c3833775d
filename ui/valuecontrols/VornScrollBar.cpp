/*
 * Keeps a vertical bar's thumb as a pixel position, tabPosition, between startPosition and
 * endPosition, and converts it to an offset in a content of length range seen through a page.
 * Setup must store the images and colours and create the window before CreateItems measures them.
 * Presses, drags and programmatic moves change the thumb, then report through valuereports. The
 * thumb, its rail and the caps are drawn only while range exceeds page.
 */
#include "VornUI/VornScrollBar.h"

#include "Painting.h"
#include "ValueReports.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornControlGroupValue.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace
{
std::unique_ptr<wxBitmap> Cap(int w, const wxColour& background, const wxColour& line, int x1, int y1, int x2,
                              int y2)
{
    // The cap is a square with one smoothed arc; the side is at least 1 so that an image can be
    // made even for a tiny width.
    wxImage image(std::max(1, w), std::max(1, w));
    ClearwxImage(image, WxCtoC(background));
    auto smooth = AntiAlias(CreateFilter(image));
    DrawArc(*smooth, x1, y1, x2, y2, WxCtoCA(line));
    return std::make_unique<wxBitmap>(image);
}
} // namespace

VornScrollBar::VornScrollBar()
{
    Init();
}

VornScrollBar::VornScrollBar(const wxBitmap* thumb, const wxBitmap* thumbAtEnd, const wxBitmap* thumbAtStart,
                             wxColour line, wxColour background, double newPage, int x, int y, int height,
                             wxWindow* parent, int id, VornControlGroupValue* group, long style)
    : VornControl(x, y, painting::Width(thumb) + 1, height, parent, id, group, style)
{
    Init();
    Store(thumb, thumbAtEnd, thumbAtStart, line, background, newPage, group);
    CreateItems();
}

VornScrollBar::~VornScrollBar() = default;

void VornScrollBar::Init()
{
    thumbImage = thumbAtEndImage = thumbAtStartImage = nullptr;
    range = 0.0;
    dragging = false;
    valueGroup = nullptr;
}

void VornScrollBar::Store(const wxBitmap* thumb, const wxBitmap* thumbAtEnd, const wxBitmap* thumbAtStart,
                          wxColour line, wxColour background, double newPage, VornControlGroupValue* group)
{
    thumbImage = thumb;
    thumbAtEndImage = thumbAtEnd;
    thumbAtStartImage = thumbAtStart;
    lineColour = line;
    backgroundColour = background;
    page = newPage;
    valueGroup = group;
}

bool VornScrollBar::Create(const wxBitmap* thumb, const wxBitmap* thumbAtEnd, const wxBitmap* thumbAtStart,
                           wxColour line, wxColour background, double newPage, int x, int y, int height,
                           wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    // The images and colours go in before the window is created, and CreateItems runs after it
    // because it needs the final height.
    Store(thumb, thumbAtEnd, thumbAtStart, line, background, newPage, group);
    if (!VornControl::Create(x, y, painting::Width(thumb) + 1, height, parent, id, group, style))
        return false;
    return CreateItems();
}

bool VornScrollBar::CreateItems()
{
    const int w = painting::Width(thumbImage) + 1;
    topCap = Cap(w, backgroundColour, lineColour, 0, 0, w - 1, w - 1);
    bottomCap = Cap(w, backgroundColour, lineColour, 0, w - 1, w - 1, 0);
    // The caps take w pixels at each end. With height 200, w 11 and a thumb 30 high, the thumb's
    // top runs from 11 to 200 - 30 - 11 = 159.
    startPosition = w;
    thumbLength = painting::Height(thumbImage);
    endPosition = GetHeight() - thumbLength - w;
    tabPosition = lastDragY = startPosition;
    dragging = false;
    backBuffer = wxBitmap(std::max(1, GetWidth()), std::max(1, GetHeight()));
    return true;
}

void VornScrollBar::SetRange(double value)
{
    if (!std::isnan(value))
        range = value;
}

void VornScrollBar::AddToRange(double delta, bool notify)
{
    if (std::isnan(delta))
        return;
    const double old = range;
    range += delta;
    // SetValue may report to code that destroys the bar, so its life is checked before anything
    // else is touched.
    const auto alive = Watch();
    // Acts only when the content shrinks from longer than the page to fitting in it. With page
    // 100, a range going from 120 to 90 sends the thumb to its end; from 90 to 80 it stays put.
    if (old > page && range <= page)
    {
        SetValue(1.0);
        if (alive.expired())
            return;
    }
    if (notify && !valuereports::Drag(*this, valueGroup))
        return;
    Refresh(false);
}

void VornScrollBar::SetValue(double fraction)
{
    if (std::isnan(fraction))
        return;
    fraction = std::clamp(fraction, 0.0, 1.0);
    const int old = tabPosition;
    // With positions from 10 to 110, a fraction of 0.25 puts the thumb at 35. A report is sent
    // only if the whole-pixel position changed.
    tabPosition = startPosition + static_cast<int>(fraction * (endPosition - startPosition));
    Refresh(false);
    if (tabPosition != old)
        valuereports::Drag(*this, valueGroup);
}

double VornScrollBar::GetValue() const
{
    // No scrolling is possible if the content is shorter than the page or the thumb has no travel;
    // the second test also prevents a division by zero.
    if (page > range || endPosition <= startPosition)
        return 0.0;
    // With range 500, page 100 and positions from 10 to 110, a thumb at 35 gives 400 * 25 / 100 =
    // 100.
    return (range - page) * (tabPosition - startPosition) / (endPosition - startPosition);
}

void VornScrollBar::OnMouseButton()
{
    if (!GetMouseDown())
    {
        // The drag is over before the release is reported, so the receiver finds the bar at rest.
        EndDrag();
        valuereports::UnSelected(*this, valueGroup);
        return;
    }
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    if (tabPosition < y && y < tabPosition + thumbLength)
    {
        dragging = true;
        CaptureMouse();
        lastDragY = y;
        valuereports::Selected(*this, valueGroup);
    }
}

void VornScrollBar::EndDrag()
{
    dragging = false;
    ReleaseMouse();
}

void VornScrollBar::OnEnable(bool enable)
{
    if (!enable)
        EndDrag();
}

void VornScrollBar::OnMouseMove(int x, int y)
{
    // Content that fits the page shows no thumb, so there is nothing to drag.
    if (dragging && range > page)
        SetValue(x, y);
}

void VornScrollBar::SetValue(int, int y)
{
    // Moves by the distance since the last event. The upper limit is raised to startPosition on a
    // bar too short for its thumb, because clamp needs ordered limits.
    const int moved = std::clamp(tabPosition + (y - lastDragY), startPosition, std::max(startPosition, endPosition));
    // Updated even when the thumb is stopped at an end, so turning back moves it at once.
    lastDragY = y;
    if (moved != tabPosition)
    {
        tabPosition = moved;
        // A false result ends the call without touching the control again.
        if (!valuereports::Drag(*this, valueGroup))
            return;
    }
    Refresh(false);
}

void VornScrollBar::OnDraw(wxDC* dc)
{
    if (!backBuffer.IsOk())
        return;
    {
        wxMemoryDC memory(backBuffer);
        memory.SetBackground(wxBrush(backgroundColour));
        memory.SetBrush(wxBrush(backgroundColour));
        memory.SetPen(wxPen(lineColour, 1));
        memory.Clear();
        if (range > page)
        {
            // The start is tested first, so a thumb with no travel gets the start image.
            const wxBitmap* thumb = tabPosition == startPosition ? thumbAtStartImage
                                    : tabPosition == endPosition ? thumbAtEndImage
                                                                 : thumbImage;
            painting::DrawWhole(memory, thumb, 0, tabPosition);
            const int w = painting::Width(thumbImage);
            memory.DrawLine(w, startPosition, w, GetHeight() - painting::Height(bottomCap.get()) + 1);
            painting::DrawWhole(memory, topCap.get(), 0, 0);
            painting::DrawWhole(memory, bottomCap.get(), 0, GetHeight() - painting::Height(bottomCap.get()));
        }
    }
    painting::Show(*dc, backBuffer, IsEnabled(), backgroundColour);
}
