/*
 * Paints a slider without bitmaps, from a background and a line colour and mixtures of the two
 * with black and white. VornSlider supplies the input and the position; OnDraw redraws the whole
 * track and knob into an image kept from Create, then shows it.
 */
#include "VornUI/VornSliderB.h"

#include "Painting.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"

#include <wx/dc.h>

VornSliderB::VornSliderB() = default;

VornSliderB::VornSliderB(wxColour back, wxColour fore, int x, int y, int width, int height,
                         wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    Create(back, fore, x, y, width, height, parent, id, group, style);
}

VornSliderB::~VornSliderB() = default;

bool VornSliderB::Create(wxColour back, wxColour fore, int x, int y, int width, int height,
                         wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    const bool made = VornSlider::Create(x, y, height, width, parent, id, group, style);
    background = back;
    foreground = fore;
    // The knob is 12 wide with no margins, so its centre runs from 6 to the width less 6.
    SetupSlider(0, 12, 12, -1);
    if (width > 0 && height > 0)
        image = std::make_unique<wxImage>(width, height);
    return made;
}

namespace
{
// Goes in a straight line from a at t 0 to b at t 1: a channel of 0.2 mixed with 1.0 at 0.5 gives
// 0.6. The result is opaque.
ColorA Mix(const ColorA& a, const ColorA& b, double t)
{
    return ColorA(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0);
}
} // namespace

// A sunken track across the control, filled in the line colour up to the
// knob, and a round bevelled knob.
void VornSliderB::OnDraw(wxDC* dc)
{
    if (!image || !image->IsOk())
        return;
    const ColorA back = WxCtoCA(background);
    const ColorA line = WxCtoCA(foreground);
    const ColorA groove = Mix(back, ColorA(0.0, 0.0, 0.0, 1.0), 0.45);
    const ColorA rim = Mix(back, line, 0.35);
    const int w = image->GetWidth();
    const int mid = image->GetHeight() / 2;
    const int knob = GetCurPosition() + 6;
    std::unique_ptr<Filter> plain = CreateFilter(*image);
    Clear(*plain, back);
    DrawLine(*plain, 4, mid - 2, w - 5, mid - 2, rim);
    for (int y = mid - 1; y <= mid + 1; ++y)
        DrawLine(*plain, 3, y, w - 4, y, groove);
    DrawLine(*plain, 4, mid + 2, w - 5, mid + 2, Mix(back, ColorA(1.0, 1.0, 1.0, 1.0), 0.12));
    // Painted over the groove's three rows, so it must come after them.
    for (int y = mid - 1; y <= mid + 1; ++y)
        DrawLine(*plain, 3, y, knob, y, line);
    // The round knob needs smoothed edges, while the level track lines are drawn plain; both go
    // into the same image.
    std::unique_ptr<Filter> smooth = AntiAlias(CreateFilter(*image));
    // From the largest circle to the smallest, as a later one covers the earlier; the light spot
    // sits one pixel up and left.
    DrawCircle(*smooth, knob, mid, 5, Mix(line, back, 0.35), true);
    DrawCircle(*smooth, knob, mid, 4, line, true);
    DrawCircle(*smooth, knob - 1, mid - 1, 2, Mix(line, ColorA(1.0, 1.0, 1.0, 1.0), 0.6), true);
    painting::Show(*dc, wxBitmap(*image), IsEnabled(), background);
}
