#pragma once

#include "VornUI/FilterDecorator.h"

// Presents the source rotated by an angle in degrees about a pivot: the
// filter's (x, y) reaches the source's point operation at the position
// rotated by -degrees about the pivot.
class RotationFilter : public FilterDecorator
{
public:
    RotationFilter(Filter& source, double degrees, int x, int y);
    RotationFilter(std::unique_ptr<Filter> source, double degrees, int x, int y);
    ~RotationFilter() override;

    void SetRotationPoint(int x, int y);
    void SetRotationAngle(double degrees);
    double GetRotationAngle() const { return degrees; }

    bool WritePixel(int x, int y, const ColorA& colour) override;
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    bool WritePoint(double x, double y, const ColorA& colour) override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;

private:
    void Map(double x, double y, double& sourceX, double& sourceY) const;

    int pivotX = 0;
    int pivotY = 0;
    double degrees = 0.0;
    double cosine = 1.0;
    double sine = 0.0;
};
