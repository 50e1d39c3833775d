#ifndef VORNUTIL_PNGENCODER_H
#define VORNUTIL_PNGENCODER_H

#include <vector>

#include "VornUtil/Bitmap.h"

// Our own PNG writer: 8-bit RGB, no interlace, default compression.
class PngEncoder
{
public:
    // Encodes the first three channels of every pixel; the bitmap's last row
    // becomes the top row of the picture. False for a bitmap without pixels
    // or with fewer than three channels, and on any encoder error.
    static bool EncodeRgb(const Bitmap& bitmap, std::vector<unsigned char>& out);
};

#endif
