#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "PatchBuffers.h"
#include "TerrainPatch.h"
#include "VornCore/FunContext.h"

class Camera;

// The planet's mesh for the 3-D view: a quadtree of patches over the six
// cube faces, split while the step between a patch's vertices would look
// longer on screen than a few pixels, so the ground is finer near the camera
// and coarser away from it. A patch is drawn until all four of its quarters
// are built; missing patches are built a few blocks per frame (their heights
// on the core's worker threads), so new detail arrives over a few frames and
// a frame never waits for all of it.
class PlanetMesh
{
public:
    // Fills heights above the radius for a block of sample contexts (nx per
    // row, ny rows); called on the GUI thread, it may use worker threads.
    using HeightBlock = std::function<void(FunContext* block, int nx, int ny, double* heights)>;
    // Fills the land's colours for a block of ground contexts (laid out as
    // TerrainPatch::FillGroundContexts does, nx per row, ny rows; those not
    // to evaluate may be left alone); false when the land has no colours of
    // its own, so TerrainColour paints it. Called on the GUI thread after
    // the heights, it may use worker threads.
    using ColourBlock = std::function<bool(FunContext* ground, int nx, int ny, Color* colours)>;
    using Clock = std::chrono::steady_clock;

    // Split a patch while its vertex step would span more pixels than this.
    static constexpr double DefaultStepPixels = 17.0;
    static constexpr int MaxLevel = 20;
    // Patches coarser than this split while a vertex step spans a pixel.
    static constexpr int MinDetailLevel = 3;
    // Patches evaluated together, so a block is big enough for every worker.
    static constexpr int PatchesPerBlock = 16;

    explicit PlanetMesh(HeightBlock heights, ColourBlock colours = nullptr);
    ~PlanetMesh();
    PlanetMesh(const PlanetMesh&) = delete;
    PlanetMesh& operator=(const PlanetMesh&) = delete;

    // A change of looks drops every built patch.
    void SetLook(const TerrainLook& look);
    const TerrainLook& Look() const { return look; }
    void Invalidate();
    // The ground heights changed: every built patch is kept but stale, and
    // is drawn from its old heights until Update has worked out its new
    // ones. A later change supersedes this one before any work is done.
    void HeightsChanged();
    // The land's colours changed: the same as new heights, so the planet is
    // recoloured patch by patch while it stays drawn.
    void ColoursChanged() { HeightsChanged(); }
    // Moves on with every Invalidate and HeightsChanged; a patch is current
    // when its heights are of this generation.
    unsigned long Generation() const { return generation; }

    // Chooses the patches to draw for the camera and, unless frozen, builds
    // missing ones for at most the time budget (the first call builds only
    // the six roots, so there is always a whole planet to draw).
    void Update(const Camera& camera, const FunContext& base, bool frozen);
    // Draws the chosen patches, nearest first, from buffer objects (client
    // vertex arrays where there are none); positions are relative to origin
    // (the eye when drawing eye-relative).
    void Draw(const Vec3d& origin, bool wireframe);

    void SetStepPixels(double pixels) { stepPixels = pixels; }
    // Whether the parts of the chosen patches that lie wholly outside the
    // view pyramid, beyond the far plane or below the sea's horizon are
    // left out of drawing (on at first; off draws every chosen patch whole).
    void SetCulling(bool on) { culling = on; }
    bool Culling() const { return culling; }
    // The fog the view draws with: ground at depth d shows only 1 - (d -
    // start) / (end - start) of its own shading, so less of its detail;
    // end <= start for none.
    void SetHaze(double start, double end)
    {
        hazeStart = start;
        hazeEnd = end;
    }
    void SetBuildBudget(std::chrono::microseconds budget) { buildBudget = budget; }
    // Patches still wanted for the last camera, or drawn from old heights,
    // or left out for where their old heights lay.
    int Pending() const
    {
        return static_cast<int>(wanted.size()) + StalePatches() + static_cast<int>(hiddenStale.size());
    }
    int DrawnPatches() const { return static_cast<int>(drawList.size()); }
    int CachedPatches() const { return static_cast<int>(cache.size()); }
    // Drawn patches whose heights are older than Generation.
    int StalePatches() const;
    // A built patch, or null.
    const TerrainPatch* Find(const PatchKey& key) const;
    long Triangles() const;
    // The patches the last Update chose to draw.
    std::vector<PatchKey> DrawnKeys() const;
    // How near the eye the ground of the drawn patches comes, when nearer
    // than within; within otherwise.
    double NearestGround(const Vec3d& eye, double within) const;

private:
    struct View
    {
        Vec3d eye;
        Vec3d planes[4];
        Vec3d direction;
        double nearDistance;
        double farDistance;
        // Pixels a unit length spans at unit distance.
        double pixelScale;
        // The sea's radius and the eye's distance to its horizon (negative
        // when there is no sea or the eye is under it).
        double seaRadius;
        double horizon;
        double hazeStart;
        double hazeEnd;
    };

    TerrainPatch* FindBuilt(const PatchKey& key) const;
    // The next patches to work out: stale drawn ones, then stale ones left
    // out of view (unless refresh is false), and missing wanted ones, half
    // the block each while both last.
    std::vector<PatchKey> NextBlock(const View& view, bool refresh) const;
    // Works out the patches of the keys; the largest edge move of those that
    // were built before.
    double BuildPatches(const std::vector<PatchKey>& keys, const FunContext& base);
    void Select(const PatchKey& key, const View& view);
    bool Visible(const TerrainPatch& patch, const View& view) const;
    bool SphereVisible(const Vec3d& centre, double radius, double top, const View& view) const;
    // The index ranges of a chosen patch to draw: its visible blocks, next
    // ones merged.
    void ChooseRanges(const TerrainPatch& patch, const View& view, std::vector<std::pair<int, int>>& ranges) const;
    bool WantsSplit(const TerrainPatch& patch, const View& view) const;
    void Evict();
    void Forget(TerrainPatch& patch);
    // Hangs the skirts of the drawn patches to the stale reach, so ground of
    // different generations meets without cracks.
    void ReachSkirts();

    HeightBlock heights;
    ColourBlock colours;
    TerrainLook look;
    std::unordered_map<std::uint64_t, std::unique_ptr<TerrainPatch>> cache;
    std::vector<TerrainPatch*> drawList;
    // Patches of old heights the last Update left out as out of view, though
    // ground moved as far as the others did would be in view.
    std::vector<TerrainPatch*> hiddenStale;
    // Per drawn patch, the first index and index count of each range.
    std::vector<std::vector<std::pair<int, int>>> drawRanges;
    bool culling = true;
    std::vector<std::pair<double, PatchKey>> wanted;
    double stepPixels = DefaultStepPixels;
    double hazeStart = 0.0;
    double hazeEnd = 0.0;
    PatchBuffers buffers;
    std::vector<FunContext> samples;
    std::vector<double> sampleHeights;
    std::vector<FunContext> groundSamples;
    std::vector<Color> groundColours;
    std::chrono::microseconds buildBudget{8000};
    long frame = 0;
    unsigned long generation = 0;
    // How far the edges of patches moved when they took new heights while
    // older ones were still drawn.
    double staleReach = 0.0;
    // The largest move of a patch's edges to the current heights, so far.
    double generationShift = 0.0;
};
