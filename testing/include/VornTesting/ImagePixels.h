#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <cstdlib>

// Reading pixels of a picture a test has drawn or grabbed.
namespace imagepixels
{
inline wxColour PixelOf(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

inline wxColour PixelOf(const wxImage& image, const wxPoint& at) { return PixelOf(image, at.x, at.y); }

// The differences of the three channels added up.
inline int ColourDistance(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) + std::abs(a.Green() - b.Green()) + std::abs(a.Blue() - b.Blue());
}

// A rectangle of the screen as the X server shows it now.
wxImage ScreenImage(const wxRect& rect);

// What a skinned window paints through its OnDraw, read back from a
// bitmap of its client size.
template <class Window>
wxImage Painted(Window* window)
{
    const wxSize size = window->GetClientSize();
    wxBitmap target(size.x, size.y, 24);
    {
        wxMemoryDC dc(target);
        window->OnDraw(&dc);
    }
    return target.ConvertToImage();
}
} // namespace imagepixels
