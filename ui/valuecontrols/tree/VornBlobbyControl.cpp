/*
 * Draws a small coloured blob from a bitmap that is built on the first paint and reused
 * afterwards. The control's background colour is painted into the bitmap, so it is drawn without
 * transparency.
 */
#include "VornUI/VornBlobbyControl.h"

#include "VornUI/Filter.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <utility>

VornBlobbyControl::VornBlobbyControl(Color colour) : blobColour(colour) {}

VornBlobbyControl::~VornBlobbyControl() = default;

void VornBlobbyControl::MakeBlobbyImage()
{
    wxImage picture(19, 12);
    const Color back = GetBackgroundCol();
    const ColorA ground(back.r, back.g, back.b, 1.0);
    const ColorA ink(blobColour.r, blobColour.g, blobColour.b, 1.0);
    if (auto surface = CreateFilter(picture))
    {
        Clear(*surface, ground);
        // This second filter covers the same picture, so the band fills its top six rows with ink.
        if (auto band = Crop(0, 0, 19, 6, CreateFilter(picture)))
            Clear(*band, ink);
        auto smooth = AntiAlias(std::move(surface));
        DrawCircle(*smooth, 9, 6, 5, ink, true);
        // Background-coloured circles centred just outside the left and right edges carve the ends
        // of the band into curves.
        DrawCircle(*smooth, 20, 5, 5, ground, true);
        DrawCircle(*smooth, -2, 5, 5, ground, true);
    }
    // The bitmap is made after the block has closed, when the drawing on the picture is finished.
    blob = std::make_unique<wxBitmap>(picture);
}

void VornBlobbyControl::OnDraw(wxDC* dc)
{
    if (!blob)
        MakeBlobbyImage();
    dc->DrawBitmap(*blob, 0, 0, false);
}
