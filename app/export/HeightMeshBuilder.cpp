/*
 * Turns a grid of heights into vertices, texture coordinates and triangles. Sphere and Sheet both
 * lay their vertices out row by row from the north, so a vertex index is row times row length plus
 * column, and both join neighbouring rows through Cell. Sphere also adds a seam column on either
 * side and closes the poles, appending the pole vertices after all the rows.
 */
#include "export/HeightMeshBuilder.h"

#include "VornUtil/ElevationGrid.h"
#include "export/PlanetHeightSampler.h"

namespace
{
// Two triangles over the cell whose north-west corner is nw, counter-
// clockwise as a map shows them (east right, north up).
void Cell(ExportMesh& mesh, int nw, int ne, int sw, int se)
{
    mesh.triangles.push_back({sw, se, ne});
    mesh.triangles.push_back({sw, ne, nw});
}

double RowMean(const ElevationGrid& grid, int row)
{
    double sum = 0.0;
    for (int c = 0; c < grid.width; ++c)
        sum += grid.At(c, row);
    return sum / grid.width;
}
} // namespace

ExportMesh HeightMeshBuilder::Sphere(const ElevationGrid& grid, double radius)
{
    ExportMesh mesh;
    mesh.projection = ExportMesh::Projection::Spherical;
    const int w = grid.width;
    const int h = grid.height;
    // Each row holds its w samples plus one seam vertex at either end. That makes w + 1 cells
    // around, and each adds a pole vertex of its own at both caps, hence the 2 * (w + 1) reserved.
    const int ring = w + 2;
    mesh.positions.reserve(std::size_t(ring) * h + 2 * std::size_t(w + 1));
    mesh.uvs.reserve(mesh.positions.capacity());
    for (int r = 0; r < h; ++r)
    {
        const double latitude = grid.north - r * grid.spacingY;
        const double v = 1.0 - (r + 0.5) / h;
        // Longitude 180 lies midway between the last and the first column. Both seam vertices take
        // this one height, so they coincide in space and the globe closes without a gap.
        const double seam = 0.5 * (grid.At(0, r) + grid.At(w - 1, r));
        for (int k = 0; k < ring; ++k)
        {
            // The initial values are those of the last vertex, k = w + 1; k = 0 is the western
            // seam and the rest are samples k - 1. For w = 4, u runs 0, 0.125, 0.375, 0.625,
            // 0.875, 1.
            double longitude = 180.0;
            double u = 1.0;
            double height = seam;
            if (k == 0)
            {
                longitude = -180.0;
                u = 0.0;
            }
            else if (k <= w)
            {
                longitude = grid.west + (k - 1) * grid.spacingX;
                u = (k - 0.5) / w;
                height = grid.At(k - 1, r);
            }
            mesh.positions.push_back(PlanetHeightSampler::Direction(longitude, latitude) * (radius + height));
            mesh.uvs.emplace_back(u, v);
        }
    }
    // East on the map turns counter-clockwise about the pole seen from the
    // north, so the globe's cells turn as the map's do.
    for (int r = 0; r + 1 < h; ++r)
        for (int k = 0; k + 1 < ring; ++k)
            Cell(mesh, r * ring + k, r * ring + k + 1, (r + 1) * ring + k, (r + 1) * ring + k + 1);

    const double north = radius + RowMean(grid, 0);
    const double south = radius + RowMean(grid, h - 1);
    const int southRow = (h - 1) * ring;
    for (int k = 0; k + 1 < ring; ++k)
    {
        // Each cap triangle gets its own pole vertex, at the same point as the others, because a
        // vertex holds one uv: a shared pole would have a single u and skew the texture in the
        // other triangles.
        const double u = 0.5 * (mesh.uvs[std::size_t(k)].x + mesh.uvs[std::size_t(k + 1)].x);
        const int northPole = int(mesh.positions.size());
        mesh.positions.emplace_back(0.0, 0.0, north);
        mesh.uvs.emplace_back(u, 1.0);
        mesh.triangles.push_back({k, k + 1, northPole});
        const int southPole = int(mesh.positions.size());
        mesh.positions.emplace_back(0.0, 0.0, -south);
        mesh.uvs.emplace_back(u, 0.0);
        // The order is reversed from the north cap, so that this triangle too turns
        // counter-clockwise seen from outside, here from below.
        mesh.triangles.push_back({southPole, southRow + k + 1, southRow + k});
    }
    return mesh;
}

ExportMesh HeightMeshBuilder::Sheet(const ElevationGrid& grid)
{
    ExportMesh mesh;
    const int w = grid.width;
    const int h = grid.height;
    mesh.positions.reserve(std::size_t(w) * h);
    mesh.uvs.reserve(std::size_t(w) * h);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
        {
            mesh.positions.emplace_back(grid.west + c * grid.spacingX, grid.north - r * grid.spacingY, grid.At(c, r));
            // Needs at least 2 samples a side, since w - 1 and h - 1 are divisors.
            mesh.uvs.emplace_back(double(c) / (w - 1), 1.0 - double(r) / (h - 1));
        }
    mesh.triangles.reserve(2 * std::size_t(w - 1) * (h - 1));
    // With w = 3, the cell at row 1, column 0 has the corners 3, 4, 6 and 7.
    for (int r = 0; r + 1 < h; ++r)
        for (int c = 0; c + 1 < w; ++c)
            Cell(mesh, r * w + c, r * w + c + 1, (r + 1) * w + c, (r + 1) * w + c + 1);
    return mesh;
}
