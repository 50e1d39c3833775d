/*
 * Shows an artificial horizon over a background image and lets the mouse turn its roll line or
 * slide its pitch marker. Roll is a fraction of a turn and pitch runs from 0 to 1; both are
 * mirrored in pixel positions that hit testing and painting use. PlaceEnds or EndsToward sets the
 * roll ends, and SetCValue must follow, because the pitch line is derived from them. A press
 * chooses what is dragged, moves change it and report a drag, and OnDraw rebuilds the cached
 * picture when roll, pitch or the enabled state differs from the last one drawn.
 */
#include "VornUI/VornAHorizonControl.h"

#include "Painting.h"
#include "ValueReports.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornControlGroupValue.h"

#include <wx/dc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr double HorizonPi = 3.1415926535;
constexpr double OneOverTwoPi = 0.15915494309644432;
constexpr int GrabTolerance = 5;
const ColorA White(1.0, 1.0, 1.0, 1.0);
const ColorA Grey(0.39215686274509803, 0.39215686274509803, 0.39215686274509803, 1.0);

// Negative values map to 1 - |v mod 1|, others to v mod 1.
float WrapTurn(double v)
{
    // std::fmod keeps the sign of its argument, so -0.25 leaves -0.25 and becomes 0.75, while 1.25
    // becomes 0.25.
    const double rest = std::fmod(v, 1.0);
    return static_cast<float>(rest < 0.0 ? 1.0 + rest : rest);
}

bool Near(int x, int y, int hx, int hy)
{
    // The comparison is strict, so a point up to 4 pixels away on both axes still counts.
    return std::abs(x - hx) < GrabTolerance && std::abs(y - hy) < GrabTolerance;
}
} // namespace

VornAHorizonControl::VornAHorizonControl()
{
    Init();
}

VornAHorizonControl::VornAHorizonControl(const BitmapA* image, int cx, int cy, int r, int x, int y, int width,
                                         int height, wxWindow* parent, int id, VornControlGroupValue* group,
                                         long style)
{
    Init();
    Create(image, cx, cy, r, x, y, width, height, parent, id, group, style);
}

VornAHorizonControl::~VornAHorizonControl() = default;

void VornAHorizonControl::Init()
{
    background = nullptr;
    cached.reset();
    backgroundCopy.reset();
    roll = pitch = 0.0f;
    // Lies outside the range of both values, so the first comparison in OnDraw finds a difference.
    lastRoll = lastPitch = -1000.0f;
    draggingFirst = draggingSecond = draggingPitch = currentlyDragging = false;
    valueGroup = nullptr;
}

bool VornAHorizonControl::Create(const BitmapA* image, int cx, int cy, int r, int x, int y, int width,
                                 int height, wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    Init();
    background = image;
    centreX = cx;
    centreY = cy;
    radius = r;
    valueGroup = group;
    const bool made = VornControl::Create(x, y, width, height, parent, id, group, style);
    // The ends come first: SetCValue reads firstX and firstY to find the pitch line.
    PlaceEnds();
    SetCValue(pitch);
    return made;
}

void VornAHorizonControl::PlaceEnds()
{
    // Roll counts turns anticlockwise from 3 o'clock, and the sine is subtracted because y grows
    // downwards. With radius 50 and roll 0.25, the first end is 50 pixels above the centre and the
    // second 50 below.
    const double theta = 2.0 * HorizonPi * roll;
    const int c = static_cast<int>(radius * std::cos(theta));
    const int s = static_cast<int>(radius * std::sin(theta));
    firstX = centreX + c;
    firstY = centreY - s;
    secondX = centreX - c;
    secondY = centreY + s;
}

void VornAHorizonControl::SetCValue(float p)
{
    // Turns the centre-to-first-end arm by a quarter to get the pitch line's ends. At roll 0,
    // normal2 is above the centre and normal1 below it, so pitch 0 puts the marker at the top, 0.5
    // at the centre and 1 at the bottom.
    const int s = centreY - firstY;
    const int c = firstX - centreX;
    normal1X = centreX + s;
    normal1Y = centreY + c;
    normal2X = centreX - s;
    normal2Y = centreY - c;
    pitchX = static_cast<int>(normal2X + (normal1X - normal2X) * p);
    pitchY = static_cast<int>(normal2Y + (normal1Y - normal2Y) * p);
}

void VornAHorizonControl::SetValue(float value)
{
    if (std::isnan(value))
        return;
    // A full turn becomes 0 here, so setting 1 while the roll is 0 changes nothing and returns
    // below.
    value = WrapTurn(value);
    if (value == roll)
        return;
    roll = value;
    PlaceEnds();
    SetCValue(pitch);
    Refresh(false);
}

void VornAHorizonControl::SetPitchValue(float value)
{
    if (std::isnan(value))
        return;
    value = std::clamp(value, 0.0f, 1.0f);
    if (value == pitch)
        return;
    pitch = value;
    SetCValue(pitch);
    Refresh(false);
}

void VornAHorizonControl::GetCurPosition(int& x, int& y) const
{
    x = firstX;
    y = firstY;
}

bool VornAHorizonControl::EndsToward(int x, int y, bool first)
{
    double ux = x - centreX;
    double uy = -(y - centreY);
    const double length = std::hypot(ux, uy);
    // The centre pixel has no direction: the roll stays.
    if (length == 0.0)
        return false;
    ux /= length;
    uy /= length;
    const int nearX = static_cast<int>(centreX + radius * ux);
    const int nearY = static_cast<int>(centreY - radius * uy);
    const int farX = static_cast<int>(centreX - radius * ux);
    const int farY = static_cast<int>(centreY + radius * uy);
    // Negating both parts before atan2 and adding half a turn moves the result from -pi..pi to
    // about 0..1. A pointer straight above the centre gives -pi/2 + pi, which is 0.25.
    const double direction = (std::atan2(-uy, -ux) + HorizonPi) * OneOverTwoPi;
    // The second end points half a turn away from the roll, so dragging it straight up gives 0.25
    // + 0.5 = 0.75.
    roll = first ? static_cast<float>(direction) : WrapTurn(direction + 0.5);
    firstX = first ? nearX : farX;
    firstY = first ? nearY : farY;
    secondX = first ? farX : nearX;
    secondY = first ? farY : nearY;
    SetCValue(pitch);
    return true;
}

void VornAHorizonControl::SetAValue(int x, int y)
{
    EndsToward(x, y, true);
}

void VornAHorizonControl::SetBValue(int x, int y)
{
    EndsToward(x, y, false);
}

// Slides the pitch marker along the normal line. The marker moves by the pointer's change along
// one axis and the line equation gives the other coordinate; on an exactly vertical line it takes
// the pointer's y directly.
void VornAHorizonControl::SetCValue(int x, int y)
{
    const int dx = normal1X - normal2X;
    const int dy = normal1Y - normal2Y;
    double t = 0.0;
    if (dx == 0)
    {
        pitchY = y;
        t = dy != 0 ? static_cast<double>(pitchY - normal2Y) / dy : 0.0;
    }
    else
    {
        const double m = static_cast<double>(dy) / dx;
        const double b = normal1Y - m * normal1X;
        // Follows x unless the line is steep. The line is about two radii long, so dx below half a
        // radius means within roughly 15 degrees of vertical, where a small x change would make y
        // leap. Testing m for 0 here also keeps the other branch from dividing by 0.
        if (std::abs(dx) >= radius / 2.0 || m == 0.0)
        {
            pitchX += x - lastMouseX;
            pitchY = static_cast<int>(b + pitchX * m);
            t = static_cast<double>(pitchX - normal2X) / dx;
        }
        else
        {
            pitchY += y - lastMouseY;
            pitchX = static_cast<int>((pitchY - b) / m);
            t = static_cast<double>(pitchY - normal2Y) / dy;
        }
    }
    // Stored even when the marker is stopped at an end, so the next move is measured from this
    // pointer position.
    lastMouseX = x;
    lastMouseY = y;
    pitchX = std::clamp(pitchX, std::min(normal1X, normal2X), std::max(normal1X, normal2X));
    pitchY = std::clamp(pitchY, std::min(normal1Y, normal2Y), std::max(normal1Y, normal2Y));
    pitch = static_cast<float>(std::clamp(t, 0.0, 1.0));
}

void VornAHorizonControl::OnMouseButton()
{
    if (!GetMouseDown())
    {
        EndDrag();
        return;
    }
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    // Several handles can lie under the pointer at once; OnMouseMove then prefers the first end,
    // then the second, then the pitch marker.
    if (Near(x, y, firstX, firstY))
        draggingFirst = true;
    if (Near(x, y, secondX, secondY))
        draggingSecond = true;
    if (Near(x, y, pitchX, pitchY))
    {
        draggingPitch = true;
        // The pitch drag works from differences, so it needs the press position as its starting
        // point.
        lastMouseX = x;
        lastMouseY = y;
    }
    currentlyDragging = draggingFirst || draggingSecond || draggingPitch;
    if (currentlyDragging)
        CaptureMouse();
}

void VornAHorizonControl::OnMouseMove(int x, int y)
{
    if (!GetMouseDown() || !currentlyDragging)
        return;
    if (draggingFirst)
        SetAValue(x, y);
    else if (draggingSecond)
        SetBValue(x, y);
    else
        SetCValue(x, y);
    // Comes before the report, because a receiver of Drag may destroy the control.
    Refresh(false);
    valuereports::Drag(*this, valueGroup);
}

void VornAHorizonControl::EndDrag()
{
    draggingFirst = draggingSecond = draggingPitch = currentlyDragging = false;
    ReleaseMouse();
}

void VornAHorizonControl::OnEnable(bool enable)
{
    // A control disabled in the middle of a drag must drop it and give the mouse back.
    if (!enable)
        EndDrag();
}

void VornAHorizonControl::Recompose()
{
    // The background is converted once and kept. If there is none or it can't be converted, a
    // plain image of at least 1 by 1 pixel stands in.
    if (!backgroundCopy)
    {
        backgroundCopy = std::make_unique<wxImage>();
        if (background == nullptr || !ConvertTo(*backgroundCopy, *background))
        {
            backgroundCopy->Create(std::max(1, GetWidth()), std::max(1, GetHeight()));
            ClearwxImage(*backgroundCopy, WxCtoC(GetBackgroundColour()));
        }
    }
    // A deep copy, so that lines from one picture don't pile up in the kept background.
    wxImage work = backgroundCopy->Copy();
    {
        auto lines = AntiAlias(CreateFilter(work));
        DrawLine(*lines, firstX, firstY, secondX, secondY, White);
        DrawLine(*lines, normal1X, normal1Y, normal2X, normal2Y, Grey);
        DrawCircle(*lines, firstX, firstY, 3, White, false);
        DrawCircle(*lines, secondX, secondY, 3, White, false);
        DrawCircle(*lines, pitchX, pitchY, 3, White, false);
    }
    {
        auto turned = Rotate(360.0 * roll, centreX, centreY, AntiAlias(CreateFilter(work)));
        // With radius 50 and pitch 0.25, py is centreY - 50 + 25, or 25 above the centre. The
        // white arcs meet there and the grey ones at the mirrored point 25 below; the rotating
        // filter turns them with the roll.
        const int py = static_cast<int>(centreY - radius + 2 * radius * pitch);
        DrawArc(*turned, centreX, py, centreX - radius, centreY, White);
        DrawArc(*turned, centreX, py, centreX + radius, centreY, White);
        DrawArc(*turned, centreX, 2 * centreY - py, centreX - radius, centreY, Grey);
        DrawArc(*turned, centreX, 2 * centreY - py, centreX + radius, centreY, Grey);
    }
    if (!IsEnabled())
        painting::Grey(work, GetBackgroundColour());
    cached = std::make_unique<wxBitmap>(work);
}

void VornAHorizonControl::OnDraw(wxDC* dc)
{
    // Testing cached first means lastEnabled is not read before a first picture has set it.
    if (!cached || roll != lastRoll || pitch != lastPitch || IsEnabled() != lastEnabled)
    {
        Recompose();
        lastRoll = roll;
        lastPitch = pitch;
        lastEnabled = IsEnabled();
    }
    painting::DrawWhole(*dc, cached.get(), 0, 0);
}
