#pragma once

#include "VornUI/FilterDecorator.h"

// Passes only the positions whose direction from the centre (GetAngle)
// lies in [from, to] degrees; a sector across 0 degrees (from > to) passes
// nothing. Rejected reads leave the colour as it was.
class AngleCropFilter : public FilterDecorator
{
public:
    AngleCropFilter(Filter& source, double from, double to, int x, int y);
    AngleCropFilter(std::unique_ptr<Filter> source, double from, double to, int x, int y);
    ~AngleCropFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    bool WritePoint(double x, double y, const ColorA& colour) override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;

private:
    bool Passes(int x, int y) const;
    bool Passes(double x, double y) const;

    int centreX;
    int centreY;
    double from;
    double to;
};
