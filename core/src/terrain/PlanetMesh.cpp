#include "PlanetMesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include "VornCore/Camera.h"
#include "VornCore/FunContext.h"

namespace
{
constexpr std::size_t MaxCachedPatches = 6000;
constexpr long KeepUnusedFrames = 600;
constexpr double MinHazeContrast = 0.5;
// Skirts reach this much past the largest edge move measured, for ground
// that moves more elsewhere, and grow by at least this factor so a long
// drag uploads them seldom.
constexpr double ReachMargin = 1.5;

// The closest point of triangle abc to p (by its regions: vertices, edges,
// face).
Vec3d ClosestOnTriangle(const Vec3d& p, const Vec3d& a, const Vec3d& b, const Vec3d& c)
{
    const Vec3d ab = b - a, ac = c - a, ap = p - a;
    const double d1 = ab % ap, d2 = ac % ap;
    if (d1 <= 0.0 && d2 <= 0.0)
        return a;
    const Vec3d bp = p - b;
    const double d3 = ab % bp, d4 = ac % bp;
    if (d3 >= 0.0 && d4 <= d3)
        return b;
    const double vc = d1 * d4 - d3 * d2;
    if (vc <= 0.0 && d1 >= 0.0 && d3 <= 0.0)
        return a + ab * (d1 / (d1 - d3));
    const Vec3d cp = p - c;
    const double d5 = ab % cp, d6 = ac % cp;
    if (d6 >= 0.0 && d5 <= d6)
        return c;
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0.0 && d2 >= 0.0 && d6 <= 0.0)
        return a + ac * (d2 / (d2 - d6));
    const double va = d3 * d6 - d5 * d4;
    if (va <= 0.0 && d4 - d3 >= 0.0 && d5 - d6 >= 0.0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const double denominator = 1.0 / (va + vb + vc);
    return a + ab * (vb * denominator) + ac * (vc * denominator);
}
} // namespace

PlanetMesh::PlanetMesh(HeightBlock h, ColourBlock c) : heights(std::move(h)), colours(std::move(c)) {}

PlanetMesh::~PlanetMesh() = default;

void PlanetMesh::SetLook(const TerrainLook& l)
{
    look = l;
    Invalidate();
}

void PlanetMesh::Forget(TerrainPatch& patch) { buffers.Release(patch.buffer, patch.bufferGeneration); }

void PlanetMesh::Invalidate()
{
    ++generation;
    for (auto& entry : cache)
        Forget(*entry.second);
    cache.clear();
    drawList.clear();
    drawRanges.clear();
    wanted.clear();
    hiddenStale.clear();
    staleReach = 0.0;
    generationShift = 0.0;
}

void PlanetMesh::HeightsChanged()
{
    ++generation;
    generationShift = 0.0;
}

TerrainPatch* PlanetMesh::FindBuilt(const PatchKey& key) const
{
    const auto it = cache.find(key.Code());
    return it != cache.end() ? it->second.get() : nullptr;
}

const TerrainPatch* PlanetMesh::Find(const PatchKey& key) const { return FindBuilt(key); }

int PlanetMesh::StalePatches() const
{
    return static_cast<int>(std::count_if(drawList.begin(), drawList.end(),
                                          [this](const TerrainPatch* p) { return p->generation != generation; }));
}

std::vector<PatchKey> PlanetMesh::NextBlock(const View& view, bool refresh) const
{
    // Oldest heights first, so during a drag every drawn patch takes its
    // turn; nearest first among equals.
    // Then the hidden ones, which may not show at all.
    const auto oldestNearest = [](const auto& a, const auto& b) {
        return a.second->generation != b.second->generation ? a.second->generation < b.second->generation
                                                            : a.first < b.first;
    };
    std::vector<std::pair<double, const TerrainPatch*>> stale;
    std::vector<std::pair<double, const TerrainPatch*>> hidden;
    if (refresh)
    {
        for (const TerrainPatch* patch : drawList)
            if (patch->generation != generation)
                stale.emplace_back((patch->Centre() - view.eye).Length2(), patch);
        for (const TerrainPatch* patch : hiddenStale)
            hidden.emplace_back((patch->Centre() - view.eye).Length2(), patch);
    }
    std::sort(stale.begin(), stale.end(), oldestNearest);
    std::sort(hidden.begin(), hidden.end(), oldestNearest);
    stale.insert(stale.end(), hidden.begin(), hidden.end());
    std::vector<std::pair<double, PatchKey>> missing = wanted;
    std::sort(missing.begin(), missing.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t whole = PatchesPerBlock;
    const std::size_t half = whole / 2;
    const std::size_t fromStale =
        std::min(stale.size(), std::max(half, whole - std::min(missing.size(), half)));
    const std::size_t fromMissing = std::min(missing.size(), whole - fromStale);
    std::vector<PatchKey> block;
    for (std::size_t k = 0; k < fromStale; ++k)
        block.push_back(stale[k].second->Key());
    for (std::size_t k = 0; k < fromMissing; ++k)
        block.push_back(missing[k].second);
    return block;
}

double PlanetMesh::BuildPatches(const std::vector<PatchKey>& keys, const FunContext& base)
{
    constexpr int S = TerrainPatch::SampleSide;
    const int count = static_cast<int>(keys.size());
    // The buffers stay between blocks: fresh pages for every block cost more
    // than filling them.
    const std::size_t total = static_cast<std::size_t>(count) * TerrainPatch::SampleCount;
    if (samples.size() < total)
        samples.resize(total);
    sampleHeights.assign(total, 0.0);
    for (int n = 0; n < count; ++n)
        TerrainPatch::FillSamples(keys[n], look.radius, base, &samples[static_cast<std::size_t>(n) * TerrainPatch::SampleCount]);
    // The patches sit one under the other in one block.
    heights(samples.data(), S, S * count, sampleHeights.data());
    constexpr int N = TerrainPatch::PatchSide;
    constexpr std::size_t GroundCount = static_cast<std::size_t>(N) * N;
    bool coloured = false;
    if (colours)
    {
        groundSamples.resize(GroundCount * static_cast<std::size_t>(count));
        groundColours.assign(groundSamples.size(), Color(0.0, 0.0, 0.0));
        for (int n = 0; n < count; ++n)
            TerrainPatch::FillGroundContexts(keys[n], &sampleHeights[static_cast<std::size_t>(n) * TerrainPatch::SampleCount],
                                             look, base, &groundSamples[static_cast<std::size_t>(n) * GroundCount]);
        // One patch at a time: textures measure their footprint against
        // the neighbouring points, which the next patch's are not.
        coloured = true;
        for (int n = 0; n < count && coloured; ++n)
            coloured = colours(&groundSamples[static_cast<std::size_t>(n) * GroundCount], N, N,
                               &groundColours[static_cast<std::size_t>(n) * GroundCount]);
    }
    double shift = 0.0;
    for (int n = 0; n < count; ++n)
    {
        const double* patchHeights = &sampleHeights[static_cast<std::size_t>(n) * TerrainPatch::SampleCount];
        const Color* patchColours = coloured ? &groundColours[static_cast<std::size_t>(n) * GroundCount] : nullptr;
        std::unique_ptr<TerrainPatch>& slot = cache[keys[n].Code()];
        if (slot == nullptr)
        {
            slot = std::make_unique<TerrainPatch>(keys[n]);
            slot->Build(patchHeights, look, patchColours);
        }
        else
        {
            // New heights for a stale patch: its old buffer goes.
            const std::vector<PatchVertex> before = slot->Vertices();
            const Vec3d beforeCentre = slot->Centre();
            slot->Build(patchHeights, look, patchColours);
            shift = std::max(shift, slot->EdgeShift(before, beforeCentre));
            Forget(*slot);
        }
        slot->lastUsed = frame;
        slot->generation = generation;
    }
    return shift;
}

void PlanetMesh::ReachSkirts()
{
    for (TerrainPatch* patch : drawList)
        if (patch->SkirtReach() != staleReach)
        {
            patch->SetSkirtReach(staleReach);
            Forget(*patch);
        }
}

bool PlanetMesh::Visible(const TerrainPatch& patch, const View& view) const
{
    return SphereVisible(patch.Centre(), patch.BoundRadius(), patch.TopRadius(), view);
}

bool PlanetMesh::SphereVisible(const Vec3d& centre, double radius, double top, const View& view) const
{
    const Vec3d rel = centre - view.eye;
    for (const Vec3d& plane : view.planes)
        if (rel % plane < -radius)
            return false;
    if (rel % view.direction - radius > view.farDistance)
        return false;
    // Ground wholly on the planet's far side from the eye.
    const Vec3d up = view.eye / std::max(view.eye.Length(), 1.0);
    if (view.eye.Length() > look.radius && centre % up + radius < 0.0)
        return false;
    if (view.horizon < 0.0)
        return true;
    // Below the horizon of the sea: the sea hides everything lower, so the
    // highest point shows only within its own horizon distance of the
    // eye's horizon.
    const double reach = top > view.seaRadius ? std::sqrt(top * top - view.seaRadius * view.seaRadius) : 0.0;
    return rel.Length() - radius <= view.horizon + reach;
}

void PlanetMesh::ChooseRanges(const TerrainPatch& patch, const View& view,
                              std::vector<std::pair<int, int>>& ranges) const
{
    ranges.clear();
    for (int b = 0; b < TerrainPatch::BlockCount; ++b)
    {
        const TerrainPatch::BlockBound& bound = patch.Block(b);
        if (culling && !SphereVisible(bound.centre, bound.radius, bound.top, view))
            continue;
        const int first = TerrainPatch::BlockFirst(b);
        const int count = TerrainPatch::BlockIndexCount(b);
        if (!ranges.empty() && ranges.back().first + ranges.back().second == first)
            ranges.back().second += count;
        else
            ranges.emplace_back(first, count);
    }
}

bool PlanetMesh::WantsSplit(const TerrainPatch& patch, const View& view) const
{
    if (patch.Key().level >= MaxLevel)
        return false;
    // Open sea is a smooth sphere at any level. Ground finer than the
    // samples rises a small part of their spacing, so deep enough water
    // hides it too.
    const double edge = patch.EdgeLength(look.radius);
    if (look.ocean && patch.HighestGround() < look.seaLevel - 0.05 * edge - 2.0)
        return false;
    // Nothing nearer than the near clip plane is seen. Skirts reaching past
    // older ground make the patch no finer.
    const double distance = std::max((patch.Centre() - view.eye).Length() - (patch.BoundRadius() - patch.SkirtReach()),
                                     view.nearDistance);
    const double step = edge / (TerrainPatch::PatchSide - 1);
    // Heights carry no features finer than their spacing, hundreds of
    // kilometres on the first levels: land made of smaller ones would vanish
    // from a far view, so those levels split down to the pixel, as a render
    // tessellates.
    if (patch.Key().level < MinDetailLevel && step * view.pixelScale > distance)
        return true;
    double contrast = 1.0;
    if (view.hazeEnd > view.hazeStart)
    {
        // Fog goes by depth along the view; outlines against the sky keep
        // part of their detail however deep the haze.
        const Vec3d rel = patch.Centre() - view.eye;
        const double depth = std::max(rel % view.direction - patch.BoundRadius(), view.nearDistance);
        const double fog = std::clamp((depth - view.hazeStart) / (view.hazeEnd - view.hazeStart), 0.0, 1.0);
        contrast = std::max(1.0 - fog, MinHazeContrast);
    }
    return step * view.pixelScale * contrast > stepPixels * distance;
}

void PlanetMesh::Select(const PatchKey& key, const View& view)
{
    TerrainPatch* patch = FindBuilt(key);
    if (patch == nullptr)
        return;
    patch->lastUsed = frame;
    if (!Visible(*patch, view))
    {
        // Bounds from old heights may hide ground the new ones bring into
        // view. Such a patch is worked out anew when ground moved as far as
        // the patches already redone moved would show; the rest of the
        // hidden ground waits, or every change would cost the whole planet.
        const double moved = ReachMargin * generationShift;
        if (patch->generation != generation && moved > 0.0 &&
            SphereVisible(patch->Centre(), patch->BoundRadius() + moved, patch->TopRadius() + moved, view))
            hiddenStale.push_back(patch);
        return;
    }
    if (WantsSplit(*patch, view))
    {
        bool ready = true;
        for (int q = 0; q < 4; ++q)
        {
            const PatchKey child = key.Child(q);
            if (TerrainPatch* c = FindBuilt(child))
                c->lastUsed = frame;
            else
            {
                ready = false;
                const double distance = (patch->Centre() - view.eye).Length();
                wanted.emplace_back(distance, child);
            }
        }
        if (ready)
        {
            for (int q = 0; q < 4; ++q)
                Select(key.Child(q), view);
            return;
        }
    }
    drawList.push_back(patch);
}

void PlanetMesh::Update(const Camera& camera, const FunContext& base, bool frozen)
{
    ++frame;
    // A first frame shows the whole planet from the roots alone and builds
    // nothing more, so it comes quickly.
    const bool first = cache.empty();
    if (first)
    {
        std::vector<PatchKey> roots;
        for (int f = 0; f < 6; ++f)
            roots.push_back(PatchKey{f, 0, 0, 0});
        BuildPatches(roots, base);
    }
    View view;
    view.eye = camera.Position();
    view.direction = camera.GetDirection();
    view.nearDistance = std::max(camera.nearClip, 1e-3);
    view.farDistance = camera.farClip > view.nearDistance ? camera.farClip : 1e300;
    view.seaRadius = look.radius + look.seaLevel;
    view.hazeStart = hazeStart;
    view.hazeEnd = hazeEnd;
    const double eyeRadius = view.eye.Length();
    view.horizon = look.ocean && eyeRadius > view.seaRadius
                       ? std::sqrt(eyeRadius * eyeRadius - view.seaRadius * view.seaRadius)
                       : -1.0;
    const Vec3d r = camera.GetRight();
    const Vec3d u = camera.GetUp();
    const Vec3d d = camera.GetDirection();
    // Inward normals of the four side planes of the view pyramid (a little
    // wider than the image, so patches never pop at the border).
    const double hx = 0.5 * camera.fx * 1.1;
    const double hy = 0.5 * camera.fy * 1.1;
    view.planes[0] = r + d * hx;
    view.planes[1] = d * hx - r;
    view.planes[2] = u + d * hy;
    view.planes[3] = d * hy - u;
    for (Vec3d& p : view.planes)
        p = p / p.Length();
    view.pixelScale = std::max(camera.imageWidth, 1) / std::max(camera.fx, 1e-6);

    const auto start = Clock::now();
    double shift = 0.0;
    for (int pass = 0; pass < 64; ++pass)
    {
        drawList.clear();
        wanted.clear();
        hiddenStale.clear();
        for (int f = 0; f < 6; ++f)
            Select(PatchKey{f, 0, 0, 0}, view);
        // At least one block per frame, more while the budget lasts. New
        // heights for patches already drawn get a quarter of it: while a
        // drag sends a change every frame, frames matter more than
        // refreshing the whole ground in each.
        const auto spent = Clock::now() - start;
        if (frozen || first || (pass > 0 && spent > buildBudget))
            break;
        const std::vector<PatchKey> block = NextBlock(view, pass == 0 || spent <= buildBudget / 4);
        if (block.empty())
            break;
        shift = std::max(shift, BuildPatches(block, base));
    }
    generationShift = std::max(generationShift, shift);
    // Ground of different generations side by side: skirts reach past the
    // largest move of the edges seen so far. Once all are current, they hang
    // as their own ground needs again.
    if (StalePatches() == 0)
        staleReach = 0.0;
    else if (ReachMargin * shift > staleReach)
        staleReach = std::max(ReachMargin * shift, ReachMargin * staleReach);
    ReachSkirts();
    // Nearest first, so hidden ground fails the depth test early.
    std::sort(drawList.begin(), drawList.end(), [&view](const TerrainPatch* a, const TerrainPatch* b) {
        return (a->Centre() - view.eye).Length2() < (b->Centre() - view.eye).Length2();
    });
    drawRanges.resize(drawList.size());
    std::size_t kept = 0;
    for (std::size_t k = 0; k < drawList.size(); ++k)
    {
        ChooseRanges(*drawList[k], view, drawRanges[kept]);
        if (!drawRanges[kept].empty())
            drawList[kept++] = drawList[k];
    }
    drawList.resize(kept);
    drawRanges.resize(kept);
    Evict();
}

void PlanetMesh::Evict()
{
    if (cache.size() <= MaxCachedPatches)
        return;
    for (auto it = cache.begin(); it != cache.end();)
    {
        const TerrainPatch& p = *it->second;
        if (p.Key().level > 0 && frame - p.lastUsed > KeepUnusedFrames)
        {
            Forget(*it->second);
            it = cache.erase(it);
        }
        else
            ++it;
    }
}

double PlanetMesh::NearestGround(const Vec3d& eye, double within) const
{
    const std::vector<std::uint16_t>& indices = TerrainPatch::Indices();
    double nearest = within;
    for (const TerrainPatch* patch : drawList)
    {
        if ((patch->Centre() - eye).Length() - patch->BoundRadius() >= nearest)
            continue;
        const Vec3d p = eye - patch->Centre();
        const std::vector<PatchVertex>& v = patch->Vertices();
        const auto at = [&v, &indices](int k) {
            const PatchVertex& w = v[indices[static_cast<std::size_t>(k)]];
            return Vec3d(w.x, w.y, w.z);
        };
        for (int b = 0; b < TerrainPatch::BlockSide * TerrainPatch::BlockSide; ++b)
        {
            const TerrainPatch::BlockBound& bound = patch->Block(b);
            if ((bound.centre - eye).Length() - bound.radius >= nearest)
                continue;
            const int end = TerrainPatch::BlockFirst(b) + TerrainPatch::BlockIndexCount(b);
            for (int k = TerrainPatch::BlockFirst(b); k < end; k += 3)
                nearest = std::min(nearest, (ClosestOnTriangle(p, at(k), at(k + 1), at(k + 2)) - p).Length());
        }
    }
    return nearest;
}

long PlanetMesh::Triangles() const
{
    long indices = 0;
    for (const auto& ranges : drawRanges)
        for (const auto& range : ranges)
            indices += range.second;
    return indices / 3;
}

std::vector<PatchKey> PlanetMesh::DrawnKeys() const
{
    std::vector<PatchKey> keys;
    for (const TerrainPatch* patch : drawList)
        keys.push_back(patch->Key());
    return keys;
}

void PlanetMesh::Draw(const Vec3d& origin, bool wireframe)
{
    const std::vector<std::uint16_t>& indices = TerrainPatch::Indices();
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT | GL_LIGHTING_BIT);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    const GLfloat noSpecular[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    glMaterialfv(GL_FRONT, GL_SPECULAR, noSpecular);
    // Normals are unit length and the model-view only turns and moves.
    glDisable(GL_NORMALIZE);
    // The ground is only ever seen from above, and the sky drawn before it
    // leaves culling off: without it every back face and skirt would be
    // drawn as well, and as outlines through the slow unfilled path.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    if (wireframe)
        glPolygonMode(GL_FRONT, GL_LINE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glMatrixMode(GL_MODELVIEW);
    const bool buffered = buffers.Begin(indices);
    for (std::size_t k = 0; k < drawList.size(); ++k)
    {
        TerrainPatch* patch = drawList[k];
        const Vec3d offset = patch->Centre() - origin;
        glPushMatrix();
        glTranslated(offset.x, offset.y, offset.z);
        if (buffered && buffers.Bind(patch->buffer, patch->bufferGeneration, patch->Vertices()))
        {
            // With a buffer bound, GL takes byte offsets into it in place of pointers.
            glVertexPointer(3, GL_FLOAT, sizeof(PatchVertex), reinterpret_cast<const void*>(offsetof(PatchVertex, x)));
            glNormalPointer(GL_FLOAT, sizeof(PatchVertex), reinterpret_cast<const void*>(offsetof(PatchVertex, nx)));
            glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(PatchVertex), reinterpret_cast<const void*>(offsetof(PatchVertex, r)));
            for (const auto& range : drawRanges[k])
                glDrawRangeElements(GL_TRIANGLES, 0, TerrainPatch::VertexCount - 1, range.second, GL_UNSIGNED_SHORT,
                                    reinterpret_cast<const void*>(range.first * sizeof(std::uint16_t)));
        }
        else
        {
            buffers.End();
            const PatchVertex* v = patch->Vertices().data();
            glVertexPointer(3, GL_FLOAT, sizeof(PatchVertex), &v->x);
            glNormalPointer(GL_FLOAT, sizeof(PatchVertex), &v->nx);
            glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(PatchVertex), &v->r);
            for (const auto& range : drawRanges[k])
                glDrawElements(GL_TRIANGLES, range.second, GL_UNSIGNED_SHORT, indices.data() + range.first);
            if (buffered)
                buffers.Begin(indices);
        }
        glPopMatrix();
    }
    if (buffered)
        buffers.End();
    glPopClientAttrib();
    glPopAttrib();
}
