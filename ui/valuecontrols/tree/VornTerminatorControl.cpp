/*
 * Draws a line from the top of the row down to a small circle, as one 40 by 40 bitmap made on the
 * first draw and copied on later ones.
 */
#include "VornUI/VornTerminatorControl.h"

#include "VornUI/Filter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <memory>
#include <utility>

VornTerminatorControl::VornTerminatorControl() = default;

VornTerminatorControl::~VornTerminatorControl() = default;

void VornTerminatorControl::OnDraw(wxDC* dc)
{
    if (!image)
    {
        wxImage picture(40, 40);
        // The colours are read only while the bitmap is made, so they must be set before the first
        // draw.
        const Color back = GetBackgroundCol();
        const Color line = GetLineCol();
        const ColorA ink(line.r, line.g, line.b, 1.0);
        if (auto surface = CreateFilter(picture))
        {
            Clear(*surface, ColorA(back.r, back.g, back.b, 1.0));
            // The circle's top is at 21 - 5 = 16, so the line that ends at 15 just meets it.
            // AntiAlias takes over the surface, so the circle has to be drawn before it.
            DrawCircle(*surface, 20, 21, 5, ink, false);
            auto smooth = AntiAlias(std::move(surface));
            DrawLine(*smooth, 20, 0, 20, 15, ink);
        }
        image = std::make_unique<wxBitmap>(picture);
    }
    dc->DrawBitmap(*image, 0, 0, false);
}
