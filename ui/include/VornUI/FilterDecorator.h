#pragma once

#include "VornUI/Filter.h"

#include <memory>

// Base of the filters that wrap another one. Built from a Filter& it
// borrows the source (which must outlive it); built from a unique_ptr it
// owns the source and deletes it with itself. Every operation forwards
// unchanged until a subclass overrides it.
class FilterDecorator : public Filter
{
public:
    explicit FilterDecorator(Filter& source);
    explicit FilterDecorator(std::unique_ptr<Filter> source);
    FilterDecorator(const FilterDecorator&) = delete;
    FilterDecorator& operator=(const FilterDecorator&) = delete;
    ~FilterDecorator() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    bool ReadPixel(ColorA& colour, int x, int y) const override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    bool WritePoint(double x, double y, const ColorA& colour) override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;
    int GetWidth() const override;
    int GetHeight() const override;
    void Clear() override;
    void Create(int width, int height) override;

    Filter& GetSource() const { return *source; }

protected:
    Filter* source;

private:
    std::unique_ptr<Filter> owned;
};
