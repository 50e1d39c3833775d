#ifndef VORNUTIL_MAGICKBITMAPCODEC_H
#define VORNUTIL_MAGICKBITMAPCODEC_H

#include <cstddef>
#include <string>
#include <vector>

#include "ImageCoder.h"
#include "VornUtil/Bitmap.h"

// Everything that goes through the image library, always in memory with an
// explicit coder. On failure error holds the library's message.

// Decodes the first picture into bitmap via its virtual Create(w, h, 3, 0):
// top row first, 16-bit samples cut to 8 bits (s * 255 / 65535). A bitmap
// with an alpha byte receives 255 for opaque.
bool DecodeWithMagick(const unsigned char* data, std::size_t size, ImageCoder coder, Bitmap& bitmap,
                      std::string& error);

// Encodes a three-channel bitmap at 8 bits per sample, its last row on top.
bool EncodeWithMagick(const Bitmap& bitmap, ImageCoder coder, int quality, std::vector<unsigned char>& out,
                      std::string& error);

// Encodes width x height shades (0 black, 1 white; clamped) as 8-bit grey,
// the last row of values on top.
bool EncodeGrayWithMagick(const double* values, int width, int height, ImageCoder coder,
                          std::vector<unsigned char>& out, std::string& error);

#endif
