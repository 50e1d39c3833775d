#pragma once

#include "VornUI/FilterDecorator.h"
#include "VornUtil/Color.h"

// Reads are tinted: each of r, g, b becomes amount x tint + (1 - amount) x
// value; alpha is unchanged. Writes pass through.
class AlphaTintFilter : public FilterDecorator
{
public:
    AlphaTintFilter(Filter& source, double amount, Color tint);
    AlphaTintFilter(std::unique_ptr<Filter> source, double amount, Color tint);
    ~AlphaTintFilter() override;

    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;

private:
    void Tint(ColorA& colour) const;

    double amount;
    Color tint;
};
