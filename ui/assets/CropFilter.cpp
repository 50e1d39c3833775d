/*
 * Presents a rectangle of another filter as a filter of its own, with local (0, 0) at the
 * rectangle's smaller corner. Each pixel or point access adds that corner, tests the sum with
 * Inside and then goes to the source. The rectangle may reach past the source, whose own bounds
 * check then decides.
 */
#include "VornUI/CropFilter.h"

#include <algorithm>

CropFilter::CropFilter(Filter& from, int ax, int ay, int bx, int by) : FilterDecorator(from)
{
    SetCorners(ax, ay, bx, by);
}

CropFilter::CropFilter(std::unique_ptr<Filter> from, int ax, int ay, int bx, int by)
    : FilterDecorator(std::move(from))
{
    SetCorners(ax, ay, bx, by);
}

CropFilter::~CropFilter() = default;

void CropFilter::SetCorners(int ax, int ay, int bx, int by)
{
    // Sorted so that callers may pass two opposite corners in either order; Inside and the sizes
    // rely on x0 <= x1 and y0 <= y1.
    x0 = std::min(ax, bx);
    x1 = std::max(ax, bx);
    y0 = std::min(ay, by);
    y1 = std::max(ay, by);
}

bool CropFilter::Inside(double x, double y) const
{
    // Both corners count as inside: with x0 10 and x1 20, local x from 0 to 10 passes.
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

bool CropFilter::WritePixel(int x, int y, const ColorA& colour)
{
    // Added in double so that a large x cannot overflow int; Inside has bounded the sum before it
    // is cast back.
    const double X = static_cast<double>(x) + x0;
    const double Y = static_cast<double>(y) + y0;
    return Inside(X, Y) && source->WritePixel(static_cast<int>(X), static_cast<int>(Y), colour);
}

bool CropFilter::ReadPixel(ColorA& colour, int x, int y) const
{
    const double X = static_cast<double>(x) + x0;
    const double Y = static_cast<double>(y) + y0;
    if (Inside(X, Y) && source->ReadPixel(colour, static_cast<int>(X), static_cast<int>(Y)))
        return true;
    // A failed read gives transparent black, whatever the source left in colour.
    colour = ColorA(0.0, 0.0, 0.0, 0.0);
    return false;
}

bool CropFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    const double X = static_cast<double>(x) + x0;
    const double Y = static_cast<double>(y) + y0;
    return Inside(X, Y) &&
           source->WritePixelI(static_cast<int>(X), static_cast<int>(Y), colour, intensity);
}

bool CropFilter::WritePoint(double x, double y, const ColorA& colour)
{
    return Inside(x + x0, y + y0) && source->WritePoint(x + x0, y + y0, colour);
}

bool CropFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    if (Inside(x + x0, y + y0) && source->ReadPoint(colour, x + x0, y + y0))
        return true;
    colour = ColorA(0.0, 0.0, 0.0, 0.0);
    return false;
}

bool CropFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    return Inside(x + x0, y + y0) && source->WritePointI(x + x0, y + y0, colour, intensity);
}

int CropFilter::GetWidth() const
{
    return x1 - x0;
}

int CropFilter::GetHeight() const
{
    return y1 - y0;
}

void CropFilter::Clear()
{
    // Blackens pixel by pixel, because the source's own Clear would also reach the area outside
    // the window.
    const ColorA black(0.0, 0.0, 0.0, 1.0);
    // Only the part of the window the source has can change.
    const int left = std::max(x0, 0);
    const int top = std::max(y0, 0);
    const int right = std::min(x1, source->GetWidth() - 1);
    const int bottom = std::min(y1, source->GetHeight() - 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            source->WritePixel(x, y, black);
}

// The corners fix the window's size, so a Copy into the window can call this without resizing the
// source.
void CropFilter::Create(int, int) {}
