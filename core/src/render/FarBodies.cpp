/*
 * Answers what a ray meets among suns, moons and rings, all placed about the planet's centre as
 * origin. Suns have only a direction, so they add light without a distance, while moons and rings
 * are tested up to a maximum distance.
 */
#include "render/FarBodies.h"

#include <algorithm>
#include <cmath>

#include "render/ShadingHash.h"
#include "render/SphereHit.h"

namespace
{
constexpr int RingBands = 48;
constexpr std::uint64_t RingSeed = 0x52494E47ULL;
} // namespace

void FarBodies::AddRing(const RingBand& ring)
{
    // Rings past the cap are dropped, which bounds what RingCrossings writes to out.
    if (static_cast<int>(rings.size()) < MaxRings)
        rings.push_back(ring);
}

Color FarBodies::SunLight(const Vec3d& direction) const
{
    Color light(0.0);
    for (const SunDisc& sun : suns)
        if (direction % sun.direction >= sun.cosRadius)
            light += sun.colour * SunRadiance;
    return light;
}

int FarBodies::NearestMoon(const Vec3d& eye, const Vec3d& dir, double maxT, double& t) const
{
    int nearest = -1;
    for (std::size_t i = 0; i < moons.size(); ++i)
    {
        double hit = 0.0;
        if (SphereHit::Ahead(eye, dir, moons[i].centre, moons[i].radius, hit) && hit < maxT)
        {
            // Each hit shortens the range, so a later moon must be nearer to win. With no hit, t
            // keeps the caller's value.
            maxT = hit;
            t = hit;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

int FarBodies::RingCrossings(const Vec3d& eye, const Vec3d& dir, double maxT, RingCrossing* out) const
{
    int n = 0;
    for (std::size_t i = 0; i < rings.size(); ++i)
    {
        const RingBand& ring = rings[i];
        const double facing = dir % ring.normal;
        if (facing == 0.0)
            continue;
        // The ring's plane passes through the origin: an eye 100 above it and a facing of -0.5
        // give t = 200.
        const double t = -(eye % ring.normal) / facing;
        if (!(t > 0.0 && t < maxT))
            continue;
        const double r = (eye + dir * t).Length();
        if (r >= ring.inner && r <= ring.outer)
            out[n++] = {t, static_cast<int>(i)};
    }
    return n;
}

double FarBodies::RingOpacity(const RingBand& ring, double distance)
{
    const double width = ring.outer - ring.inner;
    if (!(width > 0.0))
        return 0.0;
    // With inner 100 and outer 148, a distance of 110.5 gives x = 10.5, halfway between the values
    // hashed for 10 and 11.
    const double x = (distance - ring.inner) / width * RingBands;
    const double band = std::floor(x);
    const auto index = static_cast<std::int64_t>(band);
    const double a = ShadingHash::Unit(ShadingHash::Of(index, 0, 0, RingSeed));
    const double b = ShadingHash::Unit(ShadingHash::Of(index + 1, 0, 0, RingSeed));
    const double f = x - band;
    return 0.35 + 0.5 * (a + (b - a) * f);
}
