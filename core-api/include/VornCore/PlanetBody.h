#pragma once

#include <cstdint>
#include <memory>

#include "VornCore/RenderObject.h"
#include "VornUtil/Color.h"

class BlockEvaluator;
class LandColours;
class PlanetMesh;

// The planet body (terrain): a sphere of radius parameter 0 whose ground
// rises by parameter 1 ("Height"), usually driven by a function node, read
// at the point of the undisplaced sphere under a position. While it is the
// world's planet, the core's planet geometry answers from it.
class PlanetBody : public RenderObject
{
public:
    static constexpr unsigned ID = 0x20003;
    static constexpr int RadiusIndex = 0;
    static constexpr int HeightIndex = 1;

    PlanetBody();
    ~PlanetBody() override;

    unsigned ObjectID() const override;
    std::string TypeName() const override;
    void Update(int index, FunContext* ctx) override;
    // The parameter block, then display colour and planet-body value. Load
    // refuses (0) a radius that is not a positive finite number.
    int Load(VornInputStream& in) override;
    int Save(VornOutputStream& out) override;

    double Radius() const;
    // The ground height above the radius under p, its footprint a length.
    double GroundHeight(const Vec3d& p, double footprint) const;
    // Heights above the radius for a block of contexts whose positions lie on
    // the sphere of the radius; large blocks run on the core's worker threads.
    void GroundHeights(FunContext* block, int nx, int ny, double* out) const;
    // The same on the given evaluator's threads.
    void GroundHeights(FunContext* block, int nx, int ny, double* out, BlockEvaluator& evaluator) const;

    int UpdateForCamera(Camera* camera, FunContext* ctx) override;
    void Draw(const DrawRecord& record) override;
    bool RayTest(const Vec3d& origin, const Vec3d& direction, Vec3d& hit) const override;
    using RenderObject::RayTest;

    // The colour the 3-D view shows for rock while the planet has no
    // material (with one, the land takes the material's colours).
    Color DisplayColour() const { return displayColour; }
    void SetDisplayColour(const Color& c);
    // The camera hook of the default scene; it has no effect.
    void SetCamera(Camera* camera, FunContext* ctx);
    double PlanetBodyValue() const { return bodyValue; }
    void SetPlanetBodyValue(double v) { bodyValue = v; }

    // Drops the built mesh, so the view rebuilds it (heights or sea changed).
    void InvalidateMesh();
    // Marks the built mesh's heights stale when an object on the chain
    // driving the height (functions driving parameters, and what their
    // sub-plugs hold) was updated, relinked or replaced since the last look;
    // true when it did. The view's every frame looks and the mesh keeps its
    // patches while it works out their new heights, so the ground follows a
    // drag live and keeps its detail.
    bool FollowHeightChanges();
    // Marks the built mesh's colours stale when the material changed: another
    // material, or an object on its chain (the material, functions driving
    // parameters, what sub-plugs hold) updated or relinked; true when it did.
    // The view looks every frame and recolours the planet patch by patch.
    bool FollowMaterialChanges();
    PlanetMesh& Mesh() const { return *mesh; }
    // How near the eye the ground the 3-D view draws comes, when nearer than
    // within; within otherwise. Steep ground comes nearer than the eye's
    // height over the ground under it.
    double NearestDrawnGround(const Vec3d& eye, double within) const;
    // How many pixels a step between the 3-D view's mesh vertices may span
    // before its patch splits, for the planets made afterwards: larger draws
    // fewer, coarser triangles.
    static double ViewStepPixels();
    static void SetViewStepPixels(double pixels);

private:
    void RefreshLook();
    // A digest of the objects on the height's driving chain and their change
    // counts.
    std::uint64_t HeightChainDigest() const;
    // The land's colours for a block of ground contexts, from the material on
    // the core's worker threads; false without a material.
    bool GroundColours(FunContext* ground, int nx, int ny, Color* out);

    Color displayColour;
    double bodyValue = 1.0;
    std::unique_ptr<LandColours> landColours;
    std::unique_ptr<PlanetMesh> mesh;
    std::uint64_t heightDigest = 0;
    std::uint64_t materialDigest = 0;
};
