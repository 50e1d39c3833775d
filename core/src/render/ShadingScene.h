#pragma once

#include "VornCore/TList.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

class Camera;
class Core;
class RayEngine;
class RenderObject;
struct TerrainSurface;

struct ShadingSettings
{
    bool shadows = true;
    bool useBackground = false;
    Color background{0.0, 0.0, 0.0};
};

// What a render sees of the world, copied on the GUI thread before the
// buckets start: the eye, lights, sun, ocean, atmosphere, cloud layers,
// satellites, sphere primitives and stars. Trace reads only this copy (and
// the committed ray engine), so worker threads may call it at once.
class ShadingScene
{
public:
    ShadingScene(Core& core, const Camera& camera, const TList<RenderObject*>& scene,
                 const ShadingSettings& settings);
    ~ShadingScene();
    ShadingScene(const ShadingScene&) = delete;
    ShadingScene& operator=(const ShadingScene&) = delete;

    // Null for either: no terrain.
    void SetTerrain(const RayEngine* engine, const TerrainSurface* terrain);
    // The colour seen from the eye along a unit direction: finite, nominally
    // 0..1 (may exceed 1; the caller clamps). Black for a non-finite direction.
    Color Trace(const Vec3d& direction) const;

private:
    ShadingSettings settings;
    const RayEngine* engine = nullptr;
    const TerrainSurface* terrain = nullptr;
};
