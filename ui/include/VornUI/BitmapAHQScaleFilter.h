#pragma once

#include "VornUI/Filter.h"

class BitmapA;

// A BitmapA enlarged by (sx, sy), read with smoothing (alpha from the image). Writes go
// through an anti-aliasing splat at the unscaled position. The image is
// borrowed; zero factors make every operation fail.
class BitmapAHQScaleFilter : public Filter
{
public:
    BitmapAHQScaleFilter(BitmapA* image, double sx, double sy);
    ~BitmapAHQScaleFilter() override;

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

    BitmapA* image;
    double sx;
    double sy;
};
