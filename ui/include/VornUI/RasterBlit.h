#pragma once

#include <memory>

class Bitmap;
class BitmapA;
class wxImage;

// Offset blits: source pixel (i, j) lands on target pixel (x + i, y + j);
// what falls outside the target is clipped, and an overlay wholly outside
// draws nothing. Opaque blits copy 3 colour bytes per pixel; alpha blits mix
// each colour byte as trunc(s a + t (1 - a)) with a = source alpha / 255 and
// leave the target's alpha alone. Both rasters need 3 colour channels; other
// channel counts are refused with false.

bool Blit(Bitmap& target, const Bitmap& source, int x, int y);
bool Blit(BitmapA& target, const BitmapA& source, int x, int y);

// out = background with the overlay blitted on; the result has out's type.
bool BlitBitmap(Bitmap& out, const Bitmap& background, const Bitmap& overlay, int x, int y);
bool BlitAlpha(BitmapA& out, const BitmapA& background, const BitmapA& overlay, int x, int y);
bool BlitBitmap(Bitmap& out, const BitmapA& background, const BitmapA& overlay, int x, int y);
bool BlitAlpha(BitmapA& out, const Bitmap& background, const Bitmap& overlay, int x, int y);
bool BlitwxImage(wxImage& out, const BitmapA& background, const BitmapA& overlay, int x, int y);
bool BlitwxImage(wxImage& out, const Bitmap& background, const Bitmap& overlay, int x, int y);

// A new image mixed from a and b under the mask's red bytes (k, or 255 - k
// when inverted): k = 255 takes a, k = 0 takes b, else (a k + b (255 - k)) >> 8.
// Null when an image is missing or the three sizes differ.
std::unique_ptr<wxImage> DoWholeAlphaBlitThing(const wxImage* a, const wxImage* b, const wxImage* mask,
                                               bool invert);

// Mixes the source into the target at (x, y); the mask (the source's size)
// gives per pixel the share k of the target kept: k = 0 takes the source,
// k = 255 keeps the target, else (s (255 - k) + t k) >> 8. Does nothing when
// an image is missing or the mask's size differs from the source's.
void DoBlitImageThing(wxImage* target, const wxImage* source, const wxImage* mask, int x, int y,
                      bool invert);
