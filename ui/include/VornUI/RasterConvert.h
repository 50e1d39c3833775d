#pragma once

#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"

#include <wx/colour.h>

class Bitmap;
class BitmapA;
class wxBitmap;
class wxImage;

// Conversions between the colour types and between the four raster types:
// Bitmap and BitmapA (colour bytes, BitmapA with an alpha byte after them),
// wxImage (always RGB) and wxBitmap. Bytes from channels are rounded to
// nearest without clamping (see ColourBytes.h).

wxColour CtoWxC(const Color& colour);
wxColour CAtoWxC(const ColorA& colour);
Color WxCtoC(const wxColour& colour);
ColorA WxCtoCA(const wxColour& colour);
ColorA CtoCA(const Color& colour);
Color CAtoC(const ColorA& colour);

// The bitmap is made 3 channels at the image's size unless it already is;
// false for an invalid image or when memory runs out.
bool ConvertTo(Bitmap& bitmap, const wxImage& image);
// Recreated at the image's size, 3 colour channels, alpha 255.
bool ConvertTo(BitmapA& bitmap, const wxImage& image);
// The image is recreated only when invalid or of another size; 3 channels
// copy, 1 channel repeats the grey byte. False for other channel counts and
// for an empty bitmap.
bool ConvertTo(wxImage& image, const Bitmap& bitmap);
// The image is always recreated; alpha is dropped. False as above.
bool ConvertTo(wxImage& image, const BitmapA& bitmap);
// Through a wxImage (needs the GUI toolkit); the bitmap is untouched on failure.
bool ConvertTo(wxBitmap& target, const Bitmap& bitmap);
// Through a wxImage; for other channel counts the blank image is still
// assigned and the answer is false.
bool ConvertTo(wxBitmap& target, const BitmapA& bitmap);
// Same shape and depth presence; colour bytes copied, alpha dropped (depth
// values are not copied).
bool ConvertTo(Bitmap& target, const BitmapA& source);
// Same shape, no depth; colour bytes copied, alpha 255.
bool ConvertTo(BitmapA& target, const Bitmap& source);

// The target shares the source's image data.
bool Copy(wxImage& target, const wxImage& source);
// The target becomes a copy of shape, pixels and depth; false when memory runs out.
bool Copy(Bitmap& target, const Bitmap& source);
bool Copy(BitmapA& target, const BitmapA& source);

// Every pixel becomes the colour's bytes; false for an image without size.
bool ClearwxImage(wxImage& image, const Color& colour);
// 3 channels take the colour's bytes, 1 channel their integer mean; false
// when width and height are both 0 or for other channel counts. The BitmapA
// forms set alpha to 255, or to the colour's alpha byte.
bool ClearBitmap(Bitmap& bitmap, const Color& colour);
bool ClearBitmap(BitmapA& bitmap, const Color& colour);
bool ClearBitmap(BitmapA& bitmap, const ColorA& colour);
