#pragma once

#include <cstddef>
#include <functional>

#include "BucketScheduler.h"
#include "PixelSampler.h"
#include "RenderRegion.h"

class Bitmap;

// Fills one bucket of the buffer (bottom-up, region-sized) with sampled
// pixels. With redo on, a pixel whose colour differs from a neighbour's by
// more than RedoContrast in any channel is sampled again at level L + 1;
// neighbours are always sampled at their own place in the full image, so
// the result does not depend on bucket edges or the crop.
class BucketPainter
{
public:
    static constexpr double RedoContrast = 0.1;

    BucketPainter(const PixelSampler& sampler, const PixelSampler::Tracer& trace, const RenderRegion& region,
                  Bitmap& buffer, int level, bool redo);

    // Asks going() before every row; false when it answered false before
    // the bucket was done.
    bool Paint(const Bucket& bucket, const std::function<bool()>& going) const;

private:
    void Put(int regionX, int regionY, const Color& c) const;
    bool PaintWithRedo(const Bucket& bucket, const std::function<bool()>& going) const;

    const PixelSampler& sampler;
    const PixelSampler::Tracer& trace;
    const RenderRegion region;
    unsigned char* pixels;
    std::size_t stride;
    int level;
    bool redo;
};
