#include "VornCore/SkyObject.h"

#include <algorithm>
#include <cmath>

#include <GL/gl.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/FunContext.h"
#include "VornCore/Light.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetGeometry.h"
#include "render/AtmosphereScattering.h"

namespace
{
const Color Zenith(0.16, 0.36, 0.76);
const Color Horizon(0.68, 0.80, 0.94);
const Color Haze(0.60, 0.66, 0.72);
const Color Night(0.01, 0.015, 0.04);
const Color SunGlow(1.0, 0.95, 0.82);
// Haze thins out between these altitudes.
constexpr double SpaceFrom = 60000.0;
constexpr double SpaceBy = 600000.0;
// A view ray shows lit air as far as it passes low enough through the
// renderer's shell of air, which ends this share of the radius up.
constexpr double AirShell = 0.015;
// The render's molecular scattering per metre and its scale height, both on
// an Earth-sized planet; their product, the air's depth straight up from the
// ground, holds for any radius.
const Color AirScattering(5.8e-6, 13.5e-6, 33.1e-6);
constexpr double AirScaleHeight = 8000.0;
constexpr double EarthRadius = 6.36e6;

// Under this the render's sky is too dark for its haze to change the view's
// by a share of it; no haze brightens the sky more than this many times.
constexpr double DarkSky = 1e-3;
constexpr double MostHazeChange = 8.0;

// Under a sun this high (the sine of its height, 30 degrees) the view's sky
// dims as much as the render's does against it; above it is day.
constexpr double DaySun = 0.5;
// The view shows a dim sky as the render's air would look this many times
// brighter: the view's sky is the brighter of the two, so the faint glow
// over where the sun set stays in sight as far up as the render's does.
constexpr double ViewExposure = 2.6;

// How far a ray meets the air: as far as the ground when it goes into the
// planet.
double ReachOfAir(const Vec3d& eye, const Vec3d& dir, double radius)
{
    const double b = eye % dir;
    const double c = eye.Length2() - radius * radius;
    const double disc = b * b - c;
    return c > 0.0 && b < 0.0 && disc > 0.0 ? -b - std::sqrt(disc) : HUGE_VAL;
}

// A unit direction raised in its own vertical to a day height.
Vec3d RaisedToDay(const Vec3d& dir, const Vec3d& up)
{
    Vec3d level = dir - up * (dir % up);
    if (!(level.Length2() > 1e-12))
        level = up ^ (std::fabs(up.z) < 0.9 ? Vec3d(0.0, 0.0, 1.0) : Vec3d(1.0, 0.0, 0.0));
    level = level / level.Length();
    return level * std::sqrt(1.0 - DaySun * DaySun) + up * DaySun;
}

double Smooth(double a, double b, double x)
{
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

Color Mix(const Color& a, const Color& b, double t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t);
}

// What the world's atmosphere changes in the view's sky: its sky colour
// tints the blue against the default one, as the renderer's scattering
// does; haze density and height thicken the haze as they thicken the
// render's aerosols. Without an atmosphere there is no air: the sky is black space and
// nothing is hazed.
struct AirLook
{
    bool present = false;
    Color tint{1.0, 1.0, 1.0};
    double density = 1.0;
    double heightScale = 1.0;
};

double Finite(double v, double fallback) { return std::isfinite(v) ? v : fallback; }

AirLook LookOfAir()
{
    AirLook look;
    const Atmosphere* air = globalCore != nullptr ? globalCore->GetAtmosphere() : nullptr;
    if (air == nullptr)
        return look;
    look.present = true;
    FunContext* ctx = globalCore->BaseFunContext();
    const Color defaultTint(0.36, 0.55, 0.86);
    if (const Param* p = air->GetParam(0))
    {
        const Color tint = p->GetColor(ctx);
        for (int c = 0; c < 3; ++c)
            look.tint[c] = std::clamp(Finite(tint[c] / defaultTint[c], 1.0), 0.0, 4.0);
    }
    if (const Param* p = air->GetParam(1))
        look.density = std::clamp(Finite(p->GetDouble(ctx), 1.0), 0.0, 100.0);
    if (const Param* p = air->GetParam(2))
        look.heightScale = std::clamp(Finite(p->GetDouble(ctx) / 8000.0, 1.0), 0.01, 100.0);
    return look;
}

// The colour of the light the render's air scatters: the first light at
// infinity, white without one.
Color LightColourOfTheAir()
{
    if (globalCore != nullptr)
    {
        TList<Light*>& lights = globalCore->Lights();
        for (int i = 0; i < lights.Count(); ++i)
        {
            const Vec4d p = lights.GetAt(i)->HomogeneousPosition();
            if (p.w == 0.0 && Vec3d(p.x, p.y, p.z).Length2() > 0.0)
                return lights.GetAt(i)->LightColor();
        }
    }
    return Color(1.0, 1.0, 1.0);
}

// The render's look of the world's atmosphere as it is now.
AtmosphereLook CurrentAtmosphereLook()
{
    return AtmosphereLook::Of(globalCore != nullptr ? globalCore->GetAtmosphere() : nullptr,
                              globalCore != nullptr ? globalCore->BaseFunContext() : nullptr);
}

double PlanetRadiusNow() { return globalCore != nullptr ? globalCore->PlanetRadius() : 6000000.0; }

// How many times thicker the haze is at an altitude than under the default
// atmosphere, as the render scatters: its molecules stay as they are, its
// aerosols scale with the haze density and thin out over their own height,
// both by Earth's values scaled to the planet.
double HazeThickening(const AirLook& air, double altitude)
{
    const double scale = PlanetRadiusNow() / 6.36e6;
    const double molecules = 17.5e-6 * std::exp(-altitude / (8000.0 * scale));
    const auto aerosols = [&](double density, double height) {
        return 23.3e-6 * density * std::exp(-altitude / (1200.0 * scale * height));
    };
    return std::max(molecules + aerosols(air.density, air.heightScale), 1e-300) /
           std::max(molecules + aerosols(1.0, 1.0), 1e-300);
}

double AltitudeOf(const Vec3d& eye) { return std::max(eye.Length() - PlanetRadiusNow(), 0.0); }

// The air a ray meets out of the eye, in scale heights of air as dense as at
// the ground (Chapman's function in Schüler's closed form): a ray up or level
// meets the air above the eye; a ray down that misses the planet meets the
// air about its lowest point twice.
double AirColumn(double altitude, double cosZenith, double scaleHeight)
{
    const double x = PlanetRadiusNow() / scaleHeight;
    const double h = altitude / scaleHeight;
    const double c = std::sqrt(x + h);
    if (cosZenith >= 0.0)
        return c / (c * cosZenith + 1.0) * std::exp(-h);
    const double lowest = std::sqrt(std::max(1.0 - cosZenith * cosZenith, 0.0)) * (x + h);
    return 2.0 * std::sqrt(lowest) * std::exp(x - lowest) - c / (1.0 - c * cosZenith) * std::exp(-h);
}

// How much of a direction's sky as seen from the ground stays lit from the
// eye, per channel: the render's air scatters as much light as it meets
// air, and the air thins out above the eye as it does in the render. A ray
// into the planet sees the air as the same ray turned up would.
Color AirLeft(const Vec3d& direction, const Vec3d& eye, const Color& tint)
{
    const double length = direction.Length() * eye.Length();
    const double cosZenith = length > 0.0 ? (direction % eye) / length : 1.0;
    const double altitude = AltitudeOf(eye);
    const double radius = PlanetRadiusNow();
    const bool intoThePlanet =
        cosZenith < 0.0 && std::sqrt(std::max(1.0 - cosZenith * cosZenith, 0.0)) * (radius + altitude) < radius;
    const double turned = intoThePlanet ? -cosZenith : cosZenith;
    const double height = AirScaleHeight * radius / EarthRadius;
    const double met = AirColumn(altitude, turned, height);
    const double fromTheGround = AirColumn(0.0, std::fabs(turned), height);
    Color left;
    for (int k = 0; k < 3; ++k)
    {
        const double depth = AirScattering[k] * EarthRadius / radius * height * tint[k];
        const double ground = 1.0 - std::exp(-depth * fromTheGround);
        left[k] = ground > 0.0 ? std::clamp((1.0 - std::exp(-depth * std::max(met, 0.0))) / ground, 0.0, 1.0) : 0.0;
    }
    return left;
}
} // namespace

// The render's air as the world's atmosphere is now, and as it would be
// with the default haze.
struct SkyObject::ScatteringCache
{
    double radius;
    AtmosphereLook look;
    AtmosphereScattering air;
    AtmosphereScattering standardHaze;
};

SkyObject::SkyObject() { SetName(TypeName()); }

SkyObject::~SkyObject() = default;

unsigned SkyObject::ObjectID() const { return ID; }

OTYPE SkyObject::ObjectType() const { return OT_HIDDEN; }

std::string SkyObject::TypeName() const { return "Sky"; }

double SkyObject::AirTop() const { return PlanetRadiusNow() * (1.0 + AirShell); }

Vec3d SkyObject::SunDirection(const Vec3d& eye) const
{
    if (globalCore != nullptr)
    {
        TList<Light*>& lights = globalCore->Lights();
        for (int i = 0; i < lights.Count(); ++i)
        {
            const Vec4d p = lights.GetAt(i)->HomogeneousPosition();
            const Vec3d travel(p.x, p.y, p.z);
            if (p.w == 0.0 && travel.Length2() > 0.0)
                return -travel / travel.Length();
        }
    }
    return PlanetGeometry::UpAt(eye);
}

const SkyObject::ScatteringCache& SkyObject::Scattering(const AtmosphereLook& look) const
{
    const double radius = PlanetRadiusNow();
    if (!scattering || scattering->radius != radius || !(scattering->look == look))
    {
        AtmosphereLook standard = look;
        standard.hazeDensity = AtmosphereLook().hazeDensity;
        standard.hazeHeight = AtmosphereLook().hazeHeight;
        scattering.reset(new ScatteringCache{radius, look, AtmosphereScattering(radius, look),
                                             AtmosphereScattering(radius, standard)});
    }
    return *scattering;
}

const AtmosphereScattering& SkyObject::Air() const { return Scattering(CurrentAtmosphereLook()).air; }

Color SkyObject::AirLightColour() const { return LightColourOfTheAir(); }

Color SkyObject::HazeChange(const Vec3d& direction, const Vec3d& eye) const
{
    const AtmosphereLook look = CurrentAtmosphereLook();
    const double length = direction.Length();
    if ((look.hazeDensity == AtmosphereLook().hazeDensity && look.hazeHeight == AtmosphereLook().hazeHeight) ||
        !(length > 0.0))
        return Color(1.0, 1.0, 1.0);
    const ScatteringCache& cache = Scattering(look);
    const Vec3d dir = direction / length;
    const double reach = ReachOfAir(eye, dir, cache.radius);
    const Vec3d toLight = SunDirection(eye);
    const Color light = LightColourOfTheAir();
    Color now, standard, through;
    cache.air.Segment(eye, dir, reach, toLight, light, AtmosphereScattering::ViewSteps, now, through);
    cache.standardHaze.Segment(eye, dir, reach, toLight, light, AtmosphereScattering::ViewSteps, standard, through);
    now = AtmosphereScattering::Tone(now);
    standard = AtmosphereScattering::Tone(standard);
    Color change;
    for (int k = 0; k < 3; ++k)
        change[k] = standard[k] > DarkSky ? std::clamp(now[k] / standard[k], 0.0, MostHazeChange) : 1.0;
    return change;
}

Color SkyObject::TwilightDimming(const Vec3d& direction, const Vec3d& eye) const
{
    const Vec3d up = PlanetGeometry::UpAt(eye);
    const Vec3d sun = SunDirection(eye);
    const double length = direction.Length();
    if (sun % up >= DaySun || !(length > 0.0))
        return Color(1.0, 1.0, 1.0);
    const AtmosphereLook look = CurrentAtmosphereLook();
    if (!look.air)
        return Color(1.0, 1.0, 1.0);
    const Vec3d raised = RaisedToDay(sun, up);
    const ScatteringCache& cache = Scattering(look);
    const Vec3d dir = direction / length;
    const double reach = ReachOfAir(eye, dir, cache.radius);
    const Color light = LightColourOfTheAir();
    Color now, before, through;
    cache.air.Segment(eye, dir, reach, sun, light, AtmosphereScattering::ViewSteps, now, through);
    cache.air.Segment(eye, dir, reach, raised, light, AtmosphereScattering::ViewSteps, before, through);
    now = AtmosphereScattering::Tone(now * ViewExposure);
    before = AtmosphereScattering::Tone(before * ViewExposure);
    Color dimming;
    for (int k = 0; k < 3; ++k)
        dimming[k] = before[k] > 0.0 ? std::clamp(now[k] / before[k], 0.0, 1.0) : 0.0;
    return dimming;
}

Color SkyObject::LightThroughAir(const Vec3d& eye, const Vec3d& toLight) const
{
    const Vec3d up = PlanetGeometry::UpAt(eye);
    const double length = toLight.Length();
    if (!(length > 0.0) || (toLight % up) / length >= DaySun || !CurrentAtmosphereLook().air ||
        !(eye.Length() < AirTop()))
        return Color(1.0, 1.0, 1.0);
    const Vec3d dir = toLight / length;
    const AtmosphereScattering& air = Air();
    const Vec3d ground = up * PlanetRadiusNow();
    const Color now = air.LightTransmittance(ground, dir);
    const Color day = air.LightTransmittance(ground, RaisedToDay(dir, up));
    Color through;
    for (int k = 0; k < 3; ++k)
        through[k] = day[k] > 0.0 ? std::clamp(now[k] / day[k], 0.0, 1.0) : 0.0;
    return through;
}

Color SkyObject::SkyColour(const Vec3d& direction, const Vec3d& eye) const
{
    const AirLook air = LookOfAir();
    return air.present ? SkyColour(direction, eye, air.tint) : Color(0.0, 0.0, 0.0);
}

Color SkyObject::SkyColour(const Vec3d& direction, const Vec3d& eye, const Color& tint) const
{
    const Vec3d up = PlanetGeometry::UpAt(eye);
    const Vec3d sun = SunDirection(eye);
    const double e = direction % up;
    Color c = e >= 0.0 ? Mix(Horizon * tint, Zenith * tint, std::pow(std::min(e, 1.0), 0.45))
                       : Mix(Horizon * tint, Haze, Smooth(0.0, 0.25, -e));
    const double toSun = std::max(direction % sun, 0.0);
    const double glow = 0.55 * std::pow(toSun, 256.0) + 0.18 * std::pow(toSun, 12.0);
    c = Color(c.r + SunGlow.r * glow, c.g + SunGlow.g * glow, c.b + SunGlow.b * glow);
    // Twilight dims the sky towards night as the render's air dims it.
    const Color dimming = TwilightDimming(direction, eye);
    for (int k = 0; k < 3; ++k)
        c[k] = std::max(c[k] * dimming[k], Night[k]);
    const Color left = AirLeft(direction, eye, tint);
    const Color haze = HazeChange(direction, eye);
    return Color(c.r * left.r * haze.r, c.g * left.g * haze.g, c.b * left.b * haze.b);
}

bool SkyObject::SkyColours(const Vec3d* directions, int n, Color* out, FunContext* ctx) const
{
    const Camera* camera = ctx != nullptr && ctx->camera != nullptr ? ctx->camera
                           : globalCore != nullptr                  ? globalCore->GetCurrentCamera()
                                                                    : nullptr;
    if (camera == nullptr)
        return false;
    const Vec3d eye = camera->Position();
    const AirLook air = LookOfAir();
    for (int k = 0; k < n; ++k)
        out[k] = air.present ? SkyColour(directions[k], eye, air.tint) : Color(0.0, 0.0, 0.0);
    return true;
}

void SkyObject::SetupFog(FunContext* ctx) const
{
    const Camera* camera = ctx != nullptr && ctx->camera != nullptr ? ctx->camera
                           : globalCore != nullptr                  ? globalCore->GetCurrentCamera()
                                                                    : nullptr;
    if (camera == nullptr)
    {
        glDisable(GL_FOG);
        return;
    }
    double start = 0.0;
    double end = 0.0;
    if (!HazeRange(*camera, start, end))
    {
        glDisable(GL_FOG);
        return;
    }
    const Vec3d eye = camera->Position();
    const Vec3d up = PlanetGeometry::UpAt(eye);
    const Vec3d level = camera->GetDirection() - up * (camera->GetDirection() % up);
    const Color colour = SkyColour(level.Length2() > 0.0 ? level / level.Length() : camera->GetDirection(), eye);
    const GLfloat fogColour[4] = {static_cast<GLfloat>(colour.r), static_cast<GLfloat>(colour.g),
                                  static_cast<GLfloat>(colour.b), 1.0f};
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogi(0x8450 /* GL_FOG_COORD_SRC */, 0x8452 /* GL_FRAGMENT_DEPTH */);
    glFogfv(GL_FOG_COLOR, fogColour);
    glFogf(GL_FOG_START, static_cast<GLfloat>(start));
    glFogf(GL_FOG_END, static_cast<GLfloat>(end));
    glHint(GL_FOG_HINT, GL_NICEST);
    glEnable(GL_FOG);
}

bool SkyObject::HazeRange(const Camera& camera, double& start, double& end) const
{
    const Vec3d eye = camera.Position();
    const double altitude = AltitudeOf(eye);
    const AirLook air = LookOfAir();
    if (!air.present || altitude > SpaceBy)
        return false;
    // Haze thickens towards the horizon the eye can see over the sea surface.
    const double sea = globalCore != nullptr ? globalCore->PlanetRadius() + globalCore->SeaLevel() : 6000000.0;
    const double aboveSea = std::max(eye.Length() - sea, 1.0);
    const double horizon = std::sqrt(2.0 * sea * aboveSea + aboveSea * aboveSea) + 20000.0;
    const double thin = Smooth(std::min(SpaceFrom * 0.2 * air.heightScale, 0.5 * SpaceBy), SpaceBy, altitude);
    // Denser haze closes in on the eye.
    const double thickening = HazeThickening(air, altitude);
    start = horizon * (0.02 + 2.0 * thin) / thickening;
    end = horizon * (0.9 + 8.0 * thin) / thickening;
    return true;
}
