/*
 * Turns a camera ray into a colour. The constructor copies the scene; SetTerrain and SetMeshes
 * then attach what the ray engine holds, before Trace is used on it. Trace finds the nearest
 * surface, shades it and dims it through the air, or takes the sky when nothing is hit, then lays
 * clouds and rings over the result. Distances are measured from the eye along a unit direction, so
 * the hits of different kinds of surface compare directly. The planet's centre is the origin.
 */
#include "render/ShadingScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornCore/Satellite.h"
#include "render/AtmosphereScattering.h"
#include "render/CameraView.h"
#include "render/CloudShells.h"
#include "render/EngineShapes.h"
#include "render/GroundSurface.h"
#include "render/ObjectColour.h"
#include "render/SceneLights.h"
#include "render/SkyBackdrop.h"
#include "render/SphereHit.h"
#include "render/SurfaceHit.h"
#include "scene/ParamFallback.h"

namespace
{
constexpr double Infinity = std::numeric_limits<double>::infinity();
// The sky in the water is seen through a rougher march.
constexpr int ReflectionSteps = AtmosphereScattering::ViewSteps / 2;
// A ray can cross a cloud shell twice, going in and coming out, but a ring's plane once. The fixed
// bound lets OverlayVeils keep its veils on the stack.
constexpr int MaxVeils = 2 * CloudShells::MaxLayers + FarBodies::MaxRings;

bool Finite(const Color& c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b); }

bool Finite(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec3d Unit(const Vec3d& v, const Vec3d& fallback)
{
    const double l = v.Length();
    return std::isfinite(l) && l > 0.0 ? v / l : fallback;
}
} // namespace

ShadingScene::ShadingScene(Core& core, const Camera& camera, const TList<RenderObject*>& scene,
                           const ShadingSettings& s)
    : settings(s)
{
    FunContext* ctx = core.BaseFunContext();
    eye = camera.Position();
    // A non-finite eye would spread through every later distance, so the origin stands in for it.
    if (!Finite(eye))
        eye = Vec3d(0.0);
    radius = core.PlanetRadius();
    atmosphere = std::make_unique<AtmosphereScattering>(radius, AtmosphereLook::Of(core.GetAtmosphere(), ctx), s.threads,
                                                        s.workers);
    // Ground, sea and clouds are built from the radius the atmosphere holds, so that they all
    // agree with the air on one sphere.
    radius = atmosphere->Radius();
    Material* land = nullptr;
    bool terrainCasts = true, terrainReceives = true;
    // Without a planet body the defaults stand: shown, casting and receiving shadows, with no
    // material.
    if (const PlanetBody* planet = core.PlanetObject())
    {
        planetShown = planet->IsVisible();
        terrainCasts = planet->CastsShadows();
        terrainReceives = planet->ReceivesShadows();
        land = planet->GetMaterial();
    }
    const RenderView view = CameraView(camera, std::max(camera.imageWidth, 1), std::max(camera.imageHeight, 1));
    // The last argument is the view's full width divided by its pixel count: a half width of 0.5
    // over 1000 pixels gives 0.001.
    ground = std::make_unique<GroundSurface>(land, *ctx, radius, 2.0 * view.halfWidth / view.width);
    shapes = std::make_unique<EngineShapes>(eye, terrainCasts, terrainReceives);
    // The spheres are still empty here. The lights keep a reference, so they see those that
    // TakeObjects adds later; the sky does the same with the far bodies.
    lights = std::make_unique<SceneLights>(core, s.shadows, eye, *atmosphere, *shapes, spheres);
    sky = std::make_unique<SkyBackdrop>(core.GetBackdrop(), ctx, far);
    // Both calls must come last: the first needs the final radius and planetShown, the second
    // offers suns to the lights.
    TakeObjects(scene, ctx);
    TakeFarObjects(core);
}

ShadingScene::~ShadingScene() = default;

void ShadingScene::TakeObjects(const TList<RenderObject*>& scene, FunContext* ctx)
{
    std::vector<CloudLayerLook> layers;
    for (int i = 0; i < scene.Count(); ++i)
    {
        const RenderObject* object = scene.GetAt(i);
        if (object == nullptr || !object->IsVisible())
            continue;
        // The last visible ocean wins, since each one replaces the water. A non-finite sea level
        // counts as 0; a level of 10 on a radius of 6000000 puts the water at 6000010.
        if (const auto* ocean = dynamic_cast<const POcean*>(object))
            // The sea is the planet body's water: none without the body, as in the 3-D view.
            water = WaterSurface(radius + (std::isfinite(ocean->SeaLevel()) ? ocean->SeaLevel() : 0.0), planetShown,
                                 ocean->ReceivesShadows());
        else if (const auto* layer = dynamic_cast<const CloudLayer*>(object))
            layers.push_back({DoubleParam(*layer, 0, 3000.0, ctx), DoubleParam(*layer, 1, 0.5, ctx),
                              ColourParam(*layer, 2, Color(1.0), ctx)});
        else if (object->ObjectID() == SpherePrimitive::ID)
        {
            spheres.Add({object->transform, object->inverse, ObjectColour(*object), object->CastsShadows(),
                         object->ReceivesShadows()});
        }
    }
    // Built even when there are no layers, so OverlayVeils can use the pointer unchecked.
    clouds = std::make_unique<CloudShells>(radius, layers);
}

void ShadingScene::TakeFarObjects(Core& core)
{
    FunContext* ctx = core.BaseFunContext();
    TList<RenderObject*>& list = core.FarObjects();
    for (int i = 0; i < list.Count(); ++i)
    {
        const RenderObject* object = list.GetAt(i);
        if (object == nullptr || !object->IsVisible())
            continue;
        if (const auto* sun = dynamic_cast<const Sun*>(object))
        {
            const double size = std::clamp(DoubleParam(*sun, 4, 0.0093, ctx), 0.0, 1.0);
            // A negative brightness becomes 0, so a sun never takes light away.
            const Color colour = ColourParam(*sun, 1, Color(1.0), ctx) * std::max(0.0, DoubleParam(*sun, 0, 1.0, ctx));
            // The size is the tangent of the disc's half-angle, kept as a cosine: 0.0093 gives
            // about 0.999957. The clamp to 1 limits the half-angle to 45 degrees.
            far.AddSun({sun->Direction(), std::cos(std::atan(size)), colour});
            lights->OfferSun(sun->Direction(), colour);
        }
        else if (const auto* satellite = dynamic_cast<const Satellite*>(object))
        {
            const Color colour = ColourParam(*satellite, 1, Color(0.7), ctx);
            // Moons are told by their ID and rings by their type; any other satellite is left out.
            if (satellite->ObjectID() == Moon::ID)
                far.AddMoon({satellite->Centre(), std::max(0.0, DoubleParam(*satellite, 0, 1.7e6, ctx)), colour});
            else if (const auto* ring = dynamic_cast<const PRing*>(satellite))
                far.AddRing({ring->PlaneNormal(), ring->InnerDistance(), ring->GetDistance(), colour});
        }
    }
}

void ShadingScene::SetTerrain(const RayEngine* e, const TerrainSurface* t) { shapes->SetTerrain(e, t); }

void ShadingScene::SetMeshes(const SceneMeshes* m) { shapes->SetMeshes(m); }

bool ShadingScene::NearestSurface(const Vec3d& dir, SurfaceHit& hit) const
{
    shapes->Nearest(dir, hit);
    // The water takes the hit found so far, so it must follow the search of terrain and meshes.
    water.Cover(eye, dir, hit);
    double nearest = hit.kind != SurfaceKind::None ? hit.t : Infinity;
    PrimitiveSpheres::Hit sphere;
    // The result is taken without a comparison, which relies on this call reporting only spheres
    // closer than nearest.
    if (spheres.Nearest(eye, dir, nearest, sphere))
    {
        const PrimitiveSpheres::Sphere& s = spheres.At(sphere.sphere);
        hit.kind = SurfaceKind::Sphere;
        hit.t = nearest = sphere.t;
        hit.normal = sphere.normal;
        hit.colour = s.colour;
        hit.receives = s.receives;
    }
    // With a plain background the moons are skipped, so a ray towards one counts as escaped and
    // shows the background colour.
    if (!settings.useBackground)
    {
        double t = 0.0;
        const int moon = far.NearestMoon(eye, dir, nearest, t);
        if (moon >= 0)
        {
            const FarBodies::MoonBody& m = far.MoonAt(moon);
            hit.kind = SurfaceKind::Moon;
            hit.t = nearest = t;
            hit.normal = Unit(eye + dir * t - m.centre, -dir);
            hit.colour = m.colour;
            hit.receives = false;
        }
    }
    return hit.kind != SurfaceKind::None;
}

void ShadingScene::Air(const Vec3d& from, const Vec3d& dir, double length, int steps, Color& inscatter,
                       Color& transmittance) const
{
    const Vec3d& toLight = lights->AirLight();
    const Color& light = lights->AirLightColour();
    SphereHit body;
    // One march does when the body is shown, missed, behind the start or beyond the end. Otherwise
    // the stretch inside it is cut out. With crossings at 100 and 300, a length of 50 is marched
    // whole, 200 keeps only the first 100, and 500 keeps the first 100 and the last 200.
    if (planetShown || !SphereHit::Cross(from, dir, Vec3d(0.0), radius, body) || !(body.far > 0.0) ||
        !(body.near < length))
    {
        atmosphere->Segment(from, dir, length, toLight, light, steps, inscatter, transmittance);
        return;
    }
    // The air in front of the body's place, then the air past it.
    Color before(0.0), beforeThrough(1.0);
    // From inside the body's place there is no front stretch; the starting values add no light and
    // block none.
    if (body.near > 0.0)
        atmosphere->Segment(from, dir, body.near, toLight, light, steps, before, beforeThrough);
    Color after(0.0), afterThrough(1.0);
    if (body.far < length)
        atmosphere->Segment(from + dir * body.far, dir, length - body.far, toLight, light, steps, after,
                            afterThrough);
    // Light from the far stretch is dimmed by the near one, and transmittances multiply: 0.5 in
    // front and 0.4 behind let 0.2 through.
    inscatter = before + beforeThrough * after;
    transmittance = beforeThrough * afterThrough;
}

Color ShadingScene::SeenThroughAir(const Vec3d& dir, double t, const Color& surface) const
{
    Color inscatter, transmittance;
    Air(eye, dir, t, AtmosphereScattering::ViewSteps, inscatter, transmittance);
    // Only the air's light passes the tone curve here; the surface colour is dimmed and added as
    // it is.
    return surface * transmittance + AtmosphereScattering::Tone(inscatter);
}

Color ShadingScene::SkyRadiance(const Vec3d& from, const Vec3d& dir, int steps) const
{
    Color inscatter, transmittance;
    Air(from, dir, Infinity, steps, inscatter, transmittance);
    // Light beyond the air, unless the planet (when shown) stands in its way.
    SphereHit body;
    Color beyond(0.0);
    // Only a near crossing ahead of the start hides the sky. From a point above the sphere looking
    // up, both crossings lie behind and the stars stay.
    if (!(planetShown && SphereHit::Cross(from, dir, Vec3d(0.0), radius, body) && body.near > 0.0))
        beyond = sky->Beyond(dir, inscatter);
    // Here the tone curve is applied once, to the air's light and the light beyond it together.
    return AtmosphereScattering::Tone(inscatter + transmittance * beyond);
}

Color ShadingScene::ShadeSurface(const Vec3d& dir, const SurfaceHit& hit) const
{
    const Vec3d point = eye + dir * hit.t;
    switch (hit.kind)
    {
    case SurfaceKind::Ocean:
    {
        const WaterSurface::Look look = water.Shade(point, dir, hit, *lights);
        // A reflectance of 0.25 mixes 0.75 of the water's own colour with 0.25 of the mirrored
        // sky; the glint is added on top. The mirrored ray sees sky only, not terrain or objects.
        return look.body * (1.0 - look.reflectance) +
               SkyRadiance(point, look.mirror, ReflectionSteps) * look.reflectance + look.glint;
    }
    case SurfaceKind::Terrain:
        return ground->Shade(point, dir, hit, *lights);
    default:
        // Spheres, shaped objects and moons show their own colour, lit.
        return hit.colour * lights->Lighting(point, hit.normal, hit.receives);
    }
}

Color ShadingScene::OverlayVeils(const Vec3d& dir, double maxT, const Color& behind) const
{
    struct Veil
    {
        double t, opacity;
        Color colour;
    };
    Veil veils[MaxVeils];
    int n = 0;
    CloudShells::Crossing crossings[2 * CloudShells::MaxLayers];
    const int cloudCount = clouds->Crossings(eye, dir, maxT, crossings);
    for (int k = 0; k < cloudCount; ++k)
    {
        const Vec3d p = eye + dir * crossings[k].t;
        const double opacity = clouds->Opacity(crossings[k].layer, p);
        if (opacity > 0.0)
            veils[n++] = {crossings[k].t, opacity, clouds->Colour(crossings[k].layer)};
    }
    FarBodies::RingCrossing rings[FarBodies::MaxRings];
    const int ringCount = far.RingCrossings(eye, dir, maxT, rings);
    for (int k = 0; k < ringCount; ++k)
    {
        const FarBodies::RingBand& ring = far.RingAt(rings[k].ring);
        const Vec3d p = eye + dir * rings[k].t;
        // A ring's opacity depends on the distance from the planet's centre, which is the length
        // of p.
        veils[n++] = {rings[k].t, FarBodies::RingOpacity(ring, p.Length()), ring.colour};
    }
    // Farthest first, because each veil covers the result of those behind it.
    std::sort(veils, veils + n, [](const Veil& a, const Veil& b) { return a.t > b.t; });
    Color result = behind;
    for (int k = 0; k < n; ++k)
    {
        const Vec3d p = eye + dir * veils[k].t;
        const Color lit = veils[k].colour * lights->VeilLighting(p);
        // Over 0.8, a far veil of 0.2 at half opacity gives 0.5, then a near one of 1.0 at half
        // opacity gives 0.75. The opposite order would give 0.55. Each veil is seen through the
        // air up to its own distance only.
        result = result * (1.0 - veils[k].opacity) + SeenThroughAir(dir, veils[k].t, lit) * veils[k].opacity;
    }
    return result;
}

Color ShadingScene::Trace(const Vec3d& direction) const
{
    const double length = direction.Length();
    // The negated test also catches NaN, which fails every comparison.
    if (!(length > 0.0) || !std::isfinite(length))
        return Color(0.0);
    const Vec3d dir = direction / length;
    SurfaceHit hit;
    const bool found = NearestSurface(dir, hit);
    // Returns before any air, cloud or ring is added, which keeps the background colour exact.
    if (!found && settings.useBackground)
        return settings.background;
    const Color behind = found ? SeenThroughAir(dir, hit.t, ShadeSurface(dir, hit)) : SkyRadiance(eye, dir, AtmosphereScattering::ViewSteps);
    const Color seen = OverlayVeils(dir, found ? hit.t : Infinity, behind);
    // A single non-finite channel turns the whole colour black, so it can't spread to whatever the
    // caller computes from it.
    return Finite(seen) ? seen : Color(0.0);
}
