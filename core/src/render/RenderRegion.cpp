/*
 * Stores an image size and crop; construction accepts any values, and Valid judges them.
 */
#include "RenderRegion.h"

#include <cstdint>

RenderRegion::RenderRegion(int w, int h) : RenderRegion(w, h, 0, 0, w, h) {}

RenderRegion::RenderRegion(int w, int h, int x, int y, int cw, int ch)
    : fullWidth(w), fullHeight(h), cropX(x), cropY(y), cropWidth(cw), cropHeight(ch)
{
}

bool RenderRegion::Valid(int maxSide) const
{
    const auto side = [maxSide](int v) { return v >= 1 && v <= maxSide; };
    if (!side(fullWidth) || !side(fullHeight) || !side(cropWidth) || !side(cropHeight) || cropX < 0 || cropY < 0)
        return false;
    // Widening before the addition keeps a large cropX from overflowing int; 600 + 200 just fits
    // 800.
    return std::int64_t{cropX} + cropWidth <= fullWidth && std::int64_t{cropY} + cropHeight <= fullHeight;
}
