#pragma once

#include "VornUI/Filter.h"

class Bitmap;
class BitmapA;

// A Bitmap or BitmapA enlarged by (sx, sy), read with smoothing; alpha
// comes from a BitmapA and reads as 0 from a Bitmap. Writes go through an
// anti-aliasing splat at the unscaled position. The image is borrowed; zero
// factors make every operation fail.
template <class Image>
class HQScaleFilter : public Filter
{
public:
    HQScaleFilter(Image* image, double sx, double sy);
    ~HQScaleFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    bool WritePoint(double x, double y, const ColorA& colour) override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;
    int GetWidth() const override;
    int GetHeight() const override;
    void Clear() override;
    void Create(int width, int height) override;

private:
    bool Usable() const;

    Image* image;
    double sx;
    double sy;
};

extern template class HQScaleFilter<Bitmap>;
extern template class HQScaleFilter<BitmapA>;
