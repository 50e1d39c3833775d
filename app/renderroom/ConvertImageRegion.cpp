/*
 * Copies a region of a bottom-up render buffer into a top-down bitmap by looking up one source
 * pixel for each output pixel. The region is clipped first, then sized, then filled.
 */
#include "renderroom/ConvertImageRegion.h"

#include "VornUtil/Bitmap.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace
{
int OutputSize(int size, double zoom, int limit)
{
    // Rounding up keeps a partly covered last pixel: 5 pixels at zoom 0.5 give 3.
    const int scaled = zoom == 1.0 ? size : static_cast<int>(std::ceil(zoom * size));
    return limit == -1 ? scaled : std::min(scaled, limit);
}

// The image pixel an output pixel shows; the tolerance keeps 1/3 and the
// like from landing one pixel short.
int SourceIndex(int output, double zoom)
{
    // A zoom of 1/3 held as a float makes output 1 come to about 2.9999999, which the tolerance
    // lifts to pixel 3.
    return static_cast<int>(std::floor(output / zoom + 1e-6));
}
} // namespace

bool ConvertImageRegion(const Bitmap& source, int x, int y, int w, int h, float zoom, wxBitmap& out, int maxW,
                        int maxH)
{
    const int width = source.GetWidth();
    const int height = source.GetHeight();
    // Written as a negated comparison so that a NaN zoom is refused as well.
    if (!source || source.GetNumChannels() != 3 || !(zoom > 0.0f) || x < 0 || y < 0)
        return false;
    // In a buffer 100 wide, x 90 with w 20 leaves 10 columns; x 100 leaves none and fails below.
    w = std::min(w, width - x);
    h = std::min(h, height - y);
    if (w <= 0 || h <= 0)
        return false;
    const double scale = zoom;
    const int outW = OutputSize(w, scale, maxW);
    const int outH = OutputSize(h, scale, maxH);
    if (outW <= 0 || outH <= 0)
        return false;
    wxImage image(outW, outH, true);
    unsigned char* const target = image.GetData();
    const unsigned char* const pixels = source.GetData();
    const std::size_t stride = source.GetPixelStride();
    for (int i = 0; i < outH; ++i)
    {
        const int row = y + SourceIndex(i, scale);
        // Stops before reading past the picture; the remaining rows keep the black the image was
        // created with.
        if (row >= height)
            break;
        // Flips the rows: in a picture 100 high, row 0 from the top is buffer row 99.
        const unsigned char* const sourceRow = pixels + static_cast<std::size_t>(height - 1 - row) * width * stride;
        unsigned char* targetPixel = target + static_cast<std::size_t>(i) * outW * 3;
        for (int j = 0; j < outW; ++j, targetPixel += 3)
        {
            const int column = x + SourceIndex(j, scale);
            if (column >= width)
                break;
            std::copy_n(sourceRow + static_cast<std::size_t>(column) * stride, 3, targetPixel);
        }
    }
    out = wxBitmap(image);
    return out.IsOk();
}
