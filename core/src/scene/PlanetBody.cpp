/*
 * Ties the planet's parameters, material and surroundings to its terrain mesh. The mesh calls back
 * for ground heights and colours, and UpdateForCamera first brings look, heights, material and
 * haze up to date, then lets the mesh refine for the camera; Draw shows the result. Changes deep
 * inside the height functions or the material are found by comparing digests on each update, not
 * by notification. GroundHeight answers single points and also drives RayTest, independently of
 * the mesh.
 */
#include "VornCore/PlanetBody.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "VornCore/BlockEvaluator.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/Material.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetGeometry.h"
#include "VornCore/SkyObject.h"
#include "terrain/LandColours.h"
#include "terrain/PlanetMesh.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"

namespace
{
constexpr double DefaultRadius = 6000000.0;
// Highest ground a ray test looks for above the radius.
constexpr double RayTestCeiling = 30000.0;

// A digest of the objects reached from the roots through the functions
// driving their parameters and what their sub-plugs hold, with their change
// counts and links.
std::uint64_t ChainDigest(std::vector<const ParamObj*> pending)
{
    // Each value is xored in and then multiplied, so the digest depends on the order of visits as
    // well as on the values.
    std::uint64_t digest = 1469598103934665603ull;
    auto mix = [&digest](std::uint64_t v) {
        digest ^= v;
        digest *= 1099511628211ull;
    };
    std::vector<const ParamObj*> seen;
    // Links refuse cycles, but a node may be reached along several paths.
    while (!pending.empty())
    {
        const ParamObj* obj = pending.back();
        pending.pop_back();
        // A node reached by two paths is mixed in once, though the link leading to it is mixed in
        // each time.
        if (std::find(seen.begin(), seen.end(), obj) != seen.end())
            continue;
        seen.push_back(obj);
        mix(reinterpret_cast<std::uintptr_t>(obj));
        mix(obj->ChangeCount());
        // The links too: a link cut or moved may leave the same nodes on the chain.
        for (int i = 0; i < obj->NumParams(); ++i)
            if (const Param* p = obj->GetParam(i); p != nullptr && p->GetFunction() != nullptr)
            {
                mix(static_cast<std::uint64_t>(i));
                mix(reinterpret_cast<std::uintptr_t>(p->GetFunction()));
                pending.push_back(p->GetFunction());
            }
        for (int i = 0; i < obj->NumSubPlugs(); ++i)
            if (const auto* plugged = dynamic_cast<const ParamObj*>(obj->GetSubPlug(i)))
            {
                // The offset keeps sub-plug links apart from parameter links: parameter 0 mixes in
                // 0, sub-plug 0 mixes in 256.
                mix(static_cast<std::uint64_t>(i) + 0x100);
                mix(reinterpret_cast<std::uintptr_t>(plugged));
                pending.push_back(plugged);
            }
    }
    return digest;
}
// One value shared by all planets; each takes it over for its mesh at construction, and setting it
// here does not touch meshes that already exist.
double viewStepPixels = PlanetMesh::DefaultStepPixels;
} // namespace

double PlanetBody::ViewStepPixels() { return viewStepPixels; }

void PlanetBody::SetViewStepPixels(double pixels)
{
    if (std::isfinite(pixels) && pixels > 0.0)
        viewStepPixels = pixels;
}

// The mesh's callbacks capture this planet's address, so the mesh must not be handed to another
// planet or used after this one is gone.
PlanetBody::PlanetBody()
    : displayColour(MUIMaterial::DefaultColour()),
      landColours(std::make_unique<LandColours>()),
      mesh(std::make_unique<PlanetMesh>(
          [this](FunContext* block, int nx, int ny, double* out) { GroundHeights(block, nx, ny, out); },
          [this](FunContext* ground, int nx, int ny, Color* out) { return GroundColours(ground, nx, ny, out); }))
{
    mesh->SetStepPixels(viewStepPixels);
    SetNumParams(2);
    auto* radius = new SParam<double>(this, DefaultRadius, 1.0, 1e12);
    radius->SetName("Radius");
    SetParam(RadiusIndex, radius);
    auto* height = new SParam<double>(this, 0.0);
    height->SetName("Height");
    SetParam(HeightIndex, height);
    SetName(TypeName());
}

PlanetBody::~PlanetBody() = default;

unsigned PlanetBody::ObjectID() const { return ID; }

std::string PlanetBody::TypeName() const { return "Planet"; }

void PlanetBody::Update(int index, FunContext* ctx)
{
    RenderObject::Update(index, ctx);
    // New heights keep the mesh's patches; anything else may change its looks.
    if (index == HeightIndex)
        mesh->HeightsChanged();
    else
        InvalidateMesh();
}

// Falls back to the default for a missing, non-finite or non-positive radius, so callers may rely
// on a positive finite result.
double PlanetBody::Radius() const
{
    const Param* p = GetParam(RadiusIndex);
    const double r = p != nullptr ? p->GetDouble(ReadContext()) : DefaultRadius;
    return std::isfinite(r) && r > 0.0 ? r : DefaultRadius;
}

// Only the direction of p matters: the height is evaluated at the point of the base sphere below
// or above it. A missing parameter or a non-finite height counts as level ground, 0.
double PlanetBody::GroundHeight(const Vec3d& p, double footprint) const
{
    const Param* height = GetParam(HeightIndex);
    if (height == nullptr)
        return 0.0;
    // Works on a copy, as the read context is shared and must not keep this point's values.
    FunContext ctx = *ReadContext();
    const Vec3d up = PlanetGeometry::UpAt(p);
    ctx.position = up * Radius();
    ctx.normal = up;
    ctx.verticalNormal = up;
    ctx.surfacePoint = ctx.position;
    ctx.dP = footprint > 0.0 && std::isfinite(footprint) ? footprint : 1.0;
    const double h = height->GetDouble(&ctx);
    return std::isfinite(h) ? h : 0.0;
}

void PlanetBody::GroundHeights(FunContext* block, int nx, int ny, double* out) const
{
    if (globalCore != nullptr)
    {
        // With a core present its evaluator runs the height function; without one the function is
        // evaluated directly below.
        GroundHeights(block, nx, ny, out, globalCore->Evaluator());
        return;
    }
    const Param* height = GetParam(HeightIndex);
    if (height == nullptr)
        std::fill(out, out + static_cast<std::size_t>(nx) * ny, 0.0);
    else if (Function* f = height->GetFunction())
        f->SIMDEval(out, block, nx, ny);
    else
        height->SIMDGetDouble(out, block, nx, ny);
}

void PlanetBody::GroundHeights(FunContext* block, int nx, int ny, double* out, BlockEvaluator& evaluator) const
{
    const Param* height = GetParam(HeightIndex);
    if (height == nullptr)
        std::fill(out, out + static_cast<std::size_t>(nx) * ny, 0.0);
    else if (Function* f = height->GetFunction())
        evaluator.Evaluate(*f, out, block, nx, ny);
    else
        height->SIMDGetDouble(out, block, nx, ny);
}

// False means there is no material and out was left untouched.
bool PlanetBody::GroundColours(FunContext* ground, int nx, int ny, Color* out)
{
    Material* material = GetMaterial();
    if (material == nullptr)
        return false;
    landColours->Evaluate(*material, ground, nx, ny, out, globalCore != nullptr ? &globalCore->Evaluator() : nullptr);
    return true;
}

void PlanetBody::SetDisplayColour(const Color& c)
{
    displayColour = c;
    InvalidateMesh();
}

void PlanetBody::SetCamera(Camera*, FunContext*) {}

void PlanetBody::InvalidateMesh() { mesh->Invalidate(); }

double PlanetBody::NearestDrawnGround(const Vec3d& eye, double within) const
{
    return mesh->NearestGround(eye, within);
}

// A height without a function gives the digest of an empty chain, so cutting the link changes the
// digest too.
std::uint64_t PlanetBody::HeightChainDigest() const
{
    const Param* height = GetParam(HeightIndex);
    if (height == nullptr || height->GetFunction() == nullptr)
        return ChainDigest({});
    return ChainDigest({height->GetFunction()});
}

// Catches edits to functions further down the chain, which need not pass through this planet's
// Update. Returns true when the mesh was told of new heights.
bool PlanetBody::FollowHeightChanges()
{
    const std::uint64_t now = HeightChainDigest();
    if (now == heightDigest)
        return false;
    heightDigest = now;
    mesh->HeightsChanged();
    return true;
}

bool PlanetBody::FollowMaterialChanges()
{
    const Material* material = GetMaterial();
    // The material itself is the root, so swapping it, editing it or changing what hangs below it
    // all show up; no material counts as 0.
    const std::uint64_t now = material != nullptr ? ChainDigest({material}) : 0;
    if (now == materialDigest)
        return false;
    materialDigest = now;
    mesh->ColoursChanged();
    return true;
}

void PlanetBody::RefreshLook()
{
    // Gathers the full look first and passes it on only if something differs. A missing ocean
    // gives level 0, as does a sea level that is not finite.
    TerrainLook look;
    look.radius = Radius();
    const POcean* ocean = globalCore != nullptr ? globalCore->OceanObject() : nullptr;
    look.ocean = ocean != nullptr && ocean->IsVisible();
    const double seaLevel = ocean != nullptr ? ocean->SeaLevel() : 0.0;
    look.seaLevel = std::isfinite(seaLevel) ? seaLevel : 0.0;
    look.rock = displayColour;
    const TerrainLook& now = mesh->Look();
    // Runs every frame: a value that is no number must not count as a change
    // each time, or the mesh is rebuilt forever.
    const auto same = [](double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); };
    if (!same(now.radius, look.radius) || now.ocean != look.ocean || !same(now.seaLevel, look.seaLevel) ||
        !same(now.rock.r, look.rock.r) || !same(now.rock.g, look.rock.g) || !same(now.rock.b, look.rock.b))
        mesh->SetLook(look);
}

// Returns 1 when the mesh has nothing pending, or when there is no camera or context to work with,
// and 0 while patches are still to come. The refresh steps must run before the mesh update, which
// would otherwise work from old heights and colours.
int PlanetBody::UpdateForCamera(Camera* camera, FunContext* ctx)
{
    if (camera == nullptr || ctx == nullptr)
        return 1;
    RefreshLook();
    FollowHeightChanges();
    FollowMaterialChanges();
    double hazeStart = 0.0;
    double hazeEnd = 0.0;
    if (const SkyObject* sky = globalCore != nullptr ? globalCore->Sky() : nullptr;
        sky == nullptr || !sky->HazeRange(*camera, hazeStart, hazeEnd))
        hazeStart = hazeEnd = 0.0;
    mesh->SetHaze(hazeStart, hazeEnd);
    mesh->Update(*camera, *ctx, globalCore != nullptr && globalCore->IsFrozen() != 0);
    return mesh->Pending() == 0 ? 1 : 0;
}

void PlanetBody::Draw(const DrawRecord& record)
{
    // An eye-relative record draws around the eye, which keeps coordinates near the viewer small;
    // otherwise the world origin is used.
    mesh->Draw(record.eyeRelative ? record.eye : Vec3d(0.0, 0.0, 0.0), record.wireframe);
}

// Marches along the ray from where it enters the ceiling sphere until it dips below ground, then
// bisects. The direction must have unit length, as the sphere equation leaves out its square.
// Looking straight down from 100 km above the default radius, b is -6,100,000 and root 6,030,000,
// so the march starts at t = 70,000, 30 km above the radius.
bool PlanetBody::RayTest(const Vec3d& origin, const Vec3d& direction, Vec3d& hit) const
{
    const double radius = Radius();
    const double ceiling = radius + RayTestCeiling;
    // Where the ray is inside the sphere no ground rises above.
    const double b = origin % direction;
    const double c = origin.Length2() - ceiling * ceiling;
    const double disc = b * b - c;
    // Written as a negation so that NaN, like a missed sphere, ends the test.
    if (!(disc >= 0.0))
        return false;
    const double root = std::sqrt(disc);
    double t = std::max(0.0, -b - root);
    const double end = -b + root;
    // The whole sphere lies behind the origin.
    if (end < 0.0)
        return false;
    auto above = [&](double s) {
        const Vec3d p = origin + direction * s;
        // Height above ground at distance s. The footprint grows with distance, 10 at s = 100,000,
        // and never falls below 1.
        return p.Length() - (radius + GroundHeight(p, std::max(1.0, s * 1e-4)));
    };
    double previous = t;
    double f = above(t);
    if (f < 0.0)
    {
        // If the first tested point is already underground, the origin itself is the hit.
        hit = origin;
        return true;
    }
    for (int steps = 0; steps < 20000 && t < end; ++steps)
    {
        previous = t;
        // Steps 0.4 of the current clearance: 10,000 above ground moves 4,000 on. The second term
        // keeps the march moving near the ground, with at least 1.5 at t = 100,000.
        t += std::max(0.4 * f, 0.5 + t * 1e-5);
        f = above(t);
        if (f < 0.0)
        {
            // lo stays above ground and hi below it. Forty halvings shrink a bracket of 4,000 to
            // under 1e-8, and hi is used so the hit is on the underground side.
            double lo = previous;
            double hi = t;
            for (int k = 0; k < 40; ++k)
            {
                const double mid = 0.5 * (lo + hi);
                (above(mid) < 0.0 ? hi : lo) = mid;
            }
            hit = origin + direction * hi;
            return true;
        }
    }
    return false;
}

int PlanetBody::Save(VornOutputStream& out)
{
    if (!RenderObject::Save(out))
        return 0;
    // Load reads the same fields in the same order: base record, colour, body value.
    out << displayColour;
    out.WriteDouble(bodyValue);
    return out.good() ? 1 : 0;
}

int PlanetBody::Load(VornInputStream& in)
{
    if (!RenderObject::Load(in))
        return 0;
    Color colour;
    in >> colour;
    const double value = in.ReadDouble();
    if (!in.good())
    {
        loadError = "Planet record ends early";
        return 0;
    }
    const Param* radius = GetParam(RadiusIndex);
    // A missing radius parameter counts as 0 and is refused by the check below, whereas Radius
    // would hide it behind the default.
    const double r = radius != nullptr ? radius->GetDouble(nullptr) : 0.0;
    if (!std::isfinite(r) || !(r > 0.0))
    {
        loadError = "Planet radius is not a positive finite number";
        return 0;
    }
    if (!std::isfinite(value) || !std::isfinite(colour.r) || !std::isfinite(colour.g) || !std::isfinite(colour.b))
    {
        loadError = "Planet record holds a value that is not a finite number";
        return 0;
    }
    // Colour and body value are taken over only after every check has passed; setting the colour
    // also invalidates the mesh.
    bodyValue = value;
    SetDisplayColour(colour);
    return 1;
}
