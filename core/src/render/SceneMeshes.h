#pragma once

#include <cstdint>
#include <vector>

#include "VornCore/TList.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

class RayEngine;
class RenderObject;
struct EngineHit;

// The triangles of the scene's shaped objects (primitives other than the
// analytic sphere, imported meshes) for a render: taken through each
// placement matrix to coordinates relative to the eye, handed to the ray
// engine, and kept to shade a hit.
class SceneMeshes
{
public:
    struct Surface
    {
        Vec3d normal;   // world, unit, against the ray
        Color colour;
        bool receives = true;
    };

    SceneMeshes(const TList<RenderObject*>& scene, const Vec3d& eye);

    bool Empty() const { return objects.empty(); }
    // Whether every object throws shadows.
    bool AllCast() const;
    // Adds every object's triangles to the engine (between its
    // InitRayEngine and Commit).
    void AddTo(RayEngine& engine);
    // Whether the engine's mesh is one of these objects.
    bool Holds(unsigned mesh) const;
    bool Casts(unsigned mesh) const;
    // The surface at a hit on one of these objects' meshes seen along dir.
    Surface At(const EngineHit& hit, const Vec3d& dir) const;

private:
    struct Shape
    {
        std::vector<float> xyz;          // relative to the eye
        std::vector<std::uint32_t> indices;
        std::vector<float> normals;      // unit, per vertex, world
        Color colour;
        bool casts = true, receives = true;
    };

    void Take(const RenderObject& object, const Vec3d& eye);
    const Shape* ShapeOf(unsigned mesh) const;

    std::vector<Shape> objects;
    // Shape k is the engine's mesh first + k.
    unsigned first = 0;
    bool added = false;
};
