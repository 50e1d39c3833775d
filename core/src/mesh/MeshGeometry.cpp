/*
 * Measures a mesh and rewrites its vertices in place to a standard size and position, turning the
 * axes before taking the bounds because scale and base must come from the turned mesh.
 */
#include "mesh/MeshGeometry.h"

#include <algorithm>
#include <limits>

BBox3d MeshGeometry::Bounds() const
{
    const double big = std::numeric_limits<double>::max();
    BBox3d box(Vec3d(big, big, big), Vec3d(-big, -big, -big));
    for (std::size_t i = 0; i < Vertices(); ++i)
        box.Include(Vertex(i));
    return box;
}

void MeshGeometry::Normalise(bool yUp)
{
    // Rotating a quarter turn about x keeps the mesh right-handed.
    for (std::size_t i = 0; yUp && i < Vertices(); ++i)
    {
        // y is saved before it is overwritten: (1, 2, 3) becomes (1, -3, 2).
        const float y = xyz[3 * i + 1];
        xyz[3 * i + 1] = -xyz[3 * i + 2];
        xyz[3 * i + 2] = y;
    }
    const BBox3d box = Bounds();
    if (box.Empty())
        return;
    const Vec3d size = box.max - box.min;
    const double largest = std::max({size.x, size.y, size.z});
    // A mesh whose vertices all coincide is only moved.
    const double scale = largest > 0.0 ? 1.0 / largest : 1.0;
    const Vec3d base((box.min.x + box.max.x) * 0.5, (box.min.y + box.max.y) * 0.5, box.min.z);
    for (std::size_t i = 0; i < Vertices(); ++i)
        for (int k = 0; k < 3; ++k)
            xyz[3 * i + k] = static_cast<float>((xyz[3 * i + k] - base[k]) * scale);
}
