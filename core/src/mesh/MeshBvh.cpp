/*
 * Builds a binary tree of bounding boxes over a mesh's triangles at construction, then answers
 * nearest-hit ray queries from it. Build sorts triangle numbers in order, not the mesh itself, so
 * that each leaf owns one contiguous run of them. Nearest walks the tree with a small stack,
 * dropping subtrees by HitsBox and testing leaf triangles with HitTriangle; each closer hit
 * shortens the reach within which later boxes must lie.
 */
#include "mesh/MeshBvh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "mesh/MeshGeometry.h"

namespace
{
constexpr std::uint32_t LeafSize = 4;
constexpr int MaxDepth = 64;

// The sum of the three corners, not divided by three, as it is only compared with other such sums.
float Centroid(const MeshGeometry& mesh, std::uint32_t triangle, int axis)
{
    const std::uint32_t* i = &mesh.indices[3 * std::size_t(triangle)];
    return mesh.xyz[3 * std::size_t(i[0]) + axis] + mesh.xyz[3 * std::size_t(i[1]) + axis] +
           mesh.xyz[3 * std::size_t(i[2]) + axis];
}

// The slab test; the box is widened a little so rounding never loses a hit
// on its face.
bool HitsBox(const float* min, const float* max, const Vec3d& origin, const Vec3d& inverse, double far)
{
    double near = 0.0;
    for (int k = 0; k < 3; ++k)
    {
        // The pad grows with the coordinates: about 0.002 for a flat box at 1000, and never below
        // 1e-6, so a box of no thickness can still be hit.
        const double pad = 1e-6 * (std::fabs(min[k]) + std::fabs(max[k]) + 1.0);
        double a = (min[k] - pad - origin[k]) * inverse[k];
        double b = (max[k] + pad - origin[k]) * inverse[k];
        if (a > b)
            std::swap(a, b);
        // NaN from 0 * infinity: the ray runs in the slab's plane.
        if (!std::isnan(a))
            near = std::max(near, a);
        if (!std::isnan(b))
            far = std::min(far, b);
        // near starts at 0 and far at the best hit so far, so boxes behind the origin or beyond
        // that hit drop out here.
        if (near > far)
            return false;
    }
    return true;
}
} // namespace

MeshBvh::MeshBvh(const MeshGeometry& geometry) : mesh(geometry) { Build(); }

void MeshBvh::Fit(Node& node, std::uint32_t begin, std::uint32_t end) const
{
    for (int k = 0; k < 3; ++k)
    {
        // Starting inverted lets the first vertex set both sides.
        node.min[k] = std::numeric_limits<float>::max();
        node.max[k] = -std::numeric_limits<float>::max();
    }
    for (std::uint32_t i = begin; i < end; ++i)
    {
        const std::uint32_t* v = &mesh.indices[3 * std::size_t(order[i])];
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < 3; ++k)
            {
                const float x = mesh.xyz[3 * std::size_t(v[c]) + k];
                node.min[k] = std::min(node.min[k], x);
                node.max[k] = std::max(node.max[k], x);
            }
    }
}

void MeshBvh::Build()
{
    const auto count = static_cast<std::uint32_t>(mesh.Triangles());
    // Leaves nodes empty, which Nearest takes as nothing to hit.
    if (count == 0)
        return;
    order.resize(count);
    for (std::uint32_t i = 0; i < count; ++i)
        order[i] = i;
    nodes.reserve(2 * std::size_t(count / LeafSize + 1));
    struct Range
    {
        std::uint32_t node, begin, end;
        int depth;
    };
    std::vector<Range> pending{{0, 0, count, 0}};
    nodes.emplace_back();
    while (!pending.empty())
    {
        const Range r = pending.back();
        pending.pop_back();
        Fit(nodes[r.node], r.begin, r.end);
        if (r.end - r.begin <= LeafSize || r.depth >= MaxDepth)
        {
            nodes[r.node].first = r.begin;
            nodes[r.node].count = r.end - r.begin;
            continue;
        }
        // This reference is used only before the children are added: growing the vector may move
        // the nodes.
        const Node& n = nodes[r.node];
        int axis = 0;
        for (int k = 1; k < 3; ++k)
            if (n.max[k] - n.min[k] > n.max[axis] - n.min[axis])
                axis = k;
        // Halving by position, not by coordinate, leaves neither side empty even when all
        // centroids are equal: 10 triangles split into 5 and 5.
        const std::uint32_t middle = r.begin + (r.end - r.begin) / 2;
        // A partition around the middle is enough, since the order within each half does not
        // matter.
        std::nth_element(order.begin() + r.begin, order.begin() + middle, order.begin() + r.end,
                         [this, axis](std::uint32_t a, std::uint32_t b) {
                             return Centroid(mesh, a, axis) < Centroid(mesh, b, axis);
                         });
        // The children are added as neighbours, so the parent stores only the left one's index.
        const auto left = static_cast<std::uint32_t>(nodes.size());
        nodes[r.node].first = left;
        nodes[r.node].count = 0;
        nodes.emplace_back();
        nodes.emplace_back();
        pending.push_back({left, r.begin, middle, r.depth + 1});
        pending.push_back({left + 1, middle, r.end, r.depth + 1});
    }
}

// The Möller-Trumbore test: u and v place the hit within the triangle, and t is its distance in
// direction lengths. The sign of det is not looked at, so both faces count. t may be written even
// when the result is false.
bool MeshBvh::HitTriangle(std::uint32_t triangle, const Vec3d& origin, const Vec3d& direction, double& t) const
{
    const std::uint32_t* i = &mesh.indices[3 * std::size_t(triangle)];
    const Vec3d a = mesh.Vertex(i[0]);
    const Vec3d e1 = mesh.Vertex(i[1]) - a;
    const Vec3d e2 = mesh.Vertex(i[2]) - a;
    const Vec3d p = direction ^ e2;
    const double det = e1 % p;
    // Zero means that the ray is parallel to the triangle or the triangle has no area.
    if (det == 0.0 || !std::isfinite(det))
        return false;
    const double inv = 1.0 / det;
    const Vec3d s = origin - a;
    const double u = (s % p) * inv;
    if (u < 0.0 || u > 1.0)
        return false;
    const Vec3d q = s ^ e1;
    const double v = (direction % q) * inv;
    if (v < 0.0 || u + v > 1.0)
        return false;
    t = (e2 % q) * inv;
    return t > 0.0;
}

bool MeshBvh::Nearest(const Vec3d& origin, const Vec3d& direction, double& t) const
{
    if (nodes.empty())
        return false;
    const Vec3d inverse(1.0 / direction.x, 1.0 / direction.y, 1.0 / direction.z);
    double best = std::numeric_limits<double>::infinity();
    // The tree is at most MaxDepth deep: one sibling waits per level.
    std::uint32_t stack[MaxDepth + 2];
    int top = 0;
    stack[top++] = 0;
    while (top > 0)
    {
        const Node& n = nodes[stack[--top]];
        if (!HitsBox(n.min, n.max, origin, inverse, best))
            continue;
        if (n.count == 0)
        {
            stack[top++] = n.first;
            stack[top++] = n.first + 1;
            continue;
        }
        for (std::uint32_t k = n.first; k < n.first + n.count; ++k)
        {
            double hit = 0.0;
            if (HitTriangle(order[k], origin, direction, hit) && hit < best)
                best = hit;
        }
    }
    // No hit was found, and the caller's t stays untouched.
    if (!std::isfinite(best))
        return false;
    t = best;
    return true;
}
