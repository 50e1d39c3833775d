#pragma once

#include <array>
#include <string>
#include <vector>

#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"

// A sampled height field as a triangle mesh for the mesh export formats.
struct ExportMesh
{
    std::vector<Vec3d> positions;
    // One per position, in [0, 1]²; v = 0 at the texture's bottom row.
    std::vector<Vec2d> uvs;
    // Indices into positions, counter-clockwise seen from outside (above).
    std::vector<std::array<int, 3>> triangles;
    // How the texture lies on the mesh where a format has no uvs: straight
    // down the z axis (a sheet), or around the z axis as a longitude and
    // latitude map (a planet).
    enum class Projection
    {
        Planar,
        Spherical
    };
    Projection projection = Projection::Planar;
};
