/*
 * Shows the current colour above a band of the previous one, beside a vertical strip that grades
 * saturation from full at the top to none at the bottom. Clicks, drags and single steps change
 * hsv.g, then derive rgb, move the marker, repaint and report. A press on the marker starts a drag
 * at once, while a press elsewhere on the strip sets the saturation and may turn into a drag on a
 * later move. The strip's colours are cached until the control is dirty.
 */
#include "VornUI/SaturationPreview.h"

#include "../Painting.h"


#include <algorithm>
#include <cstdlib>

namespace
{
constexpr int StripRows = 120;
constexpr int TopRow = 3;
constexpr int BottomRow = 117;
// Saturation per pixel of drag: the strip's 110 graded rows.
constexpr double PerPixel = 1.0 / 110.0;
// Fills the marker when its row lies outside the strip.
const Color Magenta(1.0, 0.0, 1.0);
} // namespace

SaturationPreview::SaturationPreview()
{
    // No saturation yet, so the first colour counts as a change.
    hsv.g = -1.0;
    SetDirty();
    clickTime = Now();
}

SaturationPreview::~SaturationPreview() = default;

// The click time is taken again, because times from two different clocks cannot be compared.
void SaturationPreview::SetClock(Clock newClock)
{
    clock = std::move(newClock);
    clickTime = Now();
}

std::chrono::steady_clock::time_point SaturationPreview::Now() const
{
    return clock ? clock() : std::chrono::steady_clock::now();
}

// Grades rows 5 to 115 evenly, so row 60 gives 1 - 55 / 110 = 0.5, and holds the rows beyond them
// at 1 or 0.
double SaturationPreview::RowSaturation(int y)
{
    if (y < 5)
        return 1.0;
    if (y > 115)
        return 0.0;
    return 1.0 - (y - 5) / 110.0;
}

// Rounds down, so it is not an exact inverse of RowSaturation: 0.5 gives row 59, although row 60
// is the one that stands for 0.5.
int SaturationPreview::MarkerRow(double s)
{
    if (s >= 1.0)
        return TopRow;
    if (s <= 0.0)
        return BottomRow;
    return static_cast<int>((1.0 - s) * 110.0 + 4.0);
}

// Rows differ only in saturation. Hue and value come from the current colour, so a change in
// either makes the strip stale.
void SaturationPreview::RebuildStrip()
{
    strip.resize(StripRows);
    for (int i = 0; i < StripRows; ++i)
    {
        const double s = RowSaturation(i);
        strip[i] = {s, ToRGB(Color(hsv.r, s, hsv.b))};
    }
    ClearDirty();
}

void SaturationPreview::OnUpdate(unsigned id, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    const double before = hsv.g;
    ColourPickerComp::OnUpdate(id, source, hint);
    // The marker moves only if the saturation changed. A row reached by stepping is thus not
    // shifted by rounding when just the hue or value is updated.
    if (hsv.g != before)
        markerY = MarkerRow(hsv.g);
}

// Finishes the colour, the marker and the repaint request before reporting, so listeners find a
// consistent state.
void SaturationPreview::SetSaturation(double s)
{
    hsv.g = s;
    rgb = ToRGB(hsv);
    markerY = MarkerRow(s);
    SetDirty();
    Refresh(false);
    ReportHSV();
}

// Takes the row as given instead of asking MarkerRow. Stepping down from 59 sets 0.5, which
// MarkerRow would map back to 59, and the marker would never advance.
void SaturationPreview::Step(int row)
{
    markerY = row;
    hsv.g = RowSaturation(row);
    rgb = ToRGB(hsv);
    SetDirty();
    Refresh(false);
    ReportHSV();
}

void SaturationPreview::StepUp()
{
    if (markerY > TopRow)
        Step(markerY - 1);
}

void SaturationPreview::StepDown()
{
    if (markerY < BottomRow)
        Step(markerY + 1);
}

// Accepts the knobs on both sides of the strip and two rows above and below the marker's centre.
bool SaturationPreview::OnMarker(int x, int y) const
{
    return x >= 78 && x <= 106 && std::abs(y - markerY) <= 2;
}

bool SaturationPreview::InStrip(int x, int y)
{
    return x >= 80 && x <= 100 && y >= 1 && y <= StripRows;
}

void SaturationPreview::OnMouseDownLeft()
{
    int x = 0;
    int y = 0;
    if (!GetMouseDownLeft())
    {
        if (!dragging)
            return;
        GetLastMousePos(x, y);
        // Applying the last position may report, and a listener may destroy this control. The
        // members are touched again only if it survived.
        const auto alive = Watch();
        ApplyDrag(y);
        if (alive.expired())
            return;
        dragging = false;
        ReleaseMouse();
        return;
    }
    GetLastDownPos(x, y);
    // The marker overlaps the strip, so it is tested first. Otherwise grabbing it slightly off
    // centre would make the saturation jump.
    if (OnMarker(x, y))
    {
        dragging = true;
        clickPending = false;
        CaptureMouse();
        dragStartSaturation = hsv.g;
        dragStartY = y;
        // The distance is still zero, so this changes only a saturation outside 0 to 1, such as
        // the initial -1.
        ApplyDrag(y);
        return;
    }
    if (!InStrip(x, y))
        return;
    const double s = RowSaturation(y);
    if (s == hsv.g)
        return;
    // The start of a possible drag is stored before the report, after which nothing here touches
    // the control.
    dragStartSaturation = s;
    dragStartY = y;
    clickPending = true;
    clickTime = Now();
    SetSaturation(s);
}

void SaturationPreview::OnMouseMove(int x, int y)
{
    if (clickPending)
    {
        int downX = 0;
        int downY = 0;
        GetLastDownPos(downX, downY);
        if (!GetMouseDownLeft())
            clickPending = false;
        else if (Now() - clickTime > std::chrono::milliseconds(0))
        {
            clickPending = false;
            dragging = true;
            CaptureMouse();
        }
        else if (std::abs(x - downX) > 2 || std::abs(y - downY) > 2)
            clickPending = false;
    }
    if (dragging)
        ApplyDrag(y);
}

void SaturationPreview::OnCaptureLost()
{
    dragging = false;
    clickPending = false;
    ColourPickerComp::OnCaptureLost();
}

// Works from the start of the drag, with upward movement raising the saturation: 11 pixels up from
// 0.5 give 0.6, or 0.51 with the modifier. An unchanged result is dropped, so it causes no
// repeated report.
void SaturationPreview::ApplyDrag(int y)
{
    double d = (dragStartY - y) * PerPixel;
    if (GetMetaA())
        d *= 0.1;
    const double s = std::clamp(dragStartSaturation + d, 0.0, 1.0);
    if (s != hsv.g)
        SetSaturation(s);
}

void SaturationPreview::OnDraw(wxDC* dc)
{
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    if (w <= 0 || h <= 0)
        return;
    if (IsDirty() || strip.empty())
        RebuildStrip();
    painting::Compose(*dc, w, h, GetBgColour(), [&](wxDC& memory) {
        const wxPen line(GetFgColour(), 1);
        memory.SetPen(line);
        memory.SetBrush(wxBrush(painting::Visible(rgb)));
        memory.DrawRectangle(0, 0, 100, 120);
        const wxColour prev = painting::Visible(previous);
        memory.SetPen(wxPen(prev, 1));
        memory.SetBrush(wxBrush(prev));
        memory.DrawRectangle(1, 100, 98, 19);
        memory.SetPen(line);
        memory.SetBrush(wxBrush(GetBgColour()));
        // The knobs are drawn before the strip, which then covers their inner parts.
        memory.DrawEllipse(98, markerY - 2, 5, 5);
        memory.DrawEllipse(77, markerY - 2, 5, 5);
        for (int i = 0; i < static_cast<int>(strip.size()); ++i)
        {
            memory.SetPen(wxPen(painting::Visible(strip[i].rgb), 1));
            memory.DrawLine(81, i, 100, i);
        }
        const bool inStrip = markerY >= 0 && markerY < static_cast<int>(strip.size());
        memory.SetPen(line);
        memory.SetBrush(wxBrush(painting::Visible(inStrip ? strip[markerY].rgb : Magenta)));
        memory.DrawRectangle(80, markerY - 2, 20, 5);
        memory.DrawLine(80, 0, 80, 120);
        memory.DrawLine(80, 0, 100, 0);
        memory.DrawLine(80, 119, 100, 119);
    });
}
