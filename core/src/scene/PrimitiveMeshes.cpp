/*
 * Builds each shape as vertices plus triangle indices, three to a triangle, with closed shapes
 * wound counter-clockwise seen from outside. Mesh holds references, so builders take it by value
 * and still append to the caller's arrays. Index arithmetic starts from the vertex count noted
 * beforehand, which lets several shapes share one pair of arrays. Curved surfaces lay out rows of
 * points and join neighbours with Quad; the flat ends of cylinder and cone come from Cap with
 * vertices of their own.
 */
#include "scene/PrimitiveMeshes.h"

#include <cmath>

namespace PrimitiveMeshes
{
namespace
{
constexpr double Pi = 3.14159265358979323846;

unsigned Add(Mesh& out, const Vec3d& v)
{
    out.vertices.push_back(v);
    return static_cast<unsigned>(out.vertices.size() - 1);
}

void Triangle(Mesh& out, unsigned a, unsigned b, unsigned c)
{
    out.indices.push_back(a);
    out.indices.push_back(b);
    out.indices.push_back(c);
}

// A quad a b c d, counter-clockwise seen from its front.
void Quad(Mesh& out, unsigned a, unsigned b, unsigned c, unsigned d)
{
    Triangle(out, a, b, c);
    Triangle(out, a, c, d);
}

Vec3d Around(double angle, double r, double z) { return Vec3d(r * std::cos(angle), r * std::sin(angle), z); }

// A fan closing the circle of radius r at height z, facing up or down.
void Cap(Mesh& out, double r, double z, bool up)
{
    const unsigned centre = Add(out, Vec3d(0.0, 0.0, z));
    // Taken after the centre is added, so the rim starts one past it.
    const unsigned first = static_cast<unsigned>(out.vertices.size());
    for (int i = 0; i < Segments; ++i)
        Add(out, Around(2.0 * Pi * i / Segments, r, z));
    for (int i = 0; i < Segments; ++i)
    {
        const unsigned a = first + static_cast<unsigned>(i);
        // The last triangle wraps to the first rim point: at i = 31, 32 % 32 gives 0, so the rim
        // repeats no point.
        const unsigned b = first + static_cast<unsigned>((i + 1) % Segments);
        if (up)
            Triangle(out, centre, a, b);
        else
            Triangle(out, centre, b, a);
    }
}
} // namespace

void Sphere(Mesh out)
{
    const int rings = Segments / 2;
    const unsigned first = static_cast<unsigned>(out.vertices.size());
    for (int j = 0; j <= rings; ++j)
    {
        // Rings climb from z = -1 to z = 1; j = 8 of 16 gives Pi / 2, the equator at radius 1.
        const double polar = Pi * j / rings;
        for (int i = 0; i <= Segments; ++i)
            Add(out, Around(2.0 * Pi * i / Segments, std::sin(polar), -std::cos(polar)));
    }
    // A ring holds 33 points, the last in the place of the first, so a + 1 and a + row + 1 need no
    // wrapping at the seam.
    const unsigned row = Segments + 1;
    for (int j = 0; j < rings; ++j)
        for (int i = 0; i < Segments; ++i)
        {
            const unsigned a = first + static_cast<unsigned>(j) * row + static_cast<unsigned>(i);
            Quad(out, a, a + 1, a + row + 1, a + row);
        }
}

void Box(Mesh out)
{
    for (int axis = 0; axis < 3; ++axis)
        for (int sign = -1; sign <= 1; sign += 2)
        {
            // u × v = the face's outward normal.
            Vec3d n(0.0, 0.0, 0.0), u(0.0, 0.0, 0.0), v(0.0, 0.0, 0.0);
            // For axis 0 and sign -1, n = (-1, 0, 0), u = (0, 1, 0) and v = (0, 0, -1); the sign
            // in v flips the winding along with the face.
            n[axis] = sign;
            u[(axis + 1) % 3] = 1.0;
            v[(axis + 2) % 3] = sign;
            const unsigned a = Add(out, n - u - v);
            const unsigned b = Add(out, n + u - v);
            const unsigned c = Add(out, n + u + v);
            const unsigned d = Add(out, n - u + v);
            Quad(out, a, b, c, d);
        }
}

void Cylinder(Mesh out)
{
    const unsigned first = static_cast<unsigned>(out.vertices.size());
    for (int i = 0; i <= Segments; ++i)
    {
        Add(out, Around(2.0 * Pi * i / Segments, 1.0, -1.0));
        Add(out, Around(2.0 * Pi * i / Segments, 1.0, 1.0));
    }
    for (int i = 0; i < Segments; ++i)
    {
        const unsigned a = first + 2u * static_cast<unsigned>(i);
        Quad(out, a, a + 2, a + 3, a + 1);
    }
    Cap(out, 1.0, -1.0, false);
    Cap(out, 1.0, 1.0, true);
}

void Cone(Mesh out, double base, double apex, double r)
{
    // Decides both the winding of the sides and the cap's facing: with base 0 and apex 1 the cap
    // faces down.
    const bool up = apex > base;
    for (int i = 0; i < Segments; ++i)
    {
        // Each side gets three vertices of its own, so normals averaged over shared vertices leave
        // the facets flat.
        const unsigned tip = Add(out, Vec3d(0.0, 0.0, apex));
        const unsigned a = Add(out, Around(2.0 * Pi * i / Segments, r, base));
        const unsigned b = Add(out, Around(2.0 * Pi * (i + 1) / Segments, r, base));
        if (up)
            Triangle(out, a, b, tip);
        else
            Triangle(out, b, a, tip);
    }
    Cap(out, r, base, !up);
}

void Torus(Mesh out, double tube)
{
    const int around = Segments / 2;
    const unsigned first = static_cast<unsigned>(out.vertices.size());
    for (int i = 0; i <= Segments; ++i)
    {
        const double a = 2.0 * Pi * i / Segments;
        for (int j = 0; j <= around; ++j)
        {
            const double b = 2.0 * Pi * j / around;
            Add(out, Around(a, 1.0 + tube * std::cos(b), tube * std::sin(b)));
        }
    }
    const unsigned row = static_cast<unsigned>(around) + 1;
    for (int i = 0; i < Segments; ++i)
        for (int j = 0; j < around; ++j)
        {
            const unsigned a = first + static_cast<unsigned>(i) * row + static_cast<unsigned>(j);
            Quad(out, a, a + row, a + row + 1, a + 1);
        }
}

// n must be at least 1, as the coordinates divide by it; n = 2 gives 9 points.
void Grid(Mesh out, int n)
{
    const unsigned first = static_cast<unsigned>(out.vertices.size());
    for (int j = 0; j <= n; ++j)
        for (int i = 0; i <= n; ++i)
            Add(out, Vec3d(-1.0 + 2.0 * i / n, -1.0 + 2.0 * j / n, 0.0));
    const unsigned row = static_cast<unsigned>(n) + 1;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
        {
            const unsigned a = first + static_cast<unsigned>(j) * row + static_cast<unsigned>(i);
            Quad(out, a, a + 1, a + row + 1, a + row);
        }
}

void Disc(Mesh out) { Cap(out, 1.0, 0.0, true); }

void Pyramid(Mesh out)
{
    const Vec3d corners[4] = {{-1.0, -1.0, -1.0}, {1.0, -1.0, -1.0}, {1.0, 1.0, -1.0}, {-1.0, 1.0, -1.0}};
    for (int i = 0; i < 4; ++i)
    {
        const unsigned a = Add(out, corners[i]);
        const unsigned b = Add(out, corners[(i + 1) % 4]);
        const unsigned tip = Add(out, Vec3d(0.0, 0.0, 1.0));
        Triangle(out, a, b, tip);
    }
    const unsigned a = Add(out, corners[0]);
    const unsigned b = Add(out, corners[1]);
    const unsigned c = Add(out, corners[2]);
    const unsigned d = Add(out, corners[3]);
    // The corners run counter-clockwise seen from above, so the base takes them backwards to face
    // down.
    Quad(out, a, d, c, b);
}
} // namespace PrimitiveMeshes
