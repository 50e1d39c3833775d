#pragma once

#include "VornUI/FilterDecorator.h"

// Repeats the source over an area of width x height: pixel (x, y) is the
// source's (x % source width, y % source height). Negative positions fall
// outside the source; an empty source refuses every pixel.
class TileFilter : public FilterDecorator
{
public:
    TileFilter(Filter& source, int width, int height);
    TileFilter(std::unique_ptr<Filter> source, int width, int height);
    ~TileFilter() override;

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
    bool Map(int& x, int& y) const;

    int width;
    int height;
};
