#pragma once

#include <cstdint>
#include <vector>

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// What the shader interpolates over the terrain's triangles, per vertex.
struct TerrainSurface
{
    unsigned mesh = 0;
    bool empty = true;
    std::vector<std::uint32_t> indices;
    // 3, 3 and 1 per vertex: world unit normals, 0..1 colours, height above
    // sea level.
    std::vector<float> normals, colours, aboveSea;

    // The values at barycentric (u, v) of a triangle; the normal is unit.
    void Interpolate(unsigned triangle, float u, float v, Vec3d& normal, Color& colour, double& aboveSea) const;
};
