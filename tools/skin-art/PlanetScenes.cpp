/*
 * Paints one of three space pictures procedurally, working out a pixel's colour from its position
 * alone. PaintPlanetScene turns canvas coordinates into frame units and passes them to the scene's
 * pixel function, which lays its subjects down from back to front, so the order of its steps
 * decides what hides what. Surfaces, stars, clouds and mountains come from Fbm, which sums Noise,
 * which blends Hash values at lattice points. Seeds are fixed numbers and no state is kept between
 * pixels, so the same arguments give the same picture.
 */
#include "PlanetScenes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{
constexpr double Pi = 3.14159265358979;

// Directions have x to the right, y up and z towards the viewer, while v in the frame runs
// downwards; code that crosses between the two negates y.
struct Vec
{
    double x, y, z;
};

// The length must not be zero, as it divides the components.
Vec Normalised(Vec v)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

double Dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

double Smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// The edges may be given in falling order, which turns the ramp round: SmoothStep(0.028, 0.022, v)
// is 1 at 0.022 and below and 0 at 0.028 and above. Equal edges would divide by zero.
double SmoothStep(double edge0, double edge1, double v) { return Smooth(std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0)); }

// Mixes a lattice point and a seed into a repeatable value from 0 to 1, both ends included. The
// arithmetic is unsigned so that overflow and negative coordinates wrap in a defined way.
double Hash(int x, int y, int z, int seed)
{
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(z) * 2147483647u + static_cast<std::uint32_t>(seed) * 144665u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / double(0xffffff);
}

// Value noise in [-1, 1], smooth between lattice points.
double Noise(double x, double y, double z, int seed)
{
    // Floor, not a plain cast, keeps the cells the same size across zero: -0.5 belongs to cell -1,
    // where a cast would give 0 and a negative fraction.
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const int iz = static_cast<int>(std::floor(z));
    const double fx = Smooth(x - ix);
    const double fy = Smooth(y - iy);
    const double fz = Smooth(z - iz);
    auto lerp = [](double a, double b, double t) { return a + (b - a) * t; };
    double c[2][2];
    for (int dz = 0; dz < 2; ++dz)
        for (int dy = 0; dy < 2; ++dy)
            c[dz][dy] = lerp(Hash(ix, iy + dy, iz + dz, seed), Hash(ix + 1, iy + dy, iz + dz, seed), fx);
    return 2.0 * lerp(lerp(c[0][0], c[0][1], fy), lerp(c[1][0], c[1][1], fy), fz) - 1.0;
}

// Sums octaves of halving strength, the first at 0.5, so the result stays strictly between -1 and
// 1; thresholds elsewhere count on values around 0. The step of 2.03 instead of 2 and the changing
// seed keep the octaves' lattices from lining up.
double Fbm(double x, double y, double z, int octaves, int seed)
{
    double sum = 0.0;
    double amplitude = 0.5;
    for (int i = 0; i < octaves; ++i)
    {
        sum += amplitude * Noise(x, y, z, seed + i);
        x *= 2.03;
        y *= 2.03;
        z *= 2.03;
        amplitude *= 0.5;
    }
    return sum;
}

ArtColour Scale(const ArtColour& c, double k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
ArtColour Add(const ArtColour& a, const ArtColour& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a}; }

// Stars over a faint nebula; u, v in frame units.
ArtColour Space(double px, double py, double u, double v, const ArtColour& haze)
{
    const double n = Fbm(u * 2.2, v * 2.2, 0.5, 5, 71);
    const double glow = std::pow(std::clamp(0.5 + n, 0.0, 1.0), 3.0) * 0.55;
    ArtColour c = Add(Rgb(3, 4, 10), Scale(haze, glow));
    // Hashing the whole pixel number gives a star one colour throughout its pixel. The threshold
    // lets through about 0.35 percent of pixels, so the number of stars follows the canvas size,
    // not the frame.
    const double s = Hash(static_cast<int>(px), static_cast<int>(py), 0, 5);
    if (s > 0.9965)
    {
        const double bright = (s - 0.9965) / 0.0035;
        const ArtColour tint = Hash(static_cast<int>(px), static_cast<int>(py), 1, 5) > 0.6 ? Rgb(200, 215, 255)
                                                                                            : Rgb(255, 240, 215);
        c = Mix(c, tint, 0.35 + 0.65 * bright);
    }
    return c;
}

struct Sphere
{
    double cx, cy, radius;
};

// The normal of the visible sphere at (u, v), or false off the disc.
bool SphereNormal(const Sphere& s, double u, double v, Vec& n)
{
    const double dx = (u - s.cx) / s.radius;
    const double dy = (v - s.cy) / s.radius;
    const double d2 = dx * dx + dy * dy;
    // Leaving here keeps the square root's argument positive; n is then left unset, so callers
    // must test the result before using it.
    if (d2 >= 1.0)
        return false;
    n = {dx, -dy, std::sqrt(1.0 - d2)};
    return true;
}

// An earth-like planet's surface colour under light, with clouds.
ArtColour PlanetSurface(const Vec& n, const Vec& light)
{
    // Turn the globe so the continents are not centred on the view.
    const double a = 0.8;
    // Only the pattern is looked up with the turned p; the lighting below keeps using n, so the
    // turn does not move the sun.
    const Vec p{n.x * std::cos(a) + n.z * std::sin(a), n.y, -n.x * std::sin(a) + n.z * std::cos(a)};
    const double height = Fbm(p.x * 1.8, p.y * 1.8, p.z * 1.8, 7, 11) + 0.06;
    const double latitude = std::fabs(p.y);
    ArtColour ground;
    bool ocean = height < 0.0;
    if (ocean)
        ground = Mix(Rgb(8, 32, 84), Rgb(24, 86, 140), SmoothStep(-0.25, 0.0, height));
    else if (height < 0.06)
        ground = Mix(Rgb(196, 178, 120), Rgb(62, 112, 44), SmoothStep(0.0, 0.06, height));
    else
        ground = Mix(Rgb(62, 112, 44), Rgb(120, 96, 62), SmoothStep(0.08, 0.3, height));
    const double ice = SmoothStep(0.78, 0.86, latitude + 0.08 * Fbm(p.x * 6, p.y * 6, p.z * 6, 3, 19));
    ground = Mix(ground, Rgb(236, 242, 250), ice);
    // Frozen sea must not take the sun's glint below.
    if (ice > 0.5)
        ocean = false;
    const double cloud = SmoothStep(0.05, 0.35, Fbm(p.x * 2.6 + 3.0, p.y * 5.2, p.z * 2.6, 6, 31));
    ground = Mix(ground, Rgb(248, 250, 255), 0.85 * cloud);

    const double diffuse = std::max(0.0, Dot(n, light));
    const double lit = 0.03 + 0.97 * diffuse;
    ArtColour c = Scale(ground, lit);
    if (ocean && cloud < 0.3)
    {
        // The half-way direction between the light and the viewer at (0, 0, 1); the power of 40
        // keeps the glint to a small spot where the normal nearly meets it.
        const Vec half = Normalised({light.x, light.y, light.z + 1.0});
        c = Add(c, Scale(Rgb(255, 240, 210), 0.5 * std::pow(std::max(0.0, Dot(n, half)), 40.0)));
    }
    // Thicker air towards the rim scatters blue.
    const double rim = std::pow(1.0 - n.z, 2.0);
    return Mix(c, Scale(Rgb(110, 170, 255), 0.2 + 0.8 * diffuse), 0.55 * rim);
}

// The halo outside the disc, with d the height above the surface in radii. Alpha falls from the
// limb to 0 at thickness and is weaker on the side away from the light. Points inside the disc
// return early, which also keeps the centre's zero vector out of Normalised.
ArtColour AtmosphereGlow(const Sphere& s, double u, double v, const Vec& light, double thickness)
{
    const double d = std::hypot(u - s.cx, v - s.cy) / s.radius - 1.0;
    if (d < 0.0 || d > thickness)
        return {0, 0, 0, 0};
    const Vec dir = Normalised({u - s.cx, -(v - s.cy), 0.0});
    const double side = std::clamp(0.25 + Dot(dir, light), 0.0, 1.0);
    const double a = std::pow(1.0 - d / thickness, 2.2) * side;
    return {0.45, 0.7, 1.0, a};
}

// The surface is mottled by noise alone: broad dark patches first, then a finer variation of
// brightness around 0.85. The 0.02 keeps the night side just above black.
ArtColour CrateredMoon(const Vec& n, const Vec& light, int seed)
{
    const double rough = Fbm(n.x * 4, n.y * 4, n.z * 4, 6, seed);
    const double maria = SmoothStep(0.0, 0.2, Fbm(n.x * 1.5, n.y * 1.5, n.z * 1.5, 3, seed + 9));
    ArtColour c = Mix(Rgb(182, 178, 170), Rgb(112, 110, 108), maria);
    c = Scale(c, 0.85 + 0.3 * rough);
    return Scale(c, 0.02 + std::max(0.0, Dot(n, light)));
}

// The layer's alpha serves as the mixing weight, so a fully transparent top leaves under as it
// was.
ArtColour Over(const ArtColour& under, const ArtColour& top) { return Mix(under, {top.r, top.g, top.b, 1.0}, top.a); }

// Stars and haze with a small moon in front of them.
ArtColour SpaceWithMoon(double px, double py, double u, double v, const ArtColour& haze, const Sphere& moon,
                        const Vec& light, int seed)
{
    Vec n;
    if (SphereNormal(moon, u, v, n))
        return CrateredMoon(n, light, seed);
    return Space(px, py, u, v, haze);
}

ArtColour OrbitPixel(double px, double py, double u, double v, double aspect)
{
    const Vec light = Normalised({-0.75, 0.45, 0.55});
    ArtColour c = SpaceWithMoon(px, py, u, v, Rgb(60, 40, 110), {0.12 * aspect, 0.2, 0.07}, light, 41);
    Vec n;
    // The centre lies below the frame, so just the upper cap shows, its top at v = 1.3 - 0.95 =
    // 0.35.
    const Sphere planet{0.62 * aspect, 1.3, 0.95};
    if (SphereNormal(planet, u, v, n))
        c = PlanetSurface(n, light);
    c = Over(c, AtmosphereGlow(planet, u, v, light, 0.06));
    // Glare where the sun sits just behind the limb.
    const double glare = std::exp(-std::hypot(u - (0.62 * aspect - 0.78), v - 0.72) * 5.0);
    // The glare's centre is about 0.97 from the planet's centre against a radius of 0.95, just
    // outside the limb. Being added last, it spills over the planet too.
    return Add(c, Scale(Rgb(255, 236, 200), 0.45 * glare));
}

// Height of a mountain range (in frame heights from the top) at u.
double Ridge(double u, int layer)
{
    const double base = 0.56 + 0.075 * layer;
    const double ridged = 1.0 - std::fabs(Fbm(u * (1.6 + 0.6 * layer), 0.37 * layer, 0.7, 5, 90 + layer));
    // The crest is sharp where the noise crosses zero: layer 0 then peaks at 0.56 - 0.2 = 0.36.
    // Nearer layers sit lower and are flatter; the last has its base at 0.785, above the water
    // line at 0.86, so sky does not reach the shore.
    return base - (0.2 - 0.035 * layer) * ridged * ridged;
}

// Light on a range's face: a rough surface lit from the sun's side.
double FaceLight(double u, double v, int layer)
{
    const double k = 4.0 + 2.0 * layer;
    const double e = 0.004;
    const double gradient = Fbm((u + e) * k, v * k * 1.4, layer, 5, 150 + layer) -
                            Fbm((u - e) * k, v * k * 1.4, layer, 5, 150 + layer);
    // The difference across u stands for the slope: level noise gives 0.75, and noise rising to
    // the right, where Sky puts the sun, gives more.
    return std::clamp(0.75 + 6.0 * gradient, 0.45, 1.1);
}

ArtColour Sky(double u, double v, double aspect)
{
    const double t = std::clamp(v / 0.62, 0.0, 1.0);
    ArtColour c = Mix(Rgb(14, 32, 86), Rgb(92, 136, 196), Smooth(t));
    // The fifth power holds the warm tint near the horizon: half way down, at t = 0.5, it is about
    // 3 percent.
    c = Mix(c, Rgb(250, 196, 142), std::pow(t, 5.0));
    const double sun = std::hypot(u - 0.8 * aspect, v - 0.44);
    c = Add(c, Scale(Rgb(255, 214, 160), 0.55 * std::exp(-sun * 7.0)));
    if (sun < 0.028)
        c = Mix(c, Rgb(255, 250, 232), SmoothStep(0.028, 0.022, sun));
    return c;
}

ArtColour LandscapePixel(double u, double v, double aspect)
{
    const double waterLine = 0.86;
    const bool reflected = v > waterLine;
    // Below the water line the scene is looked up mirrored, so v = 0.9 shows what stands at 0.82.
    // The ripple noise changes faster along v than along u, which draws it out into flat streaks.
    const double sv = reflected ? 2.0 * waterLine - v + 0.004 * Noise(u * 90, v * 300, 0, 7) : v;
    ArtColour c = Sky(u, sv, aspect);
    // A pale planet crescent high in the sky.
    const Sphere planet{0.26 * aspect, 0.2, 0.13};
    Vec n;
    if (SphereNormal(planet, u, sv, n))
    {
        const Vec light = Normalised({0.9, -0.1, 0.25});
        const double bands = Fbm(n.x * 2, n.y * 7, n.z * 2, 4, 61);
        const ArtColour face = Mix(Rgb(206, 196, 220), Rgb(150, 160, 200), 0.5 + bands);
        c = Mix(c, Scale(face, 0.05 + std::max(0.0, Dot(n, light))), 0.9);
    }
    const ArtColour rockFar = Rgb(96, 104, 128);
    const ArtColour rockNear = Rgb(52, 58, 44);
    // From the farthest range to the nearest; a nearer one replaces the colour outright, so the
    // last range reaching this point wins.
    for (int layer = 0; layer < 4; ++layer)
    {
        const double top = Ridge(u / aspect, layer);
        if (sv < top)
            continue;
        const double light = FaceLight(u / aspect, sv, layer);
        ArtColour ground = Scale(Mix(rockFar, rockNear, layer / 3.0), light);
        // The depth below the crest at which snow ends. It shrinks from about 0.05 on the farthest
        // range to 0.005 on the nearest, which keeps a mere trace.
        const double snowLine = 0.05 - 0.015 * layer + 0.02 * Fbm(u * 30, sv * 30, layer, 3, 170);
        ground = Mix(ground, Scale(Rgb(236, 238, 246), light), SmoothStep(snowLine, snowLine - 0.02, sv - top));
        // Towards its foot a range darkens; farther ranges fade into the haze.
        ground = Scale(ground, 1.0 - 0.35 * SmoothStep(0.0, 0.25, sv - top));
        c = Mix(ground, Mix(Rgb(126, 150, 196), Rgb(236, 186, 150), 0.3), 0.62 - 0.2 * layer);
    }
    if (reflected)
        c = Mix(Scale(c, 0.72), Rgb(20, 40, 70), 0.25);
    return c;
}

ArtColour GiantPixel(double px, double py, double u, double v, double aspect)
{
    const Vec light = Normalised({-0.6, 0.25, 0.75});
    ArtColour c = SpaceWithMoon(px, py, u, v, Rgb(120, 60, 40), {0.9 * aspect, 0.2, 0.045}, light, 77);
    Vec n;

    const Sphere giant{0.48 * aspect, 0.52, 0.3};
    // The ring plane: tilted, seen from above its plane.
    const double tilt = 0.3;
    const double rx = (u - giant.cx) / giant.radius;
    const double ry = (v - giant.cy) / giant.radius;
    const double ca = std::cos(-0.35);
    const double sa = std::sin(-0.35);
    // Undo the ring's slant, then its foreshortening, so that the ring becomes a plain circle in
    // giant radii and ringR can be tested directly.
    const double qx = rx * ca - ry * sa;
    const double qy = (rx * sa + ry * ca) / tilt;
    const double ringR = std::hypot(qx, qy);
    const bool ringHere = ringR > 1.35 && ringR < 2.35;
    // v runs downwards, so positive qy is the lower, nearer half. It must be laid over the giant
    // and the other half under it; at its narrowest the inner edge is 1.35 * 0.3 = 0.405 radii
    // from the centre, well inside the disc.
    const bool ringInFront = qy > 0.0;
    auto ring = [&]() {
        // t runs from 0 at the inner edge to 1 at the outer. The subtracted term cuts a dark gap,
        // deepest from t = 0.6 to 0.62, and may take density below 0, hence the clamp.
        const double t = (ringR - 1.35) / 1.0;
        const double density = 0.55 + 0.45 * std::sin(t * 38.0) * std::sin(t * 9.0 + 1.0) -
                               0.8 * SmoothStep(0.56, 0.6, t) * SmoothStep(0.66, 0.62, t);
        const ArtColour tint = Mix(Rgb(222, 200, 160), Rgb(150, 128, 104), t);
        const double edge = SmoothStep(0.0, 0.04, t) * SmoothStep(1.0, 0.95, t);
        return ArtColour{tint.r, tint.g, tint.b, std::clamp(density, 0.0, 1.0) * 0.85 * edge};
    };
    if (ringHere && !ringInFront)
        c = Over(c, ring());
    if (SphereNormal(giant, u, v, n))
    {
        const double warp = 0.18 * Fbm(n.x * 3, n.y * 3, n.z * 3, 5, 201);
        // Bending the latitude with noise makes the bands wavy instead of straight.
        const double lat = n.y + warp;
        const double band = 0.5 + 0.5 * std::sin(lat * 17.0) * std::cos(lat * 5.0);
        ArtColour face = Mix(Rgb(214, 170, 118), Rgb(122, 74, 46), band);
        face = Mix(face, Rgb(236, 214, 176), 0.5 * SmoothStep(0.1, 0.5, Fbm(n.x * 4, lat * 14, n.z * 4, 4, 230)));
        // The spot lies left of and below the centre; the factor 1.8 on y makes it wider than
        // tall.
        const double storm = std::hypot(n.x + 0.25, (n.y + 0.3) * 1.8);
        face = Mix(face, Rgb(190, 90, 60), SmoothStep(0.12, 0.06, storm));
        c = Scale(face, 0.03 + 0.97 * std::max(0.0, Dot(n, light)));
    }
    c = Over(c, AtmosphereGlow(giant, u, v, light, 0.04));
    if (ringHere && ringInFront)
        c = Over(c, ring());
    return c;
}
} // namespace

// The frame need not match the canvas: pixels outside it get coordinates beyond 0 to 1 and the
// scene simply carries on there. frame.height divides and must not be zero.
ArtCanvas PaintPlanetScene(PlanetScene scene, int width, int height, const SceneFrame& frame)
{
    ArtCanvas art(width, height, Rgb(0, 0, 0));
    // Frame units: the frame's height is 1 and its width the aspect, so
    // circles stay round; the subjects are placed at fractions of the width.
    const double aspect = frame.width / frame.height;
    art.Fill(Everywhere(), [&](double x, double y) {
        const double u = (x - frame.x) / frame.height;
        const double v = (y - frame.y) / frame.height;
        switch (scene)
        {
        case PlanetScene::Orbit:
            return OrbitPixel(x, y, u, v, aspect);
        case PlanetScene::Landscape:
            return LandscapePixel(u, v, aspect);
        case PlanetScene::RingedGiant:
        // A value outside the enumeration also paints the ringed giant.
        default:
            return GiantPixel(x, y, u, v, aspect);
        }
    });
    return art;
}
