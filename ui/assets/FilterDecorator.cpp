/*
 * Forwards pixel, point and size calls to a source filter, so that a derived filter overrides what
 * it changes and inherits the rest. The source is either borrowed, and must then outlive the
 * decorator, or owned through a unique_ptr; calls use the same plain pointer in both cases.
 */
#include "VornUI/FilterDecorator.h"

#include <stdexcept>

FilterDecorator::FilterDecorator(Filter& borrowed) : source(&borrowed) {}

// Members initialise in declaration order, so source must be declared before owned: the move
// empties taken.
FilterDecorator::FilterDecorator(std::unique_ptr<Filter> taken)
    : source(taken.get()), owned(std::move(taken))
{
    // Checked once here, so the forwarding methods can use source without a test.
    if (!source)
        throw std::invalid_argument("filter decorator without a source");
}

FilterDecorator::~FilterDecorator() = default;

bool FilterDecorator::WritePixel(int x, int y, const ColorA& colour)
{
    return source->WritePixel(x, y, colour);
}

bool FilterDecorator::ReadPixel(ColorA& colour, int x, int y) const
{
    return source->ReadPixel(colour, x, y);
}

bool FilterDecorator::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    return source->WritePixelI(x, y, colour, intensity);
}

bool FilterDecorator::WritePoint(double x, double y, const ColorA& colour)
{
    return source->WritePoint(x, y, colour);
}

bool FilterDecorator::ReadPoint(ColorA& colour, double x, double y) const
{
    return source->ReadPoint(colour, x, y);
}

bool FilterDecorator::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    return source->WritePointI(x, y, colour, intensity);
}

int FilterDecorator::GetWidth() const
{
    return source->GetWidth();
}

int FilterDecorator::GetHeight() const
{
    return source->GetHeight();
}

void FilterDecorator::Clear()
{
    source->Clear();
}

void FilterDecorator::Create(int width, int height)
{
    source->Create(width, height);
}
