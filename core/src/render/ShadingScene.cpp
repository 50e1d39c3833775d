#include "render/ShadingScene.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Primitive.h"
#include "VornCore/RayEngine.h"
#include "VornCore/Satellite.h"
#include "render/AtmosphereScattering.h"
#include "render/CameraView.h"
#include "render/CloudShells.h"
#include "render/GroundShader.h"
#include "render/ObjectColour.h"
#include "render/OceanSurface.h"
#include "render/SceneMeshes.h"
#include "render/SphereHit.h"
#include "render/TerrainSurface.h"
#include "scene/ParamFallback.h"

namespace
{
constexpr double Infinity = std::numeric_limits<double>::infinity();
// Shadow rays start this share of the hit's distance off the surface, so the
// surface's own rounding never shadows it.
constexpr double ShadowOffset = 1e-4;
constexpr double MinShadowOffset = 1e-3;
// Shadow rays step past shapes that throw none at most this often.
constexpr int MaxShadowSteps = 64;
// The sky in the water is seen through a rougher march.
constexpr int ReflectionSteps = AtmosphereScattering::ViewSteps / 2;
constexpr int MaxVeils = 2 * CloudShells::MaxLayers + FarBodies::MaxRings;

// The sky's light is unbounded; this curve keeps it under 1 with colour.
Color Tone(const Color& c)
{
    return Color(1.0 - std::exp(-c.r), 1.0 - std::exp(-c.g), 1.0 - std::exp(-c.b));
}

bool Finite(const Color& c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b); }

bool Finite(const Vec3d& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Vec3d Unit(const Vec3d& v, const Vec3d& fallback)
{
    const double l = v.Length();
    return std::isfinite(l) && l > 0.0 ? v / l : fallback;
}

AtmosphereLook LookOf(const Atmosphere* a, FunContext* ctx)
{
    AtmosphereLook look;
    if (a != nullptr)
    {
        look.skyTint = ColourParam(*a, 0, look.skyTint, ctx);
        look.hazeDensity = DoubleParam(*a, 1, look.hazeDensity, ctx);
        look.hazeHeight = DoubleParam(*a, 2, look.hazeHeight, ctx);
    }
    return look;
}

EngineRay ToEngine(const Vec3d& origin, const Vec3d& dir, double maxT)
{
    EngineRay ray;
    for (int k = 0; k < 3; ++k)
    {
        ray.origin[k] = static_cast<float>(origin[k]);
        ray.direction[k] = static_cast<float>(dir[k]);
    }
    ray.tnear = 0.0f;
    ray.tfar = maxT < std::numeric_limits<float>::max() ? static_cast<float>(maxT)
                                                         : std::numeric_limits<float>::infinity();
    return ray;
}
} // namespace

ShadingScene::ShadingScene(Core& core, const Camera& camera, const TList<RenderObject*>& scene,
                           const ShadingSettings& s)
    : settings(s)
{
    FunContext* ctx = core.BaseFunContext();
    eye = camera.Position();
    if (!Finite(eye))
        eye = Vec3d(0.0);
    radius = core.PlanetRadius();
    atmosphere = std::make_unique<AtmosphereScattering>(radius, LookOf(core.GetAtmosphere(), ctx), s.threads);
    radius = atmosphere->Radius();
    // Without a backdrop there are no stars, as in the 3-D view.
    const Backdrop* backdrop = core.GetBackdrop();
    stars = std::make_unique<StarField>(backdrop ? DoubleParam(*backdrop, 0, 1.0, ctx) : 0.0,
                                        backdrop ? DoubleParam(*backdrop, 1, 1.0, ctx) : 1.0,
                                        backdrop ? ColourParam(*backdrop, 2, Color(0.0), ctx) : Color(0.0));
    Material* land = nullptr;
    if (const PlanetBody* planet = core.PlanetObject())
    {
        planetShown = planet->IsVisible();
        terrainCasts = planet->CastsShadows();
        terrainReceives = planet->ReceivesShadows();
        land = planet->GetMaterial();
    }
    const RenderView view = CameraView(camera, std::max(camera.imageWidth, 1), std::max(camera.imageHeight, 1));
    ground = std::make_unique<GroundShader>(land, *ctx, radius, 2.0 * view.halfWidth / view.width);
    TakeLights(core);
    TakeObjects(scene, ctx);
    TakeFarObjects(core);
}

ShadingScene::~ShadingScene() = default;

void ShadingScene::TakeLights(Core& core)
{
    ambient = Color(0.0);
    TList<Light*>& list = core.Lights();
    for (int i = 0; i < list.Count(); ++i)
    {
        const Light* light = list.GetAt(i);
        const Vec4d p = light->HomogeneousPosition();
        const Color colour = light->LightColor();
        if (!Finite(colour) || !std::isfinite(p.x + p.y + p.z + p.w))
            continue;
        const Vec3d xyz(p.x, p.y, p.z);
        const bool casts = light->GetShadows() != 0 && light->CanCastShadows();
        if (p.w == 0.0 && xyz.Length2() == 0.0)
            ambient += colour;
        else if (p.w == 0.0)
            lights.push_back({-Unit(xyz, Vec3d(0.0, 0.0, 1.0)), true, colour, casts});
        else
        {
            SceneLight point{xyz / p.w, false, colour, casts};
            double halfAngle = 0.0;
            if (light->SpotCone(point.spotAxis, halfAngle))
                point.spotCos = std::cos(halfAngle * 3.14159265358979323846 / 180.0);
            lights.push_back(point);
        }
    }
    for (const SceneLight& l : lights)
        if (l.distant)
        {
            hasSkyLight = true;
            skyLight = l.where;
            skyLightColour = l.colour;
            break;
        }
}

void ShadingScene::TakeObjects(const TList<RenderObject*>& scene, FunContext* ctx)
{
    std::vector<CloudLayerLook> layers;
    for (int i = 0; i < scene.Count(); ++i)
    {
        const RenderObject* object = scene.GetAt(i);
        if (object == nullptr || !object->IsVisible())
            continue;
        if (const auto* ocean = dynamic_cast<const POcean*>(object))
        {
            oceanRadius = radius + (std::isfinite(ocean->SeaLevel()) ? ocean->SeaLevel() : 0.0);
            // The sea is the planet body's water: none without the body, as in the 3-D view.
            hasOcean = planetShown && oceanRadius > 0.0;
            oceanReceives = ocean->ReceivesShadows();
        }
        else if (const auto* layer = dynamic_cast<const CloudLayer*>(object))
            layers.push_back({DoubleParam(*layer, 0, 3000.0, ctx), DoubleParam(*layer, 1, 0.5, ctx),
                              ColourParam(*layer, 2, Color(1.0), ctx)});
        else if (object->ObjectID() == SpherePrimitive::ID)
        {
            spheres.Add({object->transform, object->inverse, ObjectColour(*object), object->CastsShadows(),
                         object->ReceivesShadows()});
        }
    }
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
            const Color colour = ColourParam(*sun, 1, Color(1.0), ctx) * std::max(0.0, DoubleParam(*sun, 0, 1.0, ctx));
            far.AddSun({sun->Direction(), std::cos(std::atan(size)), colour});
            if (!hasSkyLight)
            {
                hasSkyLight = true;
                skyLight = sun->Direction();
                skyLightColour = colour;
            }
        }
        else if (const auto* satellite = dynamic_cast<const Satellite*>(object))
        {
            const Color colour = ColourParam(*satellite, 1, Color(0.7), ctx);
            if (satellite->ObjectID() == Moon::ID)
                far.AddMoon({satellite->Centre(), std::max(0.0, DoubleParam(*satellite, 0, 1.7e6, ctx)), colour});
            else if (const auto* ring = dynamic_cast<const PRing*>(satellite))
                far.AddRing({ring->PlaneNormal(), ring->InnerDistance(), ring->GetDistance(), colour});
        }
    }
}

void ShadingScene::SetTerrain(const RayEngine* e, const TerrainSurface* t)
{
    engine = e;
    terrain = e != nullptr && t != nullptr && !t->empty ? t : nullptr;
}

void ShadingScene::SetMeshes(const SceneMeshes* m) { meshes = m != nullptr && !m->Empty() ? m : nullptr; }

void ShadingScene::NearestInEngine(const Vec3d& dir, SurfaceHit& hit) const
{
    if (engine == nullptr || (terrain == nullptr && meshes == nullptr))
        return;
    EngineHit h;
    if (!engine->Intersect(ToEngine(Vec3d(0.0), dir, Infinity), h) || !std::isfinite(h.t) || !(h.t > 0.0f))
        return;
    if (terrain != nullptr && h.mesh == terrain->mesh)
    {
        double aboveSea = 0.0;
        terrain->Interpolate(h.triangle, h.u, h.v, hit.normal, hit.colour, aboveSea);
        hit.kind = Kind::Terrain;
        hit.t = h.t;
        hit.receives = terrainReceives;
    }
    else if (meshes != nullptr && meshes->Holds(h.mesh))
    {
        const SceneMeshes::Surface surface = meshes->At(h, dir);
        hit.kind = Kind::Mesh;
        hit.t = h.t;
        hit.normal = surface.normal;
        hit.colour = surface.colour;
        hit.receives = surface.receives;
    }
}

bool ShadingScene::EngineOccluded(const Vec3d& origin, const Vec3d& dir, double maxT) const
{
    if (engine == nullptr || (terrain == nullptr && meshes == nullptr))
        return false;
    const bool terrainBlocks = terrain != nullptr && terrainCasts;
    if (!terrainBlocks && meshes == nullptr)
        return false;
    EngineRay ray = ToEngine(origin - eye, dir, maxT);
    if ((terrain == nullptr || terrainCasts) && (meshes == nullptr || meshes->AllCast()))
        return engine->Occluded(ray);
    // Some shapes throw no shadow: step past them.
    for (int step = 0; step < MaxShadowSteps; ++step)
    {
        EngineHit h;
        if (!engine->Intersect(ray, h) || !std::isfinite(h.t))
            return false;
        if ((terrainBlocks && h.mesh == terrain->mesh) || (meshes != nullptr && meshes->Casts(h.mesh)))
            return true;
        ray.tnear = std::nextafter(h.t, std::numeric_limits<float>::infinity());
        if (!(ray.tnear < ray.tfar))
            return false;
    }
    return false;
}

bool ShadingScene::NearestSurface(const Vec3d& dir, SurfaceHit& hit) const
{
    NearestInEngine(dir, hit);
    double nearest = hit.kind != Kind::None ? hit.t : Infinity;
    double t = 0.0;
    if (hasOcean && SphereHit::Ahead(eye, dir, Vec3d(0.0), oceanRadius, t) && t < nearest)
    {
        if (hit.kind == Kind::Terrain || hit.kind == Kind::Mesh)
        {
            hit.seabed = hit.t - t;
            hit.seabedColour = hit.colour;
        }
        hit.kind = Kind::Ocean;
        hit.t = nearest = t;
        const Vec3d n = Unit(eye + dir * t, Vec3d(0.0, 0.0, 1.0));
        hit.normal = n % dir > 0.0 ? -n : n;
        hit.receives = oceanReceives;
    }
    PrimitiveSpheres::Hit sphere;
    if (spheres.Nearest(eye, dir, nearest, sphere))
    {
        const PrimitiveSpheres::Sphere& s = spheres.At(sphere.sphere);
        hit.kind = Kind::Sphere;
        hit.t = nearest = sphere.t;
        hit.normal = sphere.normal;
        hit.colour = s.colour;
        hit.receives = s.receives;
    }
    if (!settings.useBackground)
    {
        const int moon = far.NearestMoon(eye, dir, nearest, t);
        if (moon >= 0)
        {
            const FarBodies::MoonBody& m = far.MoonAt(moon);
            hit.kind = Kind::Moon;
            hit.t = nearest = t;
            hit.normal = Unit(eye + dir * t - m.centre, -dir);
            hit.colour = m.colour;
            hit.receives = false;
        }
    }
    return hit.kind != Kind::None;
}

bool ShadingScene::Shadowed(const Vec3d& point, const Vec3d& normal, const Vec3d& toLight, double maxT) const
{
    const double offset = std::max(MinShadowOffset, ShadowOffset * (point - eye).Length());
    const Vec3d origin = point + normal * offset;
    if (EngineOccluded(origin, toLight, maxT))
        return true;
    return spheres.Occluded(origin, toLight, maxT);
}

bool ShadingScene::InCone(const SceneLight& l, const Vec3d& point)
{
    if (l.distant || l.spotCos < -1.0)
        return true;
    const Vec3d v = point - l.where;
    const double length = v.Length();
    // As OpenGL's spot cut-off: full light inside the cone, none outside.
    return length > 0.0 && (v % l.spotAxis) >= l.spotCos * length;
}

bool ShadingScene::Reaches(const SceneLight& l, const Vec3d& point, const Vec3d& normal, bool receives,
                           Vec3d& toLight, Color& loss) const
{
    toLight = l.where;
    double maxT = Infinity;
    if (!l.distant)
    {
        const Vec3d v = l.where - point;
        maxT = v.Length();
        if (!(maxT > 0.0))
            return false;
        toLight = v / maxT;
        if (!InCone(l, point))
            return false;
    }
    if (!(normal % toLight > 0.0))
        return false;
    loss = Color(1.0);
    if (l.distant)
    {
        loss = atmosphere->LightTransmittance(point, toLight);
        if (l.colour.r * loss.r + l.colour.g * loss.g + l.colour.b * loss.b <= 0.0)
            return false;
    }
    return !(settings.shadows && l.casts && receives && Shadowed(point, normal, toLight, maxT));
}

Color ShadingScene::Lighting(const Vec3d& point, const Vec3d& normal, bool receives) const
{
    Color light = ambient;
    Vec3d toLight;
    Color loss;
    for (const SceneLight& l : lights)
        if (Reaches(l, point, normal, receives, toLight, loss))
        {
            Color reaching = l.colour * (normal % toLight);
            reaching *= loss;
            light += reaching;
        }
    return light;
}

Color ShadingScene::ShadeGround(const Vec3d& dir, const SurfaceHit& hit) const
{
    const Vec3d point = eye + dir * hit.t;
    std::vector<GroundShader::Reach>& reaching = ground->Lights();
    reaching.clear();
    Vec3d toLight;
    Color loss;
    for (const SceneLight& l : lights)
        if (Reaches(l, point, hit.normal, hit.receives, toLight, loss))
            reaching.push_back({l.distant ? toLight : l.where, l.distant, l.colour * loss});
    return ground->Shade(point, hit.normal, dir, hit.t, ambient, reaching);
}

Color ShadingScene::VeilLighting(const Vec3d& point) const
{
    Color light = ambient;
    for (const SceneLight& l : lights)
        if (l.distant)
            light += l.colour * atmosphere->LightTransmittance(point, l.where);
        else if (InCone(l, point))
            light += l.colour;
    return light;
}

void ShadingScene::Air(const Vec3d& from, const Vec3d& dir, double length, int steps, Color& inscatter,
                       Color& transmittance) const
{
    const Color light = hasSkyLight ? skyLightColour : Color(0.0);
    SphereHit body;
    if (planetShown || !SphereHit::Cross(from, dir, Vec3d(0.0), radius, body) || !(body.far > 0.0) ||
        !(body.near < length))
    {
        atmosphere->Segment(from, dir, length, skyLight, light, steps, inscatter, transmittance);
        return;
    }
    // The air in front of the body's place, then the air past it.
    Color before(0.0), beforeThrough(1.0);
    if (body.near > 0.0)
        atmosphere->Segment(from, dir, body.near, skyLight, light, steps, before, beforeThrough);
    Color after(0.0), afterThrough(1.0);
    if (body.far < length)
        atmosphere->Segment(from + dir * body.far, dir, length - body.far, skyLight, light, steps, after,
                            afterThrough);
    inscatter = before + beforeThrough * after;
    transmittance = beforeThrough * afterThrough;
}

Color ShadingScene::SeenThroughAir(const Vec3d& dir, double t, const Color& surface) const
{
    Color inscatter, transmittance;
    Air(eye, dir, t, AtmosphereScattering::ViewSteps, inscatter, transmittance);
    return surface * transmittance + Tone(inscatter);
}

Color ShadingScene::SkyRadiance(const Vec3d& from, const Vec3d& dir, int steps) const
{
    Color inscatter, transmittance;
    Air(from, dir, Infinity, steps, inscatter, transmittance);
    // Light beyond the air, unless the planet (when shown) stands in its
    // way; stars fade where the air is bright.
    SphereHit ground;
    Color beyond(0.0);
    if (!(planetShown && SphereHit::Cross(from, dir, Vec3d(0.0), radius, ground) && ground.near > 0.0))
    {
        const double airLight = inscatter.r + inscatter.g + inscatter.b;
        beyond = stars->Light(dir) * std::clamp(1.0 - 4.0 * airLight, 0.0, 1.0) + far.SunLight(dir);
    }
    return Tone(inscatter + transmittance * beyond);
}

Color ShadingScene::ShadeOcean(const Vec3d& dir, const SurfaceHit& hit) const
{
    const Vec3d point = eye + dir * hit.t;
    const Vec3d& normal = hit.normal;
    const bool receives = hit.receives;
    const double reflect = OceanSurface::Reflectance(-(dir % normal));
    const Color water = OceanSurface::Body(POcean::WaterColour(), hit.seabedColour, hit.seabed) *
                        Lighting(point, normal, receives);
    const Vec3d mirror = dir - normal * (2.0 * (dir % normal));
    Color glint(0.0);
    for (const SceneLight& l : lights)
        if (l.distant)
        {
            const double g = OceanSurface::Glint(normal, dir, l.where);
            if (g > 0.0 && !(settings.shadows && l.casts && receives && Shadowed(point, normal, l.where, Infinity)))
                glint += l.colour * atmosphere->LightTransmittance(point, l.where) * g;
        }
    return water * (1.0 - reflect) + SkyRadiance(point, mirror, ReflectionSteps) * reflect + glint;
}

Color ShadingScene::ShadeSurface(const Vec3d& dir, const SurfaceHit& hit) const
{
    if (hit.kind == Kind::Ocean)
        return ShadeOcean(dir, hit);
    if (hit.kind == Kind::Terrain && ground->Active())
        return ShadeGround(dir, hit);
    return hit.colour * Lighting(eye + dir * hit.t, hit.normal, hit.receives);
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
        veils[n++] = {rings[k].t, FarBodies::RingOpacity(ring, p.Length()), ring.colour};
    }
    std::sort(veils, veils + n, [](const Veil& a, const Veil& b) { return a.t > b.t; });
    Color result = behind;
    for (int k = 0; k < n; ++k)
    {
        const Vec3d p = eye + dir * veils[k].t;
        const Color lit = veils[k].colour * VeilLighting(p);
        result = result * (1.0 - veils[k].opacity) + SeenThroughAir(dir, veils[k].t, lit) * veils[k].opacity;
    }
    return result;
}

Color ShadingScene::Trace(const Vec3d& direction) const
{
    const double length = direction.Length();
    if (!(length > 0.0) || !std::isfinite(length))
        return Color(0.0);
    const Vec3d dir = direction / length;
    SurfaceHit hit;
    const bool found = NearestSurface(dir, hit);
    if (!found && settings.useBackground)
        return settings.background;
    const Color behind = found ? SeenThroughAir(dir, hit.t, ShadeSurface(dir, hit)) : SkyRadiance(eye, dir, AtmosphereScattering::ViewSteps);
    const Color seen = OverlayVeils(dir, found ? hit.t : Infinity, behind);
    return Finite(seen) ? seen : Color(0.0);
}
