/*
 * Turns cloud layer settings into concentric spheres and answers two questions about them: where a
 * ray meets them, and how opaque one is at a point. The constructor drops unusable layers, so the
 * indices that Crossings hands out count the kept ones. Opacity depends on the point's direction
 * from the centre and the layer's seed, through summed noise cut at a threshold, so the same point
 * gives the same cloud on each call.
 */
#include "render/CloudShells.h"

#include <algorithm>
#include <cmath>

#include "render/ShadingHash.h"
#include "render/SphereHit.h"

namespace
{
constexpr double CloudReferenceRadius = 6.36e6;
constexpr double FeatureSize = 40000.0;
constexpr int Octaves = 4;
// Half the width of the soft edge around a cloud, in noise units.
constexpr double EdgeSoftness = 0.12;

// The slope is zero at 0 and 1, so neighbouring noise cells join without a crease.
double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

double Lattice(std::int64_t x, std::int64_t y, std::int64_t z, std::uint64_t seed)
{
    return ShadingHash::Unit(ShadingHash::Of(x, y, z, seed));
}

// Trilinear value noise, 0..1.
double ValueNoise(const Vec3d& p, std::uint64_t seed)
{
    // Floor, not a cast, which would round towards zero: -0.3 belongs to cell -1 with fraction
    // 0.7.
    const double fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
    const auto x = static_cast<std::int64_t>(fx), y = static_cast<std::int64_t>(fy), z = static_cast<std::int64_t>(fz);
    const double u = Smooth(p.x - fx), v = Smooth(p.y - fy), w = Smooth(p.z - fz);
    double corners[2];
    for (int k = 0; k < 2; ++k)
    {
        const double a = Lattice(x, y, z + k, seed) + (Lattice(x + 1, y, z + k, seed) - Lattice(x, y, z + k, seed)) * u;
        const double b = Lattice(x, y + 1, z + k, seed) +
                         (Lattice(x + 1, y + 1, z + k, seed) - Lattice(x, y + 1, z + k, seed)) * u;
        corners[k] = a + (b - a) * v;
    }
    return corners[0] + (corners[1] - corners[0]) * w;
}
} // namespace

CloudShells::CloudShells(double planetRadius, const std::vector<CloudLayerLook>& looks)
{
    const double radius = std::isfinite(planetRadius) && planetRadius > 0.0 ? planetRadius : CloudReferenceRadius;
    // About 159 noise cells per radius. It doesn't depend on the planet's radius, so features
    // shrink and grow with the planet.
    frequency = CloudReferenceRadius / FeatureSize;
    for (const CloudLayerLook& look : looks)
    {
        // Counts kept layers, so skipped ones take no slot. The cap also keeps Crossings within 2
        // * MaxLayers entries.
        if (static_cast<int>(layers.size()) == MaxLayers)
            break;
        // A shell must stand clear of the centre to be a shell at all.
        if (!(radius + look.altitude > 0.0) || !std::isfinite(look.altitude) || !(look.cover > 0.0))
            continue;
        const double cover = std::min(look.cover, 1.0);
        Color colour = look.colour;
        for (int c = 0; c < 3; ++c)
            colour[c] = std::isfinite(colour[c]) ? std::clamp(colour[c], 0.0, 1.0) : 1.0;
        const auto index = static_cast<std::uint64_t>(layers.size());
        // More cover means a lower threshold: 0.3 gives 0.7. The seed differs by index, so two
        // layers with equal settings still get different clouds.
        layers.push_back({radius + look.altitude, 1.0 - cover, colour, 0xC10D0000ULL + index});
    }
}

int CloudShells::Crossings(const Vec3d& eye, const Vec3d& dir, double before, Crossing* out) const
{
    int n = 0;
    for (int k = 0; k < Count(); ++k)
    {
        SphereHit hit;
        if (!SphereHit::Cross(eye, dir, Vec3d(0.0), layers[static_cast<std::size_t>(k)].radius, hit))
            continue;
        // A shell is met on the way in and on the way out; t > 0 drops what lies behind the eye.
        for (const double t : {hit.near, hit.far})
            if (t > 0.0 && t < before)
                out[n++] = {t, k};
    }
    return n;
}

double CloudShells::Opacity(int layer, const Vec3d& point) const
{
    const Layer& l = layers[static_cast<std::size_t>(layer)];
    const double length = point.Length();
    if (!(length > 0.0) || !std::isfinite(length))
        return 0.0;
    // Projects the point to a sphere of radius frequency, so its height doesn't alter the pattern.
    const Vec3d p = point * (frequency / length);
    double sum = 0.0, amplitude = 0.5, scale = 1.0, total = 0.0;
    for (int octave = 0; octave < Octaves; ++octave)
    {
        sum += amplitude * ValueNoise(p * scale, l.seed + static_cast<std::uint64_t>(octave) * 0x9E3779B9ULL);
        total += amplitude;
        amplitude *= 0.5;
        scale *= 2.03;
    }
    // The sum of octaves gathers round 0.5; stretch it so cover maps to a share of sky.
    const double n = std::clamp(0.5 + (sum / total - 0.5) * 2.2, 0.0, 1.0);
    // With threshold 0.7, n up to 0.58 is clear, 0.7 gives half of MaxOpacity, and 0.82 or more
    // gives all of it.
    const double t = std::clamp((n - l.threshold + EdgeSoftness) / (2.0 * EdgeSoftness), 0.0, 1.0);
    return MaxOpacity * Smooth(t);
}
