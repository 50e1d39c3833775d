/*
 * Runs a wheel without end stops, whose value changes in proportion to its own size. Turn is the
 * shared core for drags and steps: it moves the picture's phase, which wraps, and the value, which
 * is held between minimum and maximum. A press fixes the amount per pixel for the whole drag,
 * moves report the running value, and the release reports the final one. OnDraw needs just the
 * phase.
 */
#include "VornUI/VornThumbWheelControl.h"

#include "Painting.h"
#include "ValueReports.h"

#include "VornUI/VornControlGroupValue.h"
#include "VornUtil/BitmapA.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>

namespace
{
// The share of the value that one pixel is worth: at 700 a pixel changes it by 2.
constexpr double OneOver350 = 0.002857142857142857;
// Stands in for that share at value 0, where the wheel could otherwise never leave zero. Smaller
// values are set to 0 after a drag or step.
constexpr double StepAtZero = 1e-6;
} // namespace

VornThumbWheelControl::VornThumbWheelControl() = default;

VornThumbWheelControl::VornThumbWheelControl(const BitmapA* frame, const BitmapA* strip,
                                             const BitmapA* overlay, int x, int y, bool isVertical,
                                             int repeatLength, wxWindow* parent, int id,
                                             VornControlGroupValue* group, long style)
{
    Create(frame, strip, overlay, x, y, isVertical, repeatLength, parent, id, group, style);
}

VornThumbWheelControl::~VornThumbWheelControl() = default;

bool VornThumbWheelControl::Create(const BitmapA* frame, const BitmapA* strip, const BitmapA* overlay,
                                   int x, int y, bool isVertical, int repeatLength, wxWindow* parent,
                                   int id, VornControlGroupValue* group, long style)
{
    frameImage = frame;
    stripImage = strip;
    overlayImage = overlay;
    vertical = isVertical;
    phase = 0;
    // The phase wraps at the period, which must be positive.
    period = std::max(1, repeatLength) * 10;
    // The phase counts tenths of a pixel, so a repeat length of 32 wraps at 320.
    scale = 10;
    maximum = 1e50;
    minimum = -1e50;
    step = 10.0;
    valueGroup = group;
    const bool made = VornControl::Create(x, y, painting::Width(frame), painting::Height(frame), parent, id,
                                          group, style);
    AttachSteps(this);
    return made;
}

void VornThumbWheelControl::SetMinValue(float value)
{
    // NaN leaves the old limit in place. A new limit does not touch the current value until the
    // next call of Limit.
    if (!std::isnan(value))
        minimum = value;
}

void VornThumbWheelControl::SetMaxValue(float value)
{
    if (!std::isnan(value))
        maximum = value;
}

void VornThumbWheelControl::SetStepAmount(float amount)
{
    if (!std::isnan(amount))
        step = amount;
}

// Stores the value within the limits without a report or a repaint.
void VornThumbWheelControl::SetCurrentValue(float value)
{
    if (!std::isnan(value))
        Limit(value);
}

// Limited to the maximum, then to the minimum.
void VornThumbWheelControl::Limit(double value)
{
    current = static_cast<float>(std::max(std::min(value, maximum), minimum));
}

double VornThumbWheelControl::PixelStep() const
{
    // The sign makes a downward move lower the value on a vertical wheel and a move to the right
    // raise it on a horizontal one.
    const double magnitude = current == 0.0f ? StepAtZero : std::fabs(current * OneOver350);
    return vertical ? magnitude : -magnitude;
}

void VornThumbWheelControl::OnMouseButton()
{
    if (GetMouseDown())
    {
        CaptureMouse();
        int x = 0;
        int y = 0;
        GetLastMousePos(x, y);
        lastCoordinate = vertical ? y : x;
        pressValue = current;
        reportedSincePress = false;
        if (!valuereports::Selected(*this, valueGroup))
            return;
        // Fixed at the press, so that going back the same distance undoes the change, short of the
        // limits and rounding.
        step = PixelStep();
        return;
    }
    // A tiny remainder would make the next press almost without effect, as the amount per pixel is
    // a share of it.
    if (std::fabs(current) < StepAtZero)
        current = 0.0f;
    ReleaseMouse();
    Refresh(false);
    if (valuereports::UnSelected(*this, valueGroup) && (reportedSincePress || current != pressValue))
        valuereports::Changed(*this, valueGroup, current);
}

void VornThumbWheelControl::Turn(int delta, bool fine, double pixelStep)
{
    phase -= fine ? delta : delta * scale;
    phase %= period;
    // The remainder keeps the sign of the phase: with period 320, phase 5 and one pixel forward it
    // is -5, which becomes 315.
    if (phase < 0)
        phase += period;
    Limit(current - delta * pixelStep / (fine ? scale : 1));
}

void VornThumbWheelControl::SetValue(int coordinate)
{
    const int delta = coordinate - lastCoordinate;
    // Updated even when the value is stuck at a limit, so turning back acts at once.
    lastCoordinate = coordinate;
    const float old = current;
    Turn(delta, GetMetaKey(), step);
    if (current == old)
        return;
    reportedSincePress = true;
    valuereports::Changing(*this, valueGroup, current);
}

void VornThumbWheelControl::OnMouseMove(int x, int y)
{
    valuereports::DragStep(*this, [&] { SetValue(vertical ? y : x); });
}

// A step is one pixel of travel, a fine one a tenth of a pixel; up raises
// the value whichever way the wheel turns.
void VornThumbWheelControl::StepValue(int steps, bool fine)
{
    const float old = current;
    const double pixelStep = PixelStep();
    // Turn lowers a vertical value for a positive delta, hence the minus: one step up at 700 gives
    // 702.
    Turn(vertical ? -steps : steps, fine, pixelStep);
    if (std::fabs(current) < StepAtZero)
        current = 0.0f;
    Refresh(false);
    if (current != old)
        valuereports::Stepped(*this, valueGroup, current);
}

void VornThumbWheelControl::OnDraw(wxDC* dc)
{
    if (painting::Width(frameImage) <= 0 || stripImage == nullptr || painting::Width(overlayImage) <= 0)
        return;
    const wxBitmap picture = painting::WheelPicture(*stripImage, *overlayImage, *frameImage, phase / scale,
                                                    vertical);
    painting::Show(*dc, picture, IsEnabled(), GetBackgroundColour());
}
