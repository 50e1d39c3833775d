/*
 * Turns a needle around a centre point and reports its position as a fraction of a turn from an
 * adjustable zero. The member angle is measured anticlockwise from 3 o'clock, while SetValue and
 * GetValue add and remove the zero offset, which is in degrees. Pointer moves set the angle
 * directly, or by a tenth of the movement while the meta key is held. A press sends Selected,
 * moves send Changing, and release sends UnSelected followed by Changed if something changed.
 */
#include "VornUI/VornAngleControl.h"

#include "ValueReports.h"

#include "VornUI/VornControlGroupValue.h"

#include <wx/dc.h>

#include <cmath>

namespace
{
constexpr double Pi = 3.14159265358979323846;
// Keeps the direction of the centre pixel itself defined.
constexpr double Nudge = 0.00001;
} // namespace

VornAngleControl::VornAngleControl() = default;

VornAngleControl::VornAngleControl(int cx, int cy, int r, int x, int y, int width, int height,
                                   wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    Create(cx, cy, r, x, y, width, height, parent, id, group, style);
}

VornAngleControl::VornAngleControl(int cx, int cy, int r, int x, int y, wxWindow* parent, int id,
                                   VornControlGroupValue* group, long style)
{
    VornControl::Create(x, y, parent, id, group, style);
    Setup(cx, cy, r, group);
}

VornAngleControl::~VornAngleControl() = default;

bool VornAngleControl::Create(int cx, int cy, int r, int x, int y, int width, int height, wxWindow* parent,
                              int id, VornControlGroupValue* group, long style)
{
    const bool made = VornControl::Create(x, y, width, height, parent, id, group, style);
    Setup(cx, cy, r, group);
    return made;
}

void VornAngleControl::Setup(int cx, int cy, int r, VornControlGroupValue* group)
{
    zero = 0.0;
    clockwise = false;
    valueGroup = group;
    centreX = cx;
    centreY = cy;
    radius = r;
    // Places the needle at the zero position without a report.
    SetValue(0.0f, false);
    AttachSteps(this);
}

void VornAngleControl::PlaceNeedle()
{
    // An angle of 0.25 points straight up, since the sine is subtracted from a y that grows
    // downwards.
    const double theta = angle * 2.0 * Pi;
    needleX = centreX + static_cast<int>(radius * std::cos(theta));
    needleY = centreY - static_cast<int>(radius * std::sin(theta));
}

void VornAngleControl::SetValue(float value, bool notify)
{
    if (std::isnan(value))
        return;
    const float old = GetValue();
    // Whole turns beyond 0..1 wrap away; 1 itself stays a full turn.
    if (value < 0.0f || value > 1.0f)
        value -= std::floor(value);
    // With zero at 90 degrees, 0.5 is stored as 0.75, and 0.9 gives 1.15, which wraps to 0.15.
    double a = zero / 360.0 + value;
    if (a > 1.0)
        a -= 1.0;
    angle = static_cast<float>(a);
    PlaceNeedle();
    Refresh(false);
    if (notify && GetValue() != old)
        valuereports::Changing(*this, valueGroup, GetValue());
}

float VornAngleControl::GetValue() const
{
    // Undoes the offset: 0.15 with zero at 90 degrees gives -0.1, which wraps back to 0.9.
    const float x = static_cast<float>(angle - zero / 360.0);
    return x < 0.0f ? x + 1.0f : x;
}

void VornAngleControl::SetZeroVal(double degrees)
{
    if (std::isnan(degrees))
        return;
    zero = degrees;
    // Moving the zero also resets the value, so the needle jumps to the new zero, and no report is
    // sent.
    SetValue(0.0f, false);
}

void VornAngleControl::GetCurPosition(int& x, int& y) const
{
    x = needleX;
    y = needleY;
}

void VornAngleControl::GetCentre(int& x, int& y) const
{
    x = centreX;
    y = centreY;
}

void VornAngleControl::OnMouseButton()
{
    if (GetMouseDown())
    {
        CaptureMouse();
        pressValue = GetValue();
        reportedSincePress = false;
        // The first fine move is measured from the needle's angle at the press, not from the
        // pointer's.
        previousDirection = angle;
        valuereports::Selected(*this, valueGroup);
        return;
    }
    ReleaseMouse();
    // If UnSelected destroyed the control, the && stops before its members are read.
    if (valuereports::UnSelected(*this, valueGroup) && (reportedSincePress || GetValue() != pressValue))
        valuereports::Changed(*this, valueGroup, GetValue());
}

void VornAngleControl::OnMouseMove(int x, int y)
{
    // Two int arguments choose the pointer overload below, not the one taking a value and a notify
    // flag.
    valuereports::DragStep(*this, [&] { SetValue(x, y); });
}

void VornAngleControl::SetValue(int x, int y)
{
    double ux = x - centreX + Nudge;
    double uy = -(y - centreY) + Nudge;
    const double length = std::hypot(ux, uy);
    ux /= length;
    uy /= length;
    // Negating both parts and adding Pi shifts the atan2 result to the range 0 to 1, with 0.25
    // straight up.
    const double direction = (std::atan2(-uy, -ux) + Pi) / (2.0 * Pi);
    const float old = angle;
    if (!GetMetaKey())
    {
        angle = static_cast<float>(direction);
        needleX = static_cast<int>(centreX + radius * ux - Nudge);
        needleY = static_cast<int>(centreY + Nudge - radius * uy);
    }
    else
    {
        // Crossing 3 o'clock must not jump by a whole turn.
        if (previousDirection > 0.75 && direction < 0.25)
            previousDirection -= 1.0;
        else if (previousDirection < 0.25 && direction > 0.75)
            previousDirection += 1.0;
        // Going from 0.98 to 0.02 first turns the previous direction into -0.02, so the difference
        // is 0.04 and the needle advances by 0.004 of a turn.
        angle = static_cast<float>(angle + (direction - previousDirection) * 0.1);
        PlaceNeedle();
        previousDirection = direction;
    }
    // A move that leaves the angle as it was sends no report.
    if (angle == old)
        return;
    reportedSincePress = true;
    valuereports::Changing(*this, valueGroup, GetValue());
}

// One step is a degree, a fine one a tenth of a degree; the value wraps
// around the full turn.
void VornAngleControl::StepValue(int steps, bool fine)
{
    const double turn = steps * (fine ? 0.1 : 1.0) / 360.0;
    double value = GetValue() + turn;
    // One step down from 0 gives -1/360, and subtracting its floor of -1 leaves 359/360.
    value -= std::floor(value);
    const float old = GetValue();
    // Notification is off because Stepped sends Changing itself, followed by Changed.
    SetValue(static_cast<float>(value), false);
    if (GetValue() != old)
        valuereports::Stepped(*this, valueGroup, GetValue());
}

void VornAngleControl::OnDraw(wxDC* dc)
{
    if (!IsDirty())
        return;
    dc->Clear();
    dc->SetBrush(wxBrush(wxTheColourDatabase->Find("BLUE"), wxBRUSHSTYLE_SOLID));
    // The offset of 5 centres the 10 pixel dot on the needle's end.
    dc->DrawEllipse(needleX - 5, needleY - 5, 10, 10);
}
