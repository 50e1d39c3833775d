#include "TerrainTessellator.h"

#include <algorithm>
#include <condition_variable>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "ForEachOnPool.h"
#include "HugePages.h"
#include "terrain/CubeSphere.h"
#include "terrain/PlanetMesh.h"
#include "VornCore/BlockEvaluator.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RayEngine.h"

namespace
{
constexpr int N = TerrainPatch::PatchSide;
constexpr int S = TerrainPatch::SampleSide;
constexpr double QuarterTurn = 1.5707963267948966;
// The view pyramid is widened a little, so detail does not end right at the
// image's border.
constexpr double ViewMargin = 1.1;
// Nearer than this, ground counts as touching the eye.
constexpr double NearestDistance = 1e-3;

double EdgeLength(const PatchKey& key, double radius)
{
    return radius * QuarterTurn / static_cast<double>(1 << key.level);
}

// Where a patch's first corner lies along a Z-shaped curve through its face,
// at the finest level.
std::uint64_t CurveOrder(const PatchKey& key)
{
    const int shift = TerrainTessellator::MaxLevel - key.level;
    const std::uint64_t i = static_cast<std::uint64_t>(key.i) << shift;
    const std::uint64_t j = static_cast<std::uint64_t>(key.j) << shift;
    std::uint64_t along = 0;
    for (int b = 0; b < TerrainTessellator::MaxLevel; ++b)
        along |= ((i >> b) & 1U) << (2 * b) | ((j >> b) & 1U) << (2 * b + 1);
    return static_cast<std::uint64_t>(key.face) << (2 * TerrainTessellator::MaxLevel) | along;
}

// Grid vertex t along edge e: bottom, top, left and right, as in the
// shared index list.
int EdgeVertex(int e, int t)
{
    switch (e)
    {
    case 0: return t;
    case 1: return (N - 1) * N + t;
    case 2: return t * N;
    default: return t * N + N - 1;
    }
}

// How far the skirts must hang: a coarser neighbour's edge is a chord over
// every 2nd, 4th ... of this edge's vertices, and where this ground rises
// above that chord the gap is this patch's to close. The other way round
// the neighbour's skirt closes it, measured the same way on its own ground.
double SkirtDepth(const std::vector<Vec3d>& grid, double spacing)
{
    double gap = 0.0;
    for (int e = 0; e < 4; ++e)
        for (int step = 2; step < N; step *= 2)
            for (int t0 = 0; t0 + step < N; t0 += step)
            {
                const Vec3d& a = grid[static_cast<std::size_t>(EdgeVertex(e, t0))];
                const Vec3d& b = grid[static_cast<std::size_t>(EdgeVertex(e, t0 + step))];
                for (int t = t0 + 1; t < t0 + step; ++t)
                {
                    const Vec3d& p = grid[static_cast<std::size_t>(EdgeVertex(e, t))];
                    const double f = static_cast<double>(t - t0) / step;
                    gap = std::max(gap, std::fabs((p - (a + (b - a) * f)) % (p / p.Length())));
                }
            }
    return std::max(1.5 * gap, 0.6 * spacing) + 0.05;
}

} // namespace

struct TerrainTessellator::Sight
{
    Vec3d eye;
    // Inward normals of the four sides of the (widened) view pyramid.
    Vec3d planes[4];
    // Pixels a unit length spans at unit distance, and its inverse.
    double pixelScale;
    double pixelAngle;
    // The sphere whose horizon hides lower ground, and the eye's distance to
    // that horizon (negative for none).
    double horizonRadius;
    double horizon;
    bool eyeAboveSea;
};

struct TerrainTessellator::Ground
{
    Vec3d centre;
    double bound;
    double top;
    double highest;
};

TerrainTessellator::TerrainTessellator(const PlanetBody& p, const FunContext& b, const TerrainLook& l)
    : planet(p), base(b), look(l)
{
    const double radius = planet.Radius();
    if (std::isfinite(radius) && radius > 0.0)
        look.radius = radius;
}

TerrainTessellator::~TerrainTessellator() = default;

void TerrainTessellator::SetThreads(int count)
{
    threads = std::max(count, 0);
    // The core's evaluator when it has as many threads.
    const bool own = threads > 0 && (globalCore == nullptr || globalCore->Evaluator().Threads() != threads);
    evaluator = own ? std::make_unique<BlockEvaluator>(threads) : nullptr;
}

BlockEvaluator* TerrainTessellator::Workers() const
{
    if (evaluator)
        return evaluator.get();
    return globalCore != nullptr ? &globalCore->Evaluator() : nullptr;
}

void TerrainTessellator::FillSamples(const PatchKey& key, const Sight& sight, FunContext* patchSamples) const
{
    TerrainPatch::FillSamples(key, look.radius, base, patchSamples);
    // A lone sample's footprint is the pixel's at its distance; in a block,
    // functions measure it from the neighbouring samples.
    for (int k = 0; k < TerrainPatch::SampleCount; ++k)
        patchSamples[k].dP = std::max(sight.pixelAngle * (patchSamples[k].position - sight.eye).Length(), 1e-6);
}

void TerrainTessellator::GroundHeights(FunContext* block, int rows, double* out) const
{
    std::fill(out, out + static_cast<std::ptrdiff_t>(S) * rows, 0.0);
    if (evaluator)
        planet.GroundHeights(block, S, rows, out, *evaluator);
    else
        planet.GroundHeights(block, S, rows, out);
    for (double* h = out; h != out + static_cast<std::ptrdiff_t>(S) * rows; ++h)
        if (!std::isfinite(*h))
            *h = 0.0;
}

void TerrainTessellator::Evaluate(const std::vector<PatchKey>& keys, const Sight& sight, bool stacked,
                                  std::vector<Ground>& grounds)
{
    const std::size_t count = keys.size();
    heights.resize(count * TerrainPatch::SampleCount);
    grounds.resize(count);
    BlockEvaluator* workers = Workers();
    // Each patch on its own, start to end on one worker of the pool, in
    // that worker's own samples: one hand-over a block, and the samples stay
    // in its cache. A patch's rows up to the last but one see the same
    // neighbours as in a stack, so either way gives the same ground.
    if (!stacked && workers != nullptr && count <= static_cast<std::size_t>(std::numeric_limits<int>::max()) &&
        workers->TryForEach(static_cast<int>(count), [&](int i) {
            const std::size_t n = static_cast<std::size_t>(i);
            FunContext* patchSamples = SampleScratch(1).data();
            double* patchHeights = &heights[n * TerrainPatch::SampleCount];
            FillSamples(keys[n], sight, patchSamples);
            GroundHeights(patchSamples, S, patchHeights);
            grounds[n] = Measure(keys[n], patchSamples, patchHeights);
        }))
        return;
    // Stacked, heights on this thread (with the evaluator's help): threads
    // of our own never evaluate, having no scratch stacks of their own.
    for (std::size_t first = 0; first < count; first += PatchesPerBlock)
    {
        const std::size_t part = std::min<std::size_t>(PatchesPerBlock, count - first);
        std::vector<FunContext>& block = SampleScratch(part);
        ForEachOnPool(workers, threads, part,
                [&](std::size_t n) { FillSamples(keys[first + n], sight, &block[n * TerrainPatch::SampleCount]); });
        GroundHeights(block.data(), static_cast<int>(S * part), &heights[first * TerrainPatch::SampleCount]);
        ForEachOnPool(workers, threads, part, [&](std::size_t n) {
            grounds[first + n] = Measure(keys[first + n], &block[n * TerrainPatch::SampleCount],
                                         &heights[(first + n) * TerrainPatch::SampleCount]);
        });
    }
}

std::vector<FunContext>& TerrainTessellator::SampleScratch(std::size_t patchCount)
{
    // Kept by the thread from render to render: fresh memory is slow to
    // touch the first time, and a pool's threads outlive a render.
    thread_local std::vector<FunContext> scratch;
    if (scratch.size() < patchCount * TerrainPatch::SampleCount)
        scratch.resize(patchCount * TerrainPatch::SampleCount);
    return scratch;
}

TerrainTessellator::Ground TerrainTessellator::Measure(const PatchKey& key, const FunContext* patchSamples,
                                                       const double* patchHeights) const
{
    const int middle = (N / 2 + 1) * S + N / 2 + 1;
    Ground g{patchSamples[middle].normal * (look.radius + patchHeights[middle]), 0.0, 0.0,
             -std::numeric_limits<double>::infinity()};
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
        {
            const int k = (r + 1) * S + c + 1;
            const Vec3d p = patchSamples[k].normal * (look.radius + patchHeights[k]);
            g.bound = std::max(g.bound, (p - g.centre).Length());
            g.top = std::max(g.top, p.Length());
            g.highest = std::max(g.highest, patchHeights[k]);
        }
    // Room for the skirts.
    g.bound += EdgeLength(key, look.radius) / (N - 1);
    return g;
}

bool TerrainTessellator::Seen(const Ground& g, const Sight& sight) const
{
    const Vec3d rel = g.centre - sight.eye;
    for (const Vec3d& plane : sight.planes)
        if (rel % plane < -g.bound)
            return false;
    if (sight.horizon < 0.0)
        return true;
    // The highest point shows only within its own horizon distance beyond
    // the eye's.
    const double r = sight.horizonRadius;
    const double reach = g.top > r ? std::sqrt(g.top * g.top - r * r) : 0.0;
    return rel.Length() - g.bound <= sight.horizon + reach;
}

double TerrainTessellator::SplitNeed(const PatchKey& key, const Ground& g, const Sight& sight,
                                     double maxStepPixels) const
{
    if (key.level >= MaxLevel)
        return 0.0;
    const double edge = EdgeLength(key, look.radius);
    // Ground deep under the sea is hidden by it at any detail.
    if (look.ocean && sight.eyeAboveSea && g.highest < look.seaLevel - 0.05 * edge - 2.0)
        return 0.0;
    const double distance = std::max((g.centre - sight.eye).Length() - g.bound, NearestDistance);
    const bool seen = Seen(g, sight);
    const double coarseness = seen ? 1.0 : OutOfSightCoarseness;
    // Heights carry no features finer than their spacing, hundreds of
    // kilometres on the first levels: as in the 3-D view, those split down
    // to the pixel where seen, or land made of smaller features sinks under
    // the sea when seen from far away.
    const double stepPixels =
        seen && key.level < PlanetMesh::MinDetailLevel ? std::min(maxStepPixels, 1.0) : maxStepPixels;
    return edge / (N - 1) * sight.pixelScale / (stepPixels * coarseness * distance);
}

std::size_t TerrainTessellator::NewSlot()
{
    if (freeSlots.empty())
        return slotsUsed++;
    const std::size_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
}

void TerrainTessellator::KeepAt(std::size_t slot, const double* patchHeights)
{
    std::copy(patchHeights, patchHeights + TerrainPatch::SampleCount, &kept[slot * TerrainPatch::SampleCount]);
}

std::size_t TerrainTessellator::Keep(const double* patchHeights)
{
    const std::size_t slot = NewSlot();
    if (kept.size() < (slot + 1) * TerrainPatch::SampleCount)
        kept.resize((slot + 1) * TerrainPatch::SampleCount);
    KeepAt(slot, patchHeights);
    return slot;
}

TerrainTessellator::Outcome TerrainTessellator::SplitQueued(const std::vector<Judged>& roots, const Sight& sight,
                                                            double maxStepPixels,
                                                            const std::function<bool()>& keepGoing,
                                                            std::vector<Judged>& worked)
{
    BlockEvaluator* workers = Workers();
    if (workers == nullptr)
        return Outcome::Unavailable;
    // Once more before the workers start: the caller's thread asks in its
    // turns only, and under load the workers may finish without it.
    if (!keepGoing())
        return Outcome::Stopped;
    const std::size_t limit = static_cast<std::size_t>(std::max(patchLimit, 0));
    // The queue never grows the kept heights, as the workers write into them.
    const std::size_t room = kept.size() / TerrainPatch::SampleCount;
    // The quarters of the neediest patches first: those go deepest, and
    // started late they would leave the other workers idle at the end.
    std::vector<Queued> waiting;
    const auto queue = [&waiting](const PatchKey& parent, double need) {
        for (int q = 0; q < 4; ++q)
        {
            waiting.push_back(Queued{parent.Child(q), need});
            std::push_heap(waiting.begin(), waiting.end());
        }
    };
    std::size_t patchCount = roots.size();
    for (const Judged& root : roots)
        if (root.need > 1.0)
        {
            if (patchCount + 3 > limit)
                return Outcome::Bound;
            patchCount += 3;
            queue(root.key, root.need);
        }
    std::mutex mutex;
    std::condition_variable changed;
    int working = 0;
    int idle = 0;
    bool over = false;
    Outcome outcome = Outcome::Done;
    const auto end = [&](Outcome why) {
        if (!over)
            outcome = why;
        over = true;
        changed.notify_all();
    };
    // Only the caller's thread may ask whether to go on.
    const std::thread::id caller = std::this_thread::get_id();
    const bool ran = workers->TryForEach(workers->Threads(), [&](int) {
        const bool asking = std::this_thread::get_id() == caller;
        thread_local std::vector<double> patchHeights(TerrainPatch::SampleCount);
        std::unique_lock<std::mutex> lock(mutex);
        for (;;)
        {
            if (asking && !over)
            {
                lock.unlock();
                const bool going = keepGoing();
                lock.lock();
                if (!going)
                    end(Outcome::Stopped);
            }
            ++idle;
            changed.wait(lock, [&] { return over || !waiting.empty() || working == 0; });
            --idle;
            if (over || waiting.empty())
            {
                end(Outcome::Done);
                return;
            }
            if (freeSlots.empty() && slotsUsed >= room)
            {
                end(Outcome::Bound);
                return;
            }
            std::pop_heap(waiting.begin(), waiting.end());
            const PatchKey key = waiting.back().key;
            waiting.pop_back();
            const std::size_t slot = NewSlot();
            ++working;
            lock.unlock();
            double need = 0.0;
            try
            {
                FunContext* patchSamples = SampleScratch(1).data();
                FillSamples(key, sight, patchSamples);
                GroundHeights(patchSamples, S, patchHeights.data());
                KeepAt(slot, patchHeights.data());
                need = SplitNeed(key, Measure(key, patchSamples, patchHeights.data()), sight, maxStepPixels);
            }
            catch (...)
            {
                lock.lock();
                --working;
                end(Outcome::Stopped);
                throw;
            }
            lock.lock();
            --working;
            if (need > 1.0 && !over && patchCount + 3 <= limit)
            {
                patchCount += 3;
                freeSlots.push_back(slot);
                queue(key, need);
            }
            else
            {
                worked.push_back(Judged{key, slot, need});
                if (need > 1.0)
                    end(Outcome::Bound);
            }
            // Waking the idle costs every worker a system call.
            if (idle > 0)
                changed.notify_all();
        }
    });
    return ran ? outcome : Outcome::Unavailable;
}

bool TerrainTessellator::SplitInRounds(const std::vector<Judged>& roots, const std::vector<Judged>& worked,
                                       const Sight& sight, double maxStepPixels,
                                       const std::function<bool()>& keepGoing)
{
    std::unordered_map<std::uint64_t, const Judged*> known;
    for (const Judged& j : worked)
        known.emplace(j.key.Code(), &j);
    // Patches that want a split, neediest first (ties by key, so the order
    // never depends on timing).
    const auto lessNeedy = [](const Judged& a, const Judged& b) {
        return a.need != b.need ? a.need < b.need : a.key.Code() > b.key.Code();
    };
    std::vector<Judged> candidates;
    const auto place = [&](const Judged& j) {
        if (j.need > 1.0)
        {
            candidates.push_back(j);
            std::push_heap(candidates.begin(), candidates.end(), lessNeedy);
        }
        else
            leaves.push_back(Leaf{j.key, j.slot});
    };
    for (const Judged& root : roots)
        place(root);
    const std::size_t limit = static_cast<std::size_t>(std::max(patchLimit, 0));
    std::vector<PatchKey> block;
    std::vector<PatchKey> fresh;
    std::vector<Ground> grounds;
    for (;;)
    {
        // The next block: the quarters of the neediest, while a split (three
        // patches more) stays within the limit.
        block.clear();
        const std::size_t used = leaves.size() + candidates.size();
        const std::size_t headroom = used < limit ? limit - used : 0;
        const std::size_t blockSize = std::clamp<std::size_t>(headroom / 4, PatchesPerBlock, MostPatchesPerBlock);
        while (!candidates.empty() && block.size() < blockSize &&
               leaves.size() + candidates.size() + block.size() + 3 <= limit)
        {
            std::pop_heap(candidates.begin(), candidates.end(), lessNeedy);
            freeSlots.push_back(candidates.back().slot);
            for (int q = 0; q < 4; ++q)
                block.push_back(candidates.back().key.Child(q));
            candidates.pop_back();
        }
        if (block.empty())
            break;
        if (!keepGoing())
            return false;
        fresh.clear();
        for (const PatchKey& key : block)
            if (known.count(key.Code()) == 0)
                fresh.push_back(key);
        if (!fresh.empty())
            Evaluate(fresh, sight, false, grounds);
        std::size_t m = 0;
        for (const PatchKey& key : block)
        {
            const auto found = known.find(key.Code());
            if (found != known.end())
                place(*found->second);
            else
            {
                place(Judged{key, Keep(&heights[m * TerrainPatch::SampleCount]),
                             SplitNeed(key, grounds[m], sight, maxStepPixels)});
                ++m;
            }
        }
    }
    // Past the limit, the rest stay as they are.
    for (const Judged& c : candidates)
        leaves.push_back(Leaf{c.key, c.slot});
    return true;
}

void TerrainTessellator::FillPatch(std::size_t n, const Vec3d& eye, TerrainSurface& out) const
{
    const PatchKey& key = leaves[n].key;
    const float* patchHeights = &kept[leaves[n].slot * TerrainPatch::SampleCount];
    // Kept by the thread from patch to patch: a patch's own would be freed
    // and touched afresh each time.
    thread_local struct
    {
        std::vector<Vec3d> ground = std::vector<Vec3d>(TerrainPatch::SampleCount);
        std::vector<Vec3d> ups = std::vector<Vec3d>(TerrainPatch::SampleCount);
        std::vector<Vec3d> grid = std::vector<Vec3d>(N * N);
        std::vector<Vec3d> normals = std::vector<Vec3d>(N * N);
        std::vector<Color> colours = std::vector<Color>(N * N);
        std::vector<double> aboveSea = std::vector<double>(N * N);
    } scratch;
    std::vector<Vec3d>& ground = scratch.ground;
    std::vector<Vec3d>& ups = scratch.ups;
    // The samples' own directions (TerrainPatch::FillSamples).
    double columns[S], rows[S];
    TerrainPatch::SampleWarps(key, columns, rows);
    for (int r = 0; r < S; ++r)
        for (int c = 0; c < S; ++c)
        {
            const int k = r * S + c;
            ups[static_cast<std::size_t>(k)] = CubeFaceDirectionOfWarped(key.face, columns[c], rows[r]);
            ground[static_cast<std::size_t>(k)] = ups[static_cast<std::size_t>(k)] * (look.radius + patchHeights[k]);
        }
    std::vector<Vec3d>& grid = scratch.grid;
    std::vector<Vec3d>& normals = scratch.normals;
    std::vector<Color>& colours = scratch.colours;
    std::vector<double>& aboveSea = scratch.aboveSea;
    const std::size_t first = n * VerticesPerPatch;
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
        {
            const int k = (r + 1) * S + c + 1;
            const std::size_t g = static_cast<std::size_t>(r * N + c);
            const Vec3d& up = ups[static_cast<std::size_t>(k)];
            const double h = patchHeights[k];
            Vec3d normal = (ground[k + 1] - ground[k - 1]) ^ (ground[k + S] - ground[k - S]);
            const double l = normal.Length();
            normal = l > 0.0 && std::isfinite(l) ? normal / l : up;
            const bool wet = look.ocean && h < look.seaLevel;
            grid[g] = ground[k];
            normals[g] = normal;
            colours[g] = TerrainColour(h - look.seaLevel, normal % up, look, wet);
            aboveSea[g] = h - look.seaLevel;
            // Subtracted in double, so the ground near the eye keeps its detail.
            out.Set(first + g, ground[k] - eye, normal, colours[g], aboveSea[g]);
        }
    out.grids[n * GridsPerPatch] = EngineGrid{static_cast<std::uint32_t>(first), N, N, N};
    // Skirts hang straight down from the edges, shaded as the edge above:
    // a grid of two rows each, the edge and its foot.
    const double depth = SkirtDepth(grid, (grid[1] - grid[0]).Length());
    for (int e = 0; e < 4; ++e)
    {
        const std::size_t skirt = first + static_cast<std::size_t>(N * N + e * 2 * N);
        for (int t = 0; t < N; ++t)
        {
            const std::size_t top = static_cast<std::size_t>(EdgeVertex(e, t));
            const Vec3d& p = grid[top];
            const std::size_t at = skirt + static_cast<std::size_t>(t);
            out.Set(at, p - eye, normals[top], colours[top], aboveSea[top]);
            out.Set(at + N, p - p * (depth / p.Length()) - eye, normals[top], colours[top], aboveSea[top]);
        }
        out.grids[n * GridsPerPatch + 1 + static_cast<std::size_t>(e)] =
            EngineGrid{static_cast<std::uint32_t>(skirt), N, N, 2};
    }
}

bool TerrainTessellator::Build(const RenderView& view, double maxStepPixels, const std::function<bool()>& keepGoing,
                               RayEngine& engine, TerrainSurface& out)
{
    out = TerrainSurface();
    triangles = 0;
    patches = 0;
    if (!std::isfinite(maxStepPixels) || maxStepPixels <= 0.0)
        maxStepPixels = 1.0;
    Sight sight;
    sight.eye = view.eye;
    const double hx = std::max(view.halfWidth, 1e-9) * ViewMargin;
    const double hy = std::max(view.halfHeight, 1e-9) * ViewMargin;
    sight.planes[0] = view.right + view.direction * hx;
    sight.planes[1] = view.direction * hx - view.right;
    sight.planes[2] = view.up + view.direction * hy;
    sight.planes[3] = view.direction * hy - view.up;
    for (Vec3d& p : sight.planes)
        p = p / std::max(p.Length(), 1e-300);
    sight.pixelScale = std::max(view.width, 1) / (2.0 * std::max(view.halfWidth, 1e-9));
    sight.pixelAngle = 1.0 / sight.pixelScale;
    const double eyeRadius = view.eye.Length();
    const double seaRadius = look.radius + look.seaLevel;
    sight.eyeAboveSea = eyeRadius > seaRadius;
    sight.horizonRadius = 0.0;
    sight.horizon = -1.0;

    leaves.clear();
    freeSlots.clear();
    slotsUsed = 0;
    // Room for the most slots the limit keeps alive, untouched until they
    // fill, in huge pages.
    const std::size_t room =
        static_cast<std::size_t>(std::min(patchLimit, DefaultPatchLimit) + PatchesPerBlock) * TerrainPatch::SampleCount;
    kept.resize(room);
    AdviseHugePages(kept.data(), room * sizeof(float));
    const auto forget = [&] {
        leaves.clear();
        kept = decltype(kept)();
        freeSlots.clear();
        heights = decltype(heights)();
    };
    if (!keepGoing())
    {
        forget();
        return false;
    }
    // The roots go as one block: the horizon reads all their samples, the
    // spare last rows too, whose footprints the stacking sets.
    std::vector<PatchKey> rootKeys;
    for (int f = 0; f < 6; ++f)
        rootKeys.push_back(PatchKey{f, 0, 0, 0});
    std::vector<Ground> grounds;
    Evaluate(rootKeys, sight, true, grounds);
    // The horizon of the sea, or else of the lowest ground the whole planet
    // shows at its coarsest, lowered by the whole relief there for valleys
    // its samples missed.
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    sight.horizonRadius = look.ocean && sight.eyeAboveSea ? seaRadius : look.radius + *low - (*high - *low);
    if (eyeRadius > sight.horizonRadius)
        sight.horizon = std::sqrt(eyeRadius * eyeRadius - sight.horizonRadius * sight.horizonRadius);
    std::vector<Judged> roots;
    for (std::size_t n = 0; n < rootKeys.size(); ++n)
        roots.push_back(Judged{rootKeys[n], Keep(&heights[n * TerrainPatch::SampleCount]),
                               SplitNeed(rootKeys[n], grounds[n], sight, maxStepPixels)});
    std::vector<Judged> worked;
    const Outcome queued = SplitQueued(roots, sight, maxStepPixels, keepGoing, worked);
    if (queued == Outcome::Done)
    {
        for (const Judged& j : roots)
            if (j.need <= 1.0)
                leaves.push_back(Leaf{j.key, j.slot});
        for (const Judged& j : worked)
            leaves.push_back(Leaf{j.key, j.slot});
    }
    else if (queued == Outcome::Stopped || !SplitInRounds(roots, worked, sight, maxStepPixels, keepGoing))
    {
        forget();
        return false;
    }
    heights = decltype(heights)();
    // Neighbours on the ground lie near each other in the mesh, and the order
    // never depends on timing.
    std::sort(leaves.begin(), leaves.end(),
              [](const Leaf& a, const Leaf& b) { return CurveOrder(a.key) < CurveOrder(b.key); });

    out.Resize(leaves.size() * VerticesPerPatch);
    out.grids.resize(leaves.size() * GridsPerPatch);
    // Every leaf has its own place, so the result is the same for any
    // number of threads.
    ForEachOnPool(Workers(), threads, leaves.size(), [&](std::size_t n) { FillPatch(n, view.eye, out); });
    patches = static_cast<int>(leaves.size());
    forget();
    if (patches > 0)
    {
        out.mesh = engine.AddGrids(out.xyz.data(), out.Vertices(), out.grids.data(), out.grids.size());
        out.empty = false;
    }
    triangles = out.Triangles();
    return true;
}

long TerrainTessellator::Triangles() const
{
    return triangles;
}

int TerrainTessellator::Patches() const
{
    return patches;
}
