#pragma once

#include <vector>

#include "VornUtil/Color.h"

// The star backdrop as points on the far sphere: the renderer's own stars
// (one per lucky cube-map cell, same hash), so the view and a render show
// the same sky. The points are rebuilt only when density or brightness
// change.
class StarFieldDrawing
{
public:
    // Unit directions (x, y, z) and colours (r, g, b) of the stars.
    void Follow(double density, double brightness);
    int Count() const { return static_cast<int>(directions.size() / 3); }
    // Draws the stars at a distance from the eye with the model-view at the
    // eye, their light scaled by visibility (0..1), added onto the sky.
    void Draw(double distance, double visibility) const;

private:
    double density = -1.0;
    double brightness = -1.0;
    std::vector<float> directions;
    std::vector<float> colours;
    mutable std::vector<float> scaled;
};
