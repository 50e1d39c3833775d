#pragma once

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/dcmemory.h>
#include <wx/gdicmn.h>

#include <memory>

class Color;
class Filter;
class wxDC;
class wxImage;
class BitmapA;

// Small drawing helpers shared by the value controls.
namespace painting
{
// Sizes of images that may be missing: a missing one counts as 0.
int Width(const wxBitmap* image);
int Height(const wxBitmap* image);
int Width(const BitmapA* image);
int Height(const BitmapA* image);

// Copies the top-left w x h of the image to (x, y), without mask; nothing
// for a missing image or an empty size.
void DrawPart(wxDC& dc, const wxBitmap* image, int x, int y, int w, int h);
// The whole image at (x, y), without mask.
void DrawWhole(wxDC& dc, const wxBitmap* image, int x, int y);

// A filter over an image the caller keeps, for chains that only read it
// (crops and blit sources).
std::unique_ptr<Filter> Source(const BitmapA& image);
// The strip window of a wheel or tape cut out, overlaid with the shading
// and framed: the picture of the thumb wheel and of the compass.
wxBitmap WheelPicture(const BitmapA& strip, const BitmapA& overlay, const BitmapA& frame, int offset,
                      bool vertical);

// A w x h picture of the background with an anti-aliased quarter ellipse
// in the line colour joining (x1, y1) to (x2, y2): the handles and caps of
// the range bars.
std::unique_ptr<wxBitmap> ArcImage(int w, int h, const Color& back, const Color& line, int x1, int y1, int x2,
                                   int y2);
// The colour as drawn: each channel limited to 0..1 first, so that values
// a user typed beyond the range show as the nearest colour rather than
// wrapping round the byte.
wxColour Visible(const Color& colour);

// Draws a w x h picture, first filled with the background, through
// draw(wxDC&) and copies it to dc at (0, 0) in one blit; nothing for an
// empty size.
template <class Draw>
void Compose(wxDC& dc, int w, int h, const wxColour& background, Draw draw)
{
    if (w <= 0 || h <= 0)
        return;
    wxBitmap picture(w, h);
    {
        wxMemoryDC memory(picture);
        memory.SetBackground(wxBrush(background));
        memory.Clear();
        draw(memory);
    }
    DrawWhole(dc, &picture, 0, 0);
}

// A bar of the colour lit from above: a gradient from a lighter to a
// darker tone of it, a highlight along the top edge and a shadow along the
// bottom one; nothing for an empty rectangle.
void Strip(wxDC& dc, const wxRect& area, const wxColour& colour);

// Copies the finished picture to the window at (0, 0); a disabled control
// shows it greyed and sunk towards the background.
void Show(wxDC& dc, const wxBitmap& picture, bool enabled, const wxColour& background);
// The same greying done on an image in place.
void Grey(wxImage& image, const wxColour& background);
} // namespace painting
