#pragma once

#include "VornUI/VornListBoxElement.h"

// An 8-pixel separator line; never selectable, no text, no data.
class VornListBoxSeperator : public VornListBoxElement
{
public:
    VornListBoxSeperator();
    ~VornListBoxSeperator() override;

    // A line across the clipping box, with the context's current pen.
    void Draw(wxDC& dc, int x, int y) override;
    std::string GetText() override { return std::string(); }
    void SetText(const std::string&) override {}
};
