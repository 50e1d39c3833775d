#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "VornCore/FunContext.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

class Material;

// The ground of a render shaded by its material's ShadePoint, on the
// buckets' worker threads. The point's context is a copy of the world's base
// context taken at the start, with the hit's position, normals, height,
// viewing direction and footprint; its light list holds lights of the
// shader's own, outside the world, standing for the scene's lights that
// reach the point (after shadows and the air's loss). Each thread shades with
// a context and lights of its own, made on its first call.
class GroundShader
{
public:
    // A light reaching the point: a unit direction towards it (distant) or
    // its position, and the colour arriving. Ambient light has neither.
    struct Reach
    {
        Vec3d where;
        bool distant;
        Color colour;
    };

    // material may be null: Shade is then never called (Active is false).
    GroundShader(Material* material, const FunContext& base, double planetRadius, double pixelAngle);
    ~GroundShader();
    GroundShader(const GroundShader&) = delete;
    GroundShader& operator=(const GroundShader&) = delete;

    bool Active() const { return material != nullptr; }
    // The material's colour at point (normal the shading normal), seen along
    // the unit direction dir from distance t, lit by ambient and the lights.
    Color Shade(const Vec3d& point, const Vec3d& normal, const Vec3d& dir, double t, const Color& ambient,
                const std::vector<Reach>& lights) const;

    // The per-thread buffer of reaching lights, so the caller allocates
    // nothing per point.
    std::vector<Reach>& Lights() const;

private:
    class Workspace;
    Workspace& ForThisThread() const;

    Material* material;
    FunContext base;
    double radius;
    double pixelAngle;
    // Tells this shader's workspaces from those of an earlier one a thread used.
    const std::uint64_t serial;
    mutable std::mutex mutex;
    mutable std::vector<std::unique_ptr<Workspace>> workspaces;
};
