/*
 * Keeps a button's pixel column and its satellite's distance in step: a value becomes an x on the
 * strip, and a horizontal drag becomes a distance written to the satellite. Press opens a drag and
 * notes the pointer, Drag applies the movement since the previous event, and Release closes it.
 * With no drag open, Drag updates just the hover look.
 */
#include "edit/editors/VornMoonButton.h"

#include "edit/editors/MoonPanelWidget.h"

#include "VornCore/Satellite.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dc.h>
#include <wx/event.h>

#include <algorithm>

VornMoonButton::VornMoonButton(MoonPanelWidget* owningStrip, const VornwxBitmapCache* imageSet,
                               Satellite* shown, double distance, double stripScale)
    : strip(owningStrip), images(imageSet), satellite(shown), value(distance), scale(stripScale)
{
    const bool hasImages = images != nullptr && images->GetWidth() > 0;
    width = hasImages ? images->GetWidth() : 100;
    height = hasImages ? images->GetHeight() : strip->GetHeight();
    // Place uses width, so it comes last. A virtual call does not reach an override while the base
    // is being constructed, so a derived class must place itself again.
    VornMoonButton::Place();
}

VornMoonButton::~VornMoonButton() = default;

void VornMoonButton::Place()
{
    // Distance 0 sits at the left end and a distance equal to the scale at the right: strip 500,
    // width 100, value 5 and scale 10 give x 200.
    x = static_cast<int>((strip->GetWidth() - width) * value / scale);
}

void VornMoonButton::SetScale(double newScale)
{
    scale = newScale;
    Place();
}

void VornMoonButton::SetValueAndScale(double newValue, double newScale)
{
    value = newValue;
    SetScale(newScale);
}

bool VornMoonButton::Press(const wxMouseEvent& event)
{
    // The whole column counts: the press ignores the pointer's height.
    const int mx = event.GetX();
    if (mx <= x || mx >= x + width)
        return false;
    state = On;
    dragging = true;
    lastX = mx;
    return true;
}

bool VornMoonButton::Drag(const wxMouseEvent& event)
{
    const int mx = event.GetX();
    if (!dragging)
    {
        const bool over = mx > x && mx < x + width && event.GetY() > y && event.GetY() < y + height;
        if (state != On)
            state = over ? OffMouseOver : Off;
        return over;
    }
    state = On;
    x = std::max(0, x + mx - lastX);
    lastX = mx;
    const int limit = strip->GetWidth() - width;
    if (x > limit)
    {
        x = limit;
        value = strip->ScaleUp();
        satellite->SetDistance(value);
        strip->Rescale();
        return true;
    }
    // The guard covers a strip no wider than the button, which leaves no travel to divide by. With
    // x 100, limit 400 and scale 8 the distance is 2.
    satellite->SetDistance(limit > 0 ? x / static_cast<double>(limit) * scale : 0.0);
    // The core refuses a distance of 0; the button shows what the moon holds.
    value = satellite->GetDistance();
    return true;
}

void VornMoonButton::Release()
{
    // The state stays On, so the button still looks selected after the drag; the hover test does
    // not clear it.
    dragging = false;
}

void VornMoonButton::Draw(wxDC* dc)
{
    const wxBitmap* image = nullptr;
    if (images != nullptr && images->GetImage(static_cast<VORNIMAGETYPE>(state), image) && image->IsOk())
    {
        dc->DrawBitmap(*image, x, y, false);
        return;
    }
    // Without the skin's images the button is a plain framed column.
    dc->SetPen(wxPen(strip->Foreground(), 1));
    dc->SetBrush(wxBrush(state == On ? strip->Foreground() : strip->Background()));
    dc->DrawRectangle(x, y, width, height);
}
