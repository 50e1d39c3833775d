#pragma once

#include <cstdint>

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

    // A cell's star: its place in cell units of its face, how bright it is
    // (0..1, most faint) and its warmth (-0.5 cool .. 0.5 warm).
    struct Star
    {
        double u, v, level, warmth;
    };

    StarField(double density, double brightness, const Color& background);
    // Background plus any star along the unit direction.
    Color Light(const Vec3d& direction) const;
    // Whether cell (cu, cv) of a face (0..5: +x, -x, +y, -y, +z, -z) holds a
    // star at a density's chance (StarChance per unit of density).
    static bool CellStar(int face, std::int64_t cu, std::int64_t cv, double chance, Star& star);
    // The unit direction through face coordinates u, v in [-1, 1].
    static Vec3d FaceDirection(int face, double u, double v);
    static double Chance(double density);
    static double Brightness(double brightness);
    // A star's light at its centre, before the tone curve.
    static double PeakLight(double brightness, const Star& star);
    static Color Tint(const Star& star);

private:
    double chance;
    double brightness;
    Color background;
};
