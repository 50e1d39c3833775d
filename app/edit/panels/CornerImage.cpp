/*
 * Draws the corner in two passes over one image, a plain clear and then a smoothed arc. The scope
 * ends both filters before the image becomes a bitmap, which the caller owns.
 */
#include "edit/panels/CornerImage.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"

#include <wx/bitmap.h>
#include <wx/image.h>

std::unique_ptr<wxBitmap> MakeCornerImage(ColorA background, ColorA foreground, int x1, int y1, int x2, int y2)
{
    constexpr int CornerSize = 10;
    wxImage image(CornerSize, CornerSize);
    {
        auto plain = CreateFilter(image);
        Clear(*plain, background);
        auto smooth = AntiAlias(CreateFilter(image));
        DrawArc(*smooth, x1, y1, x2, y2, foreground);
    }
    return std::make_unique<wxBitmap>(image);
}
