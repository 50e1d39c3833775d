#pragma once

#include <limits>
#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"
#include "render/AtmosphereScattering.h"
#include "render/GroundShader.h"

class Core;
class EngineShapes;
class PrimitiveSpheres;

// The world's lights as a render sees them: ambient, distant, point and spot
// lights, the light the air scatters, and what of each reaches a point past
// the air's loss and the shadow rays.
class SceneLights
{
public:
    // The shadow rays ask shapes and spheres, which may fill in later.
    SceneLights(Core& core, bool shadows, const Vec3d& eye, const AtmosphereScattering& atmosphere,
                const EngineShapes& shapes, const PrimitiveSpheres& spheres);

    // The sun lights the air when no distant light does.
    void OfferSun(const Vec3d& toSun, const Color& colour);
    const Vec3d& AirLight() const { return airLight; }
    // Black when nothing lights the air.
    const Color& AirLightColour() const { return airLightColour; }

    const Color& Ambient() const { return ambient; }
    // Ambient plus every light that reaches the point over its normal.
    Color Lighting(const Vec3d& point, const Vec3d& normal, bool receives) const;
    // The lights that reach the point over its normal, for a material that
    // shades with its own formula.
    void Reaching(const Vec3d& point, const Vec3d& normal, bool receives,
                  std::vector<GroundShader::Reach>& reaching) const;
    // Clouds and rings scatter light every way: ambient plus every light
    // that reaches the point, whatever its facing.
    Color VeilLighting(const Vec3d& point) const;
    // The distant lights' highlights: each one's weight for its unit
    // direction, where it shines through the air unshadowed.
    template <class Weight>
    Color DistantHighlights(const Vec3d& point, const Vec3d& normal, bool receives, const Weight& weight) const;

private:
    struct Source
    {
        Vec3d where;   // unit direction towards a distant light, or a position
        bool distant;
        Color colour;
        bool casts;
        // A spot light's cone: the way its light travels and the cosine of
        // its half angle; -2 lets every direction through.
        Vec3d spotAxis{0.0, 0.0, -1.0};
        double spotCos = -2.0;
    };

    // Whether the point lies inside the light's spot cone (always for a
    // light without one).
    static bool InCone(const Source& l, const Vec3d& point);
    // Whether the light reaches the point over its normal (in front of it,
    // inside its cone, through the air, not shadowed): the unit direction
    // towards it and the share of its colour the air lets through.
    bool Reaches(const Source& l, const Vec3d& point, const Vec3d& normal, bool receives, Vec3d& toLight,
                 Color& loss) const;
    bool Shadowed(const Vec3d& point, const Vec3d& normal, const Vec3d& toLight, double maxT) const;

    const bool shadows;
    const Vec3d eye;
    const AtmosphereScattering& atmosphere;
    const EngineShapes& shapes;
    const PrimitiveSpheres& spheres;
    Color ambient{0.0};
    std::vector<Source> lights;
    // The light the air scatters: the first distant light (else the sun).
    bool hasAirLight = false;
    Vec3d airLight{0.0, 0.0, 1.0};
    Color airLightColour{0.0};
};

template <class Weight>
Color SceneLights::DistantHighlights(const Vec3d& point, const Vec3d& normal, bool receives,
                                     const Weight& weight) const
{
    Color sum(0.0);
    for (const Source& l : lights)
        if (l.distant)
        {
            const double g = weight(l.where);
            if (g > 0.0 && !(shadows && l.casts && receives &&
                             Shadowed(point, normal, l.where, std::numeric_limits<double>::infinity())))
                sum += l.colour * atmosphere.LightTransmittance(point, l.where) * g;
        }
    return sum;
}
