// Meshes of sampled heights: the planet's sphere is closed and faces out,
// the area's sheet faces up, and both carry the samples and the texture's
// map coordinates.
#include <cmath>
#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "VornUtil/ElevationGrid.h"
#include "export/HeightMeshBuilder.h"

namespace
{
ElevationGrid Map(int width, int height)
{
    ElevationGrid grid;
    grid.width = width;
    grid.height = height;
    grid.units = ElevationGrid::Units::Degrees;
    grid.spacingX = 360.0 / width;
    grid.spacingY = 180.0 / height;
    grid.west = -180.0 + 0.5 * grid.spacingX;
    grid.north = 90.0 - 0.5 * grid.spacingY;
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            grid.heights.push_back(100.0 * c - 30.0 * r);
    return grid;
}

Vec3d Normal(const ExportMesh& mesh, const std::array<int, 3>& t)
{
    const Vec3d& a = mesh.positions[std::size_t(t[0])];
    return CrossProd(mesh.positions[std::size_t(t[1])] - a, mesh.positions[std::size_t(t[2])] - a);
}
} // namespace

TEST(HeightMeshBuilder, SphereIsClosedFacesOutAndHoldsTheSamples)
{
    const ElevationGrid grid = Map(8, 5);
    const double radius = 1000.0;
    const ExportMesh mesh = HeightMeshBuilder::Sphere(grid, radius);
    ASSERT_EQ(mesh.positions.size(), mesh.uvs.size());
    // Rings of 8 samples and two seam points, and a pole point per ring gap at either end.
    EXPECT_EQ(mesh.positions.size(), 5u * 10u + 2u * 9u);

    // Every edge is walked once each way: closed, and consistently turned.
    std::map<std::pair<int, int>, int> edges;
    for (const auto& t : mesh.triangles)
        for (int i = 0; i < 3; ++i)
            ++edges[{t[i], t[(i + 1) % 3]}];
    for (const auto& [edge, count] : edges)
    {
        EXPECT_EQ(count, 1);
        // Seam and pole points stand where others stand; match by position.
        const Vec3d& a = mesh.positions[std::size_t(edge.first)];
        const Vec3d& b = mesh.positions[std::size_t(edge.second)];
        int back = 0;
        for (const auto& [other, n] : edges)
            if ((mesh.positions[std::size_t(other.first)] - b).Length() < 1e-9 &&
                (mesh.positions[std::size_t(other.second)] - a).Length() < 1e-9)
                back += n;
        EXPECT_EQ(back, 1) << edge.first << " -> " << edge.second;
    }
    for (const auto& t : mesh.triangles)
    {
        const Vec3d centre = (mesh.positions[std::size_t(t[0])] + mesh.positions[std::size_t(t[1])] +
                              mesh.positions[std::size_t(t[2])]) *
                             (1.0 / 3.0);
        EXPECT_GT(DotProd(Normal(mesh, t), centre), 0.0) << "faces out";
    }
    // Sample (column 2, row 1) on its ring, after the seam point.
    const Vec3d& sample = mesh.positions[1 * 10 + 3];
    EXPECT_NEAR(sample.Length(), radius + grid.At(2, 1), 1e-9);
    EXPECT_NEAR(mesh.uvs[1 * 10 + 3].x, 2.5 / 8.0, 1e-12);
    EXPECT_NEAR(mesh.uvs[1 * 10 + 3].y, 1.0 - 1.5 / 5.0, 1e-12);
    // The seam holds the mean of the first and last column.
    EXPECT_NEAR(mesh.positions[0].Length(), radius + 0.5 * (grid.At(0, 0) + grid.At(7, 0)), 1e-9);
    EXPECT_EQ(mesh.uvs[0].x, 0.0);
    EXPECT_EQ(mesh.uvs[9].x, 1.0);
}

TEST(HeightMeshBuilder, SheetFacesUpInItsFrame)
{
    ElevationGrid grid;
    grid.width = 3;
    grid.height = 2;
    grid.heights = {1, 2, 3, 4, 5, 6};
    grid.west = -10.0;
    grid.north = 5.0;
    grid.spacingX = 10.0;
    grid.spacingY = 10.0;
    const ExportMesh mesh = HeightMeshBuilder::Sheet(grid);
    ASSERT_EQ(mesh.positions.size(), 6u);
    ASSERT_EQ(mesh.triangles.size(), 4u);
    EXPECT_EQ(mesh.positions[5].x, 10.0);
    EXPECT_EQ(mesh.positions[5].y, -5.0);
    EXPECT_EQ(mesh.positions[5].z, 6.0);
    EXPECT_EQ(mesh.uvs[0].x, 0.0);
    EXPECT_EQ(mesh.uvs[0].y, 1.0) << "row 0 is the top of the texture";
    EXPECT_EQ(mesh.uvs[5].y, 0.0);
    for (const auto& t : mesh.triangles)
        EXPECT_GT(Normal(mesh, t).z, 0.0);
}
