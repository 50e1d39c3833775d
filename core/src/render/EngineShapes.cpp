/*
 * Sends double-precision rays through the float ray engine and sorts the hits by mesh number into
 * terrain or shaped objects. Nearest serves rays from the eye; Occluded serves shadow rays from
 * any point, with one quick query when every shape casts shadows and a walk from hit to hit when
 * some don't. Without an engine, or with neither terrain nor meshes, both find nothing.
 */
#include "render/EngineShapes.h"

#include <cmath>
#include <limits>

#include "VornCore/RayEngine.h"
#include "render/SceneMeshes.h"
#include "render/SurfaceHit.h"
#include "render/TerrainSurface.h"

namespace
{
// Shadow rays step past shapes that throw none at most this often.
constexpr int MaxShadowSteps = 64;

EngineRay EngineRayOf(const Vec3d& origin, const Vec3d& dir, double maxT)
{
    EngineRay ray;
    for (int k = 0; k < 3; ++k)
    {
        ray.origin[k] = static_cast<float>(origin[k]);
        ray.direction[k] = static_cast<float>(dir[k]);
    }
    ray.tnear = 0.0f;
    // A double beyond the float range has no defined cast, so such lengths become infinity.
    ray.tfar = maxT < std::numeric_limits<float>::max() ? static_cast<float>(maxT)
                                                         : std::numeric_limits<float>::infinity();
    return ray;
}
} // namespace

EngineShapes::EngineShapes(const Vec3d& e, bool casts, bool receives)
    : eye(e), terrainCasts(casts), terrainReceives(receives)
{
}

void EngineShapes::SetTerrain(const RayEngine* e, const TerrainSurface* t)
{
    // Meshes are traced through this engine too, so it is kept even when there is no terrain.
    engine = e;
    terrain = e != nullptr && t != nullptr && !t->empty ? t : nullptr;
}

void EngineShapes::SetMeshes(const SceneMeshes* m) { meshes = m != nullptr && !m->Empty() ? m : nullptr; }

void EngineShapes::Nearest(const Vec3d& dir, SurfaceHit& hit) const
{
    if (engine == nullptr || (terrain == nullptr && meshes == nullptr))
        return;
    EngineHit h;
    // The meshes lie relative to the eye, so the eye itself is the origin.
    if (!engine->Intersect(EngineRayOf(Vec3d(0.0), dir, std::numeric_limits<double>::infinity()), h) ||
        !std::isfinite(h.t) || !(h.t > 0.0f))
        return;
    if (terrain != nullptr && h.mesh == terrain->mesh)
    {
        double aboveSea = 0.0;
        terrain->Interpolate(h.triangle, h.u, h.v, hit.normal, hit.colour, aboveSea);
        hit.kind = SurfaceKind::Terrain;
        hit.t = h.t;
        hit.receives = terrainReceives;
    }
    else if (meshes != nullptr && meshes->Holds(h.mesh))
    {
        const SceneMeshes::Surface surface = meshes->At(h, dir);
        hit.kind = SurfaceKind::Mesh;
        hit.t = h.t;
        hit.normal = surface.normal;
        hit.colour = surface.colour;
        hit.receives = surface.receives;
    }
}

bool EngineShapes::Occluded(const Vec3d& origin, const Vec3d& dir, double maxT) const
{
    if (engine == nullptr || (terrain == nullptr && meshes == nullptr))
        return false;
    const bool terrainBlocks = terrain != nullptr && terrainCasts;
    if (!terrainBlocks && meshes == nullptr)
        return false;
    // Subtracting in double before the cast to float keeps precision: at 6.36e6 from the centre,
    // neighbouring floats are 0.5 apart.
    EngineRay ray = EngineRayOf(origin - eye, dir, maxT);
    // With every present shape casting, any hit is a shadow and the order of hits doesn't matter.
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
        // Starts at the next float after the hit; from h.t itself the same surface could be found
        // again and use up the steps.
        ray.tnear = std::nextafter(h.t, std::numeric_limits<float>::infinity());
        if (!(ray.tnear < ray.tfar))
            return false;
    }
    // After MaxShadowSteps shapes that cast nothing, the point counts as lit.
    return false;
}
