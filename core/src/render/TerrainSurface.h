#pragma once

#include <cstdint>
#include <vector>

#include "DefaultInitAllocator.h"
#include "VornCore/RayEngine.h"
#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// The terrain as the ray engine sees it (grids over vertices kept here,
// which the engine reads in place) and what the shader interpolates over
// it, per vertex. Normals and colours are stored small: a render's ground
// is tens of millions of vertices.
struct TerrainSurface
{
    // Per-vertex storage, unset until Set writes it.
    template <class T>
    using VertexValues = std::vector<T, DefaultInitAllocator<T>>;

    unsigned mesh = 0;
    bool empty = true;
    // x, y, z per vertex relative to the eye, and one float spare for the
    // engine's wide reads.
    VertexValues<float> xyz;
    std::vector<EngineGrid> grids;
    // 3, 3 and 1 per vertex: unit normals in 1/32767ths, colours in
    // 1/255ths, height above sea level.
    VertexValues<std::int16_t> normals;
    VertexValues<std::uint8_t> colours;
    VertexValues<float> aboveSea;

    // Room for the vertices, each unset until Set, and the spare float (0).
    void Resize(std::size_t vertices);
    std::size_t Vertices() const { return aboveSea.size(); }
    long Triangles() const;
    void Set(std::size_t vertex, const Vec3d& fromEye, const Vec3d& normal, const Color& colour, double height);
    Vec3d Normal(std::size_t vertex) const;
    Color Colour(std::size_t vertex) const;
    // The values at (u, v) across a grid; the normal is unit.
    void Interpolate(unsigned grid, float u, float v, Vec3d& normal, Color& colour, double& aboveSea) const;
};
