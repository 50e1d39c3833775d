/*
 * Turns presses, drags and single steps into a knob position and reports it to the value group as
 * a fraction from 0 to 1. The position is kept in tenths of a pixel between minPosition and
 * maxPosition, which Create sets for a plain knob and SetupSlider narrows for other shapes. A
 * press starts the drag, moves shift the position by the distance since the last pointer place,
 * and the release ends it and reports the final change. While dragging, knobX holds the last
 * pointer x; otherwise it holds the knob's left edge.
 */
#include "VornUI/VornSlider.h"

#include "ValueReports.h"

#include "VornUI/VornControlGroupValue.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

VornSlider::VornSlider()
{
    Init();
}

VornSlider::VornSlider(int x, int y, int height, int width, wxWindow* parent, int id,
                       VornControlGroupValue* group, long style)
{
    Init();
    Create(x, y, height, width, parent, id, group, style);
}

VornSlider::~VornSlider() = default;

void VornSlider::Init()
{
    maxPosition = minPosition = 0;
    position = 0.0;
    knobX = 0;
    knobWidth = knobHeight = 10;
    dragging = false;
    width = height = 0;
    scale = 10;
    valueGroup = nullptr;
}

bool VornSlider::Create(int x, int y, int h, int w, wxWindow* parent, int id,
                        VornControlGroupValue* group, long style)
{
    const bool made = VornControl::Create(x, y, w, h, parent, id, group, style);
    valueGroup = group;
    knobWidth = knobHeight = 10;
    knobX = 0;
    minPosition = 0;
    scale = 10;
    // The knob's left edge can travel the width less the knob's 10 pixels, so a slider 110 wide
    // runs from 0 to 1000.
    maxPosition = (w - 10) * scale;
    dragging = false;
    width = w;
    height = h;
    VornWindow::SetSize(w, h);
    SetValue(0.0, false);
    AttachSteps(this);
    return made;
}

// Needs the width stored by Create and puts the value back to 0 without a report. With width 200,
// left 20, knob 12 and right -1, the position runs from 200 to 1880.
void VornSlider::SetupSlider(int left, int newKnobWidth, int newKnobHeight, int right)
{
    knobX = left;
    knobWidth = newKnobWidth;
    knobHeight = newKnobHeight;
    minPosition = left * scale;
    maxPosition = (width - (right == -1 ? 0 : right) - newKnobWidth) * scale;
    SetValue(0.0, false);
}

void VornSlider::SetValue(double value, bool notify)
{
    // NaN has to be caught here, since it compares false with both limits and would pass through
    // the clamp.
    if (std::isnan(value))
        return;
    value = std::clamp(value, 0.0, 1.0);
    const double old = position;
    position = minPosition + value * (maxPosition - minPosition);
    Refresh(false);
    knobX = static_cast<int>(position / scale);
    if (notify && position != old)
        valuereports::Changing(*this, valueGroup, GetValue());
}

double VornSlider::GetValue() const
{
    // An empty range would divide by zero, so it reads as 0.
    if (maxPosition == minPosition)
        return 0.0;
    return (position - minPosition) / (maxPosition - minPosition);
}

int VornSlider::GetCurPosition() const
{
    return static_cast<int>(position / scale);
}

int VornSlider::GetGap() const
{
    return (height - knobHeight) >> 1;
}

// Limited first to the maximum, then to the minimum.
void VornSlider::MoveBy(double delta)
{
    position = std::max<double>(std::min<double>(position + delta, maxPosition), minPosition);
}

void VornSlider::OnMouseButton()
{
    if (!GetMouseDown())
    {
        // EndDrag clears the flag, so it is kept for the test below.
        const bool wasDragging = dragging;
        EndDrag();
        knobX = static_cast<int>(position / scale);
        Refresh(false);
        if (!valuereports::UnSelected(*this, valueGroup))
            return;
        // A drag that went away and came back to its start is still reported, because a Changing
        // report was sent on the way.
        if (wasDragging && (reportedSincePress || GetValue() != pressValue))
            valuereports::Changed(*this, valueGroup, GetValue());
        return;
    }
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    const int gap = GetGap();
    if (y < gap || y > height - gap)
        return;
    // Taken before any jump, so that a jump alone counts as a change at release.
    pressValue = GetValue();
    reportedSincePress = false;
    dragging = true;
    CaptureMouse();
    const double knobLeft = position / scale;
    // A press beside the knob centres it on the pointer: with knobX 40, width 10 and x 100 the
    // delta is 550, which moves the left edge from 40 to 95.
    if (x < knobLeft || x > knobLeft + knobWidth)
    {
        if (!valuereports::Selected(*this, valueGroup))
            return;
        const double delta = ((x - knobX) - knobWidth / 2) * scale;
        knobX = x;
        MoveBy(delta);
        Refresh(false);
        valuereports::Drag(*this, valueGroup);
        return;
    }
    knobX = x;
    valuereports::Selected(*this, valueGroup);
}

void VornSlider::OnMouseMove(int x, int y)
{
    if (!dragging)
        return;
    // Normal moves stop at the control's edges; fine moves need more pointer travel and may go
    // past them.
    if (!GetMetaKey())
        x = std::clamp(x, 0, GetWidth());
    SetValue(x, y);
}

void VornSlider::SetValue(int x, int)
{
    const int old = static_cast<int>(position);
    // With the meta key one pixel of pointer travel moves the knob a tenth of a pixel.
    const double delta = GetMetaKey() ? (x - knobX) : (x - knobX) * scale;
    knobX = x;
    MoveBy(delta);
    if (static_cast<int>(position) != old)
    {
        reportedSincePress = true;
        if (!valuereports::Changing(*this, valueGroup, GetValue()))
            return;
    }
    Refresh(false);
}

void VornSlider::EndDrag()
{
    dragging = false;
    ReleaseMouse();
}

void VornSlider::OnEnable(bool enable)
{
    // Disabling ends a drag under way, so the later release finds no drag and sends no Changed
    // report.
    if (!enable && dragging)
    {
        EndDrag();
        knobX = static_cast<int>(position / scale);
    }
}

// One step is one pixel of knob travel, a fine step a tenth of one.
void VornSlider::StepValue(int steps, bool fine)
{
    if (maxPosition == minPosition)
        return;
    const double old = position;
    MoveBy(steps * (fine ? 1.0 : scale));
    knobX = static_cast<int>(position / scale);
    Refresh(false);
    if (position != old)
        valuereports::Stepped(*this, valueGroup, GetValue());
}

void VornSlider::OnDraw(wxDC* dc)
{
    dc->Clear();
    dc->SetBrush(wxBrush(wxTheColourDatabase->Find("BLUE"), wxBRUSHSTYLE_SOLID));
    dc->SetPen(wxPen(wxTheColourDatabase->Find("BLUE"), 1, wxPENSTYLE_SOLID));
    dc->DrawEllipse(GetCurPosition(), GetGap(), 10, 10);
}
