#ifndef VORNUTIL_GRAYSCALEIMAGES_H
#define VORNUTIL_GRAYSCALEIMAGES_H

#include <string>

// Height fields as greyscale images.

// Reads a single-channel image into width x height floats, row 0 first,
// nominally 0 to 1 (8-bit samples / 255, 16-bit / 65535, PGM values over
// the maximum). The format comes from the name's last four characters in
// any case: ".pgm" (plain "P2" or binary "P5"), ".tif" or "tiff", ".png".
//
// True with *data, width and height set for a PGM or TIFF file read in
// full. A PNG file read in full is stored the same way but answered false,
// so that its heights come from the colour route of the image nodes; the
// caller then owns *data all the same and frees it with delete[]. Any
// other failure answers false and leaves the outputs untouched. quiet has
// no effect: nothing is reported.
bool LoadGrayScaleBitmap(const std::string& name, float** data, int& width, int& height, bool quiet);

// Writes width x height values (0 black, 1 white, clamped) as an 8-bit grey
// image in the format of the name's extension (PNG, BMP, JPEG, TGA, TIFF);
// the last row of values becomes the top of the picture. Failures are
// reported as for SaveBitmap unless quiet.
bool SaveBitmap8BitGrayScale(const std::string& name, const double* values, int width, int height,
                             bool quiet);

#endif
