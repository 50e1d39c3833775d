#ifndef VORNUTIL_IMAGELAYOUTCHECK_H
#define VORNUTIL_IMAGELAYOUTCHECK_H

#include <cstddef>

#include "ImageFault.h"

// Looks at a picture's own layout for the fault that made a read fail: a
// short file, a bad checksum, an impossible header, data outside the file.
// None when the layout looks sound (or the format keeps no such record, as
// JPEG).
ImageFault FindLayoutFault(ImageCoder coder, const unsigned char* data, std::size_t size);

// True when a PNG chunk claims more bytes than the file holds: the image
// library's decoder would set that much memory aside before finding the
// file short, up to 2 GB for a few bytes of input.
bool PngChunkOverrunsFile(const unsigned char* data, std::size_t size);

#endif
