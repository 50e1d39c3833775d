#pragma once

#include <functional>
#include <vector>

#include "BucketScheduler.h"
#include "PixelSampler.h"
#include "RenderRegion.h"

class Bitmap;

// Renders one bucket into a tile of its own (3 bytes a pixel, rows from the
// top), which the calling thread then places into the caller's buffer, so
// worker threads never write memory the program owns. With redo on, a pixel
// whose colour differs from a neighbour's by more than RedoContrast in any
// channel is sampled again at level L + 1; neighbours are always sampled at
// their own place in the full image, so the result does not depend on
// bucket edges or the crop.
class BucketPainter
{
public:
    static constexpr double RedoContrast = 0.1;
    using Tile = std::vector<unsigned char>;

    BucketPainter(const PixelSampler& sampler, const PixelSampler::Tracer& trace, const RenderRegion& region,
                  int level, bool redo);

    // Asks going() before every row; false when it answered false before
    // the bucket was done.
    bool Paint(const Bucket& bucket, const std::function<bool()>& going, Tile& tile) const;
    // Copies a painted tile into a 3-channel buffer of the region's size
    // (bottom-up).
    static void Place(const Tile& tile, const Bucket& bucket, Bitmap& buffer);

private:
    bool PaintWithRedo(const Bucket& bucket, const std::function<bool()>& going, Tile& tile) const;

    const PixelSampler& sampler;
    const PixelSampler::Tracer& trace;
    const RenderRegion region;
    int level;
    bool redo;
};
