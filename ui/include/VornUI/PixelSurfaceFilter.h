#pragma once

#include "VornUI/Filter.h"

// A filter whose point operations are its own pixel operations at the
// nearest pixel, floor(x + 0.5), floor(y + 0.5).
class PixelSurfaceFilter : public Filter
{
public:
    ~PixelSurfaceFilter() override;

    bool WritePoint(double x, double y, const ColorA& colour) override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;
};
