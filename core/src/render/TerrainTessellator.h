#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "DefaultInitAllocator.h"
#include "RenderView.h"
#include "TerrainSurface.h"
#include "terrain/TerrainPatch.h"
#include "VornCore/FunContext.h"

class BlockEvaluator;
class PlanetBody;
class RayEngine;

// The planet's ground as triangles for one image: cube-sphere patches split
// until a vertex step seen from the eye spans at most a given number of
// pixels of the full image (on the first levels, as in the 3-D view, at
// most one). Ground outside the view, or beyond the horizon,
// stays coarse but present, for shadows. Each patch hangs a skirt from its
// edges, deep enough to close the gap to a coarser neighbour.
class TerrainTessellator
{
public:
    static constexpr int MaxLevel = 20;
    // Patches whose heights are worked out together, so every worker has a
    // share; the caller's keepGoing is asked between blocks. Near the patch
    // limit a block is small, so the neediest still split first; far from
    // it, up to a quarter of the room left goes in one block, as every
    // block costs the workers a hand-over. Stacked, a block is evaluated
    // PatchesPerBlock patches at a time.
    static constexpr int PatchesPerBlock = 48;
    static constexpr int MostPatchesPerBlock = 1024;
    // Ground out of sight splits as if a step could be this many times
    // longer on screen.
    static constexpr double OutOfSightCoarseness = 8.0;
    // What the ground of one image may take at its peak (the surface, the
    // engine's search structure and its build), and what a patch takes of
    // it, as measured on a 1920 x 1080 render.
    static constexpr long long MemoryBudget = 1536LL << 20;
    static constexpr long long BytesPerPatch = 48LL << 10;
    static constexpr int DefaultPatchLimit = static_cast<int>(MemoryBudget / BytesPerPatch);
    // A patch is a grid of PatchSide x PatchSide vertices and four skirts,
    // each a grid of an edge's vertices over their feet.
    static constexpr int GridsPerPatch = 5;
    static constexpr int VerticesPerPatch = TerrainPatch::PatchSide * TerrainPatch::PatchSide + 4 * 2 * TerrainPatch::PatchSide;

    TerrainTessellator(const PlanetBody& planet, const FunContext& base, const TerrainLook& look);
    ~TerrainTessellator();
    // The threads that work out heights and vertices, the caller included;
    // 0 (the default) for the core's evaluator and one per processor.
    void SetThreads(int threads);
    // Fills out and adds its grids to the engine as one mesh (vertices
    // relative to the eye, in single precision, read by the engine from out,
    // which must outlive the engine's scene); the caller commits the
    // engine. False, with the engine untouched and out empty, when keepGoing
    // answered false.
    bool Build(const RenderView& view, double maxStepPixels, const std::function<bool()>& keepGoing,
               RayEngine& engine, TerrainSurface& out);
    long Triangles() const;
    int Patches() const;
    // The most patches one image takes. Patches split neediest first, so when a huge image at a
    // fine step reaches the limit its ground is evenly a little coarser.
    void SetPatchLimit(int limit) { patchLimit = limit; }

private:
    struct Sight;
    struct Ground;
    // A patch worked out: where its heights are kept, and how many times
    // longer than allowed its step looks.
    struct Judged
    {
        PatchKey key;
        std::size_t slot;
        double need;
    };
    // A patch waiting in the queue, by its parent's need.
    struct Queued
    {
        PatchKey key;
        double parentNeed;
        bool operator<(const Queued& other) const { return parentNeed < other.parentNeed; }
    };
    enum class Outcome
    {
        Done,
        Stopped,
        // The split would pass the patch limit, where the order of splits
        // decides.
        Bound,
        // The pool is missing or busy.
        Unavailable
    };

    // The pool whose workers share out the per-patch work; null for none.
    BlockEvaluator* Workers() const;
    // Heights above the radius for the samples of the patches, and their
    // measures; stacked evaluates them as one block.
    void Evaluate(const std::vector<PatchKey>& keys, const Sight& sight, bool stacked, std::vector<Ground>& grounds);
    void FillSamples(const PatchKey& key, const Sight& sight, FunContext* patchSamples) const;
    void GroundHeights(FunContext* block, int rows, double* out) const;
    Ground Measure(const PatchKey& key, const FunContext* samples, const double* heights) const;
    // The calling thread's samples for that many patches.
    static std::vector<FunContext>& SampleScratch(std::size_t patchCount);
    // How many times longer than allowed the patch's step looks; it splits
    // above 1. 0 for a patch that never splits.
    double SplitNeed(const PatchKey& key, const Ground& ground, const Sight& sight, double maxStepPixels) const;
    bool Seen(const Ground& ground, const Sight& sight) const;
    // Every patch below the roots on the pool's workers, each queueing its
    // quarters as soon as it knows it splits. While the limit does not
    // bind, every patch that wants a split gets it, in any order, so the
    // leaves are the same as split by rounds. Fills worked with the patches
    // it kept (all leaves when Done).
    Outcome SplitQueued(const std::vector<Judged>& roots, const Sight& sight, double maxStepPixels,
                        const std::function<bool()>& keepGoing, std::vector<Judged>& worked);
    // Splits neediest first, a block at a time, within the limit; patches
    // already worked are not worked again.
    bool SplitInRounds(const std::vector<Judged>& roots, const std::vector<Judged>& worked, const Sight& sight,
                       double maxStepPixels, const std::function<bool()>& keepGoing);
    // Writes leaf n's vertices and grids into their places in out, sized for
    // every leaf.
    void FillPatch(std::size_t n, const Vec3d& eye, TerrainSurface& out) const;

    const PlanetBody& planet;
    const FunContext& base;
    TerrainLook look;
    // Zeroed by the worker of each patch, not all at once here.
    std::vector<double, DefaultInitAllocator<double>> heights;
    // Sample heights of the patches worked out and kept, a slot each
    // (single precision is a millimetre at the highest peaks, and halves
    // what a large image holds here); slots of split patches are reused.
    std::size_t NewSlot();
    std::size_t Keep(const double* patchHeights);
    void KeepAt(std::size_t slot, const double* patchHeights);
    std::vector<float, DefaultInitAllocator<float>> kept;
    std::size_t slotsUsed = 0;
    std::vector<std::size_t> freeSlots;
    struct Leaf
    {
        PatchKey key;
        std::size_t slot;
    };
    std::vector<Leaf> leaves;
    int patchLimit = DefaultPatchLimit;
    int threads = 0;
    // Null for the core's.
    std::unique_ptr<BlockEvaluator> evaluator;
    long triangles = 0;
    int patches = 0;
};
