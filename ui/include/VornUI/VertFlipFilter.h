#pragma once

#include "VornUI/FilterDecorator.h"

// Presents the source mirrored top and bottom. Point operations reach the
// source's pixel operations at the mirrored position, truncated.
class VertFlipFilter : public FilterDecorator
{
public:
    using FilterDecorator::FilterDecorator;
    ~VertFlipFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    bool WritePoint(double x, double y, const ColorA& colour) override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;
};
