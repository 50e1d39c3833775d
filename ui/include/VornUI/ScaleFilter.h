#pragma once

#include "VornUI/FilterDecorator.h"

// Presents the source enlarged by (sx, sy): every operation reaches the
// source's point operation at (x / sx, y / sy). Zero factors make every
// operation fail.
class ScaleFilter : public FilterDecorator
{
public:
    ScaleFilter(Filter& source, double sx, double sy);
    ScaleFilter(std::unique_ptr<Filter> source, double sx, double sy);
    ~ScaleFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    bool WritePoint(double x, double y, const ColorA& colour) override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;
    int GetWidth() const override;
    int GetHeight() const override;
    void Create(int width, int height) override;

private:
    bool Usable() const { return sx != 0.0 && sy != 0.0; }

    double sx;
    double sy;
};
