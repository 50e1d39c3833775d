#include "render/StarField.h"

#include <algorithm>
#include <cmath>

#include "render/ShadingHash.h"

namespace
{
constexpr std::uint64_t StarSeed = 0x5741525349474854ULL;

double Finite(double v, double fallback) { return std::isfinite(v) ? v : fallback; }
} // namespace

StarField::StarField(double density, double starBrightness, const Color& backgroundColour)
    : chance(std::clamp(Finite(density, 1.0), 0.0, 30.0) * StarChance),
      brightness(std::clamp(Finite(starBrightness, 1.0), 0.0, 100.0)),
      background(backgroundColour)
{
    for (int c = 0; c < 3; ++c)
        background[c] = std::clamp(Finite(background[c], 0.0), 0.0, 1.0);
}

Color StarField::Light(const Vec3d& d) const
{
    const double ax = std::fabs(d.x), ay = std::fabs(d.y), az = std::fabs(d.z);
    int face;
    double u, v, major;
    if (ax >= ay && ax >= az)
    {
        face = d.x > 0.0 ? 0 : 1;
        major = ax, u = d.y, v = d.z;
    }
    else if (ay >= az)
    {
        face = d.y > 0.0 ? 2 : 3;
        major = ay, u = d.x, v = d.z;
    }
    else
    {
        face = d.z > 0.0 ? 4 : 5;
        major = az, u = d.x, v = d.y;
    }
    if (!(major > 0.0) || chance <= 0.0)
        return background;
    const double fu = (u / major + 1.0) * 0.5 * CellsPerFace;
    const double fv = (v / major + 1.0) * 0.5 * CellsPerFace;
    const double cu = std::floor(fu), cv = std::floor(fv);
    const std::uint64_t h = ShadingHash::Of(face, static_cast<std::int64_t>(cu), static_cast<std::int64_t>(cv), StarSeed);
    if (ShadingHash::Unit(h) >= chance)
        return background;
    // The star sits somewhere inside its cell, most of them faint.
    const std::uint64_t h2 = ShadingHash::Mix(h);
    const double su = cu + 0.25 + 0.5 * ShadingHash::Unit(h2);
    const double sv = cv + 0.25 + 0.5 * ShadingHash::Unit(ShadingHash::Mix(h2));
    const double distance2 = (fu - su) * (fu - su) + (fv - sv) * (fv - sv);
    const double level = std::pow(ShadingHash::Unit(ShadingHash::Mix(h2 + 1)), 4.0);
    const double light = brightness * (0.15 + 1.6 * level) * std::exp(-12.0 * distance2);
    // A little warmth or coolness per star.
    const double warmth = ShadingHash::Unit(ShadingHash::Mix(h2 + 2)) - 0.5;
    return background + Color(1.0 + 0.25 * warmth, 1.0, 1.0 - 0.25 * warmth) * light;
}
