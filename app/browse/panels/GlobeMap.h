#pragma once

#include "VornUtil/Bitmap.h"

#include <memory>

class GlobeSampler;

// The globe's map of the planet and how far its computation got: a coarse
// pass of 5 x 5 blocks for a quick picture, then every cell.
class GlobeMap
{
public:
    static constexpr int Width = 346;
    static constexpr int CoarseStep = 5;
    // Rows of one fine step: enough cells that the core's threads share them.
    static constexpr int FineRows = 16;

    explicit GlobeMap(int height);

    // Discards the picture; the computation starts again.
    void Reset();
    bool Complete() const { return complete; }
    int Height() const { return height; }
    // The whole coarse pass, or the next FineRows rows of the fine pass.
    void Step(const GlobeSampler& sampler);
    // Percent done of both passes together.
    int Progress() const;
    // The colour at longitude and latitude fractions; black and false
    // before the first step.
    bool ColourAt(double longitude, double latitude, unsigned char* rgb) const;
    const Bitmap* Pixels() const { return pixels.get(); }

private:
    int height;
    std::unique_ptr<Bitmap> pixels;
    int column = 0;
    int row = 0;
    bool finePass = false;
    bool complete = false;
};
