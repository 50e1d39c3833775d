/*
 * Computes the light scattered and absorbed by a planet's air in two stages. The constructor turns
 * the look and radius into coefficients and scale heights, then tabulates how much distant light
 * reaches each altitude and angle. Segment walks a view path through the shell, takes the air's
 * density from the falloff table and the arriving light from the transmittance table, and sums the
 * scattered light while the path's own transmittance shrinks. The table layout and its inverse in
 * TableAt must change together.
 */
#include "render/AtmosphereScattering.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "VornCore/Environment.h"
#include "render/ForEachOnPool.h"
#include "render/SphereHit.h"
#include "scene/ParamFallback.h"

namespace
{
// Earth's values, scaled by the planet's radius against Earth's.
constexpr double EarthRadius = 6.36e6;
constexpr double RayleighScaleHeight = 8000.0;
constexpr double MieScaleHeight = 1200.0;
const Color RayleighScattering(5.8e-6, 13.5e-6, 33.1e-6);
constexpr double MieScattering = 21e-6;
// Ozone absorbs orange and red light high up; without it a twilight sky
// turns green. Its density is a tent about OzonePeak, OzoneHalfWidth wide
// on either side.
const Color OzoneAbsorption(0.65e-6, 1.881e-6, 0.085e-6);
constexpr double OzonePeak = 25000.0;
constexpr double OzoneHalfWidth = 15000.0;
// Aerosols absorb a little of what they meet.
constexpr double MieExtinctionRatio = 1.0 / 0.9;
constexpr double MieAnisotropy = 0.76;
constexpr double ShellFraction = 0.015;
// The sky's radiance per unit of light colour, before the caller's tone curve.
constexpr double SkyIntensity = 28.0;
// Steps along a light's path when the table is built.
constexpr int TableSteps = 48;
constexpr double Pi = 3.141592653589793;
constexpr double ShortStepShare = 0.5;
constexpr int MinViewSteps = 2;

double RayleighPhase(double mu) { return 3.0 / (16.0 * Pi) * (1.0 + mu * mu); }

// Cornette-Shanks: a forward lobe around the light.
double MiePhase(double mu)
{
    const double g = MieAnisotropy;
    const double g2 = g * g;
    // With g = 0.76 this is 0.0576 at mu = 1 and 3.0976 at mu = -1, hence the strong forward lobe.
    const double denominator = std::max(1.0 + g2 - 2.0 * g * mu, 1e-6);
    return 3.0 / (8.0 * Pi) * (1.0 - g2) * (1.0 + mu * mu) / ((2.0 + g2) * denominator * std::sqrt(denominator));
}

double Finite(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

// exp(-h / scale) from its table (linear between points, a 3e-5 share off at
// most), or worked out past the table's end.
double TableDensity(const std::vector<double>& table, double h, double scale, int stepsPerScale)
{
    const double x = h / scale * stepsPerScale;
    // The last point has no right-hand neighbour, so it and all beyond it, like NaN, take the
    // exact path. h must not be negative, since x becomes an unsigned index; Segment clamps it.
    if (!(x < static_cast<double>(table.size() - 1)))
        return std::exp(-h / scale);
    const std::size_t i = static_cast<std::size_t>(x);
    const double f = x - static_cast<double>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}
} // namespace

AtmosphereLook AtmosphereLook::Of(const Atmosphere* a, FunContext* ctx)
{
    AtmosphereLook look;
    look.air = a != nullptr;
    if (a != nullptr)
    {
        look.skyTint = ColourParam(*a, 0, look.skyTint, ctx);
        look.hazeDensity = DoubleParam(*a, 1, look.hazeDensity, ctx);
        look.hazeHeight = DoubleParam(*a, 2, look.hazeHeight, ctx);
    }
    return look;
}

AtmosphereScattering::AtmosphereScattering(double planetRadius, const AtmosphereLook& look, int threads,
                                           BlockEvaluator* workers)
{
    radius = std::isfinite(planetRadius) && planetRadius > 0.0 ? planetRadius : EarthRadius;
    // Heights are multiplied by this scale and coefficients divided by it, so their product, the
    // optical depth straight up, stays the same. At half of Earth's radius the Rayleigh height is
    // 4000 and the scattering doubles.
    const double scale = radius / EarthRadius;
    top = radius * (1.0 + ShellFraction);
    rayleighHeight = RayleighScaleHeight * scale;
    // The lower bound keeps mieHeight above zero, as densities divide by it. The default 8000
    // leaves the aerosol height at 1200 times scale; 16000 doubles it.
    const double hazeHeight = std::clamp(Finite(look.hazeHeight, AtmosphereLook::DefaultHazeHeight), 1.0,
                                         AtmosphereLook::DefaultHazeHeight * 10.0);
    mieHeight = MieScaleHeight * scale * hazeHeight / AtmosphereLook::DefaultHazeHeight;
    const AtmosphereLook standard;
    for (int c = 0; c < 3; ++c)
    {
        const double tint = std::clamp(Finite(look.skyTint[c], standard.skyTint[c]), 0.0, 4.0);
        // Dividing by the default tint makes that tint neutral: red 0.36 keeps the coefficient,
        // 0.72 doubles it.
        rayleigh[c] = RayleighScattering[c] / scale * tint / standard.skyTint[c];
    }
    ozone = OzoneAbsorption / scale;
    ozonePeak = OzonePeak * scale;
    ozoneHalfWidth = OzoneHalfWidth * scale;
    mie = Color(MieScattering / scale * std::clamp(Finite(look.hazeDensity, 1.0), 0.0, 100.0));
    // Zero coefficients make every extinction exp(0) = 1 and the scattered light black, so the
    // other methods need no case for a world without air.
    if (!look.air)
    {
        rayleigh = Color(0.0);
        mie = Color(0.0);
        ozone = Color(0.0);
    }
    // The table reads the radii, heights and coefficients, so it is built after them. It uses
    // Density rather than AirAt and so does not need the falloff table yet.
    BuildTable(threads, workers);
    BuildFalloff();
}

Color AtmosphereScattering::Tone(const Color& c)
{
    return Color(1.0 - std::exp(-c.r), 1.0 - std::exp(-c.g), 1.0 - std::exp(-c.b));
}

void AtmosphereScattering::BuildFalloff()
{
    // The extra point closes the last interval: 64 * 40 + 1 = 2561 entries, the last being
    // exp(-40).
    falloff.resize(static_cast<std::size_t>(DensitySteps) * DensityReach + 1);
    for (std::size_t i = 0; i < falloff.size(); ++i)
        falloff[i] = std::exp(-static_cast<double>(i) / DensitySteps);
}

AtmosphereScattering::Depth AtmosphereScattering::AirAt(double h) const
{
    return {TableDensity(falloff, h, rayleighHeight, DensitySteps), TableDensity(falloff, h, mieHeight, DensitySteps),
            std::max(0.0, 1.0 - std::fabs(h - ozonePeak) / ozoneHalfWidth)};
}

AtmosphereScattering::Depth AtmosphereScattering::Density(double h) const
{
    return {std::exp(-h / rayleighHeight), std::exp(-h / mieHeight),
            std::max(0.0, 1.0 - std::fabs(h - ozonePeak) / ozoneHalfWidth)};
}

Color AtmosphereScattering::Extinction(const Depth& d) const
{
    // The aerosol coefficient is the same in all three channels, so red serves for each.
    const double m = mie.r * MieExtinctionRatio * d.mie;
    Color result;
    for (int c = 0; c < 3; ++c)
        result[c] = std::exp(-(rayleigh[c] * d.rayleigh + ozone[c] * d.ozone + m));
    return result;
}

void AtmosphereScattering::BuildTable(int threads, BlockEvaluator* pool)
{
    table.assign(static_cast<std::size_t>(TableHeights) * TableAngles * 3, 0.0f);
    // Rows write separate stretches of the table and read only finished members, so they need no
    // lock.
    ForEachOnPool(pool, threads, TableHeights, [this](std::size_t hi) { BuildTableRow(static_cast<int>(hi)); });
}

void AtmosphereScattering::BuildTableRow(int hi)
{
    const double shell = top - radius;
    const double x = static_cast<double>(hi) / (TableHeights - 1);
    // Squaring x crowds the rows near the ground, where the air changes fastest: row 1 lies at
    // 1/961 of the shell's thickness. TableAt takes the square root to get back.
    const double r = radius + shell * x * x;
    for (int ai = 0; ai < TableAngles; ++ai)
    {
        const double mu = -1.0 + 2.0 * ai / (TableAngles - 1);
        const Vec3d p(0.0, 0.0, r);
        const Vec3d d(std::sqrt(std::max(0.0, 1.0 - mu * mu)), 0.0, mu);
        SphereHit ground;
        // A skipped entry keeps the zeros BuildTable assigned, meaning the planet blocks the
        // light.
        if (mu < 0.0 && SphereHit::Cross(p, d, Vec3d(0.0), radius, ground) && ground.near > 0.0)
            continue;
        SphereHit exit;
        const double length = SphereHit::Cross(p, d, Vec3d(0.0), top, exit) ? std::max(exit.far, 0.0) : 0.0;
        const double dt = length / TableSteps;
        Depth depth;
        for (int k = 0; k < TableSteps; ++k)
            depth.Add(Density(std::max((p + d * ((k + 0.5) * dt)).Length() - radius, 0.0)), dt);
        const Color t = Extinction(depth);
        float* out = &table[(static_cast<std::size_t>(hi) * TableAngles + ai) * 3];
        for (int c = 0; c < 3; ++c)
            out[c] = static_cast<float>(t[c]);
    }
}

Color AtmosphereScattering::LightTransmittance(const Vec3d& point, const Vec3d& toLight) const
{
    Vec3d p = point;
    double r = p.Length();
    if (r > top)
    {
        // Above the shell the light is whole unless its path crosses the shell.
        SphereHit shell;
        if (!SphereHit::Cross(p, toLight, Vec3d(0.0), top, shell) || shell.far <= 0.0)
            return Color(1.0);
        // Space outside the shell takes nothing from the light, so the lookup moves to where the
        // path enters; a start at the shell's edge or inside stays put.
        p = p + toLight * std::max(shell.near, 0.0);
        r = top;
    }
    return TableAt(r, r > 0.0 ? (p % toLight) / r : 1.0);
}

Color AtmosphereScattering::TableAt(double r, double mu) const
{
    const double h = std::clamp((r - radius) / (top - radius), 0.0, 1.0);
    // Inverse of the row spacing in BuildTableRow: a quarter of the way up the shell gives 0.5 *
    // 31 = 15.5, midway between rows 15 and 16.
    const double x = std::sqrt(h) * (TableHeights - 1);
    const double y = (std::clamp(mu, -1.0, 1.0) + 1.0) * 0.5 * (TableAngles - 1);
    // Clamping lets NaN through, and converting NaN to int is undefined, so it ends here as black.
    if (!std::isfinite(x) || !std::isfinite(y))
        return Color(0.0);
    // Stopping one short of the last index keeps the + 1 neighbours inside the table. At the top x
    // is 31, so x0 is 30 and fx is 1, which yields the last row exactly.
    const int x0 = std::min(static_cast<int>(x), TableHeights - 2);
    const int y0 = std::min(static_cast<int>(y), TableAngles - 2);
    const double fx = x - x0, fy = y - y0;
    const float* a = &table[(static_cast<std::size_t>(x0) * TableAngles + y0) * 3];
    const float* b = a + TableAngles * 3;
    Color result;
    for (int c = 0; c < 3; ++c)
    {
        const double low = a[c] + (a[c + 3] - a[c]) * fy;
        const double high = b[c] + (b[c + 3] - b[c]) * fy;
        result[c] = low + (high - low) * fx;
    }
    return result;
}

int AtmosphereScattering::PlaceSteps(double from, double to, double lowest, int count, Step* steps) const
{
    // Steps bunch up towards the lowest point, where the air is densest.
    const double before = lowest - from;
    const double after = to - lowest;
    // A path that only climbs or only descends spends all steps on one side. With the lowest point
    // inside, count must be at least 2, or the part before it gets no step. From 0 to 10 with the
    // lowest at 4 and four steps, the bounds are 0, 3, 4, 5.5 and 10.
    const int stepsBefore = before <= 0.0 ? 0 : after <= 0.0 ? count : count / 2;
    const int stepsAfter = count - stepsBefore;
    int n = 0;
    for (int j = 0; j < stepsBefore; ++j)
    {
        const double u0 = 1.0 - static_cast<double>(j) / stepsBefore;
        const double u1 = 1.0 - static_cast<double>(j + 1) / stepsBefore;
        const double t0 = lowest - before * u0 * u0;
        const double t1 = lowest - before * u1 * u1;
        steps[n++] = {0.5 * (t0 + t1), t1 - t0};
    }
    for (int j = 0; j < stepsAfter; ++j)
    {
        const double u0 = static_cast<double>(j) / stepsAfter;
        const double u1 = static_cast<double>(j + 1) / stepsAfter;
        const double t0 = lowest + after * u0 * u0;
        const double t1 = lowest + after * u1 * u1;
        steps[n++] = {0.5 * (t0 + t1), t1 - t0};
    }
    return n;
}

void AtmosphereScattering::Segment(const Vec3d& eye, const Vec3d& dir, double length, const Vec3d& toLight,
                                   const Color& light, int stepCount, Color& inscatter, Color& transmittance) const
{
    inscatter = Color(0.0);
    transmittance = Color(1.0);
    SphereHit shell;
    if (!SphereHit::Cross(eye, dir, Vec3d(0.0), top, shell))
        return;
    const double from = std::max(shell.near, 0.0);
    // The shell's far side bounds an infinite length.
    const double to = std::min(shell.far, length);
    // Also ends here when the shell lies wholly behind the eye, leaving no scattered light and
    // full transmittance.
    if (!(to > from))
        return;
    Step steps[ViewSteps];
    // A short path barely changes the air it crosses: a step per half scale
    // height is enough there.
    const int wanted = static_cast<int>(std::min((to - from) / (ShortStepShare * rayleighHeight), 1e6)) + 1;
    // ViewSteps is the size of the steps array, so the count must not exceed it whatever the
    // caller asks.
    const int count = std::clamp(std::min(wanted, stepCount), MinViewSteps, ViewSteps);
    // For a unit dir, -(eye % dir) is the distance to the point nearest the planet's centre;
    // clamping moves it to an end when that point is off the stretch.
    const int n = PlaceSteps(from, to, std::clamp(-(eye % dir), from, to), count, steps);
    // The transmittance to a step's middle, then on to its end: half a
    // step's extinction twice.
    Color through(1.0), rayleighSum(0.0), mieSum(0.0);
    for (int k = 0; k < n; ++k)
    {
        const Vec3d p = eye + dir * steps[k].t;
        const double r = p.Length();
        Depth half;
        half.Add(AirAt(std::max(r - radius, 0.0)), 0.5 * steps[k].dt);
        const Color halfStep = Extinction(half);
        through *= halfStep;
        // Light arriving here has been dimmed twice: from its source to the point, and from the
        // point back to the eye.
        const Color reach = through * TableAt(r, r > 0.0 ? (p % toLight) / r : 1.0);
        // half holds half a step's depth, so doubling it restores the whole step.
        rayleighSum += reach * (2.0 * half.rayleigh);
        mieSum += reach * (2.0 * half.mie);
        through *= halfStep;
    }
    const double mu = dir % toLight;
    // The light is distant, so its angle to the path is constant and the phase functions can stay
    // outside the sum.
    inscatter = light * SkyIntensity * (rayleigh * rayleighSum * RayleighPhase(mu) + mie * mieSum * MiePhase(mu));
    transmittance = through;
}
