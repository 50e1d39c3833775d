/*
 * Computes the starry background for a direction without storing any stars. Light projects the
 * direction onto a cube face, finds the cell it falls in and asks CellStar, which derives the
 * star's presence, place, level and warmth from a hash of the cell. The glow then fades with
 * distance from the star. Only that one cell is looked at, so a glow ends at its cell's edge.
 */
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
    : chance(Chance(density)), brightness(Brightness(starBrightness)), background(backgroundColour)
{
    // Clamping alone would let NaN through, so Finite comes first.
    for (int c = 0; c < 3; ++c)
        background[c] = std::clamp(Finite(background[c], 0.0), 0.0, 1.0);
}

// At the limit of 30 the chance is 0.36, about one cell in three.
double StarField::Chance(double density) { return std::clamp(Finite(density, 1.0), 0.0, 30.0) * StarChance; }

double StarField::Brightness(double brightness) { return std::clamp(Finite(brightness, 1.0), 0.0, 100.0); }

bool StarField::CellStar(int face, std::int64_t cu, std::int64_t cv, double chance, Star& star)
{
    const std::uint64_t h = ShadingHash::Of(face, cu, cv, StarSeed);
    if (ShadingHash::Unit(h) >= chance)
        return false;
    // The star sits somewhere inside its cell, most of them faint.
    const std::uint64_t h2 = ShadingHash::Mix(h);
    star.u = static_cast<double>(cu) + 0.25 + 0.5 * ShadingHash::Unit(h2);
    star.v = static_cast<double>(cv) + 0.25 + 0.5 * ShadingHash::Unit(ShadingHash::Mix(h2));
    // The fourth power makes bright stars rare: a draw of 0.5 gives 0.0625, and only draws above
    // about 0.84 pass 0.5.
    star.level = std::pow(ShadingHash::Unit(ShadingHash::Mix(h2 + 1)), 4.0);
    // A little warmth or coolness per star.
    star.warmth = ShadingHash::Unit(ShadingHash::Mix(h2 + 2)) - 0.5;
    return true;
}

Vec3d StarField::FaceDirection(int face, double u, double v)
{
    // Even faces are positive and face / 2 picks the axis, matching Light: face 3 is -y.
    const double sign = face % 2 == 0 ? 1.0 : -1.0;
    Vec3d d;
    switch (face / 2)
    {
    case 0:
        d = Vec3d(sign, u, v);
        break;
    case 1:
        d = Vec3d(u, sign, v);
        break;
    default:
        d = Vec3d(u, v, sign);
        break;
    }
    return d / d.Length();
}

double StarField::PeakLight(double brightness, const Star& star) { return brightness * (0.15 + 1.6 * star.level); }

Color StarField::Tint(const Star& star) { return Color(1.0 + 0.25 * star.warmth, 1.0, 1.0 - 0.25 * star.warmth); }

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
    // Maps -1..1 to 0..768, so 0 lands on 384. Exactly 1 gives cell 768, which is harmless because
    // cells are hashed, not looked up in an array.
    const double fu = (u / major + 1.0) * 0.5 * CellsPerFace;
    const double fv = (v / major + 1.0) * 0.5 * CellsPerFace;
    const double cu = std::floor(fu), cv = std::floor(fv);
    Star star;
    if (!CellStar(face, static_cast<std::int64_t>(cu), static_cast<std::int64_t>(cv), chance, star))
        return background;
    const double distance2 = (fu - star.u) * (fu - star.u) + (fv - star.v) * (fv - star.v);
    // The glow is full at the star and down to about 5% half a cell away.
    return background + Tint(star) * (PeakLight(brightness, star) * std::exp(-12.0 * distance2));
}
