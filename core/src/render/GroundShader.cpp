/*
 * Runs a material's ShadePoint from many threads at once by giving each thread a workspace with
 * its own context, light list and lights. Shade refills that workspace for each point from the
 * shared base context, which stays unchanged after construction. The shader owns the workspaces,
 * while a thread-local claim lets a thread find its own without locking.
 */
#include "render/GroundShader.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornUtil/Vec4d.h"

namespace
{
std::atomic<std::uint64_t> shaders{0};

// A light of the shader's own: where and what colour, as set for one point.
class ReachLight : public Light
{
public:
    Vec4d HomogeneousPosition() const override { return position; }
    Color LightColor() const override { return colour; }

    Vec4d position{0.0, 0.0, 0.0, 0.0};
    Color colour{0.0};
};

bool Finite(const Color& c) { return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b); }
} // namespace

class GroundShader::Workspace
{
public:
    explicit Workspace(const FunContext& base) : ctx(base) {}

    // The light list for ambient and the reaching lights, lights made as needed.
    void SetLights(const Color& ambient, const std::vector<Reach>& reaching)
    {
        // The list is rebuilt for each point, but the lights behind it are kept and reused. They
        // are held by pointer, so those already listed stay put when the vector grows.
        list.Clear();
        std::size_t used = 0;
        // Ambient light is marked by an all-zero position; black ambient gets no light.
        if (ambient.r != 0.0 || ambient.g != 0.0 || ambient.b != 0.0)
            Use(used++, Vec4d(0.0, 0.0, 0.0, 0.0), ambient);
        for (const Reach& r : reaching)
            // A distant light's position is the way its light travels.
            Use(used++, r.distant ? Vec4d(-r.where.x, -r.where.y, -r.where.z, 0.0) : Vec4d(r.where.x, r.where.y, r.where.z, 1.0),
                r.colour);
    }

    FunContext ctx;
    TList<Light*> list;
    std::vector<Reach> reaching;

private:
    void Use(std::size_t k, const Vec4d& position, const Color& colour)
    {
        if (k == lights.size())
            lights.push_back(std::make_unique<ReachLight>());
        lights[k]->position = position;
        lights[k]->colour = colour;
        list.Add(lights[k].get());
    }

    std::vector<std::unique_ptr<ReachLight>> lights;
};

GroundShader::GroundShader(Material* m, const FunContext& b, double planetRadius, double angle)
    : material(m), base(b), radius(planetRadius), pixelAngle(angle), serial(++shaders)
{
    // Each call to Shade sets its own thread's list instead.
    base.lights = nullptr;
    base.evaluate = 1;
}

// The workspaces hold lights (world-free objects); they go on the thread that made the shader.
GroundShader::~GroundShader() = default;

GroundShader::Workspace& GroundShader::ForThisThread() const
{
    struct Claim
    {
        std::uint64_t serial = 0;
        Workspace* workspace = nullptr;
    };
    // One claim per thread, shared by all shaders. Serials start at 1, so a new claim's 0 matches
    // none; an address would not do as the key, since a later shader could be given the same one.
    thread_local Claim claim;
    if (claim.serial != serial)
    {
        // Guards the vector while other threads add theirs; later calls by this thread skip the
        // lock.
        const std::lock_guard<std::mutex> lock(mutex);
        workspaces.push_back(std::make_unique<Workspace>(base));
        claim = Claim{serial, workspaces.back().get()};
    }
    return *claim.workspace;
}

std::vector<GroundShader::Reach>& GroundShader::Lights() const { return ForThisThread().reaching; }

Color GroundShader::Shade(const Vec3d& point, const Vec3d& normal, const Vec3d& dir, double t, const Color& ambient,
                          const std::vector<Reach>& lights) const
{
    Workspace& w = ForThisThread();
    w.SetLights(ambient, lights);
    FunContext& ctx = w.ctx;
    // Overwrites the whole context, so nothing ShadePoint changed at the last point carries over.
    ctx = base;
    const double length = point.Length();
    // The centre has no up direction, so the shading normal stands in and no division by zero
    // occurs.
    const Vec3d up = length > 0.0 ? point / length : normal;
    ctx.position = point;
    ctx.surfacePoint = point;
    ctx.normal = normal;
    ctx.verticalNormal = up;
    ctx.direction = dir;
    ctx.altitude = length - radius;
    // The width a pixel covers at distance t: 10000 at an angle of 0.001 gives 10. The floor keeps
    // it above zero for hits at the eye.
    ctx.dP = std::max(t * pixelAngle, 1e-6);
    ctx.lights = &w.list;
    Color result(0.0);
    material->ShadePoint(result, &ctx, 0);
    // A NaN or infinity from the material becomes mid grey, so it can't spread into sums over
    // pixels.
    return Finite(result) ? result : Color(0.5, 0.5, 0.5);
}
