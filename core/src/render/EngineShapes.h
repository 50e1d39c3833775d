#pragma once

#include "VornUtil/Vec3d.h"

class RayEngine;
class SceneMeshes;
struct SurfaceHit;
struct TerrainSurface;

// The terrain and shaped objects in the ray engine, whose meshes lie
// relative to the eye: what a ray from the eye meets first, and whether
// something that throws shadows lies on a ray.
class EngineShapes
{
public:
    EngineShapes(const Vec3d& eye, bool terrainCasts, bool terrainReceives);

    // Null for either: no terrain.
    void SetTerrain(const RayEngine* engine, const TerrainSurface* terrain);
    // Null for none.
    void SetMeshes(const SceneMeshes* meshes);

    // Fills hit with the nearest terrain or shaped object along the unit
    // direction dir from the eye; leaves it alone when there is none.
    void Nearest(const Vec3d& dir, SurfaceHit& hit) const;
    bool Occluded(const Vec3d& origin, const Vec3d& dir, double maxT) const;

private:
    const Vec3d eye;
    const bool terrainCasts;
    const bool terrainReceives;
    const RayEngine* engine = nullptr;
    const TerrainSurface* terrain = nullptr;
    const SceneMeshes* meshes = nullptr;
};
