#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "TerrainPatch.h"

class Camera;
class FunContext;

// The planet's mesh for the 3-D view: a quadtree of patches over the six
// cube faces, finer near the camera and coarser away from it. A patch is
// drawn until all four of its quarters are built; missing patches are built
// a few blocks per frame (their heights on the core's worker threads), so new
// detail arrives over a few frames and a frame never waits for all of it.
class PlanetMesh
{
public:
    // Fills heights above the radius for a block of sample contexts (nx per
    // row, ny rows); called on the GUI thread, it may use worker threads.
    using HeightBlock = std::function<void(FunContext* block, int nx, int ny, double* heights)>;
    using Clock = std::chrono::steady_clock;

    // Split a patch while the camera is nearer than this many edge lengths.
    static constexpr double DefaultDetail = 1.5;
    static constexpr int MaxLevel = 20;
    // Patches evaluated together, so a block is big enough for every worker.
    static constexpr int PatchesPerBlock = 16;

    explicit PlanetMesh(HeightBlock heights);
    ~PlanetMesh();
    PlanetMesh(const PlanetMesh&) = delete;
    PlanetMesh& operator=(const PlanetMesh&) = delete;

    // A change of heights or looks drops every built patch.
    void SetLook(const TerrainLook& look);
    const TerrainLook& Look() const { return look; }
    void Invalidate();

    // Chooses the patches to draw for the camera and, unless frozen, builds
    // missing ones for at most the time budget (the first call also builds
    // the six roots, so there is always a whole planet to draw).
    void Update(const Camera& camera, const FunContext& base, bool frozen);
    // Draws the chosen patches with vertex arrays; positions are relative to
    // origin (the eye when drawing eye-relative).
    void Draw(const Vec3d& origin, bool wireframe) const;

    void SetDetail(double d) { detail = d; }
    void SetBuildBudget(std::chrono::microseconds budget) { buildBudget = budget; }
    // Patches still wanted for the last camera.
    int Pending() const { return static_cast<int>(wanted.size()); }
    int DrawnPatches() const { return static_cast<int>(drawList.size()); }
    int CachedPatches() const { return static_cast<int>(cache.size()); }
    long Triangles() const;
    // The patches the last Update chose to draw.
    std::vector<PatchKey> DrawnKeys() const;

private:
    struct View
    {
        Vec3d eye;
        Vec3d planes[4];
        Vec3d direction;
        double nearDistance;
    };

    TerrainPatch* Find(const PatchKey& key) const;
    void BuildPatches(const std::vector<PatchKey>& keys, const FunContext& base);
    void Select(const PatchKey& key, const View& view);
    bool Visible(const TerrainPatch& patch, const View& view) const;
    bool WantsSplit(const TerrainPatch& patch, const View& view) const;
    void Evict();

    HeightBlock heights;
    TerrainLook look;
    std::unordered_map<std::uint64_t, std::unique_ptr<TerrainPatch>> cache;
    std::vector<const TerrainPatch*> drawList;
    std::vector<std::pair<double, PatchKey>> wanted;
    double detail = DefaultDetail;
    std::chrono::microseconds buildBudget{12000};
    long frame = 0;
};
