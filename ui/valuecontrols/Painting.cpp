/*
 * Measures, builds and copies the pictures of the value controls. Wheel pictures and arcs are
 * drawn through filters into a wxImage and returned as bitmaps, while Show puts a finished bitmap
 * on the device context, greyed first if the control is disabled. All bitmap copies end in
 * DrawPart, which limits the size to the image and skips empty ones. The functions keep no state
 * between calls.
 */
#include "Painting.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"
#include "VornUtil/BitmapA.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>

namespace painting
{
int Width(const wxBitmap* image)
{
    return image != nullptr && image->IsOk() ? image->GetWidth() : 0;
}

int Height(const wxBitmap* image)
{
    return image != nullptr && image->IsOk() ? image->GetHeight() : 0;
}

int Width(const BitmapA* image)
{
    return image != nullptr ? image->GetWidth() : 0;
}

int Height(const BitmapA* image)
{
    return image != nullptr ? image->GetHeight() : 0;
}

void DrawPart(wxDC& dc, const wxBitmap* image, int x, int y, int w, int h)
{
    // A missing image has width 0, so the test below also protects the dereference of the pointer.
    // Asking for 50 columns of a 30-wide image copies 30.
    w = std::min(w, Width(image));
    h = std::min(h, Height(image));
    if (w <= 0 || h <= 0)
        return;
    wxMemoryDC source;
    source.SelectObjectAsSource(*image);
    dc.Blit(x, y, w, h, &source, 0, 0, wxCOPY, false);
}

void DrawWhole(wxDC& dc, const wxBitmap* image, int x, int y)
{
    DrawPart(dc, image, x, y, Width(image), Height(image));
}

std::unique_ptr<Filter> Source(const BitmapA& image)
{
    // The cast drops the const from a filter over a const image, so the result may only be read
    // from; drawing through it would write to the caller's image.
    return std::unique_ptr<Filter>(const_cast<Filter*>(CreateFilter(image).release()));
}

wxBitmap WheelPicture(const BitmapA& strip, const BitmapA& overlay, const BitmapA& frame, int offset,
                      bool vertical)
{
    // The overlay decides the size of the result. With a 20 x 60 overlay, vertical and offset 15,
    // the crop takes rows 15 up to, but not including, 75 of the strip.
    const int w = overlay.GetWidth();
    const int h = overlay.GetHeight();
    std::unique_ptr<Filter> window = vertical ? Crop(0, offset, w, offset + h, Source(strip))
                                              : Crop(offset, 0, offset + w, h, Source(strip));
    wxImage drawing;
    std::unique_ptr<Filter> target = CreateFilter(drawing);
    std::unique_ptr<Filter> shading = Source(overlay);
    std::unique_ptr<Filter> border = Source(frame);
    Blit(*target, *window, *shading, 0, 0);
    // The frame comes last so that it lies on top of the shaded strip.
    Blit(*target, *border, 0, 0);
    // The image starts without a size; if it is still invalid after the blits, the caller gets an
    // invalid bitmap, which Show ignores.
    return drawing.IsOk() ? wxBitmap(drawing) : wxBitmap();
}

void Grey(wxImage& image, const wxColour& background)
{
    unsigned char* bytes = image.GetData();
    if (bytes == nullptr)
        return;
    const long pixels = static_cast<long>(image.GetWidth()) * image.GetHeight();
    const int back[3] = {background.Red(), background.Green(), background.Blue()};
    for (long k = 0; k < pixels; ++k, bytes += 3)
    {
        // The weights add up to 100, so white stays 255 and the result always fits a byte.
        const int grey = (bytes[0] * 30 + bytes[1] * 59 + bytes[2] * 11) / 100;
        for (int c = 0; c < 3; ++c)
            bytes[c] = static_cast<unsigned char>((back[c] * 3 + grey * 2) / 5);
    }
}

void Show(wxDC& dc, const wxBitmap& picture, bool enabled, const wxColour& background)
{
    if (!picture.IsOk())
        return;
    if (enabled)
    {
        DrawWhole(dc, &picture, 0, 0);
        return;
    }
    // Greying works on a converted copy, so the caller's picture keeps its colours.
    wxImage image = picture.ConvertToImage();
    Grey(image, background);
    const wxBitmap greyed(image);
    DrawWhole(dc, &greyed, 0, 0);
}

std::unique_ptr<wxBitmap> ArcImage(int w, int h, const Color& back, const Color& line, int x1, int y1, int x2,
                                   int y2)
{
    // At least 1 x 1, because a wxImage without an area could not become a valid bitmap.
    wxImage image(std::max(1, w), std::max(1, h));
    ClearwxImage(image, back);
    auto smooth = AntiAlias(CreateFilter(image));
    DrawArc(*smooth, x1, y1, x2, y2, CtoCA(line));
    return std::make_unique<wxBitmap>(image);
}

void Strip(wxDC& dc, const wxRect& area, const wxColour& colour)
{
    if (area.width <= 0 || area.height <= 0)
        return;
    const wxColour light = colour.ChangeLightness(118);
    const wxColour dark = colour.ChangeLightness(78);
    dc.GradientFillLinear(area, light, dark, wxSOUTH);
    // With fewer than three rows the two edge lines would leave nothing of the gradient.
    if (area.height < 3)
        return;
    dc.SetPen(wxPen(colour.ChangeLightness(150), 1));
    // DrawLine leaves out its end point, hence the + 1: for x 5 and width 10, GetRight is 14 and
    // the line must run to 15.
    dc.DrawLine(area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetTop());
    dc.SetPen(wxPen(colour.ChangeLightness(55), 1));
    dc.DrawLine(area.GetLeft(), area.GetBottom(), area.GetRight() + 1, area.GetBottom());
}

wxColour Visible(const Color& colour)
{
    // Clamp changes the object in place, so it works on a copy.
    Color shown = colour;
    shown.Clamp();
    return CtoWxC(shown);
}
} // namespace painting
