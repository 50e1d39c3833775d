#pragma once

#include <string>
#include <vector>

#include "ArtCanvas.h"

// Text coverage (0-1 per pixel) of one line in DejaVu Sans, its left edge
// at x and its cell centred on the row centreY, for painting onto art.
class Caption
{
public:
    Caption(int width, int height, const std::string& text, int pixelHeight, double x, double centreY,
            bool bold = true);

    // False, after saying which package is missing, without the font files.
    static bool FontsPresent();
    // The width the line takes, without drawing it.
    static int Measure(const std::string& text, int pixelHeight, bool bold = true);

    int TextWidth() const { return textWidth; }
    // Paints the caption in colour over a dark shadow one pixel down.
    void Draw(ArtCanvas& art, const ArtColour& colour, double shadow = 0.6) const;

private:
    int width;
    int textWidth = 0;
    std::vector<double> coverage;
};
