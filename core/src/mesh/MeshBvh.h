#pragma once

#include <cstdint>
#include <vector>

#include "VornUtil/Vec3d.h"

struct MeshGeometry;

// A bounding-volume tree over a mesh's triangles, so a click on a mesh of
// millions of triangles is answered at once. It refers to the geometry it
// was built for, which must outlive it unchanged.
class MeshBvh
{
public:
    explicit MeshBvh(const MeshGeometry& geometry);

    // The nearest triangle the ray meets at t > 0 (object space; the
    // direction need not be unit): its distance in direction lengths.
    bool Nearest(const Vec3d& origin, const Vec3d& direction, double& t) const;

private:
    struct Node
    {
        float min[3], max[3];
        // A leaf holds count triangles from first in order; an inner node
        // (count 0) has its children at first and first + 1.
        std::uint32_t first = 0, count = 0;
    };

    void Build();
    void Fit(Node& node, std::uint32_t begin, std::uint32_t end) const;
    bool HitTriangle(std::uint32_t triangle, const Vec3d& origin, const Vec3d& direction, double& t) const;

    const MeshGeometry& mesh;
    std::vector<std::uint32_t> order;
    std::vector<Node> nodes;
};
