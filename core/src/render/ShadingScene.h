#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "VornCore/TList.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"
#include "render/FarBodies.h"
#include "render/PrimitiveSpheres.h"
#include "render/StarField.h"

class AtmosphereScattering;
class Camera;
class CloudShells;
class Core;
class FunContext;
class GroundShader;
class RayEngine;
class RenderObject;
class SceneMeshes;
struct TerrainSurface;

struct ShadingSettings
{
    bool shadows = true;
    bool useBackground = false;
    Color background{0.0, 0.0, 0.0};
    // The render's threads, for the work done up front (0: one per processor).
    int threads = 1;
};

// What a render sees of the world, copied on the GUI thread before the
// buckets start: the eye, lights, sun, ocean, atmosphere, cloud layers,
// satellites, sphere primitives and stars. Trace reads only this copy, the
// committed ray engine and the planet's material (whose shading is safe on
// several threads at once, and which stays unchanged while a render runs),
// so worker threads may call it at once; past each thread's first ground
// hit it allocates nothing.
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
    struct SceneLight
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
    enum class Kind { None, Terrain, Ocean, Sphere, Mesh, Moon };
    struct SurfaceHit
    {
        Kind kind = Kind::None;
        double t = 0.0;
        Vec3d normal{0.0};
        Color colour{0.0};
        bool receives = false;
        // Under water: how far the ray runs on to the ground, and its colour.
        double seabed = std::numeric_limits<double>::infinity();
        Color seabedColour{0.0};
    };

    void TakeLights(Core& core);
    void TakeObjects(const TList<RenderObject*>& scene, FunContext* ctx);
    void TakeFarObjects(Core& core);

    bool NearestSurface(const Vec3d& dir, SurfaceHit& hit) const;
    // The engine's terrain or shaped objects nearest along dir.
    void NearestInEngine(const Vec3d& dir, SurfaceHit& hit) const;
    // Whether something in the engine that throws shadows lies on the ray.
    bool EngineOccluded(const Vec3d& origin, const Vec3d& dir, double maxT) const;
    Color ShadeSurface(const Vec3d& dir, const SurfaceHit& hit) const;
    Color ShadeOcean(const Vec3d& dir, const SurfaceHit& hit) const;
    // Ambient plus every light that reaches the point over its normal.
    Color Lighting(const Vec3d& point, const Vec3d& normal, bool receives) const;
    // Whether the point lies inside the light's spot cone (always for a
    // light without one).
    static bool InCone(const SceneLight& l, const Vec3d& point);
    // Whether the light reaches the point over its normal (in front of it,
    // inside its cone, through the air, not shadowed): the unit direction
    // towards it and the share of its colour the air lets through.
    bool Reaches(const SceneLight& l, const Vec3d& point, const Vec3d& normal, bool receives, Vec3d& toLight,
                 Color& loss) const;
    // Terrain above the water: its material's own shading with the lights
    // that reach it.
    Color ShadeGround(const Vec3d& dir, const SurfaceHit& hit) const;
    // Clouds and rings scatter light every way: ambient plus every light
    // that reaches the point, whatever its facing.
    Color VeilLighting(const Vec3d& point) const;
    bool Shadowed(const Vec3d& point, const Vec3d& normal, const Vec3d& toLight, double maxT) const;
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
    bool hasOcean = false;
    double oceanRadius = 0.0;
    bool oceanReceives = true;
    bool terrainCasts = true, terrainReceives = true;
    Color ambient{0.0};
    std::vector<SceneLight> lights;
    // The light the air scatters: the first distant light (else the sun).
    bool hasSkyLight = false;
    Vec3d skyLight{0.0, 0.0, 1.0};
    Color skyLightColour{0.0};
    std::unique_ptr<AtmosphereScattering> atmosphere;
    std::unique_ptr<CloudShells> clouds;
    std::unique_ptr<StarField> stars;
    FarBodies far;
    PrimitiveSpheres spheres;
    const RayEngine* engine = nullptr;
    const TerrainSurface* terrain = nullptr;
    const SceneMeshes* meshes = nullptr;
    // Inactive when the planet has no material: the vertex colours then.
    std::unique_ptr<GroundShader> ground;
};
