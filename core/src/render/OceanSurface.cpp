/*
 * Computes separate water terms as pure functions that share only the class constants.
 */
#include "render/OceanSurface.h"

#include <algorithm>
#include <cmath>

double OceanSurface::Reflectance(double cosIncidence)
{
    // Here r is 0.33 / 2.33, so r0 is about 0.02 looking straight down; the result climbs to 1 at
    // grazing angles.
    const double r = (RefractiveIndex - 1.0) / (RefractiveIndex + 1.0);
    const double r0 = r * r;
    const double c = std::clamp(cosIncidence, 0.0, 1.0);
    const double k = 1.0 - c;
    return r0 + (1.0 - r0) * k * k * k * k * k;
}

double OceanSurface::Glint(const Vec3d& normal, const Vec3d& view, const Vec3d& toLight)
{
    if (normal % toLight <= 0.0)
        return 0.0;
    // view runs towards the surface, so subtracting it gives the half vector between light and
    // eye.
    Vec3d half = toLight - view;
    const double length = half.Length();
    if (!(length > 0.0))
        return 0.0;
    const double c = std::max(0.0, (half % normal) / length);
    return GlintStrength * std::pow(c, GlintSharpness);
}

Color OceanSurface::Body(const Color& deep, const Color& ground, double depth)
{
    // At depth 12 about 37% of the ground remains.
    const double clear = depth >= 0.0 ? std::exp(-depth / ClearDepth) : 0.0;
    return deep + (ground - deep) * clear;
}
