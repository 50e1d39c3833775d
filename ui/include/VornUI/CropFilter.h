#pragma once

#include "VornUI/FilterDecorator.h"

// Presents the inclusive window (x0, y0)-(x1, y1) of the source, shifted to
// the origin. The corners are sorted, so any two opposite corners do.
class CropFilter : public FilterDecorator
{
public:
    CropFilter(Filter& source, int x1, int y1, int x2, int y2);
    CropFilter(std::unique_ptr<Filter> source, int x1, int y1, int x2, int y2);
    ~CropFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    // Outside the window: (0, 0, 0, 0) and false.
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    bool WritePoint(double x, double y, const ColorA& colour) override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;
    int GetWidth() const override;
    int GetHeight() const override;
    // Writes opaque black to every pixel of the window.
    void Clear() override;
    // The window is fixed: does nothing.
    void Create(int width, int height) override;

    int GetX0() const { return x0; }
    int GetX1() const { return x1; }
    int GetY0() const { return y0; }
    int GetY1() const { return y1; }

private:
    void SetCorners(int ax, int ay, int bx, int by);
    bool Inside(double x, double y) const;

    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
};
