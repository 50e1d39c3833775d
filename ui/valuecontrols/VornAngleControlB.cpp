/*
 * Gives the angle control a drawn face: a ring with a hub, a needle and a line leading in from the
 * left. The base class keeps the angle and handles input, and OnDraw reads the centre and needle
 * end from it to redraw an image kept for the control's lifetime.
 */
#include "VornUI/VornAngleControlB.h"

#include "Painting.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"

#include <wx/dc.h>

VornAngleControlB::VornAngleControlB() = default;

VornAngleControlB::VornAngleControlB(ColorA back, ColorA fore, int x, int y, int width, int height,
                                     wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    Create(back, fore, x, y, width, height, parent, id, group, style);
}

VornAngleControlB::~VornAngleControlB() = default;

bool VornAngleControlB::Create(ColorA back, ColorA fore, int x, int y, int width, int height,
                               wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    background = back;
    foreground = fore;
    half = static_cast<int>(height * 0.5);
    // With no positive size there is no image, and OnDraw returns at once.
    if (width > 0 && height > 0)
        image = std::make_unique<wxImage>(width, height);
    // For 200 by 60, half is 30, so the centre is (170, 30) with radius 30.
    return VornAngleControl::Create(width - half, half, half, x, y, width, height, parent, id, group, style);
}

void VornAngleControlB::OnDraw(wxDC* dc)
{
    if (!image || !image->IsOk())
        return;
    const int width = image->GetWidth();
    int cx = 0;
    int cy = 0;
    GetCentre(cx, cy);
    int ex = 0;
    int ey = 0;
    GetCurPosition(ex, ey);
    std::unique_ptr<Filter> plain = CreateFilter(*image);
    std::unique_ptr<Filter> smooth = AntiAlias(CreateFilter(*image));
    Clear(*plain, background);
    // At that size the line ends at 6 + 200 - 60 = 146, which is where the ring of radius 24
    // around x 170 begins.
    DrawLine(*smooth, 0, half, static_cast<int>(0.2 * half + width - 2 * half), half, foreground);
    DrawCircle(*plain, cx, cy, static_cast<int>(half - 0.2 * half), foreground, false);
    DrawLine(*smooth, cx, half, ex, ey, foreground);
    DrawCircle(*plain, cx, cy, 2, foreground, true);
    painting::Show(*dc, wxBitmap(*image), IsEnabled(), CAtoWxC(background));
}
