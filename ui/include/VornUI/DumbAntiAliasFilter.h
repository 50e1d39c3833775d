#pragma once

#include "VornUI/FilterDecorator.h"

// Smooths point operations: a write is splatted over the four surrounding
// pixels, a read is bilinear. Pixel operations pass through.
class DumbAntiAliasFilter : public FilterDecorator
{
public:
    using FilterDecorator::FilterDecorator;
    ~DumbAntiAliasFilter() override;

    bool WritePoint(double x, double y, const ColorA& colour) override;
    // The result is that of the read of the top-left pixel.
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;
};
