#pragma once

#include "VornUI/FilterDecorator.h"
#include "VornUI/PixelUndoRecord.h"

#include <vector>

// Records the colour every pixel write replaces, so that UnDo can put the
// source back as it was. Clear and Create pass through unrecorded.
class UnDoFilter : public FilterDecorator
{
public:
    explicit UnDoFilter(Filter& source);
    explicit UnDoFilter(std::unique_ptr<Filter> source);
    ~UnDoFilter() override;

    bool WritePixel(int x, int y, const ColorA& colour) override;
    bool WritePixelI(int x, int y, const ColorA& colour, double intensity) override;
    bool WritePoint(double x, double y, const ColorA& colour) override;
    bool ReadPoint(ColorA& colour, double x, double y) const override;
    bool WritePointI(double x, double y, const ColorA& colour, double intensity) override;

    // Forgets every record.
    void Initialize();
    // Replays the records newest first, so a pixel written several times
    // ends with its oldest recorded colour; then forgets them.
    void UnDo();

    const std::vector<PixelUndoRecord>& GetRecords() const { return records; }

private:
    void Record(int x, int y);

    std::vector<PixelUndoRecord> records;
};
