#pragma once

#include "VornUtil/ColorA.h"

// An abstract pixel surface written and read with ColorA colours, at
// integer (pixel) or real (point) coordinates, with or without blending.
// Origin top-left, x right, y down. Adapters present an image as a Filter;
// decorators wrap another filter and change its geometry or colours.
class Filter
{
public:
    virtual ~Filter();

    virtual bool WritePixel(int x, int y, const ColorA& colour) = 0;
    virtual bool ReadPixel(ColorA& colour, int x, int y) const = 0;
    // new = intensity * colour + (1 - intensity) * old
    virtual bool WritePixelI(int x, int y, const ColorA& colour, double intensity) = 0;
    virtual bool WritePoint(double x, double y, const ColorA& colour) = 0;
    virtual bool ReadPoint(ColorA& colour, double x, double y) const = 0;
    virtual bool WritePointI(double x, double y, const ColorA& colour, double intensity) = 0;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    virtual void Clear() = 0;
    virtual void Create(int width, int height) = 0;
};
