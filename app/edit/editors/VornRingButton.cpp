/*
 * Shows a ring as two handles joined by a middle and turns drags of these three parts into inner
 * and outer distances on the satellite. Press picks the part and sets its flag, Drag passes the
 * pointer's movement to the matching handler, and Release clears the flags. The distances live in
 * the satellite; x and width are their pixel image, which Place rebuilds, and the drags keep value
 * at the outer distance. A drag past the right end makes the strip's scale grow.
 */
#include "edit/editors/VornRingButton.h"

#include "edit/editors/MoonPanelWidget.h"
#include "services/CoreAccess.h"
#include "services/GlobalAssets.h"

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/Satellite.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dc.h>
#include <wx/event.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace
{
constexpr int RingHeight = 30;
constexpr int RingY = 10;
// The middle's edges are this far inside the ends.
constexpr int Inset = 6;

// A distance a drag asks for, kept outside the planet: a distance that was
// already inside it (set elsewhere) is only kept from going deeper.
double OutsideThePlanet(double wanted, double before)
{
    // With the surface at 6, a drag from 8 to 4 stops at 6, while a ring already at 5 and dragged
    // to 3 stays at 5. Without a core the surface counts as 0.
    const double surface = globalCore != nullptr ? std::max(0.0, globalCore->PlanetRadius()) : 0.0;
    return std::max(wanted, std::min(surface, before));
}

// An arrow head pointing right, in the colour, on the background.
wxBitmap* Arrow(const wxColour& background, const wxColour& colour, bool mirrored)
{
    wxImage image(VornRingButton::HandleWidth, VornRingButton::HandleHeight);
    {
        // Both filters draw into the same image, the plain one to clear it and the smooth one for
        // the strokes. The scope ends them before the image is mirrored and converted.
        auto target = CreateFilter(image);
        Clear(*target, WxCtoCA(background));
        auto smooth = AntiAlias(CreateFilter(image));
        DrawLine(*smooth, 0, 0, 6, 4, WxCtoCA(colour));
        DrawLine(*smooth, 0, 8, 6, 4, WxCtoCA(colour));
    }
    if (mirrored)
        image = image.Mirror(true);
    return new wxBitmap(image);
}
} // namespace

VornRingButton::VornRingButton(MoonPanelWidget* owningStrip, const VornwxBitmapCache* imageSet, Satellite* shown,
                               double distance, double stripScale)
    : VornMoonButton(owningStrip, imageSet, shown, distance, stripScale),
      background(owningStrip->Background()),
      foreground(owningStrip->Foreground()),
      red(SkinColour("red")),
      white(255, 255, 255)
{
    MakeHandleImages();
    height = RingHeight;
    y = RingY;
    // The span leaves room for both handles, so a ring from 0 to the full scale fills the strip
    // exactly. A strip of 514 gives span 500; at scale 10 a ring from 2 to 4 then gets x 100 and
    // width 114. Place depends on the span, so it runs after this.
    span = strip->GetWidth() - 2 * HandleWidth;
    VornRingButton::Place();
}

VornRingButton::~VornRingButton() = default;

void VornRingButton::MakeHandleImages()
{
    leftImages = std::make_unique<VornwxBitmapCache>();
    rightImages = std::make_unique<VornwxBitmapCache>();
    const std::pair<VORNIMAGETYPE, wxColour> looks[] = {
        {VORNIMAGE_OFF, foreground},
        {VORNIMAGE_OFF_MOUSE_OVER, white},
        {VORNIMAGE_ON, red},
        {VORNIMAGE_ON_DOWN, red},
    };
    for (const auto& look : looks)
    {
        leftImages->AssignImageOwn(look.first, Arrow(background, look.second, false));
        rightImages->AssignImageOwn(look.first, Arrow(background, look.second, true));
    }
}

double VornRingButton::Inner() const
{
    // The inner distance is the satellite's parameter 0; a satellite without it counts as starting
    // at 0, and SetInner then does nothing.
    const Param* inner = satellite->GetParam(0);
    return inner != nullptr ? inner->GetDouble(BaseContext()) : 0.0;
}

double VornRingButton::Outer() const
{
    return satellite->GetDistance();
}

void VornRingButton::SetInner(double inner)
{
    Param* param = satellite->GetParam(0);
    if (param == nullptr)
        return;
    param->Set(inner, BaseContext());
    satellite->Update(0, BaseContext());
}

void VornRingButton::SetOuter(double outer)
{
    satellite->SetDistance(outer);
}

void VornRingButton::SetBoth(double inner, double outer)
{
    // The inner distance may never pass the outer one, not even between
    // the two writes.
    if (inner > Outer())
    {
        // Moving a ring from 2..4 to 5..7 goes through 2..7, outer first. Moving it to 1..3 takes
        // the other branch and goes through 1..4.
        SetOuter(outer);
        SetInner(inner);
    }
    else
    {
        SetInner(inner);
        SetOuter(outer);
    }
}

void VornRingButton::Place()
{
    if (span <= 0)
        return;
    const double inner = Inner();
    x = static_cast<int>(inner * span / scale);
    width = static_cast<int>((Outer() - inner) * span / scale + 2 * HandleWidth);
}

bool VornRingButton::OverLeftHandle(int mx, int my) const
{
    return mx > x && mx < x + HandleWidth && my > y && my < y + HandleHeight;
}

bool VornRingButton::OverRightHandle(int mx, int my) const
{
    return mx > x + width - HandleWidth && mx < x + width && my > y && my < y + HandleHeight;
}

bool VornRingButton::OverMiddle(int mx, int my) const
{
    // The middle's band starts below the handles' 9 pixels, so a pointer is never over a handle
    // and the middle at once.
    return mx > x + Inset && mx < x + width - Inset && my > y + 10 && my < y + 10 + height;
}

bool VornRingButton::Press(const wxMouseEvent& event)
{
    const int mx = event.GetX();
    const int my = event.GetY();
    if (OverLeftHandle(mx, my))
    {
        draggingLeft = true;
        leftState = On;
    }
    else if (OverRightHandle(mx, my))
    {
        draggingRight = true;
        rightState = On;
    }
    else if (OverMiddle(mx, my))
        draggingMiddle = true;
    else
        return false;
    state = On;
    dragging = true;
    lastX = mx;
    return true;
}

bool VornRingButton::Drag(const wxMouseEvent& event)
{
    const int mx = event.GetX();
    const int dx = mx - lastX;
    lastX = mx;
    if (draggingLeft)
        DragLeft(dx);
    else if (draggingRight)
        DragRight(dx);
    else if (draggingMiddle)
        DragMiddle(dx);
    else
        return Hover(mx, event.GetY());
    return true;
}

bool VornRingButton::Hover(int mx, int my)
{
    // A handle under the pointer ends the test early, so the middle's look changes only when
    // neither handle is hit. Parts that are On keep that state.
    if (leftState != On)
    {
        if (OverLeftHandle(mx, my))
        {
            leftState = OffMouseOver;
            return true;
        }
        leftState = Off;
    }
    if (rightState != On)
    {
        if (OverRightHandle(mx, my))
        {
            rightState = OffMouseOver;
            return true;
        }
        rightState = Off;
    }
    const bool over = OverMiddle(mx, my);
    if (state != On)
        state = over ? OffMouseOver : Off;
    return over;
}

void VornRingButton::DragLeft(int dx)
{
    const double outer = Outer();
    // The left handle stops at the right one, so inner never passes outer.
    const int limit = static_cast<int>(outer * span / scale);
    x = std::min(std::max(0, x + dx), std::max(0, limit));
    // The pixel is turned into a distance first, then held outside the planet and at most at the
    // outer distance.
    const double wanted = x / static_cast<double>(span) * scale;
    const double inner = std::min(OutsideThePlanet(wanted, Inner()), outer);
    SetInner(inner);
    // A corrected distance moves the handle back to match, rounded up so that it is not drawn
    // short of the limit. With span 500, scale 10 and surface 3.01, a drag to x 120 asks for 2.4,
    // gets 3.01 and lands on x 151.
    if (inner != wanted)
        x = static_cast<int>(std::ceil(Inner() * span / scale));
    width = static_cast<int>((outer - Inner()) / scale * span + 2 * HandleWidth);
    value = outer;
}

void VornRingButton::DragRight(int dx)
{
    width += dx;
    // The two handle widths are not part of the distance: x 100, width 164, span 500 and scale 10
    // ask for an outer distance of 5.
    const double wanted = std::max(0.0, (x + width - 2 * HandleWidth) / static_cast<double>(span) * scale);
    const double outer = OutsideThePlanet(wanted, Outer());
    value = outer;
    if (dx <= 0)
    {
        if (outer > Inner())
        {
            SetOuter(outer);
            // The planet held the distance back, so the pixels are rebuilt from what the satellite
            // now holds.
            if (outer != wanted)
                Place();
            return;
        }
        // Past the left handle: the ring collapses to its two handles, at
        // the planet's surface at the nearest.
        SetInner(outer);
        // The inner distance is lowered before this because the new outer one is not above the old
        // inner one; the other order would leave outer below inner between the writes.
        SetOuter(outer);
        value = Outer();
        x = static_cast<int>(Inner() * span / scale);
        width = 2 * HandleWidth;
        return;
    }
    if (x + width > span)
    {
        x = span - width;
        ScaleUpTo();
        return;
    }
    SetOuter(outer);
}

void VornRingButton::DragMiddle(int dx)
{
    x = std::max(0, x + dx);
    // The depth is taken before anything is written and stays fixed, so only the inner distance
    // needs the planet check. A ring from 2 to 4 dragged to 1 with the surface at 1.5 ends as 1.5
    // to 3.5.
    const double depth = Outer() - Inner();
    const double wanted = x / static_cast<double>(span) * scale;
    const double inner = OutsideThePlanet(wanted, Inner());
    if (inner != wanted)
        x = static_cast<int>(std::ceil(inner * span / scale));
    if (dx > 0 && x > span - width)
    {
        x = span - width;
        const double grown = strip->ScaleUp();
        // The outer distance takes the value ScaleUp returns, and the inner one follows at the old
        // depth.
        value = grown;
        SetBoth(grown - depth, grown);
        strip->Rescale();
        return;
    }
    SetBoth(inner, inner + depth);
    value = inner + depth;
}

void VornRingButton::ScaleUpTo()
{
    value = strip->ScaleUp();
    // Place reads the distances from the satellite, so the new outer one is written before the
    // strip rescales.
    SetOuter(value);
    strip->Rescale();
}

void VornRingButton::Release()
{
    dragging = false;
    draggingLeft = false;
    draggingRight = false;
    draggingMiddle = false;
    // Only the handles go back to Off. The ring's own state stays On, so Draw still shows it as
    // selected.
    leftState = Off;
    rightState = Off;
}

void VornRingButton::Draw(wxDC* dc)
{
    dc->SetPen(wxPen(state == OffMouseOver ? white : foreground, 1));
    dc->SetBrush(wxBrush(background));
    const wxBitmap* left = nullptr;
    if (leftImages->GetImage(static_cast<VORNIMAGETYPE>(leftState), left))
        dc->DrawBitmap(*left, x, y, false);
    const wxBitmap* right = nullptr;
    if (rightImages->GetImage(static_cast<VORNIMAGETYPE>(rightState), right))
        dc->DrawBitmap(*right, x + width - right->GetWidth(), y, false);
    const int leftX = x + Inset;
    // This mirrors the left inset, counted from the last pixel: x 100 and width 114 give edges at
    // 106 and 207, each 6 pixels inside the ends at 100 and 213.
    const int rightX = x + width - 7;
    if (state != On)
    {
        dc->DrawLine(leftX, y + 4, leftX, y + 19);
        dc->DrawLine(leftX, y + 10, x + width - HandleWidth, y + 10);
        dc->DrawLine(rightX, y + 4, rightX, y + 19);
        return;
    }
    dc->DrawLine(leftX, y + 4, leftX, y + 29);
    dc->DrawLine(leftX, y + 29, rightX, y + 29);
    dc->DrawLine(rightX, y + 4, rightX, y + 29);
    dc->DrawLine(x, y + 19, x + width, y + 19);
    dc->SetBrush(wxBrush(red));
    // Twice the inset is taken off the width, so the fill runs exactly from leftX to rightX.
    dc->DrawRectangle(leftX, y + 10, width - 12, 26);
    dc->SetBrush(wxBrush(background));
    dc->DrawLine(leftX, y + 19, x + width - HandleWidth, y + 19);
}
