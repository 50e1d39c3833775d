#pragma once

#include <cstdint>
#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

struct CloudLayerLook
{
    double altitude = 3000.0;   // above the planet's radius
    double cover = 0.5;         // 0 clear .. 1 overcast
    Color colour{1.0, 1.0, 1.0};
};

// One thin spherical shell per cloud layer. Where a shell is cloudy comes
// from a few octaves of hashed value noise over the direction from the
// centre, features some tens of kilometres across on an Earth-sized planet;
// the cover sets the share of the sky that is cloud.
class CloudShells
{
public:
    // Layers past this are left out of renders.
    static constexpr int MaxLayers = 8;
    // The most a cloud can hide what lies behind it.
    static constexpr double MaxOpacity = 0.9;

    struct Crossing
    {
        double t;
        int layer;
    };

    CloudShells(double planetRadius, const std::vector<CloudLayerLook>& layers);

    int Count() const { return static_cast<int>(layers.size()); }
    const Color& Colour(int layer) const { return layers[static_cast<std::size_t>(layer)].colour; }
    // Where the ray eye + t dir (t in (0, before)) meets the shells, in no
    // particular order; at most 2 * MaxLayers.
    int Crossings(const Vec3d& eye, const Vec3d& dir, double before, Crossing* out) const;
    // How opaque the layer is at a point on its shell (0..MaxOpacity).
    double Opacity(int layer, const Vec3d& point) const;

private:
    struct Layer
    {
        double radius, threshold;
        Color colour;
        std::uint64_t seed;
    };
    double frequency;
    std::vector<Layer> layers;
};
