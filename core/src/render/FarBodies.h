#pragma once

#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// The far objects as a render sees them, about the planet's centre: sun
// discs at infinity, moons as spheres at their distance, rings as flat
// annuli across their up axis. Sizes in the sky follow from the distances.
class FarBodies
{
public:
    static constexpr int MaxRings = 8;
    // A sun disc's radiance per unit of its colour, before the tone curve.
    static constexpr double SunRadiance = 30.0;

    struct SunDisc
    {
        Vec3d direction;
        double cosRadius;
        Color colour;
    };
    struct MoonBody
    {
        Vec3d centre;
        double radius;
        Color colour;
    };
    struct RingBand
    {
        Vec3d normal;
        double inner, outer;
        Color colour;
    };
    struct RingCrossing
    {
        double t;
        int ring;
    };

    void AddSun(const SunDisc& sun) { suns.push_back(sun); }
    void AddMoon(const MoonBody& moon) { moons.push_back(moon); }
    void AddRing(const RingBand& ring);

    // Light from any sun disc along a unit direction.
    Color SunLight(const Vec3d& direction) const;
    // The nearest moon the ray meets before maxT: its index, or -1.
    int NearestMoon(const Vec3d& eye, const Vec3d& dir, double maxT, double& t) const;
    const MoonBody& MoonAt(int i) const { return moons[static_cast<std::size_t>(i)]; }
    // Rings crossed before maxT, in no particular order; at most MaxRings.
    int RingCrossings(const Vec3d& eye, const Vec3d& dir, double maxT, RingCrossing* out) const;
    const RingBand& RingAt(int i) const { return rings[static_cast<std::size_t>(i)]; }
    // How opaque a ring is at a distance from the centre: faint bands.
    static double RingOpacity(const RingBand& ring, double distance);

private:
    std::vector<SunDisc> suns;
    std::vector<MoonBody> moons;
    std::vector<RingBand> rings;
};
