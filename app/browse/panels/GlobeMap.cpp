/*
 * Builds the globe's picture step by step, so it can be shown before it is finished. The first
 * Step fills the whole map with coarse blocks; later ones overwrite it from row 0 on until
 * complete is set. Reset drops the picture and starts over.
 */
#include "browse/panels/GlobeMap.h"

#include "browse/panels/GlobeSampler.h"

#include <algorithm>
#include <vector>

// At least one row, so that Progress never divides by zero.
GlobeMap::GlobeMap(int rows) : height(std::max(1, rows)) {}

void GlobeMap::Reset()
{
    pixels.reset();
    column = row = 0;
    finePass = false;
    complete = false;
}

void GlobeMap::Step(const GlobeSampler& sampler)
{
    if (complete)
        return;
    if (!pixels)
        pixels = std::make_unique<Bitmap>(Width, height, 3, 0);
    std::vector<unsigned char> colours;
    unsigned char* data = pixels->GetData();
    if (!finePass)
    {
        // Rounded up like the sampler's own column count, which the index below relies on: 346 / 5
        // gives 70 columns, the last one cell wide.
        const int rows = (height + CoarseStep - 1) / CoarseStep;
        const int columns = (Width + CoarseStep - 1) / CoarseStep;
        sampler.Sample(0, rows, CoarseStep, colours);
        for (int j = 0; j < height; ++j)
            for (int i = 0; i < Width; ++i)
                std::copy_n(&colours[(static_cast<std::size_t>(j / CoarseStep) * columns + i / CoarseStep) * 3], 3,
                            data + (static_cast<std::size_t>(j) * Width + i) * 3);
        finePass = true;
        column = row = 0;
        return;
    }
    const int rows = std::min(FineRows, height - row);
    sampler.Sample(row, rows, 1, colours);
    std::copy(colours.begin(), colours.end(), data + static_cast<std::size_t>(row) * Width * 3);
    row += rows;
    if (row >= height)
    {
        complete = true;
        column = row = 0;
    }
}

int GlobeMap::Progress() const
{
    // Work is weighed in cells. For a height of 173 the coarse pass is about 2394 of 62252, so 4
    // percent shows once it is done.
    const double coarse = height * 0.2 * 69.2;
    const double total = coarse + static_cast<double>(Width) * height;
    if (complete)
        return 100;
    const double done = finePass ? coarse + row * static_cast<double>(Width) + column
                                 : row * 0.2 * 69.2 + column * 0.2;
    return static_cast<int>(done / total * 100.0 + 0.5);
}

bool GlobeMap::ColourAt(double longitude, double latitude, unsigned char* rgb) const
{
    if (!pixels || !finePass)
    {
        rgb[0] = rgb[1] = rgb[2] = 0;
        return false;
    }
    // Maps -1 ... 1 onto the bitmap's size, so longitude 0 reads at x = 173.
    return pixels->GetHQColor(Width * (longitude + 1.0) * 0.5, height * (latitude + 1.0) * 0.5, 1.5, rgb);
}
