#pragma once

// The part of a full image one render fills: the full image's size and a
// crop of it (x, y from the top-left). Sizes are checked in 64 bits.
class RenderRegion
{
public:
    RenderRegion() = default;
    // The whole image.
    RenderRegion(int fullWidth, int fullHeight);
    RenderRegion(int fullWidth, int fullHeight, int cropX, int cropY, int cropWidth, int cropHeight);

    // Sides 1 .. maxSide and the crop inside the full image.
    bool Valid(int maxSide) const;

    int fullWidth = 0, fullHeight = 0;
    int cropX = 0, cropY = 0, cropWidth = 0, cropHeight = 0;
};
