#ifndef VORNUTIL_PNGENCODER_H
#define VORNUTIL_PNGENCODER_H

#include <vector>

#include "VornUtil/Bitmap.h"

// Our own PNG writer: 8-bit RGB or 8/16-bit grey, no interlace, default
// compression.
class PngEncoder
{
public:
    // Encodes the first three channels of every pixel; the bitmap's last row
    // becomes the top row of the picture. False for a bitmap without pixels
    // or with fewer than three channels, and on any encoder error.
    static bool EncodeRgb(const Bitmap& bitmap, std::vector<unsigned char>& out);
    // width x height grey samples, row 0 the top of the picture, written
    // with bitDepth 8 or 16 (a sample above the depth's top is clamped).
    // False for an empty picture, another depth, too few samples or any
    // encoder error.
    static bool EncodeGrey(const std::vector<unsigned short>& samples, int width, int height, int bitDepth,
                           std::vector<unsigned char>& out);
};

#endif
