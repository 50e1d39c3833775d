/*
 * Draws a small globe that shows and sets a place, kept as a longitude in fractions of Pi and a
 * latitude in fractions of Pi/2. Marker drags and right clicks are turned into that pair and
 * reported to the control group; ShowPlace sets it without a report. Idle time fills a colour map
 * in slices, and a change of the watched planet or ocean object starts it again. OnDraw paints a
 * kept picture and rebuilds it when something in it has changed. Drawing and picking both apply
 * spin, the view's own rotation in whole turns, and must stay inverse to each other.
 */
#include "browse/panels/VornGPS.h"

#include "browse/panels/GlobeMap.h"
#include "browse/panels/GlobeMath.h"
#include "browse/panels/GlobeSampler.h"
#include "browse/panels/VornGPSCallback.h"
#include "edit/editors/NavPanel.h"

#include "shell/MainWindow.h"
#include "shell/VornApp.h"

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/POcean.h"
#include "VornCore/PlanetBody.h"
#include "VornUI/Filter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornEdit.h"

#include <wx/dc.h>
#include <wx/event.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace
{
constexpr double Pi = 3.14159265358979323846;
constexpr double OneOverTwoPi = 0.15915494309189535;
constexpr int MarkerRadius = 4;
constexpr float GrabDistance = 5.0f;
// The map leaves a rim of this many pixels inside the outline.
constexpr int MapInset = 5;
// Vertical squash of the parallels' ellipses.
constexpr double Tilt = 0.1;
// Idle slices stop after this long.
constexpr auto SliceBudget = std::chrono::milliseconds(66);

const Color GridFront(0.7, 0.7, 0.7);
const Color GridBack(0.35, 0.35, 0.35);
const Color MarkerFront(0.0, 1.0, 0.0);
const Color MarkerBack(0.0, 0.5, 0.0);
const Color MarkerDragged(0.9, 0.0, 1.0);
const Color MarkerHover(1.0, 0.0, 0.0);
const Color PrimeFront(1.0, 0.8, 0.0);
const Color PrimeBack(0.5, 0.4, 0.0);
const Color MarkerLinesFront(0.9, 0.0, 1.0);
const Color MarkerLinesBack(0.45, 0.0, 0.5);

VornApp* Application() { return dynamic_cast<VornApp*>(wxTheApp); }

// The height above the centre of the parallel whose front half passes
// through (x, y), both relative to the centre of a disc of radius r.
float FrontParallelHeight(float x, float y, double r)
{
    // A parallel at height h is drawn as an ellipse of half-width w, with w * w = r * r - h * h,
    // and half-height Tilt * w, which makes a quadratic in h. The smaller root puts the ellipse's
    // centre above the point, so the point lies on the front half. For r = 60 the point (0, 6)
    // gives b = 1200, root = 1200 and height 0: the equator's front dips 6 pixels below the
    // centre.
    const double k = (1.0 / Tilt) * (1.0 / Tilt);
    const double b = 2.0 * k * y;
    const double root = std::sqrt(std::max(0.0, b * b - 4.0 * (1.0 + k) * (k * y * y + x * x - r * r)));
    return static_cast<float>((b - root) / (2.0 * (1.0 + k)));
}

// acos argument limited to its domain; 1 itself would land on the rim.
double AcosDomain(double d) { return d >= 1.0 ? 0.99999 : std::max(d, -1.0); }
} // namespace

// Read when a globe is constructed, so a later change does not resize that globe's map.
int VornGPS::MapHeight = 173;

wxBEGIN_EVENT_TABLE(VornGPS, VornControl)
    EVT_IDLE(VornGPS::OnIdle)
wxEND_EVENT_TABLE()

VornGPS::VornGPS() : map(std::make_unique<GlobeMap>(MapHeight)) {}

VornGPS::~VornGPS()
{
    // Each watcher deregisters itself as it goes.
    callbacks.clear();
}

bool VornGPS::Create(wxImage* picture, int meridians, int parallels, int left, int top, int x, int y,
                     wxWindow* parent, int id, VornControlGroupValue* valueGroup)
{
    // The pointer is kept and Redraw reads the picture through it, so the picture must live as
    // long as the control draws.
    background = picture;
    // Redraw divides by this count and picks the prime meridian out of the list it makes, so there
    // must be at least one.
    meridianCount = std::max(1, meridians);
    parallelCount = parallels;
    offsetX = left;
    offsetY = top;
    group = valueGroup;
    radius = 60;
    // Without a picture the disc gets the same margin on both sides: left = 10 makes the control 2
    // * (10 + 60) = 140 pixels wide.
    const int w = picture != nullptr ? picture->GetWidth() : 2 * (left + radius);
    const int h = picture != nullptr ? picture->GetHeight() : 2 * (top + radius);
    const bool made = VornControl::Create(x, y, w, h, parent, id, valueGroup, 0);
    if (made)
        EnsureCallbacks();
    return made;
}

// Stores the place without a range check. With notify set, the change goes out as a drag step,
// whatever caused it. Nothing is repainted here, so callers follow up with Refresh.
void VornGPS::SetPosition(float lon, float lat, bool notify)
{
    longitude = lon;
    latitude = lat;
    if (notify && group != nullptr)
        group->ControlDrag(static_cast<unsigned>(GetId()), this);
}

bool VornGPS::ShowsPlace(double lat, double lon) const
{
    // The arguments are radians. They are scaled and narrowed to float just as ShowPlace does
    // before storing, so the exact comparison holds for a place it has set.
    return static_cast<float>(lon / Pi) == longitude && static_cast<float>(lat / (Pi / 2.0)) == latitude;
}

void VornGPS::ShowPlace(double lat, double lon)
{
    // An unchanged place costs no repaint, which matters if this is called often.
    if (ShowsPlace(lat, lon))
        return;
    SetPosition(static_cast<float>(lon / Pi), static_cast<float>(lat / (Pi / 2.0)), false);
    Refresh(false);
}

void VornGPS::SetPaused(bool pause)
{
    paused = pause;
    UpdateStatus(-1);
}

void VornGPS::SetShadingMode(int mode)
{
    if (mode == shadingMode)
        return;
    shadingMode = mode;
    // The colours already computed belong to the old mode, so the map starts over.
    ResetMap();
    needsRedraw = true;
    Refresh(false);
    UpdateStatus(-1);
}

void VornGPS::ResetMap()
{
    map->Reset();
    // This just marks the kept picture as stale; it asks for no repaint.
    needsRedraw = true;
}

bool VornGPS::IsMapComplete() const { return map->Complete(); }

int VornGPS::Progress() const { return map->Progress(); }

std::vector<const ParamObj*> VornGPS::WatchedObjects() const
{
    std::vector<const ParamObj*> watched;
    for (const auto& cb : callbacks)
        watched.push_back(cb->Watched());
    return watched;
}

// ---- watchers

void VornGPS::EnsureCallbacks()
{
    // Makes sure that the present planet and ocean objects are the ones being watched. If both
    // are, nothing happens and the map keeps its progress. Otherwise the watchers are replaced as
    // a set and the map is reset, because its colours came from the old objects. A missing ocean
    // counts as watched.
    const Core* core = globalCore;
    ParamObj* planet = core != nullptr ? core->PlanetObject() : nullptr;
    ParamObj* ocean = core != nullptr ? core->OceanObject() : nullptr;
    const auto watches = [this](const ParamObj* obj) {
        return std::any_of(callbacks.begin(), callbacks.end(),
                           [obj](const auto& cb) { return cb->Watched() == obj; });
    };
    const bool planetWatched = planet != nullptr && watches(planet);
    const bool oceanWatched = ocean == nullptr || watches(ocean);
    if (planetWatched && oceanWatched)
        return;
    callbacks.clear();
    if (planet != nullptr)
        callbacks.push_back(std::make_unique<VornGPSCallback>(this, planet));
    if (ocean != nullptr)
        callbacks.push_back(std::make_unique<VornGPSCallback>(this, ocean));
    ResetMap();
}

// Erasing the entry destroys the watcher, so a caller must not use it afterwards. A watcher that
// is not in the list is ignored.
void VornGPS::ForgetCallback(const VornGPSCallback* callback)
{
    const auto it = std::find_if(callbacks.begin(), callbacks.end(),
                                 [callback](const auto& cb) { return cb.get() == callback; });
    if (it != callbacks.end())
        callbacks.erase(it);
}

// ---- map computation

bool VornGPS::InUse() const
{
    if (!IsShownOnScreen())
        return false;
    const VornApp* app = Application();
    const MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    // A globe outside the program's main window (a tool, a test) always works;
    // the navigation editor's works in edit mode, the gauges' in browse mode.
    if (main == nullptr)
        return true;
    return main->GetMode() == (dynamic_cast<const NavPanel*>(GetParent()) != nullptr ? AM_MUI : AM_BUI);
}

void VornGPS::OnIdle(wxIdleEvent& event)
{
    // Lets other idle handlers see the event as well.
    event.Skip();
    EnsureCallbacks();
    // The status is still refreshed here, so the box changes to its resting text after the map is
    // done or computing is switched off.
    if (paused || map->Complete() || shadingMode == 0)
    {
        UpdateStatus(-1);
        return;
    }
    if (!InUse())
        return;
    const auto start = std::chrono::steady_clock::now();
    // The clock is read after a step, so each slice makes progress even when a single step takes
    // longer than the budget.
    do
        ComputeStep();
    while (!map->Complete() && std::chrono::steady_clock::now() - start < SliceBudget);
    UpdateStatus(map->Progress());
    needsRedraw = true;
    Refresh(false);
    // Idle events stop when no input arrives, so an unfinished map has to ask for the next one.
    if (!map->Complete())
        event.RequestMore();
    else
        UpdateStatus(-1);
}

void VornGPS::UpdateStatus(int percent)
{
    // statusState remembers what the box shows: 0 paused, 1 computing, 2 idle. Text is written on
    // a change, not on each call.
    if (statusBox == nullptr)
        return;
    if (paused)
    {
        if (statusState != 0)
            statusBox->SetText("Paused", true);
        statusState = 0;
    }
    else if (!map->Complete() && shadingMode != 0)
    {
        statusState = 1;
        // A percent of -1 writes nothing but is remembered. After a pause at 42, SetPaused(false)
        // stores -1, so the next slice's 42 counts as new and replaces the paused text.
        if (percent != lastPercent)
        {
            if (percent != -1)
            {
                char text[32];
                std::snprintf(text, sizeof text, "Comp %i%s", percent, "%");
                statusBox->SetText(text, true);
            }
            lastPercent = percent;
        }
    }
    else if (statusState != 2)
    {
        statusBox->SetText("Idle", true);
        statusState = 2;
    }
}

// ---- geometry

void VornGPS::MarkerScreenPosition(float& x, float& y, float& side) const
{
    // Projects the place onto the disc: the latitude gives the height and half-width of its
    // parallel, the longitude plus spin the angle along it. With radius 60, spin 0, latitude 0 and
    // longitude -0.5, the angle is 1.5 * Pi, so x is the centre, side is 1 and y is 6 pixels below
    // the centre. Longitude 0.5 gives the same x on the back, 6 pixels above.
    const double cx = offsetX + radius;
    const double cy = offsetY + radius;
    const double phi = latitude * Pi / 2.0;
    const double y0 = cy - radius * std::sin(phi);
    const double a = (1.0 - longitude) * Pi + 2.0 * Pi * spin;
    const double c = std::fabs(std::cos(phi));
    x = static_cast<float>(cx + radius * c * std::cos(a));
    // Angles from half a turn upward are on the front. Redraw sorts the meridians by the same
    // rule, so the two must change together.
    side = WrapUnit(a * OneOverTwoPi) >= 0.5 ? 1.0f : -1.0f;
    const double h = radius * c;
    const double l = std::min(std::fabs(cx - x), h);
    // The height of the squashed ellipse at this x. At a pole h can be 0, and the test keeps the
    // division away from it.
    const double dy = h > 0.0 ? Tilt * h * std::sqrt(std::max(0.0, 1.0 - l * l / (h * h))) : 0.0;
    y = static_cast<float>(side > 0.0f ? y0 + dy : y0 - dy);
}

// Pulls a point outside the disc to one pixel inside the rim along the same direction and returns
// true; a point inside is left alone. With radius 60, a point 80 pixels right of the centre moves
// to 59.
bool VornGPS::SnapToDisc(float& x, float& y) const
{
    const float cx = static_cast<float>(offsetX + radius);
    const float cy = static_cast<float>(offsetY + radius);
    const float d = std::hypot(x - cx, y - cy);
    if (d <= radius)
        return false;
    x = cx + (x - cx) * (radius - 1) / d;
    y = cy + (y - cy) * (radius - 1) / d;
    return true;
}

float VornGPS::ParallelFromScreen(float x, float y) const
{
    const float cx = static_cast<float>(offsetX + radius);
    const float cy = static_cast<float>(offsetY + radius);
    const float dx = x - cx;
    const float dy = y - cy;
    // Cutting the squares to whole numbers keeps a point that rounding pushed slightly over the
    // rim: 3600.4 still counts as 3600. A point further out gets its y back unchanged.
    if (std::trunc(dx * dx) + std::trunc(dy * dy) > static_cast<float>(radius * radius))
        return y;
    return cy + FrontParallelHeight(dx, dy, radius);
}

// The inverse of MarkerScreenPosition for the front half, ending with a report to the group. First
// y is replaced by the height of the parallel through the point, which gives the latitude; then
// the distance from the axis, as a share of that parallel's half-width, gives the longitude. The
// second snap catches a point that the new y leaves outside the disc.
void VornGPS::SetPositionFromScreen(float x, float y)
{
    SnapToDisc(x, y);
    y = ParallelFromScreen(x, y);
    SnapToDisc(x, y);
    const float cx = static_cast<float>(offsetX + radius);
    const float cy = static_cast<float>(offsetY + radius);
    const float q = (cy - y) / static_cast<float>(radius);
    const double f = 1.0 - (2.0 / Pi) * std::acos(std::clamp(q, -1.0f, 1.0f));
    const double d = AcosDomain((cx - x) / (std::fabs(std::cos(f * Pi / 2.0)) * radius));
    // Spin is taken out before the half turn is added. For the point 6 pixels below the centre and
    // spin 0, acos gives 0.25, e is 0.75 and the longitude is 1 - 1.5 = -0.5, the value
    // MarkerScreenPosition puts there.
    const double e = WrapUnit(WrapUnit(std::acos(d) / (2.0 * Pi) - WrapUnit(spin)) + 0.5);
    SetPosition(static_cast<float>(1.0 - 2.0 * e), static_cast<float>(f), true);
}

// The same inverse for the map's smaller disc, with x and y counted from MapInset pixels left of
// and above the pixel that DrawMap paints. Points outside return false and leave lon and lat as
// they were.
bool VornGPS::PixelToLongLat(int x, int y, float& lon, float& lat) const
{
    const int r = radius - MapInset;
    const int ex = x - offsetX - radius + MapInset;
    const int ey = y - offsetY - radius + MapInset;
    if (ex * ex + ey * ey > r * r)
        return false;
    const float s = FrontParallelHeight(static_cast<float>(ex), static_cast<float>(ey), r);
    const double f = 1.0 - (2.0 / Pi) * std::acos(std::clamp(-s / static_cast<double>(r), -1.0, 1.0));
    const double d = AcosDomain(-ex / (r * std::fabs(std::cos(f * Pi / 2.0))));
    const double e = WrapUnit(WrapUnit(std::acos(d) / (2.0 * Pi) - WrapUnit(spin)) + 0.5);
    // The sign is opposite to that in SetPositionFromScreen: the front centre at spin 0 gives 0.5
    // here and -0.5 there. The map is looked up with this mirrored longitude.
    lon = static_cast<float>(2.0 * e - 1.0);
    lat = static_cast<float>(f);
    return true;
}

// ---- drawing

void VornGPS::DrawMeridian(Filter& target, int x, int top, int height, int dx, const Color& colour)
{
    // The curve is two arcs, one from each pole to the point at mid-height. A negative dx bends it
    // to the left.
    const int m = static_cast<int>(height * 0.5 + 0.5 + top);
    DrawArc(target, x, top, x + dx, m, CtoCA(colour));
    DrawArc(target, x, top + height, x + dx, m, CtoCA(colour));
}

void VornGPS::DrawParallel(Filter& target, int x0, int y, int x1, int yMid, const Color& colour)
{
    const int m = static_cast<int>((x1 - x0) * 0.5 + 0.5 + x0);
    DrawArc(target, m, yMid, x0, y, CtoCA(colour));
    DrawArc(target, m, yMid, x1, y, CtoCA(colour));
}

// The angle of MarkerScreenPosition wrapped into one turn, which makes it comparable with the
// grid's angles.
double VornGPS::MarkerMeridian() const { return WrapUnit((1.0 - longitude) * 0.5 + spin) * 2.0 * Pi; }

// Measured from the bottom of the disc: latitude -1 gives 0, the equator Pi/2 and latitude 1 gives
// Pi.
double VornGPS::MarkerParallel() const { return (latitude + 1.0) * 0.5 * Pi; }

int VornGPS::MeridianReach(double angle) const { return static_cast<int>(radius * std::cos(angle)); }

// The ends of the parallel and the height of its middle. At Pi/2 with radius 60 the ends are 60
// pixels either side of the centre, and the middle is 6 pixels lower in front or 6 higher behind.
VornGPS::ParallelArcs VornGPS::ParallelAt(double polar, bool front) const
{
    const double cx = offsetX + radius;
    const double y = offsetY + radius + radius * std::cos(polar);
    const double w = radius * std::sin(polar);
    return {static_cast<int>(cx - w), static_cast<int>(y), static_cast<int>(cx + w),
            static_cast<int>(front ? y + Tilt * w : y - Tilt * w)};
}

void VornGPS::StrokeMeridian(Filter& target, double angle, const Color& colour) const
{
    DrawMeridian(target, offsetX + radius, offsetY, 2 * radius, MeridianReach(angle), colour);
}

void VornGPS::StrokeParallel(Filter& target, double polar, bool front, const Color& colour) const
{
    const ParallelArcs arcs = ParallelAt(polar, front);
    DrawParallel(target, arcs.x0, arcs.y, arcs.x1, arcs.yMid, colour);
}

// All that the marker contributes to the picture, cut to whole pixels. OnDraw compares two of
// these to see whether a move would show, so a new stroke that depends on the marker must be added
// here too.
std::array<int, 8> VornGPS::MarkerStrokes() const
{
    float mx = 0.0f;
    float my = 0.0f;
    float side = 0.0f;
    MarkerScreenPosition(mx, my, side);
    const ParallelArcs parallel = ParallelAt(MarkerParallel(), true);
    return {static_cast<int>(mx), static_cast<int>(my), side > 0.0f ? 1 : -1, MeridianReach(MarkerMeridian()),
            parallel.x0, parallel.y, parallel.x1, parallel.yMid};
}

void VornGPS::MapColourAt(float lon, float lat, unsigned char* rgb) const { map->ColourAt(lon, lat, rgb); }

// The sampler is made anew for each step and takes the shading mode of that moment.
void VornGPS::ComputeStep() { map->Step(GlobeSampler(shadingMode, GlobeMap::Width, map->Height())); }

void VornGPS::DrawMap()
{
    const int w = workImage->GetWidth();
    const int h = workImage->GetHeight();
    unsigned char rgb[3];
    float lon = 0.0f;
    float lat = 0.0f;
    for (int x = 0; x + MapInset < w; ++x)
        for (int y = 0; y + MapInset < h; ++y)
            if (PixelToLongLat(x, y, lon, lat))
            {
                MapColourAt(lon, lat, rgb);
                workImage->SetRGB(x + MapInset, y + MapInset, rgb[0], rgb[1], rgb[2]);
            }
}

void VornGPS::Redraw()
{
    const wxSize size = background != nullptr ? wxSize(background->GetWidth(), background->GetHeight()) : GetClientSize();
    if (!finished || !workImage)
    {
        finished = std::make_unique<wxBitmap>(size.x, size.y);
        workImage = std::make_unique<wxImage>(size.x, size.y);
    }
    // A deep copy, so the strokes do not end up in the background picture itself.
    if (background != nullptr)
        *workImage = background->Copy();
    const std::unique_ptr<Filter> target = AntiAlias(CreateFilter(*workImage));

    float mx = 0.0f;
    float my = 0.0f;
    float side = 0.0f;
    MarkerScreenPosition(mx, my, side);
    const bool withMap = shadingMode >= 1 && shadingMode <= 3;

    std::vector<double> angles;
    for (int j = 0; j < meridianCount; ++j)
        angles.push_back(WrapUnit(static_cast<double>(j) / meridianCount + spin) * 2.0 * Pi);
    // Must be picked before the sort, which loses the index. With an even count this is the
    // half-turn angle, longitude 0; the exact comparisons below work because it is a copy of a
    // list entry.
    const double prime = angles[static_cast<std::size_t>(meridianCount / 2)];
    std::sort(angles.begin(), angles.end());
    const auto onBack = [](double a) { return a > 0.0 && a < Pi; };
    const double markerMeridian = MarkerMeridian();
    const double markerParallel = MarkerParallel();

    // The count includes both poles, which are points and get no stroke: 7 parallels draw 5
    // curves, Pi/6 apart. Back halves come first so that later layers cover them.
    for (int j = 1; j <= parallelCount - 2; ++j)
        StrokeParallel(*target, static_cast<double>(j) / (parallelCount - 1) * Pi, false, GridBack);
    for (const double a : angles)
        if (onBack(a))
            StrokeMeridian(*target, a, a == prime ? PrimeBack : GridBack);
    // A marker on the back is drawn before the map. With the map on, its dot is therefore hidden
    // except where it reaches into the uncovered rim.
    if (side < 0.0f)
    {
        StrokeMeridian(*target, markerMeridian, MarkerLinesBack);
        if (!withMap)
            StrokeParallel(*target, markerParallel, true, MarkerLinesBack);
        else
            DrawCircle(*target, static_cast<int>(mx), static_cast<int>(my), MarkerRadius, CtoCA(MarkerBack), false);
    }
    DrawCircle(*target, offsetX + radius, offsetY + radius, radius, CtoCA(GridFront), false);
    if (withMap)
    {
        DrawMap();
        // The map has just covered the disc, so the marker's parallel is stroked over it in the
        // dim colour. For a marker in front, the bright stroke further down replaces it.
        StrokeParallel(*target, markerParallel, true, MarkerLinesBack);
    }
    for (int j = 1; j <= parallelCount - 2; ++j)
        StrokeParallel(*target, static_cast<double>(j) / (parallelCount - 1) * Pi, true, GridFront);
    for (const double a : angles)
        if (!onBack(a))
            StrokeMeridian(*target, a, a == prime ? PrimeFront : GridFront);
    if (side > 0.0f)
    {
        StrokeMeridian(*target, markerMeridian, MarkerLinesFront);
        StrokeParallel(*target, markerParallel, true, MarkerLinesFront);
    }
    // The dot goes on top of everything, except for a marker behind the map, whose dot is already
    // drawn.
    if (side > 0.0f || !withMap)
    {
        const Color& colour = side < 0.0f     ? MarkerBack
                              : markerDragging ? MarkerDragged
                              : hover          ? MarkerHover
                                               : MarkerFront;
        DrawCircle(*target, static_cast<int>(mx), static_cast<int>(my), MarkerRadius, CtoCA(colour), false);
    }
    *finished = wxBitmap(*workImage);
}

void VornGPS::OnDraw(wxDC* dc)
{
    // A camera on the move shifts the marker by less than a pixel most
    // frames; only whole-pixel changes make a new picture.
    const std::array<int, 8> marker = MarkerStrokes();
    // needsRedraw covers what the other comparisons cannot see, such as new map colours or the
    // start and end of a marker drag.
    if (hover != drawnHover || needsRedraw || !finished || marker != drawnMarker || spin != drawnSpin)
    {
        Redraw();
        drawnSpin = spin;
        drawnMarker = marker;
        drawnHover = hover;
        needsRedraw = false;
    }
    dc->DrawBitmap(*finished, 0, 0, false);
}

// ---- mouse

void VornGPS::OnMouseDownLeft()
{
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    VornApp* app = Application();
    // Serves both press and release; the button's present state tells them apart.
    if (GetMouseDownLeft())
    {
        float mx = 0.0f;
        float my = 0.0f;
        float side = 0.0f;
        MarkerScreenPosition(mx, my, side);
        // The marker can be grabbed on the front half only. A press elsewhere in the square around
        // the disc turns the globe instead, and the group hears nothing of that.
        if (side > 0.0f && std::hypot(x - mx, y - my) <= GrabDistance)
        {
            CaptureMouse();
            markerDragging = true;
            lastMouseX = x;
            lastMouseY = y;
            needsRedraw = true;
            if (app != nullptr)
                app->BeginBusy();
            if (group != nullptr)
                group->ControlSelected(static_cast<unsigned>(GetId()), this);
        }
        else if (x >= offsetX && x <= offsetX + 2 * radius && y >= offsetY && y <= offsetY + 2 * radius)
        {
            CaptureMouse();
            spinDragging = true;
            if (app != nullptr)
                app->BeginBusy();
            lastMouseX = x;
            lastMouseY = y;
        }
        return;
    }
    if (spinDragging)
    {
        spinDragging = false;
        if (app != nullptr)
            app->EndBusy();
    }
    if (markerDragging)
    {
        markerDragging = false;
        if (app != nullptr)
            app->EndBusy();
        if (group != nullptr)
        {
            // The group's handler may destroy this control. The token shows that afterwards, and
            // no member may be touched once it has expired.
            const auto alive = Watch();
            group->ControlUnSelected(static_cast<unsigned>(GetId()), this);
            if (alive.expired())
                return;
        }
    }
    fineDrag = false;
    ReleaseMouse();
    needsRedraw = true;
}

void VornGPS::OnMouseDownRight()
{
    Camera* camera = globalCore != nullptr ? globalCore->GetCurrentCamera() : nullptr;
    if (camera == nullptr || !GetMouseDownRight())
        return;
    int x = 0;
    int y = 0;
    GetLastMousePos(x, y);
    float px = static_cast<float>(x);
    float py = static_cast<float>(y);
    // Used as a test on copies: a click outside the disc is ignored rather than pulled in.
    if (SnapToDisc(px, py))
        return;
    lastMouseX = x;
    lastMouseY = y;
    const auto alive = Watch();
    SetPositionFromScreen(static_cast<float>(x), static_cast<float>(y));
    // The position change has called the group, which may have destroyed this control, so this
    // check precedes the member reads below.
    if (alive.expired())
        return;
    // The camera takes radians: a longitude of 0.5 becomes Pi/2.
    camera->MoveToLongLat(longitude * Pi, latitude * Pi / 2.0);
    needsRedraw = true;
    Refresh(false);
}

void VornGPS::OnMouseMove(int x, int y)
{
    float dx = static_cast<float>(x - lastMouseX);
    float dy = static_cast<float>(y - lastMouseY);
    const bool meta = GetMetaKey();
    if (spinDragging)
    {
        if (meta)
            dx *= 0.1f;
        // One turn equals the disc's circumference, about 377 pixels at radius 60, so 38 pixels
        // turn the globe by about a tenth. The Meta key cuts that to a tenth again.
        spin += dx / static_cast<float>(2.0 * Pi * radius);
        lastMouseX = x;
        lastMouseY = y;
        hover = false;
        Refresh(false);
        return;
    }
    if (markerDragging)
    {
        if (meta)
        {
            dx *= 0.1f;
            dy *= 0.1f;
            fineDrag = true;
        }
        // Once Meta has been used, the drag stays relative until the button is released, even at
        // full speed. The marker therefore does not jump to the mouse when the key is let go.
        if (fineDrag)
        {
            // A change of the key restarts from the marker's own place. The sums are kept as
            // floats, since steps of a tenth of a pixel would be lost in whole pixels.
            if (meta != lastMetaKey)
            {
                float side = 0.0f;
                MarkerScreenPosition(fineX, fineY, side);
            }
            fineX += dx;
            fineY += dy;
            SetPositionFromScreen(fineX, fineY);
        }
        else
        {
            float px = static_cast<float>(x);
            float py = static_cast<float>(y);
            SnapToDisc(px, py);
            SetPositionFromScreen(px, py);
        }
        lastMouseX = x;
        lastMouseY = y;
        hover = false;
        Refresh(false);
        lastMetaKey = meta;
        return;
    }
    float mx = 0.0f;
    float my = 0.0f;
    float side = 0.0f;
    MarkerScreenPosition(mx, my, side);
    hover = side > 0.0f && std::hypot(x - mx, y - my) <= GrabDistance;
    // Compared with what was last drawn, so moving about without entering or leaving the marker
    // causes no repaint.
    if (hover != drawnHover)
        Refresh(false);
}

// No repaint is requested; OnDraw notices the changed flag the next time it runs.
void VornGPS::OnMouseLeaving() { hover = false; }
