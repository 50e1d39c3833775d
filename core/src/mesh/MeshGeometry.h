#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "VornUtil/BBox3d.h"
#include "VornUtil/Vec3d.h"

// An imported mesh as the object keeps it: vertices (x, y, z per vertex, in
// single precision; a mesh may hold tens of millions) and three indices per
// triangle, in object space.
struct MeshGeometry
{
    std::vector<float> xyz;
    std::vector<std::uint32_t> indices;

    std::size_t Vertices() const { return xyz.size() / 3; }
    std::size_t Triangles() const { return indices.size() / 3; }
    bool Empty() const { return indices.empty(); }
    Vec3d Vertex(std::size_t i) const { return Vec3d(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]); }
    // The box around every vertex; inverted (min above max) when empty.
    BBox3d Bounds() const;
    // Turns a y-up file's axes to the object's z-up when asked, and fits the
    // mesh into a box of largest side 1, centred on x and y, its base at
    // z = 0, so a new mesh takes the size every created object takes.
    void Normalise(bool yUp);
};
