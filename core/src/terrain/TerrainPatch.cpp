/*
 * Turns one square of a cube face into vertices on a displaced sphere, with a skirt below each
 * edge and bounds for each block of triangles. FillSamples lays out the points where heights are
 * wanted; the heights then go to Build, and before that to FillGroundContexts when a material is
 * to colour the ground. Both get their points from GroundSamples, so a material is read at the
 * same ground points the dry vertices take. Build fixes the centre and the grid vertices first,
 * because skirt depth, skirt vertices and block bounds are worked out from them. SetSkirtReach
 * later repeats only the skirt and bound steps.
 */
#include "TerrainPatch.h"

#include <algorithm>
#include <cmath>

#include "CubeSphere.h"
#include "VornCore/FunContext.h"

namespace
{
constexpr int N = TerrainPatch::PatchSide;
// Grid vertex (r, c) uses sample (r + 1, c + 1): with N = 33 and S = 36 the vertices take samples
// 1 to 33, while 0 and 34 serve only as neighbours for the normals.
constexpr int S = TerrainPatch::SampleSide;

// The edges may be given in falling order, which turns the ramp round: Smooth(0.86, 0.70, x) is 0
// from 0.86 up, 0.5 at 0.78 and 1 from 0.70 down. Equal edges would divide by zero.
double Smooth(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

Color Mix(const Color& a, const Color& b, double t) { return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t); }

// Adding 0.5 rounds to the nearest step, so 0.5 gives 128. The clamp does not stop a NaN, which is
// why material colours go through Finite first.
unsigned char Byte(double v) { return static_cast<unsigned char>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5); }

// Mid grey for a colour a material could not give.
Color Finite(const Color& c)
{
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) ? c : Color(0.5, 0.5, 0.5);
}

// The corners go round the quad in order; both triangles share the diagonal a-c and keep the same
// winding, so the order of the arguments decides which side faces out.
void AddQuad(std::vector<std::uint16_t>& out, int a, int b, int c, int d)
{
    for (int v : {a, b, c, a, c, d})
        out.push_back(static_cast<std::uint16_t>(v));
}
} // namespace

// Packs the key without overlap: j in bits 0 to 26, i in 27 to 53, level in 54 to 60 and face from
// 61. As i and j stay below 2^level, keys are distinct up to level 27.
std::uint64_t PatchKey::Code() const
{
    return (static_cast<std::uint64_t>(face) << 61) | (static_cast<std::uint64_t>(level) << 54) |
           (static_cast<std::uint64_t>(i) << 27) | static_cast<std::uint64_t>(j);
}

// Bit 0 of q picks the half along u and bit 1 the half along v: quarter 2 of (3, 5) is (6, 11) one
// level down.
PatchKey PatchKey::Child(int q) const { return PatchKey{face, level + 1, 2 * i + (q & 1), 2 * j + (q >> 1)}; }

// Upness is the cosine between the normal and the vertical, 1 on level ground. Under water only
// depth counts: 450 below the sea is an even mix of the shallow colour and look.water.
Color TerrainColour(double aboveSea, double upness, const TerrainLook& look, bool underWater)
{
    if (underWater)
    {
        const Color shallow(0.13, 0.36, 0.50);
        return Mix(shallow, look.water, Smooth(0.0, 900.0, -aboveSea));
    }
    const Color sand(0.76, 0.70, 0.50);
    const Color grass(0.30, 0.45, 0.17);
    const Color forest(0.17, 0.31, 0.12);
    const Color snow(0.94, 0.95, 0.98);
    // Each band is laid over the result of the one before, so the order matters: above 2000 rock
    // has fully replaced sand, grass and forest.
    Color c = Mix(sand, grass, Smooth(1.0, 12.0, aboveSea));
    c = Mix(c, forest, Smooth(150.0, 900.0, aboveSea));
    c = Mix(c, look.rock, Smooth(1100.0, 2000.0, aboveSea));
    // Steep ground is bare rock; snow holds only where it is gentle.
    const double steep = Smooth(0.86, 0.70, upness);
    c = Mix(c, look.rock, steep);
    // Height and slope multiply, so both must allow snow: at 3000 with upness 0.80 the cover is
    // 0.5, and at 0.72 or less there is none at any height.
    const double snowLine = Smooth(2300.0, 3000.0, aboveSea) * (1.0 - Smooth(0.88, 0.72, upness));
    return Mix(c, snow, snowLine);
}

TerrainPatch::TerrainPatch(const PatchKey& k) : key(k) {}

// Sample 1 falls on the patch's low edge and sample N on its high edge. At level 1 with i = 1 the
// size is 1, so samples 0, 1 and 33 are at -0.03125, 0 and 1 before warping. Patches of one level
// that share an edge on a face get the same values there, so their vertices meet.
void TerrainPatch::SampleWarps(const PatchKey& key, double* columns, double* rows)
{
    const double size = 2.0 / static_cast<double>(1 << key.level);
    for (int t = 0; t < S; ++t)
    {
        columns[t] = CubeFaceWarp(-1.0 + (key.i + (t - 1) / static_cast<double>(N - 1)) * size);
        rows[t] = CubeFaceWarp(-1.0 + (key.j + (t - 1) / static_cast<double>(N - 1)) * size);
    }
}

void TerrainPatch::FillSamples(const PatchKey& key, double radius, const FunContext& base, FunContext* samples)
{
    // A face spans a quarter circle, pi/2 times the radius, shared among 2^level patches of N - 1
    // steps: for a radius of 6000000 at level 0 a step is about 294524.
    const double spacing = radius * 1.5707963267948966 / (static_cast<double>(1 << key.level) * (N - 1));
    double columns[S], rows[S];
    SampleWarps(key, columns, rows);
    for (int r = 0; r < S; ++r)
        for (int c = 0; c < S; ++c)
        {
            FunContext& s = samples[r * S + c];
            s = base;
            const Vec3d d = CubeFaceDirectionOfWarped(key.face, columns[c], rows[r]);
            s.position = d * radius;
            s.normal = d;
            s.verticalNormal = d;
            s.surfacePoint = s.position;
            s.dP = spacing;
        }
}

double TerrainPatch::EdgeLength(double radius) const
{
    return radius * 1.5707963267948966 / static_cast<double>(1 << key.level);
}

namespace
{
// Rows and columns of the four edges: bottom, top, left and right; -1 runs
// along the edge.
constexpr int Edges[4][2] = {{0, -1}, {N - 1, -1}, {-1, 0}, {-1, N - 1}};

// The fixed row or column comes from the table and t fills the -1: e = 1, t = 5 is row 32, column
// 5, so vertex 1061. Skirt vertices follow the same e and t.
int EdgeVertex(int e, int t)
{
    const int r = Edges[e][0] >= 0 ? Edges[e][0] : t;
    const int c = Edges[e][1] >= 0 ? Edges[e][1] : t;
    return r * N + c;
}

Vec3d Position(const std::vector<PatchVertex>& vertices, int k)
{
    const PatchVertex& v = vertices[static_cast<std::size_t>(k)];
    return Vec3d(v.x, v.y, v.z);
}

// The ground normal at sample k from its four neighbours; the vertical
// where they fall together.
Vec3d GroundNormal(const std::vector<Vec3d>& ground, int k, const Vec3d& up)
{
    // The differences run along u and along v across the sample, so k must have a neighbour on all
    // four sides; grid vertices do, thanks to the extra border of samples.
    const Vec3d n = (ground[k + 1] - ground[k - 1]) ^ (ground[k + S] - ground[k - S]);
    const double l = n.Length();
    return l > 0.0 && std::isfinite(l) ? n / l : up;
}
} // namespace

// A height that is not finite counts as 0, so a single bad sample leaves a point on the base
// sphere rather than spoiling normals and bounds.
void TerrainPatch::GroundSamples(const PatchKey& key, const double* heights, double radius,
                                 std::vector<Vec3d>& directions, std::vector<Vec3d>& ground)
{
    directions.resize(S * S);
    ground.resize(S * S);
    double columns[S], rows[S];
    SampleWarps(key, columns, rows);
    for (int r = 0; r < S; ++r)
        for (int c = 0; c < S; ++c)
        {
            const int k = r * S + c;
            directions[k] = CubeFaceDirectionOfWarped(key.face, columns[c], rows[r]);
            const double h = std::isfinite(heights[k]) ? heights[k] : 0.0;
            ground[k] = directions[k] * (radius + h);
        }
}

void TerrainPatch::FillGroundContexts(const PatchKey& key, const double* heights, const TerrainLook& look,
                                      const FunContext& base, FunContext* out)
{
    std::vector<Vec3d> directions;
    std::vector<Vec3d> ground;
    GroundSamples(key, heights, look.radius, directions, ground);
    const double spacing = look.radius * 1.5707963267948966 / (static_cast<double>(1 << key.level) * (N - 1));
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
        {
            const int k = (r + 1) * S + (c + 1);
            const Vec3d& up = directions[k];
            // Taken back from the ground point instead of heights[k], so it already has the
            // replacement for heights that are not finite.
            const double h = ground[k].Length() - look.radius;
            FunContext& ctx = out[r * N + c];
            ctx = base;
            ctx.position = ground[k];
            ctx.surfacePoint = ground[k];
            ctx.normal = GroundNormal(ground, k, up);
            ctx.verticalNormal = up;
            ctx.direction = -up;
            ctx.altitude = h;
            ctx.dP = spacing;
            // The same test as wet in Build, which does not read groundColours at wet vertices;
            // the two must stay alike, or Build would use colours that were never filled in.
            ctx.evaluate = look.ocean && h < look.seaLevel ? 0 : 1;
        }
}

// Can be called again on a built patch: vertices, bounds and depth are replaced, and any extra
// skirt reach falls back to 0 and has to be set again.
void TerrainPatch::Build(const double* heights, const TerrainLook& look, const Color* groundColours)
{
    const double waterRadius = look.radius + look.seaLevel;
    std::vector<Vec3d> directions;
    std::vector<Vec3d> ground;
    GroundSamples(key, heights, look.radius, directions, ground);
    // The centre sits on the ground (or water) of the middle sample, so the
    // bounding sphere stays as small as the patch.
    const int middle = (N / 2 + 1) * S + N / 2 + 1;
    centre = directions[middle] * std::max(ground[middle].Length(), look.ocean ? waterRadius : 0.0);

    vertices.assign(VertexCount, PatchVertex{});
    double bound2 = 0.0;
    topRadius = 0.0;
    auto place = [&](PatchVertex& out, const Vec3d& p, const Vec3d& n, const Color& colour) {
        // Relative positions keep float precision: at 6000000 from the planet's centre
        // neighbouring floats are 0.5 apart, while offsets inside a small patch are far finer.
        const Vec3d rel = p - centre;
        out = PatchVertex{static_cast<float>(rel.x), static_cast<float>(rel.y), static_cast<float>(rel.z),
                          static_cast<float>(n.x), static_cast<float>(n.y), static_cast<float>(n.z),
                          Byte(colour.r), Byte(colour.g), Byte(colour.b), 255};
        bound2 = std::max(bound2, rel.Length2());
    };
    for (int r = 0; r < N; ++r)
        for (int c = 0; c < N; ++c)
        {
            const int k = (r + 1) * S + (c + 1);
            const Vec3d& up = directions[k];
            const double h = ground[k].Length() - look.radius;
            const bool wet = look.ocean && h < look.seaLevel;
            const Vec3d n = GroundNormal(ground, k, up);
            // Wet vertices are lifted to the sea's surface and take the vertical as normal, but h
            // keeps the sea bed's height for the colour and highestGround.
            const Vec3d p = wet ? up * waterRadius : ground[k];
            topRadius = std::max(topRadius, p.Length());
            // The first vertex seeds the maximum, so a patch lying wholly below the radius keeps
            // its negative height instead of 0.
            highestGround = r == 0 && c == 0 ? h : std::max(highestGround, h);
            const Color colour = groundColours != nullptr && !wet ? Finite(groundColours[r * N + c])
                                                                  : TerrainColour(h - look.seaLevel, n % up, look, wet);
            place(vertices[r * N + c], p, wet ? up : n, colour);
        }
    groundBound = std::sqrt(bound2);
    // Must follow the grid loop, as it measures the edge vertices, and precede HangSkirts, which
    // uses the depth.
    skirtDepth = SkirtDepth();
    skirtReach = 0.0;
    HangSkirts();
}

// Replaces the earlier extra rather than adding to it: with a depth of 12, calls with 5 and then 2
// hang the skirt 17 and then 14 deep. The patch must have been built.
void TerrainPatch::SetSkirtReach(double extra)
{
    skirtReach = std::max(extra, 0.0);
    HangSkirts();
}

void TerrainPatch::HangSkirts()
{
    // Straight down from each edge vertex.
    const double depth = skirtDepth + skirtReach;
    for (int e = 0; e < 4; ++e)
        for (int t = 0; t < N; ++t)
        {
            const PatchVertex& top = vertices[static_cast<std::size_t>(EdgeVertex(e, t))];
            const Vec3d p = centre + Vec3d(top.x, top.y, top.z);
            const Vec3d down = p * (-depth / p.Length());
            PatchVertex& v = vertices[static_cast<std::size_t>(SkirtStart + e * N + t)];
            // Copying the edge vertex carries over its normal and colour, so the wall is shaded
            // like the ground above it, and starts afresh so repeated calls do not sink it
            // further.
            v = top;
            v.x += static_cast<float>(down.x);
            v.y += static_cast<float>(down.y);
            v.z += static_cast<float>(down.z);
        }
    // A skirt vertex lies at most depth from its edge vertex, so the ground's bound plus depth
    // holds it too. The block bounds must be redone as the skirt has moved.
    boundRadius = groundBound + depth;
    BoundBlocks();
}

// Both patches have the same key, so a vertex keeps its direction and the change in its distance
// from the planet's centre is the vertical move. Without an earlier mesh of equal size the result
// is 0.
double TerrainPatch::EdgeShift(const std::vector<PatchVertex>& before, const Vec3d& beforeCentre) const
{
    if (before.size() != vertices.size())
        return 0.0;
    double shift = 0.0;
    for (int e = 0; e < 4; ++e)
        for (int t = 0; t < N; ++t)
        {
            const int k = EdgeVertex(e, t);
            const double now = (centre + Position(vertices, k)).Length();
            shift = std::max(shift, std::fabs(now - (beforeCentre + Position(before, k)).Length()));
        }
    return shift;
}

double TerrainPatch::SkirtDepth() const
{
    // A coarser neighbour's edge is a chord over every 2nd, 4th or 8th of
    // these vertices; the skirt must reach past the gap to it. Rougher ground
    // opens wider gaps, and the neighbour's own skirt covers the gap from the
    // other side by the same measure of its ground.
    double gap = 0.0;
    for (int e = 0; e < 4; ++e)
        for (int step : {2, 4, 8})
            for (int t0 = 0; t0 + step < N; t0 += step)
            {
                const Vec3d a = Position(vertices, EdgeVertex(e, t0));
                const Vec3d b = Position(vertices, EdgeVertex(e, t0 + step));
                for (int t = t0 + 1; t < t0 + step; ++t)
                {
                    const double f = static_cast<double>(t - t0) / step;
                    const Vec3d p = Position(vertices, EdgeVertex(e, t));
                    const Vec3d up = (centre + p) / (centre + p).Length();
                    // Measures how far the vertex lies above or below the chord, along its own
                    // vertical. The steps 2, 4 and 8 divide the 32 intervals evenly, so the chords
                    // reach the far corner.
                    gap = std::max(gap, std::fabs((p - (a + (b - a) * f)) % up));
                }
            }
    const double spacing = EdgeLength(centre.Length()) / (N - 1);
    // The spacing term keeps a skirt even on smooth edges: with spacing 20, a gap of 10 gives
    // 15.05 and no gap gives 12.05.
    return std::max(1.5 * gap, 0.6 * spacing) + 0.05;
}

// Built once, on the first call. The 1221 vertices of a patch fit 16-bit indices. The order of the
// blocks here must match BlockFirst and BlockIndexCount.
const std::vector<std::uint16_t>& TerrainPatch::Indices()
{
    static const std::vector<std::uint16_t> indices = [] {
        constexpr int Q = (N - 1) / BlockSide;
        std::vector<std::uint16_t> out;
        for (int br = 0; br < BlockSide; ++br)
            for (int bc = 0; bc < BlockSide; ++bc)
                for (int r = br * Q; r < (br + 1) * Q; ++r)
                    for (int c = bc * Q; c < (bc + 1) * Q; ++c)
                        AddQuad(out, r * N + c, r * N + c + 1, (r + 1) * N + c + 1, (r + 1) * N + c);
        auto edge = [](int e, int t) { return SkirtStart + e * N + t; };
        // Each wall faces away from the patch.
        for (int e = 0; e < 4; ++e)
            for (int run = 0; run < BlockSide; ++run)
                for (int t = run * Q; t < (run + 1) * Q; ++t)
                {
                    if (e == 0)
                        AddQuad(out, t, edge(0, t), edge(0, t + 1), t + 1);
                    else if (e == 1)
                        AddQuad(out, (N - 1) * N + t, (N - 1) * N + t + 1, edge(1, t + 1), edge(1, t));
                    else if (e == 2)
                        AddQuad(out, t * N, (t + 1) * N, edge(2, t + 1), edge(2, t));
                    else
                        AddQuad(out, t * N + N - 1, edge(3, t), edge(3, t + 1), (t + 1) * N + N - 1);
                }
        return out;
    }();
    return indices;
}

int TerrainPatch::BlockFirst(int b)
{
    // A grid block has 384 indices and a skirt block 48, so block 17, the second skirt run, starts
    // at 16 * 384 + 48 = 6192.
    constexpr int grid = BlockSide * BlockSide;
    return b < grid ? b * GridBlockIndices : grid * GridBlockIndices + (b - grid) * SkirtBlockIndices;
}

int TerrainPatch::BlockIndexCount(int b) { return b < BlockSide * BlockSide ? GridBlockIndices : SkirtBlockIndices; }

// The first pass finds the middle of each block's box, the second the farthest vertex from it.
// Vertices shared by triangles are met several times, which does not change a minimum or maximum.
void TerrainPatch::BoundBlocks()
{
    const std::vector<std::uint16_t>& indices = Indices();
    blocks.assign(BlockCount, BlockBound{centre, 0.0, 0.0});
    for (int b = 0; b < BlockCount; ++b)
    {
        const int first = BlockFirst(b);
        const int end = first + BlockIndexCount(b);
        Vec3d lo(1e300, 1e300, 1e300), hi(-1e300, -1e300, -1e300);
        for (int k = first; k < end; ++k)
        {
            const PatchVertex& v = vertices[indices[static_cast<std::size_t>(k)]];
            const double p[3] = {v.x, v.y, v.z};
            for (int i = 0; i < 3; ++i)
            {
                lo[i] = std::min(lo[i], p[i]);
                hi[i] = std::max(hi[i], p[i]);
            }
        }
        const Vec3d middle = (lo + hi) * 0.5;
        BlockBound& bound = blocks[static_cast<std::size_t>(b)];
        bound.centre = centre + middle;
        for (int k = first; k < end; ++k)
        {
            const PatchVertex& v = vertices[indices[static_cast<std::size_t>(k)]];
            const Vec3d rel(v.x, v.y, v.z);
            bound.radius = std::max(bound.radius, (rel - middle).Length());
            bound.top = std::max(bound.top, (centre + rel).Length());
        }
        // The vertices are floats: a hair more keeps rounding inside.
        bound.radius = bound.radius * (1.0 + 1e-6) + 1e-3;
    }
}
