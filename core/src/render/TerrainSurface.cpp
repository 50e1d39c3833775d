/*
 * Keeps the terrain's vertices in packed arrays and blends them back at a point of a grid. Resize
 * must come before Set, which writes without checking the vertex number. Interpolate finds a
 * cell's corners in the same arrays through the grid's start and stride, then unpacks them with
 * Normal and Colour.
 */
#include "TerrainSurface.h"

#include <algorithm>
#include <cmath>

#include "HugePages.h"

namespace
{
constexpr double NormalScale = 32767.0;
constexpr double ColourScale = 255.0;
} // namespace

void TerrainSurface::Resize(std::size_t vertices)
{
    // The extra float keeps a four-float read of the last vertex inside the array: with 10
    // vertices it ends at index 30.
    ResizeLarge(xyz, vertices * 3 + 1);
    ResizeLarge(normals, vertices * 3);
    ResizeLarge(colours, vertices * 3);
    ResizeLarge(aboveSea, vertices);
    xyz.back() = 0.0f;
}

long TerrainSurface::Triangles() const
{
    long count = 0;
    for (const EngineGrid& g : grids)
        count += 2L * (g.width - 1) * (g.height - 1);
    return count;
}

void TerrainSurface::Set(std::size_t vertex, const Vec3d& fromEye, const Vec3d& normal, const Color& colour,
                         double height)
{
    for (int i = 0; i < 3; ++i)
    {
        const std::size_t k = vertex * 3 + static_cast<std::size_t>(i);
        xyz[k] = static_cast<float>(fromEye[i]);
        // The clamp keeps the scaled value within 16 bits, from -32767 to 32767.
        normals[k] = static_cast<std::int16_t>(std::lround(std::clamp(normal[i], -1.0, 1.0) * NormalScale));
        colours[k] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[i], 0.0, 1.0) * ColourScale));
    }
    aboveSea[vertex] = static_cast<float>(height);
}

Vec3d TerrainSurface::Normal(std::size_t vertex) const
{
    const std::int16_t* n = &normals[vertex * 3];
    return Vec3d(n[0], n[1], n[2]) / NormalScale;
}

Color TerrainSurface::Colour(std::size_t vertex) const
{
    const std::uint8_t* c = &colours[vertex * 3];
    return Color(double(c[0]), double(c[1]), double(c[2])) / ColourScale;
}

void TerrainSurface::Interpolate(unsigned grid, float u, float v, Vec3d& normal, Color& colour, double& height) const
{
    if (grid >= grids.size())
    {
        normal = Vec3d(0.0, 0.0, 1.0);
        colour = Color(0.0);
        height = 0.0;
        return;
    }
    const EngineGrid& g = grids[grid];
    const double x = std::clamp(static_cast<double>(u), 0.0, 1.0) * (g.width - 1);
    const double y = std::clamp(static_cast<double>(v), 0.0, 1.0) * (g.height - 1);
    // At u = 1 the point lies on the last vertex column. Stepping back to the last cell gives fx =
    // 1 and keeps a + 1 within the row. With width 5, u = 0.6 gives x = 2.4: cell 2, fx 0.4.
    const int cx = std::min(static_cast<int>(x), g.width - 2);
    const int cy = std::min(static_cast<int>(y), g.height - 2);
    const double fx = x - cx, fy = y - cy;
    const std::size_t a = g.start + static_cast<std::size_t>(cy) * g.stride + static_cast<std::size_t>(cx);
    const std::size_t corners[4] = {a, a + 1, a + g.stride, a + g.stride + 1};
    // The weights sum to 1: fx 0.4 and fy 0.5 give 0.3, 0.2, 0.3 and 0.2.
    const double weights[4] = {(1.0 - fx) * (1.0 - fy), fx * (1.0 - fy), (1.0 - fx) * fy, fx * fy};
    normal = Vec3d(0.0, 0.0, 0.0);
    colour = Color(0.0);
    height = 0.0;
    for (int k = 0; k < 4; ++k)
    {
        normal = normal + Normal(corners[k]) * weights[k];
        colour += Colour(corners[k]) * weights[k];
        height += aboveSea[corners[k]] * weights[k];
    }
    // Blending shortens normals that differ, and opposite ones can cancel, so the length is
    // restored or +z used.
    const double length = normal.Length();
    normal = length > 0.0 && std::isfinite(length) ? normal / length : Vec3d(0.0, 0.0, 1.0);
}
