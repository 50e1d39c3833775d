/*
 * Edits a value from 0 to 1 shown as a pair of arms that open symmetrically above and below a
 * horizontal line, up to a quarter turn each. The value is also held as a whole number of steps,
 * which drags and key or wheel steps change through MoveToStep. Setting a value places the upper
 * arm's end, and painting mirrors it for the lower one. Reports go to valueGroup: Selected on
 * press, Changing while moving, then UnSelected and possibly Changed on release.
 */
#include "VornUI/VornAngleClippers.h"

#include "Painting.h"
#include "ValueReports.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/FilterGeometry.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornControlGroupValue.h"

#include <wx/dc.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

VornAngleClippers::VornAngleClippers()
{
    Init();
}

VornAngleClippers::VornAngleClippers(ColorA background, ColorA line, ColorA open, int travel, int x, int y,
                                     int width, int height, wxWindow* parent, int id,
                                     VornControlGroupValue* group, long style)
{
    Init();
    Create(background, line, open, travel, x, y, width, height, parent, id, group, style);
}

VornAngleClippers::~VornAngleClippers() = default;

void VornAngleClippers::Init()
{
    cachedAngle = -1.0;
    vertical = true;
    valueGroup = nullptr;
    cached.reset();
    joiningImage = nullptr;
}

bool VornAngleClippers::Create(ColorA background, ColorA line, ColorA open, int travel, int x, int y,
                               int width, int height, wxWindow* parent, int id, VornControlGroupValue* group,
                               long style)
{
    backgroundColour = background;
    lineColour = line;
    openColour = open;
    // Ten steps go to one pixel of travel, so a travel of 90 gives steps 0 to 900.
    range = travel * 10;
    scale = 10;
    // A height of 100 gives half 50: the hub sits 55 pixels from the right edge, the arcs have
    // radius 45 and the arms length 50.
    const int half = static_cast<int>(height * 0.5);
    centreX = width - half - 5;
    centreY = half;
    arcRadius = half - 5;
    armLength = half;
    valueGroup = group;
    const bool made = VornControl::Create(x, y, width, height, parent, id, group, style);
    SetValue(0.0, false);
    AttachSteps(this);
    return made;
}

void VornAngleClippers::SetValue(double v, bool notify)
{
    if (std::isnan(v))
        return;
    v = std::clamp(v, 0.0, 1.0);
    const int oldStep = step;
    const int oldEndX = armEndX;
    const int oldEndY = armEndY;
    // The whole range covers a quarter turn, so 0.5 puts the arm at 45 degrees.
    const double theta = 0.25 * v * 2.0 * 3.1415926535;
    value = v;
    armEndX = centreX + static_cast<int>(armLength * std::cos(theta));
    armEndY = centreY - static_cast<int>(armLength * std::sin(theta));
    step = static_cast<int>(range * v);
    // A value that moves the arm by less than a pixel draws nothing new.
    if (armEndX != oldEndX || armEndY != oldEndY)
        Refresh(false);
    // Changes smaller than a step are stored but not reported. The report comes last because its
    // receiver may destroy the control.
    if (step != oldStep && notify)
        valuereports::Changing(*this, valueGroup, value);
}

void VornAngleClippers::SetJoiningLineImage(const wxImage* image, int y)
{
    // Just the pointer is kept, so the image must outlive its use here.
    joiningImage = image;
    joiningY = y;
    // Makes the next OnDraw rebuild the picture, as the arm angle alone would not show that the
    // image changed.
    cachedAngle = -1.0;
}

void VornAngleClippers::OnMouseButton()
{
    if (GetMouseDown())
    {
        CaptureMouse();
        int x = 0;
        int y = 0;
        GetLastMousePos(x, y);
        lastCoordinate = vertical ? y : x;
        pressValue = value;
        reportedSincePress = false;
        valuereports::Selected(*this, valueGroup);
        return;
    }
    ReleaseMouse();
    // UnSelected runs first, and the && keeps the members from being read if it destroyed the
    // control. A drag that returns to its starting value still ends in Changed if it reported a
    // step on the way.
    if (valuereports::UnSelected(*this, valueGroup) && (reportedSincePress || value != pressValue))
        valuereports::Changed(*this, valueGroup, value);
}

void VornAngleClippers::OnMouseMove(int x, int y)
{
    // Both coordinates are int, so this picks the SetValue overload that takes a pointer
    // coordinate, not the one that takes a value. With vertical set, moving down raises the value.
    valuereports::DragStep(*this, [&] { SetValue(vertical ? y : x); });
}

void VornAngleClippers::MoveToStep(int newStep)
{
    // Steps past either end stop there, and a further move outwards returns below without a
    // report.
    newStep = std::max(0, std::min(newStep, range));
    if (newStep == step)
        return;
    // A range of no steps stays at 0.
    SetValue(range > 0 ? static_cast<double>(newStep) / range : 0.0, false);
    // SetValue truncates range * value, which can land one step low: with range 100 and step 29,
    // 100 * 0.29 is slightly under 29 and gives 28. Storing the step again keeps repeated small
    // moves exact.
    step = newStep;
    reportedSincePress = true;
    valuereports::Changing(*this, valueGroup, value);
}

void VornAngleClippers::SetValue(int coordinate)
{
    // A 3 pixel move is 30 steps, or 3 while the meta key is held.
    const int delta = GetMetaKey() ? coordinate - lastCoordinate : (coordinate - lastCoordinate) * scale;
    lastCoordinate = coordinate;
    MoveToStep(step + delta);
}

// One step is a pixel of travel, a fine step a tenth of one.
void VornAngleClippers::StepValue(int steps, bool fine)
{
    const double old = value;
    // MoveToStep reports Changing, whose receiver may destroy the control, so value is read again
    // only after the handle is tested.
    const auto alive = Watch();
    MoveToStep(step + steps * (fine ? 1 : scale));
    if (!alive.expired() && value != old)
        valuereports::Changed(*this, valueGroup, value);
}

// Draws from back to front, with a in degrees. At 30 degrees the open colour fills the arcs from
// 30 to 90 and 270 to 330, and the line colour those from 0 to 30 and 330 to 360.
void VornAngleClippers::Recompose(double a)
{
    const int width = GetWidth();
    const int height = GetHeight();
    wxImage drawing(width, height);
    ClearwxImage(drawing, CAtoC(backgroundColour));
    const auto smooth = [&drawing] { return AntiAlias(CreateFilter(drawing)); };
    {
        auto upper = AngleCrop(a, 90.0, centreX, centreY, smooth());
        DrawArc(*upper, centreX, centreY - arcRadius, centreX + arcRadius, centreY, openColour);
        auto lower = AngleCrop(270.0, 360.0 - a, centreX, centreY, smooth());
        DrawArc(*lower, centreX, centreY + arcRadius, centreX + arcRadius, centreY, openColour);
    }
    if (joiningImage != nullptr && joiningImage->IsOk())
    {
        wxImage joining = *joiningImage;
        auto target = CreateFilter(drawing);
        auto source = CreateFilter(joining);
        Blit(*target, *source, 0, joiningY);
    }
    else
        DrawLine(*smooth(), 0, centreY, centreX, centreY, lineColour);
    {
        auto lines = smooth();
        DrawLine(*lines, centreX, centreY - armLength, centreX, centreY + armLength, openColour);
        DrawLine(*lines, centreX, centreY, armEndX, armEndY, lineColour);
        // Mirrors the arm in the horizontal line: with centreY 50, an end at y 20 gives one at y
        // 80.
        DrawLine(*lines, centreX, centreY, armEndX, 2 * centreY - armEndY, lineColour);
        auto upper = AngleCrop(0.0, a, centreX, centreY, smooth());
        DrawArc(*upper, centreX, centreY - arcRadius, centreX + arcRadius, centreY, lineColour);
        auto lower = AngleCrop(360.0 - a, 360.0, centreX, centreY, smooth());
        DrawArc(*lower, centreX, centreY + arcRadius, centreX + arcRadius, centreY, lineColour);
    }
    auto hub = CreateFilter(drawing);
    DrawCircle(*hub, centreX, centreY, 2, lineColour, true);
    // Runs after the drawing so that the arms and the hub are greyed too.
    if (!IsEnabled())
        painting::Grey(drawing, CAtoWxC(backgroundColour));
    cached = std::make_unique<wxBitmap>(drawing);
}

void VornAngleClippers::OnDraw(wxDC* dc)
{
    // An image can't be made without a positive width and height.
    if (GetWidth() <= 0 || GetHeight() <= 0)
        return;
    const double a = GetAngle(centreX, centreY, armEndX, armEndY);
    if (!cached || a != cachedAngle || IsEnabled() != cachedEnabled)
    {
        Recompose(a);
        cachedAngle = a;
        cachedEnabled = IsEnabled();
    }
    painting::DrawWhole(*dc, cached.get(), 0, 0);
}
