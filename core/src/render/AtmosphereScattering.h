#pragma once

#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

class Atmosphere;
class BlockEvaluator;
class FunContext;

// How the atmosphere looks: the sky tint scales the molecular (Rayleigh)
// scattering per channel against the default tint, the haze density and
// height the aerosol (Mie) scattering. A world without an atmosphere has no
// air: nothing scatters or absorbs.
struct AtmosphereLook
{
    static constexpr double DefaultHazeHeight = 8000.0;
    bool air = true;
    Color skyTint{0.36, 0.55, 0.86};
    double hazeDensity = 1.0;
    double hazeHeight = DefaultHazeHeight;

    // A world's atmosphere object as seen from ctx; null for none.
    static AtmosphereLook Of(const Atmosphere* atmosphere, FunContext* ctx);
    bool operator==(const AtmosphereLook& other) const
    {
        return air == other.air && skyTint == other.skyTint && hazeDensity == other.hazeDensity &&
               hazeHeight == other.hazeHeight;
    }
};

// Single scattering in a shell about the planet's centre (1.5 % of the
// radius thick), with Earth's coefficients scaled to the radius. Light from
// a distant source reaches a point through a transmittance table built once
// (altitude against the cosine of the light's angle from the vertical; zero
// where the planet hides the light); the view path is sampled in a few
// steps, denser where the path runs lowest. Everything is read-only after
// construction, so any thread may ask.
class AtmosphereScattering
{
public:
    // Steps along a view path; reflections may take fewer.
    static constexpr int ViewSteps = 8;

    // threads builds the table (0: one per processor), on the workers' pool
    // when given and free, else on threads of its own; each row is worked
    // out alone, so the table is the same for any number.
    AtmosphereScattering(double planetRadius, const AtmosphereLook& look, int threads = 1,
                         BlockEvaluator* workers = nullptr);

    // The sky's light is unbounded; this curve keeps it under 1 with colour.
    static Color Tone(const Color& c);

    double Radius() const { return radius; }
    double Top() const { return top; }
    // The share of a distant light reaching p along the unit toLight.
    Color LightTransmittance(const Vec3d& p, const Vec3d& toLight) const;
    // The light scattered towards the eye along eye + t dir, t in
    // [0, length] (length may be infinite), from a distant light of the
    // given colour, and the transmittance of that stretch, in up to
    // ViewSteps steps.
    void Segment(const Vec3d& eye, const Vec3d& dir, double length, const Vec3d& toLight, const Color& light,
                 int steps, Color& inscatter, Color& transmittance) const;

private:
    struct Step
    {
        double t, dt;
    };
    int PlaceSteps(double from, double to, double lowest, int count, Step* steps) const;
    // The table at a distance r from the centre (inside the shell) and the
    // cosine of the light's angle from the vertical.
    Color TableAt(double r, double mu) const;
    void BuildTable(int threads, BlockEvaluator* pool);
    void BuildTableRow(int heightIndex);
    // Densities against sea level, or their integrals along a path.
    struct Depth
    {
        double rayleigh = 0.0, mie = 0.0, ozone = 0.0;
        void Add(const Depth& density, double length)
        {
            rayleigh += density.rayleigh * length;
            mie += density.mie * length;
            ozone += density.ozone * length;
        }
    };
    Depth Density(double height) const;
    // The same from tables, for the view paths.
    Depth AirAt(double height) const;
    void BuildFalloff();
    Color Extinction(const Depth& depth) const;

    double radius, top;
    double rayleighHeight, mieHeight;
    Color rayleigh, mie, ozone;
    double ozonePeak, ozoneHalfWidth;
    static constexpr int TableHeights = 32;
    static constexpr int TableAngles = 256;
    std::vector<float> table;   // rgb per (height, angle)
    // exp(-x) at DensitySteps points a unit, out to DensityReach: the
    // density at x scale heights up, of the molecules and of the aerosols.
    static constexpr int DensitySteps = 64;
    static constexpr int DensityReach = 40;
    std::vector<double> falloff;
};
