/*
 * Passes pixel writes on to a wrapped filter, first noting the colour each write is about to
 * replace, so that the writes can be taken back. The floating-point versions round to a pixel and
 * join the same path. UnDo replays the notes, and Initialize drops them to begin a new step.
 */
#include "VornUI/UnDoFilter.h"

#include "VornUI/FilterMath.h"

#include <algorithm>
#include <cstdint>

namespace
{
// The up-front reservation is a speed hint; a huge surface must not turn it
// into a huge allocation.
constexpr std::int64_t MaxReserved = 1 << 20;
}  // namespace

UnDoFilter::UnDoFilter(Filter& from) : FilterDecorator(from)
{
    Initialize();
}

UnDoFilter::UnDoFilter(std::unique_ptr<Filter> from) : FilterDecorator(std::move(from))
{
    Initialize();
}

UnDoFilter::~UnDoFilter() = default;

void UnDoFilter::Initialize()
{
    records.clear();
    // Negative sizes count as zero, and the 64-bit product cannot overflow as an int would. A 100
    // x 80 surface reserves 2000 records.
    const std::int64_t w = std::max(source->GetWidth(), 0);
    const std::int64_t h = std::max(source->GetHeight(), 0);
    records.reserve(static_cast<size_t>(std::min(w * h / 4, MaxReserved)));
}

void UnDoFilter::Record(int x, int y)
{
    ColorA before(0.0, 0.0, 0.0, 0.0);
    source->ReadPixel(before, x, y);
    records.push_back({x, y, before});
}

bool UnDoFilter::WritePixel(int x, int y, const ColorA& colour)
{
    Record(x, y);
    return source->WritePixel(x, y, colour);
}

bool UnDoFilter::WritePixelI(int x, int y, const ColorA& colour, double intensity)
{
    Record(x, y);
    return source->WritePixelI(x, y, colour, intensity);
}

bool UnDoFilter::WritePoint(double x, double y, const ColorA& colour)
{
    return WritePixel(FilterMath::Round(x), FilterMath::Round(y), colour);
}

bool UnDoFilter::ReadPoint(ColorA& colour, double x, double y) const
{
    return ReadPixel(colour, FilterMath::Round(x), FilterMath::Round(y));
}

bool UnDoFilter::WritePointI(double x, double y, const ColorA& colour, double intensity)
{
    return WritePixelI(FilterMath::Round(x), FilterMath::Round(y), colour, intensity);
}

void UnDoFilter::UnDo()
{
    // The replay writes through this filter and so records again; those
    // records are dropped with the rest.
    std::vector<PixelUndoRecord> replay;
    // The swap keeps the loop's iterators valid, since WritePixel appends to records while replay
    // is being walked.
    replay.swap(records);
    // Newest first: a pixel that went red, green, blue is set to green and then to red.
    for (auto record = replay.rbegin(); record != replay.rend(); ++record)
        WritePixel(record->x, record->y, record->colour);
    Initialize();
}
