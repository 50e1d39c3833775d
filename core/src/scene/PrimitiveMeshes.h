#pragma once

#include <vector>

#include "VornUtil/Vec3d.h"

// Object-space triangle meshes of the primitive shapes, appended to the
// given arrays. Sharp edges repeat their vertices, so smooth normals made
// from shared vertices stay sharp there.
namespace PrimitiveMeshes
{
struct Mesh
{
    std::vector<Vec3d>& vertices;
    std::vector<unsigned>& indices;
};

constexpr int Segments = 32;

void Sphere(Mesh out);
void Box(Mesh out);
// Radius 1 about z from z = -1 to 1, with both caps.
void Cylinder(Mesh out);
// A cone of base radius r at z = base, apex at z = apex, with its base cap.
void Cone(Mesh out, double base, double apex, double r);
void Torus(Mesh out, double tube);
// [-1, 1]² on z = 0 as a (n × n)-cell grid.
void Grid(Mesh out, int n);
void Disc(Mesh out);
void Pyramid(Mesh out);
} // namespace PrimitiveMeshes
