#pragma once

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// The stars behind everything: each cell of a cube map over the directions
// holds a star or not by a hash of the cell, so the sky is the same for
// every render and thread. Density 1 lights a few stars in a hundred cells;
// brightness scales them all.
class StarField
{
public:
    static constexpr int CellsPerFace = 768;
    static constexpr double StarChance = 0.012;

    StarField(double density, double brightness, const Color& background);
    // Background plus any star along the unit direction.
    Color Light(const Vec3d& direction) const;

private:
    double chance;
    double brightness;
    Color background;
};
