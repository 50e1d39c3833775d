/*
 * Draws a bar with rounded ends for a part of the 0 to 1 span and lets the mouse drag either end
 * or the whole bar. A press picks the drag mode and stores the range and the x position. Moves and
 * the release work from that stored start, and the result goes out as a GradientHintRange.
 */
#include "VornUI/GradientRangeControl.h"

#include "../Painting.h"

#include "VornUI/GradientHintRange.h"
#include "VornUI/RasterConvert.h"


#include <algorithm>

GradientRangeControl::GradientRangeControl() = default;

GradientRangeControl::~GradientRangeControl()
{
    // A control destroyed in mid-drag must not keep the mouse captured.
    ReleaseMouse();
}

void GradientRangeControl::SetSpace(int left, int right)
{
    leftMargin = left;
    rightMargin = right;
}

int GradientRangeControl::Usable() const
{
    return GetWidth() - leftMargin - rightMargin;
}

// Maps 0 to 1 onto the width between the margins, rounding to the nearest pixel: with a width of
// 220 and margins of 10, 0.5 gives 110.
int GradientRangeControl::PixelOf(double v) const
{
    return static_cast<int>(leftMargin + v * Usable() + 0.5);
}

void GradientRangeControl::OnDraw(wxDC* dc)
{
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    if (w <= 0 || h <= 0)
        return;
    const Color back = WxCtoC(GetBgColour());
    const Color fore = WxCtoC(GetFgColour());
    if (!leftCap)
        leftCap = painting::ArcImage(10, 10, back, fore, 0, 0, 9, 10);
    if (!rightCap)
        rightCap = painting::ArcImage(10, 10, back, fore, 9, 0, 0, 10);
    const int xl = PixelOf(displayMin);
    const int xr = PixelOf(displayMax);
    painting::Compose(*dc, w, h, GetBgColour(), [&](wxDC& memory) {
        memory.SetPen(wxPen(GetFgColour(), 1));
        memory.SetBrush(wxBrush(GetFgColour()));
        memory.DrawRectangle(xl, h / 2, xr - xl, h / 2);
        painting::DrawWhole(memory, leftCap.get(), xl - 9, 0);
        painting::DrawWhole(memory, rightCap.get(), xr - 1, 0);
    });
}

void GradientRangeControl::OnMouseDownLeft()
{
    // This handler runs for the release as well as the press. A button that is no longer down ends
    // the drag, and a release without a drag is ignored.
    if (!GetMouseDownLeft())
    {
        if (!capturing)
            return;
        int x = 0;
        int y = 0;
        GetLastMousePos(x, y);
        const int dx = x - dragStartX;
        if (leftMode)
            UpdateLeft(dx);
        if (rightMode)
            UpdateRight(dx);
        if (moveMode)
            UpdateMove(dx);
        EndDrag();
        return;
    }
    int x = 0;
    int y = 0;
    GetLastDownPos(x, y);
    const int xl = PixelOf(displayMin);
    const int xr = PixelOf(displayMax);
    const int h = GetHeight();
    // The move zone is tested first and reaches 3 pixels past both ends, but just in the lower
    // half. With xl at 50, a press at x = 48 moves the bar when low and drags the left end when
    // high.
    if (x >= xl - 3 && x <= xr + 3 && y > h / 2)
        moveMode = true;
    else if (x >= xl - 10 && x < xl)
        leftMode = true;
    else if (x > xr && x <= xr + 10)
        rightMode = true;
    // Later updates add the total distance to this snapshot, so clamping and rounding do not build
    // up during a drag.
    dragStartMin = displayMin;
    dragStartMax = displayMax;
    dragStartX = x;
    capturing = true;
    CaptureMouse();
}

void GradientRangeControl::EndDrag()
{
    // The flags are cleared before the mouse is released, so a capture loss arriving meanwhile
    // does not end the drag a second time. The report goes last, when the state is final.
    leftMode = rightMode = moveMode = false;
    capturing = false;
    ReleaseMouse();
    Refresh(false);
    SendRange();
}

void GradientRangeControl::OnCaptureLost()
{
    if (capturing)
        EndDrag();
    GradientControlComp::OnCaptureLost();
}

void GradientRangeControl::SendRange()
{
    GradientHintRange hint(displayMin, displayMax);
    Report(&hint);
}

void GradientRangeControl::OnMouseMove(int x, int)
{
    if (!capturing || x == dragStartX)
        return;
    const int dx = x - dragStartX;
    if (moveMode)
        UpdateMove(dx);
    else if (leftMode)
    {
        UpdateLeft(dx);
        // With this modifier held the opposite end mirrors the drag, so the range grows or shrinks
        // from both sides.
        if (GetMetaA())
            UpdateRight(-dx);
    }
    else if (rightMode)
    {
        UpdateRight(dx);
        if (GetMetaA())
            UpdateLeft(-dx);
    }
    else
        return;
    // A listener may destroy this control while handling the report, so the repaint happens only
    // if the control still exists.
    const auto alive = Watch();
    SendRange();
    if (!alive.expired())
        Refresh(false);
}

// Places the left end at its start plus dx as a share of the usable width: from 0.2, 20 pixels of
// 200 give 0.3. It stops at 1 - MinWidth, which leaves room to push the right end along when the
// two come too close.
void GradientRangeControl::UpdateLeft(int dx)
{
    const int usable = Usable();
    if (usable <= 0)
        return;
    displayMax = std::clamp(displayMax, MinWidth, 1.0);
    const double m = std::max(dragStartMin + static_cast<double>(dx) / usable, 0.0);
    displayMin = std::min(m, 1.0 - MinWidth);
    if (displayMax <= displayMin + MinWidth)
        displayMax = displayMin + MinWidth;
}

// Mirror image of UpdateLeft: the right end stays between MinWidth and 1, and pushes the left end
// down when the gap would fall below MinWidth.
void GradientRangeControl::UpdateRight(int dx)
{
    const int usable = Usable();
    if (usable <= 0)
        return;
    const double m = std::max(dragStartMax + static_cast<double>(dx) / usable, MinWidth);
    displayMax = std::min(m, 1.0);
    if (displayMin < 0.0)
        displayMin = 0.0;
    if (displayMax <= displayMin + MinWidth)
        displayMin = displayMax - MinWidth;
}

void GradientRangeControl::UpdateMove(int dx)
{
    const int usable = Usable();
    if (usable <= 0)
        return;
    double e = static_cast<double>(dx) / usable;
    // The shift is cut to the room left on that side, which keeps the width. A range of 0.2 to 0.5
    // asked to move by -0.3 moves by -0.2 and becomes 0 to 0.3.
    if (e < 0.0)
        e = std::max(e, -dragStartMin);
    else
        e = std::min(e, 1.0 - dragStartMax);
    displayMax = std::clamp(dragStartMax + e, MinWidth, 1.0);
    const double g = std::clamp(dragStartMin + e, 0.0, 1.0 - MinWidth);
    displayMin = displayMax < g + MinWidth ? displayMax - MinWidth : g;
}
