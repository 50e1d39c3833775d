#pragma once

#include <memory>

#include "VornCore/TList.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"
#include "render/FarBodies.h"
#include "render/PrimitiveSpheres.h"
#include "render/WaterSurface.h"

class AtmosphereScattering;
class BlockEvaluator;
class Camera;
class CloudShells;
class Core;
class EngineShapes;
class FunContext;
class GroundSurface;
class RayEngine;
class RenderObject;
class SceneLights;
class SceneMeshes;
class SkyBackdrop;
struct SurfaceHit;
struct TerrainSurface;

struct ShadingSettings
{
    bool shadows = true;
    bool useBackground = false;
    Color background{0.0, 0.0, 0.0};
    // The render's threads, for the work done up front (0: one per processor).
    int threads = 1;
    // A pool of that many threads to do it on; null for threads of its own.
    BlockEvaluator* workers = nullptr;
};

// What a render sees of the world, copied on the GUI thread before the
// buckets start: the eye, lights, sun, ocean, atmosphere, cloud layers,
// satellites, sphere primitives and stars. Trace reads only this copy, the
// committed ray engine and the planet's material (whose shading is safe on
// several threads at once, and which stays unchanged while a render runs),
// so worker threads may call it at once; past each thread's first ground
// hit it allocates nothing. It follows a camera ray through the air to the
// nearest surface, its mirrored sky and the clouds and rings in front; the
// lights and each kind of surface are classes of their own.
class ShadingScene
{
public:
    ShadingScene(Core& core, const Camera& camera, const TList<RenderObject*>& scene,
                 const ShadingSettings& settings);
    ~ShadingScene();
    ShadingScene(const ShadingScene&) = delete;
    ShadingScene& operator=(const ShadingScene&) = delete;

    // Null for either: no terrain. The engine's meshes are relative to the eye.
    void SetTerrain(const RayEngine* engine, const TerrainSurface* terrain);
    // The shaped objects in the same engine; null for none.
    void SetMeshes(const SceneMeshes* meshes);
    // The colour seen from the eye along a unit direction: finite, nominally
    // 0..1 (may exceed 1; the caller clamps). Black for a non-finite or zero
    // direction. A ray that escapes to space shows exactly the background
    // colour when the settings ask for it.
    Color Trace(const Vec3d& direction) const;

private:
    void TakeObjects(const TList<RenderObject*>& scene, FunContext* ctx);
    void TakeFarObjects(Core& core);

    bool NearestSurface(const Vec3d& dir, SurfaceHit& hit) const;
    Color ShadeSurface(const Vec3d& dir, const SurfaceHit& hit) const;
    // The light the air scatters towards from along from + t dir, t in
    // [0, length], and the transmittance of that stretch; the place of a
    // planet body switched off holds no air.
    void Air(const Vec3d& from, const Vec3d& dir, double length, int steps, Color& inscatter,
             Color& transmittance) const;
    // A surface colour at distance t as the eye sees it through the air.
    Color SeenThroughAir(const Vec3d& dir, double t, const Color& surface) const;
    // The sky along a ray from a point: air, stars and sun discs.
    Color SkyRadiance(const Vec3d& from, const Vec3d& dir, int steps) const;
    // Clouds and rings between the eye and distance maxT, over what lies behind.
    Color OverlayVeils(const Vec3d& dir, double maxT, const Color& behind) const;

    ShadingSettings settings;
    Vec3d eye{0.0};
    double radius = 0.0;
    // The planet body's switch: off, it shows neither ground nor sea, nor hides what lies behind it.
    bool planetShown = true;
    std::unique_ptr<AtmosphereScattering> atmosphere;
    std::unique_ptr<CloudShells> clouds;
    FarBodies far;
    PrimitiveSpheres spheres;
    std::unique_ptr<EngineShapes> shapes;
    // The lights and the sky refer to the members above, which outlive them.
    std::unique_ptr<SceneLights> lights;
    WaterSurface water;
    std::unique_ptr<GroundSurface> ground;
    std::unique_ptr<SkyBackdrop> sky;
};
