#pragma once

#include <string>

#include <wx/bitmap.h>
#include <wx/image.h>

#include "VornTesting/ImagePixels.h"
#include "services/GlobalAssets.h"

// Where a browse panel's painting, read back through its OnDraw, first
// differs from its header picture on top and its screen picture right under
// it; empty when every pixel of both agrees.
template <class Panel>
std::string FrameMismatch(Panel* panel, const char* header, const char* screen)
{
    const wxBitmap* top = SkinPicture(header);
    const wxBitmap* body = SkinPicture(screen);
    if (top == nullptr || body == nullptr)
        return "a frame picture is missing";
    const wxImage painted = imagepixels::Painted(panel);
    const wxImage parts[] = {top->ConvertToImage(), body->ConvertToImage()};
    int y0 = 0;
    for (const wxImage& part : parts)
    {
        for (int y = 0; y < part.GetHeight() && y0 + y < painted.GetHeight(); ++y)
            for (int x = 0; x < part.GetWidth() && x < painted.GetWidth(); ++x)
                if (imagepixels::PixelOf(painted, x, y0 + y) != imagepixels::PixelOf(part, x, y))
                    return "pixel " + std::to_string(x) + "," + std::to_string(y0 + y);
        y0 += part.GetHeight();
    }
    return "";
}
