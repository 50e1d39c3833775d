#pragma once

#include <array>
#include <vector>

#include "materialeditors/MaterialPreviewPass.h"

struct PreviewPicture;
struct PreviewSample;

// The preview's 3-D relief: columns of the 2-D picture (materials) or of
// lit grey (value and colour textures) standing on the grid, seen along a
// view direction and drawn from the far side to the near one, so nearer
// columns hide farther ones. Float arithmetic throughout.
class PreviewRelief
{
public:
    using Direction = std::array<float, 3>;

    // The view direction a preview starts with: (-1.01, -1, -0.4) normalised.
    static Direction StartDirection();
    // Fills image (150 x 150 RGB) with the relief; black where no column
    // reaches.
    static void Render(PreviewKind kind, const PreviewPicture& picture, const PreviewSample& sample, double zoom,
                       const Direction& view, std::vector<unsigned char>& image);
    // A drag of (dx, dy) pixels (previous minus new position): turns about
    // the vertical, then tilts, unless the tilt would reach the horizon or
    // pass the vertical.
    static void Drag(Direction& view, int dx, int dy);
};
