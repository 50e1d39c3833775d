#pragma once

#include <cstdint>
#include <vector>

#include "VornCore/POcean.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

class FunContext;

// Which square of which cube face a patch covers: at level L a face is cut
// into 2^L x 2^L squares, (i, j) counting along u and v.
struct PatchKey
{
    int face = 0;
    int level = 0;
    int i = 0;
    int j = 0;

    std::uint64_t Code() const;
    // Quarter q: 0 (low u, low v), 1 (high u, low v), 2 (low u, high v), 3.
    PatchKey Child(int q) const;
};

// One vertex as OpenGL reads it: position relative to the patch centre,
// unit normal, colour.
struct PatchVertex
{
    float x, y, z;
    float nx, ny, nz;
    unsigned char r, g, b, a;
};

// How the ground looks and where the sea is.
struct TerrainLook
{
    double radius = 6000000.0;
    double seaLevel = 0.0;
    bool ocean = true;
    Color rock{0.50, 0.44, 0.36};
    Color water = POcean::WaterColour();
};

// One square of the planet's mesh: a grid of PatchSide x PatchSide vertices
// displaced by the ground height, plus a skirt hanging from its edges that
// hides the cracks where a finer neighbour, or one built from older heights,
// meets it.
class TerrainPatch
{
public:
    static constexpr int PatchSide = 33;
    // Heights are sampled one vertex beyond every edge (for normals) and one
    // more beyond the far edges, so that each used sample's footprint is
    // measured to real neighbours when patches share one block.
    static constexpr int SampleSide = PatchSide + 3;
    static constexpr int SampleCount = SampleSide * SampleSide;
    static constexpr int SkirtStart = PatchSide * PatchSide;
    static constexpr int VertexCount = SkirtStart + 4 * PatchSide;

    explicit TerrainPatch(const PatchKey& key);

    // The contexts of the height samples (row after row), each a copy of
    // base with its position on the sphere of the given radius.
    static void FillSamples(const PatchKey& key, double radius, const FunContext& base, FunContext* samples);
    // The contexts a material reads at the grid's vertices (row after row,
    // PatchSide x PatchSide), each a copy of base at the ground point of the
    // samples' heights with the ground's normal, the vertical and the height
    // above the radius. Vertices under the sea are not evaluated (their
    // evaluate flag is 0): they show the water.
    static void FillGroundContexts(const PatchKey& key, const double* heights, const TerrainLook& look,
                                   const FunContext& base, FunContext* ground);
    // The patch from the ground heights above the radius of its samples
    // (anew when built before), its skirt reaching no further than its own
    // ground needs. Dry ground takes its vertex colours from groundColours
    // (PatchSide x PatchSide, as FillGroundContexts lays them out) when
    // given, else from TerrainColour.
    void Build(const double* heights, const TerrainLook& look, const Color* groundColours = nullptr);
    // Hangs the skirt this much deeper than the ground's own gaps need, so it
    // also covers a neighbour whose heights are older.
    void SetSkirtReach(double extra);
    double SkirtReach() const { return skirtReach; }
    // The greatest distance the edge vertices moved between before and this
    // patch (the same key), along the vertical.
    double EdgeShift(const std::vector<PatchVertex>& before, const Vec3d& beforeCentre) const;

    // The triangle list shared by every patch, block after block: the grid
    // in BlockSide x BlockSide squares, then each edge's skirt in BlockSide
    // runs, so a block's triangles are one range of the list.
    static const std::vector<std::uint16_t>& Indices();
    static constexpr int BlockSide = 4;
    static constexpr int BlockCount = BlockSide * BlockSide + 4 * BlockSide;
    static constexpr int GridBlockIndices = ((PatchSide - 1) / BlockSide) * ((PatchSide - 1) / BlockSide) * 6;
    static constexpr int SkirtBlockIndices = ((PatchSide - 1) / BlockSide) * 6;
    // Where block b's triangles start in Indices(), and how many indices.
    static int BlockFirst(int b);
    static int BlockIndexCount(int b);
    // A sphere holding block b's vertices, and their greatest distance from
    // the planet's centre.
    struct BlockBound
    {
        Vec3d centre;
        double radius;
        double top;
    };
    const BlockBound& Block(int b) const { return blocks[static_cast<std::size_t>(b)]; }

    const PatchKey& Key() const { return key; }
    const Vec3d& Centre() const { return centre; }
    double BoundRadius() const { return boundRadius; }
    // The greatest distance of the patch's ground (or sea) from the planet's
    // centre.
    double TopRadius() const { return topRadius; }
    // The highest ground sample above the radius, under water or not.
    double HighestGround() const { return highestGround; }
    // The ground's arc length along one edge.
    double EdgeLength(double radius) const;
    const std::vector<PatchVertex>& Vertices() const { return vertices; }

    long lastUsed = 0;
    // The mesh generation whose heights the patch shows.
    unsigned long generation = 0;
    // The OpenGL buffer holding the vertices once drawn (PatchBuffers).
    unsigned buffer = 0;
    unsigned bufferGeneration = 0;

    // The cube-face warps (CubeFaceWarp) of the samples' u, column by
    // column, and v, row by row: SampleSide each.
    static void SampleWarps(const PatchKey& key, double* columns, double* rows);

private:
    // The samples' directions and ground points from their heights.
    static void GroundSamples(const PatchKey& key, const double* heights, double radius,
                              std::vector<Vec3d>& directions, std::vector<Vec3d>& ground);
    // How far the skirts hang below the edges (the rows or columns named by
    // edges, as in Build).
    double SkirtDepth() const;
    // Skirt vertices and bounds from the grid vertices.
    void HangSkirts();
    void BoundBlocks();

    PatchKey key;
    Vec3d centre{0.0, 0.0, 0.0};
    double boundRadius = 0.0;
    double topRadius = 0.0;
    double highestGround = 0.0;
    double groundBound = 0.0;
    double skirtDepth = 0.0;
    double skirtReach = 0.0;
    std::vector<PatchVertex> vertices;
    std::vector<BlockBound> blocks;
};

// The colour of ground at a height above sea level (negative under water)
// with a unit normal and the local vertical; what the land shows without a
// material.
Color TerrainColour(double aboveSea, double upness, const TerrainLook& look, bool underWater);
