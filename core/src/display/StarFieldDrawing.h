#pragma once

#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// The star backdrop as points on the far sphere: the renderer's own stars
// (one per lucky cube-map cell, same hash), so the view and a render show
// the same sky. The points are rebuilt only when density or brightness
// change; they are kept in patches of the sky so a frame draws only the
// patches in view.
class StarFieldDrawing
{
public:
    void Follow(double density, double brightness);
    int Count() const { return static_cast<int>(directions.size() / 3); }
    // Draws the stars in view at a distance from the eye, with the
    // model-view at the eye, their light scaled by visibility (0..1) and
    // added onto the sky. look: the unit view direction; halfAngle: the
    // angle from it to the view's corners.
    void Draw(double distance, double visibility, const Vec3d& look, double halfAngle) const;

private:
    struct Patch
    {
        Vec3d centre;
        double radius;   // angle from the centre to its farthest corner
        int first, count;
    };

    double density = -1.0;
    double brightness = -1.0;
    std::vector<Patch> patches;
    // Unit directions (x, y, z) and colours (r, g, b), patch by patch.
    std::vector<float> directions;
    std::vector<float> colours;
    mutable std::vector<float> scaled;
};
