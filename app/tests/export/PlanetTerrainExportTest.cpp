// The planet and terrain exporters in the default world: every height format
// read back by an independent reader matches the ground the core answers
// within one step of the format, meshes carry the same heights, a texture
// lands beside the export, and failures say why and keep what was there.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <assimp/Importer.hpp>
#include <assimp/postprocess.h>
#include <assimp/scene.h>
#include <gtest/gtest.h>

#include "GroundAreaWorld.h"
#include "VornCore/HelperObject.h"
#include "VornCore/PlanetGeometry.h"
#include "VornTesting/FileBytes.h"
#include "VornTesting/GdalRaster.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUtil/Bitmap.h"
#include "VornUtil/ElevationGrid.h"
#include "VornUtil/ImageFiles.h"
#include "VornUtil/TerragenWriter.h"
#include "VornUtil/TextForms.h"
#include "export/AreaHeightSampler.h"
#include "export/ExportRequests.h"
#include "export/ExportSizeLimit.h"
#include "export/ExportSteps.h"
#include "export/PlanetExporter.h"
#include "export/TerrainExporter.h"

namespace
{
// Pi, the radians in 180 degrees. Degrees become radians by HalfTurn / 180 and go back by 180 /
// HalfTurn.
constexpr double HalfTurn = 3.14159265358979323846;

// A sampled ground: width x height metres above the radius, row 0 north.
struct Ground
{
    int width = 0;
    int height = 0;
    std::vector<double> heights;
    // Heights lie row by row, so with width 36 the sample at column 2 of row 1 is heights[38]. The
    // row is widened before the multiplication so that a large grid can't overflow int. Neither
    // index is checked.
    double At(int c, int r) const { return heights[std::size_t(r) * width + c]; }
    // Low and High dereference what the search returns, so the grid must hold at least one sample.
    double Low() const { return *std::min_element(heights.begin(), heights.end()); }
    double High() const { return *std::max_element(heights.begin(), heights.end()); }
};

// Gives the tests their expected ground straight from the core, without going through the
// exporters, along with requests to export the same places. Expected and exported heights are thus
// found by separate routes.
class ExportWorld : public GroundAreaWorld
{
protected:
    // Subtracting the radius turns the core's answer into the metres above the radius that Ground
    // holds and the height files are compared in.
    double Above(const Vec3d& p) const { return core->PlanetHeight(p, 1.0) - core->PlanetRadius(); }

    // The ground at a map's longitude and latitude in degrees. Maps count
    // longitudes east, where the program's places count west.
    double AtMapPlace(double longitude, double latitude) const
    {
        // The sign turns with the direction of counting: 25 degrees east goes in as -25 degrees,
        // about -0.436 radians. Without it each map would be compared with its mirror image.
        const Vec3d d = PlanetGeometry::GroundDirection(-longitude * HalfTurn / 180.0, latitude * HalfTurn / 180.0);
        return Above(d * core->PlanetRadius());
    }
    // The map at cell centres, row 0 north, column 0 west.
    Ground PlanetGround(int width, int height) const
    {
        // With 36 x 18 samples a cell is 10 degrees wide, so columns run from -175 to 175 and rows
        // from 85 down to -85. No sample falls on a pole or on the 180 degree meridian.
        Ground g{width, height, {}};
        // Rows outside and columns inside: the order of the pushes is the order in which At looks
        // samples up.
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                g.heights.push_back(AtMapPlace(-180.0 + (c + 0.5) * 360.0 / width, 90.0 - (r + 0.5) * 180.0 / height));
        return g;
    }
    // The ground at a place in the area's frame in metres, x along u and y
    // along v from the square's centre.
    double AtAreaPlace(double x, double y) const { return Above(area->LocalToWorld(Vec2d(x, y) / HalfSide)); }
    // The area's square from edge to edge, row 0 at v = +1: where an odd
    // number of rows is sampled.
    Ground AreaGround(int width, int height) const
    {
        // Both edges are sampled, so the spacing divides by one less than the count and each count
        // must be at least 2. Seventeen columns step by 0.125 from -1 to 1. With an even number of
        // rows the exporter starts half a spacing further north, and this ground would not match
        // it.
        Ground g{width, height, {}};
        for (int r = 0; r < height; ++r)
            for (int c = 0; c < width; ++c)
                g.heights.push_back(
                    Above(area->LocalToWorld(Vec2d(-1.0 + 2.0 * c / (width - 1), 1.0 - 2.0 * r / (height - 1)))));
        return g;
    }

    PlanetExportRequest PlanetRequest(const std::string& file, int format, int option, int w, int h) const
    {
        // Only the heights are described here. Tests that want a texture set its fields on the
        // returned request.
        PlanetExportRequest request;
        request.fileName = file;
        request.format = format;
        request.option = option;
        // Resolutions are Vec2d while the helper takes int, so a test that needs a fractional or
        // huge resolution has to overwrite this field afterwards.
        request.resolution = Vec2d(w, h);
        return request;
    }
    TerrainExportRequest AreaRequest(const std::string& file, int format, int option, int w, int h) const
    {
        TerrainExportRequest request;
        // The request refers to the fixture's own area, which a test can replace with null to try
        // an export without one.
        request.area = area;
        request.fileName = file;
        request.format = format;
        request.option = option;
        request.resolution = Vec2d(w, h);
        return request;
    }
};

// How a value GDAL reads stands for a height, and the step of the format.
struct Reading
{
    // Turns the raw value read from the file into metres above the radius.
    std::function<double(double)> height;
    // The largest error in metres a sample may show. It is an inclusive bound.
    double quantum;
};

Reading ImageReading(const Ground& g, double top)
{
    // Images carry no heights of their own, so the lowest ground is taken as 0 and the highest as
    // top. For ground from -100 m to 155 m and a top of 255, one grey level is 1 m and the value
    // 100 reads back as 0 m.
    const double lo = g.Low();
    const double hi = g.High();
    // The lambda copies lo, hi and top, so the reading stays usable without the ground it was made
    // from. The tolerance is a whole level, which leaves room for a writer that rounds either way.
    return {[=](double v) { return lo + v * (hi - lo) / top; }, (hi - lo) / top};
}

void ExpectGdalReads(const std::string& path, const Ground& expected, const Reading& reading)
{
    GdalRaster raster;
    std::string why;
    // A failed ASSERT leaves only this helper, so the calling test goes on to its next format.
    ASSERT_TRUE(GdalRaster::Read(path, raster, why)) << why;
    // The sizes must agree before the loop, since the loop indexes the raster with the expected
    // ground's columns and rows.
    ASSERT_EQ(raster.width, expected.width);
    ASSERT_EQ(raster.height, expected.height);
    // One worst error is kept for the whole file, so a wrong format gives a single failure with
    // its size instead of one for every sample.
    double worst = 0.0;
    for (int r = 0; r < expected.height; ++r)
        for (int c = 0; c < expected.width; ++c)
            worst = std::max(worst, std::fabs(reading.height(raster.At(c, r)) - expected.At(c, r)));
    EXPECT_LE(worst, reading.quantum);
}

// The mesh's vertices as Assimp reads them.
std::vector<Vec3d> MeshVertices(const std::string& path)
{
    Assimp::Importer importer;
    // PreTransformVertices applies the node transforms to the vertices, so that all meshes of the
    // file come out in one frame and can be compared with the ground directly.
    const aiScene* scene = importer.ReadFile(path, aiProcess_PreTransformVertices);
    std::vector<Vec3d> vertices;
    if (scene == nullptr)
    {
        // ASSERT macros can't be used in a function that returns a value, so the failure is
        // recorded and an empty list goes back. Callers notice this again when they count the
        // samples they found.
        ADD_FAILURE() << importer.GetErrorString();
        return vertices;
    }
    for (unsigned m = 0; m < scene->mNumMeshes; ++m)
        for (unsigned i = 0; i < scene->mMeshes[m]->mNumVertices; ++i)
        {
            // The positions are copied out because the importer owns the scene and frees it when
            // this function returns.
            const aiVector3D& v = scene->mMeshes[m]->mVertices[i];
            vertices.emplace_back(v.x, v.y, v.z);
        }
    return vertices;
}
} // namespace

TEST_F(ExportWorld, PlanetHeightFilesReadBackThroughGdal)
{
    if (!GdalRaster::Available())
        GTEST_SKIP() << "gdal_translate is not installed (scripts/setup.sh puts it in for the test suite)";
    ScratchFolder scratch;
    // Two samples across for each one down gives cells of 10 degrees both ways.
    const Ground ground = PlanetGround(36, 18);
    // On flat ground the image step would be 0 and almost any file would match, so the comparison
    // would show nothing.
    ASSERT_GT(ground.High() - ground.Low(), 10.0) << "the default planet has relief to compare";
    // For formats that hold the height itself in metres, a millimetre is left for the precision of
    // the stored number.
    const Reading exact{[](double v) { return v; }, 1e-3};
    const struct
    {
        const char* name;
        int format;
        // For the images, 0 goes with a top value of 255 and 1 with 65535. The formats given -1
        // have no such choice here.
        int option;
        // The images' readings depend on the range of this very ground, so they are built from the
        // same grid the files are compared with. The DEM's 0.5 is the most that rounding to whole
        // metres can move a height.
        Reading reading;
    } cases[] = {
        {"planet8.png", PlanetExportRequest::Png, 0, ImageReading(ground, 255)},
        {"planet16.png", PlanetExportRequest::Png, 1, ImageReading(ground, 65535)},
        {"planet8.pgm", PlanetExportRequest::Pgm, 0, ImageReading(ground, 255)},
        {"planet16.pgm", PlanetExportRequest::Pgm, 1, ImageReading(ground, 65535)},
        {"planet.bt", PlanetExportRequest::Bt, -1, exact},
        {"planet.dem", PlanetExportRequest::Dem, -1, {[](double v) { return v; }, 0.5}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        // Unlike a failure inside ExpectGdalReads, a refused export ends the whole test.
        ASSERT_TRUE(PlanetExporter::Export(PlanetRequest(scratch.File(c.name), c.format, c.option, 36, 18), error))
            << error;
        ExpectGdalReads(scratch.File(c.name), ground, c.reading);
    }
}

TEST_F(ExportWorld, PlanetMapsHoldEachPlaceAtTheLongitudeTheProgramShows)
{
    if (!GdalRaster::Available())
        GTEST_SKIP() << "gdal_translate is not installed (scripts/setup.sh puts it in for the test suite)";
    ScratchFolder scratch;
    // Used only for the relief check at the end. The heights themselves are compared at the
    // positions the file states, not at positions this test assumes.
    const Ground ground = PlanetGround(36, 18);
    for (const auto& [name, format, step] : {std::tuple{"planet.bt", PlanetExportRequest::Bt, 1e-3},
                                             std::tuple{"planet.dem", PlanetExportRequest::Dem, 0.5}})
    {
        SCOPED_TRACE(name);
        std::string error;
        ASSERT_TRUE(PlanetExporter::Export(PlanetRequest(scratch.File(name), format, -1, 36, 18), error)) << error;
        GdalRaster raster;
        ASSERT_TRUE(GdalRaster::Read(scratch.File(name), raster, error)) << error;
        // Cells of 10 degrees put the centre of column 20 at -180 + 20.5 x 10 = 25, the place
        // looked up below.
        ASSERT_EQ(raster.columnX.size(), 36u);
        ASSERT_EQ(raster.rowY.size(), 18u);
        // The place the program shows at 25° E is the file's +25.
        EXPECT_NEAR(raster.columnX[20], 25.0, 1e-6);
        // MakeLong takes the program's westward longitude in radians, so a negative value is
        // printed as east.
        EXPECT_EQ(MakeLong(-25.0 * HalfTurn / 180.0), "25\u00b0 00' E");
        // Each height is looked up again at the longitude and latitude GDAL reports for it.
        // Samples in the right order under wrong coordinates would therefore fail here, though
        // they pass a comparison by column and row.
        double worst = 0.0;
        for (int r = 0; r < raster.height; ++r)
            for (int c = 0; c < raster.width; ++c)
                worst = std::max(worst, std::fabs(raster.At(c, r) - AtMapPlace(raster.columnX[std::size_t(c)],
                                                                                raster.rowY[std::size_t(r)])));
        EXPECT_LE(worst, step);
        EXPECT_GT(ground.High() - ground.Low(), 100.0 * step) << "relief that a mirrored map would not match";
    }
}

TEST_F(ExportWorld, TerrainHeightFilesReadBackThroughGdal)
{
    if (!GdalRaster::Available())
        GTEST_SKIP() << "gdal_translate is not installed (scripts/setup.sh puts it in for the test suite)";
    ScratchFolder scratch;
    // Nine rows, an odd number, so the exported grid runs from edge to edge as AreaGround does.
    const Ground ground = AreaGround(17, 9);
    ASSERT_GT(ground.High() - ground.Low(), 0.1) << "the area lies on ground with relief";
    // The Terragen step for this grid: 1000 m over 16 cells.
    double terragenStep = 0.0;
    {
        // The Terragen scaling is chosen from the grid, so its step can't be a constant. This grid
        // repeats the sampled heights with spacings of 1000 / 16 = 62.5 m across and 1000 / 8 =
        // 125 m down, and the step of the scaling chosen for it becomes the tolerance for the .ter
        // file.
        ElevationGrid grid;
        grid.width = ground.width;
        grid.height = ground.height;
        grid.heights = ground.heights;
        grid.spacingX = 2.0 * HalfSide / (ground.width - 1);
        grid.spacingY = 2.0 * HalfSide / (ground.height - 1);
        TerragenWriter::Scaling scaling;
        std::string why;
        ASSERT_TRUE(TerragenWriter::ChooseScaling(grid, scaling, why)) << why;
        terragenStep = scaling.Quantum();
    }
    const Reading exact{[](double v) { return v; }, 1e-3};
    const struct
    {
        const char* name;
        int format;
        int option;
        Reading reading;
    } cases[] = {
        {"area8.png", TerrainExportRequest::Png, 0, ImageReading(ground, 255)},
        {"area16.png", TerrainExportRequest::Png, 1, ImageReading(ground, 65535)},
        {"area8.pgm", TerrainExportRequest::Pgm, 0, ImageReading(ground, 255)},
        {"area16.pgm", TerrainExportRequest::Pgm, 1, ImageReading(ground, 65535)},
        {"area.bt", TerrainExportRequest::Bt, -1, exact},
        {"area.dem", TerrainExportRequest::Dem, -1, {[](double v) { return v; }, 0.5}},
        {"area.ter", TerrainExportRequest::Terragen, -1, {[](double v) { return v; }, terragenStep}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        ASSERT_TRUE(TerrainExporter::Export(AreaRequest(scratch.File(c.name), c.format, c.option, 17, 9), error))
            << error;
        ExpectGdalReads(scratch.File(c.name), ground, c.reading);
    }
}

TEST_F(ExportWorld, AnAreasRowsLieOnWholeSpacingsWithTheGroundTakenThere)
{
    // One odd and two even row counts, because the two kinds start at different places.
    for (const auto& [columns, rows] : {std::pair{17, 9}, std::pair{16, 8}, std::pair{128, 128}})
    {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        ElevationGrid grid;
        // The sampler is called directly, so this part of the grid's contract is checked even
        // where GDAL is not installed.
        std::string error;
        ASSERT_TRUE(AreaHeightSampler::Sample(*area, columns, rows, grid, error)) << error;
        EXPECT_NEAR(grid.west, -HalfSide, 1e-9);
        EXPECT_NEAR(grid.spacingX, 2.0 * HalfSide / (columns - 1), 1e-9);
        EXPECT_NEAR(grid.spacingY, 2.0 * HalfSide / (rows - 1), 1e-9);
        // The north row must be a whole number of spacings from the centre. Nine rows are 125 m
        // apart and start at 500 m, which is 4 spacings. Eight rows are about 142.86 m apart, and
        // 500 m would be 3.5 of them, so they start at about 571.43 m, again 4.
        const double northRow = grid.north / grid.spacingY;
        EXPECT_NEAR(northRow, std::round(northRow), 1e-9) << "where a planar DEM lays rows";
        EXPECT_NEAR(grid.north, HalfSide + (rows % 2 == 0 ? 0.5 * grid.spacingY : 0.0), 1e-9);
        // The shift of an even grid must move the sampling too. Heights taken from edge to edge
        // and merely labelled with the shifted rows would fail here.
        double worst = 0.0;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                worst = std::max(worst, std::fabs(grid.At(c, r) - AtAreaPlace(grid.west + c * grid.spacingX,
                                                                              grid.north - r * grid.spacingY)));
        EXPECT_LE(worst, 1e-6);
    }
}

TEST_F(ExportWorld, AnAreasDemAndBtPlaceEachSampleWhereItWasTaken)
{
    if (!GdalRaster::Available())
        GTEST_SKIP() << "gdal_translate is not installed (scripts/setup.sh puts it in for the test suite)";
    ScratchFolder scratch;
    for (const auto& [columns, rows] : {std::pair{17, 9}, std::pair{16, 8}})
    {
        SCOPED_TRACE(std::to_string(columns) + " x " + std::to_string(rows));
        // Both rasters outlive the inner loop so that the positions in the two files can be
        // compared with each other afterwards.
        GdalRaster read[2];
        const char* names[2] = {"area.dem", "area.bt"};
        const int formats[2] = {TerrainExportRequest::Dem, TerrainExportRequest::Bt};
        const double steps[2] = {0.5, 1e-3};
        for (int k = 0; k < 2; ++k)
        {
            SCOPED_TRACE(names[k]);
            std::string error;
            ASSERT_TRUE(TerrainExporter::Export(
                AreaRequest(scratch.File(names[k]), formats[k], -1, columns, rows), error))
                << error;
            ASSERT_TRUE(GdalRaster::Read(scratch.File(names[k]), read[k], error)) << error;
            ASSERT_EQ(read[k].width, columns);
            ASSERT_EQ(read[k].height, rows);
            // The ground where the file puts each sample (within what the
            // DEM's six digits of spacing move it).
            double worst = 0.0;
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    worst = std::max(worst, std::fabs(read[k].At(c, r) - AtAreaPlace(read[k].columnX[std::size_t(c)],
                                                                                     read[k].rowY[std::size_t(r)])));
            // The extra millimetre is for the height difference caused by the slightly moved
            // position, on top of the format's own step.
            EXPECT_LE(worst, steps[k] + 1e-3);
        }
        for (int c = 0; c < columns; ++c)
            EXPECT_NEAR(read[0].columnX[std::size_t(c)], read[1].columnX[std::size_t(c)], 1e-2) << c;
        for (int r = 0; r < rows; ++r)
            EXPECT_NEAR(read[0].rowY[std::size_t(r)], read[1].rowY[std::size_t(r)], 1e-2) << r;
    }
}

TEST_F(ExportWorld, PlanetMeshHoldsEverySampleAtItsHeight)
{
    ScratchFolder scratch;
    // Cells of 30 degrees, with centres from -165 to 165 and from 75 to -75.
    const Ground ground = PlanetGround(12, 6);
    const std::string path = scratch.File("planet.obj");
    std::string error;
    ASSERT_TRUE(PlanetExporter::Export(PlanetRequest(path, PlanetExportRequest::Obj, 0, 12, 6), error)) << error;
    // One mark for each sample. Checking only the vertices that are present would let a mesh with
    // missing samples pass.
    std::vector<bool> found(ground.heights.size(), false);
    for (const Vec3d& v : MeshVertices(path))
    {
        // LongLat answers in radians with longitude counted west, so the longitude changes sign on
        // its way to map degrees.
        double west = 0.0;
        double lat = 0.0;
        PlanetGeometry::LongLat(v, west, lat);
        const double lon = -west * 180.0 / HalfTurn;
        lat *= 180.0 / HalfTurn;
        // This undoes the cell centre formula: longitude -165 gives 15 / 30 - 0.5 = 0, the first
        // column. A vertex on the seam at -180 gives -0.5 and one at the north pole gives row
        // -0.5, so neither is taken for a sample.
        const double c = (lon + 180.0) / 30.0 - 0.5;
        const double r = (90.0 - lat) / 30.0 - 0.5;
        if (std::fabs(c - std::round(c)) > 1e-4 || std::fabs(r - std::round(r)) > 1e-4 || std::round(r) < 0 ||
            std::round(r) > 5)
            continue; // a seam or pole vertex
        // The remainder folds a column 12, one full turn on, back onto column 0.
        const int column = int(std::round(c)) % 12;
        const int row = int(std::round(r));
        // The vertex's distance from the centre is compared with radius plus height. Assimp
        // normally keeps coordinates in single precision, which is coarse at a planet's size,
        // hence a tolerance of a whole metre.
        EXPECT_NEAR(v.Length(), core->PlanetRadius() + ground.At(column, row), 1.0) << column << ", " << row;
        found[std::size_t(row) * 12 + column] = true;
    }
    // 12 x 6 samples, each found at least once.
    EXPECT_EQ(std::count(found.begin(), found.end(), true), 72);
}

TEST_F(ExportWorld, PlanetMeshAtTheDialogsLargest3dsResolutionIsWritten)
{
    ScratchFolder scratch;
    const std::string path = scratch.File("planet.3ds");
    std::string error;
    ASSERT_TRUE(PlanetExporter::Export(PlanetRequest(path, PlanetExportRequest::ThreeDs, 0, 181, 181), error))
        << error;
    Assimp::Importer importer;
    // No post-processing is asked for, so the faces are counted as they were imported.
    const aiScene* scene = importer.ReadFile(path, 0);
    ASSERT_NE(scene, nullptr) << importer.GetErrorString();
    // The expected total is 65520 + 364 = 65884 triangles. A 3DS mesh counts its faces in 16 bits,
    // at most 65535, so the planet can't be one mesh and the faces are summed over all of them.
    unsigned faces = 0;
    for (unsigned m = 0; m < scene->mNumMeshes; ++m)
        faces += scene->mMeshes[m]->mNumFaces;
    // 180 bands of 182 cells, two triangles each, and a fan of 182 at each pole.
    EXPECT_EQ(faces, 2u * 180u * 182u + 2u * 182u);
}

TEST_F(ExportWorld, TerrainMeshLiesInTheAreasFrameInMetres)
{
    ScratchFolder scratch;
    const std::string path = scratch.File("area.obj");
    // x along u from -500 m in steps of 250 m; y along v on whole multiples
    // of its spacing, from +500 m for an odd number of rows and a half
    // spacing further north for an even one.
    for (const auto& [rows, spacingY, north] :
         {std::tuple{3, 500.0, 500.0}, std::tuple{4, 1000.0 / 3.0, 500.0 + 500.0 / 3.0}})
    {
        SCOPED_TRACE(std::to_string(rows) + " rows");
        std::string error;
        // Both rounds write to the same path, so the second export also has to replace the file of
        // the first.
        ASSERT_TRUE(TerrainExporter::Export(AreaRequest(path, TerrainExportRequest::Obj, 1, 5, rows), error)) << error;
        std::vector<bool> found(std::size_t(5 * rows), false);
        for (const Vec3d& v : MeshVertices(path))
        {
            // In the area's frame x = -500 m is column 0 and x = 500 m is column 4.
            const double c = (v.x + HalfSide) / 250.0;
            const double r = (north - v.y) / spacingY;
            // Every vertex must lie on the grid. Unlike the planet, an area has no seam or poles
            // that would need extra vertices.
            ASSERT_NEAR(c, std::round(c), 1e-6);
            ASSERT_NEAR(r, std::round(r), 1e-6);
            const int column = int(std::round(c));
            const int row = int(std::round(r));
            ASSERT_TRUE(column >= 0 && column < 5 && row >= 0 && row < rows) << column << ", " << row;
            // The height is looked up at the vertex's own x and y. With four rows these are about
            // 666.67, 333.33, 0 and -333.33 m, so the first row is sampled outside the square.
            EXPECT_NEAR(v.z, AtAreaPlace(v.x, v.y), 1e-3) << "the ground where the vertex lies";
            found[std::size_t(row) * 5 + column] = true;
        }
        EXPECT_EQ(std::count(found.begin(), found.end(), true), 5 * rows);
    }
}

TEST(ExportTextureReference, AMeshNamesATextureBesideItByItsFileName)
{
    // Only a texture in the mesh's own folder is shortened to its file name, which keeps the pair
    // usable when the folder is moved. In other cases the path stays as given, even for a folder
    // below the mesh's.
    const struct
    {
        const char* mesh;
        const char* texture;
        const char* named;
    } cases[] = {
        {"/tmp/x/area.obj", "/tmp/x/area.png", "area.png"},
        {"/tmp/x/area.obj", "/tmp/y/area.png", "/tmp/y/area.png"},
        {"area.obj", "area.png", "area.png"},
        {"area.obj", "maps/area.png", "maps/area.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportSteps::TextureReference(c.mesh, c.texture), c.named) << c.mesh << " " << c.texture;
}

TEST_F(ExportWorld, TextureIsWrittenBesideTheExport)
{
    ScratchFolder scratch;
    // The texture has a resolution of its own: 32 x 16 pixels beside 8 x 4 heights.
    PlanetExportRequest planet = PlanetRequest(scratch.File("planet.bt"), PlanetExportRequest::Bt, -1, 8, 4);
    planet.writeTexture = true;
    planet.textureName = scratch.File("planet.png");
    planet.textureFormat = PlanetExportRequest::TexturePng;
    planet.textureResolution = Vec2d(32, 16);
    TerrainExportRequest terrain = AreaRequest(scratch.File("area.obj"), TerrainExportRequest::Obj, 0, 4, 4);
    terrain.writeTexture = true;
    terrain.textureName = scratch.File("area.bmp");
    terrain.textureResolution = Vec2d(8, 6);
    std::string error;
    ASSERT_TRUE(PlanetExporter::Export(planet, error)) << error;
    ASSERT_TRUE(TerrainExporter::Export(terrain, error)) << error;

    Bitmap picture;
    ASSERT_TRUE(LoadBitmapA(planet.textureName, picture, true));
    EXPECT_EQ(picture.GetWidth(), 32);
    EXPECT_EQ(picture.GetHeight(), 16);
    const unsigned char* px = picture.GetData();
    // A file of the right size but in one flat value would pass the checks above, so at least one
    // byte must differ from the first.
    EXPECT_FALSE(std::all_of(px, px + picture.GetDataSize(), [&](unsigned char b) { return b == px[0]; }))
        << "land and sea show in their colours";
    ASSERT_TRUE(LoadBitmapA(terrain.textureName, picture, true));
    EXPECT_EQ(picture.GetWidth(), 8);
    EXPECT_EQ(picture.GetHeight(), 6);
}

TEST_F(ExportWorld, AnAreasTextureCoversTheGroundItsHeightsSpan)
{
    ScratchFolder scratch;
    // A square 1000 km a side, over land and sea.
    Matrix wide = area->PlacementMatrix();
    // Scaling the first two rows of the placement stretches the square along its two sides, from
    // 1000 m to 1000 km. The third row and the position stay as they were.
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
            wide.m[r][k] *= 1000.0;
    // From here on HalfSide no longer describes the area, so AtAreaPlace would give wrong places
    // in this test.
    area->SetPlacement(wide);
    // Three rows span the square from its north edge to its south one; two,
    // on whole multiples of their spacing of a side, from a half side north
    // of it to its middle. Sixteen texture rows over a side put the three
    // rows' northern eight where the two rows' southern eight are.
    Bitmap picture[2];
    for (const int rows : {3, 2})
    {
        TerrainExportRequest request = AreaRequest(scratch.File("area.obj"), TerrainExportRequest::Obj, 0, 4, rows);
        request.writeTexture = true;
        request.textureName = scratch.File("area" + std::to_string(rows) + ".bmp");
        request.textureResolution = Vec2d(8, 16);
        std::string error;
        ASSERT_TRUE(TerrainExporter::Export(request, error)) << error;
        // Three rows go to picture[1] and two rows to picture[0]. The first covers 500 km to -500
        // km along v, the second 1000 km to 0, so they share the ground from 500 km to 0.
        ASSERT_TRUE(LoadBitmapA(request.textureName, picture[rows - 2], true));
        // Three bytes a pixel and no padding between rows, which lets the picture be cut in half
        // by bytes: 192 of them are eight rows of 24.
        ASSERT_EQ(picture[rows - 2].GetDataSize(), 8u * 16u * 3u);
    }
    // Row 0 in memory is the top (north) of the picture.
    const auto half = [](const Bitmap& b, bool north) {
        const unsigned char* data = b.GetData();
        const std::size_t size = b.GetDataSize() / 2;
        return std::string(reinterpret_cast<const char*>(data) + (north ? 0 : size), size);
    };
    // If both halves looked alike, the comparison below would hold even for a texture laid over
    // the wrong ground.
    ASSERT_NE(half(picture[1], true), half(picture[1], false)) << "the ground's colour changes over the square";
    EXPECT_EQ(half(picture[1], true), half(picture[0], false));
}

TEST_F(ExportWorld, FailuresSayWhyAndKeepWhatWasThere)
{
    ScratchFolder scratch;
    // Each refused export aims at this file, so its old bytes show whether the exporter opened or
    // replaced it too early.
    const std::string existing = scratch.Write("hills.dem", "old heights");
    std::string error;
    // Too few samples, a format code neither dialog has, no area.
    EXPECT_FALSE(PlanetExporter::Export(PlanetRequest(existing, PlanetExportRequest::Dem, -1, 1, 1), error));
    EXPECT_NE(error.find("2 x 2"), std::string::npos) << error;
    // The message must name the file even when the format code is unknown.
    EXPECT_FALSE(PlanetExporter::Export(PlanetRequest(existing, 6, -1, 8, 8), error));
    EXPECT_NE(error.find("hills.dem"), std::string::npos) << error;
    TerrainExportRequest noArea = AreaRequest(existing, TerrainExportRequest::Dem, -1, 8, 8);
    noArea.area = nullptr;
    EXPECT_FALSE(TerrainExporter::Export(noArea, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FileBytes(existing), "old heights");

    // A folder that is not there.
    for (const int format : {TerrainExportRequest::Png, TerrainExportRequest::Terragen, TerrainExportRequest::Obj})
    {
        // Clearing first makes sure the text found below comes from this export and not from the
        // one before.
        error.clear();
        // The same name serves all three formats, since the request's code picks the format and
        // not the file's extension.
        EXPECT_FALSE(TerrainExporter::Export(AreaRequest(scratch.File("none/area.x"), format, 0, 4, 4), error));
        EXPECT_NE(error.find("area.x"), std::string::npos) << error;
    }
    error.clear();
    EXPECT_FALSE(PlanetExporter::Export(PlanetRequest(scratch.File("none/p.png"), 0, 0, 4, 4), error));
    EXPECT_NE(error.find("p.png"), std::string::npos) << error;

    // The heights are written but the texture cannot be: said so.
    PlanetExportRequest request = PlanetRequest(existing, PlanetExportRequest::Dem, -1, 8, 4);
    request.writeTexture = true;
    request.textureName = scratch.File("none/t.png");
    request.textureResolution = Vec2d(8, 4);
    // The result is false although the new heights stay in place, so a caller can't take false to
    // mean that nothing was written. The message tells the two cases apart.
    EXPECT_FALSE(PlanetExporter::Export(request, error));
    EXPECT_NE(error.find("texture was not"), std::string::npos) << error;
    EXPECT_NE(FileBytes(existing), "old heights");
    // Only hills.dem may remain. The empty braces stand for the end iterator, so the distance is
    // the number of entries in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1) << "nothing left behind";
}

TEST(ExportSizeLimit, HoldsEachKindToItsCountAndSide)
{
    struct Case
    {
        Vec2d resolution;
        ExportSizeLimit::Kind kind;
        bool fits;
    };
    using Kind = ExportSizeLimit::Kind;
    // The limits are met exactly and then passed by one: 8192 x 8192 = 67108864 for heights and
    // textures, 4096 x 4096 = 16777216 for meshes. 65537 x 2 is a small count but too long a side.
    // 8192.9 fits because the fraction is dropped before counting, and 1e50 must be refused before
    // it is turned into an integer it can't fit.
    const Case cases[] = {
        {Vec2d(8192, 8192), Kind::Heights, true},  {Vec2d(8193, 8192), Kind::Heights, false},
        {Vec2d(8192, 8192), Kind::Texture, true},  {Vec2d(8192, 8193), Kind::Texture, false},
        {Vec2d(4096, 4096), Kind::Mesh, true},     {Vec2d(4097, 4096), Kind::Mesh, false},
        {Vec2d(65536, 2), Kind::Heights, true},    {Vec2d(65537, 2), Kind::Heights, false},
        {Vec2d(2, 65537), Kind::Mesh, false},      {Vec2d(1e50, 1e50), Kind::Heights, false},
        {Vec2d(8192.9, 8192.9), Kind::Heights, true},
    };
    for (const Case& c : cases)
    {
        std::string error;
        EXPECT_EQ(ExportSizeLimit::Check(c.resolution, c.kind, "map", error), c.fits)
            << c.resolution.x << " x " << c.resolution.y << ": " << error;
        // The message is filled in exactly when the resolution is refused.
        EXPECT_EQ(error.empty(), c.fits) << error;
    }
}

TEST_F(ExportWorld, OversizedMapsAndTexturesAreRefusedBeforeAnythingIsWritten)
{
    ScratchFolder scratch;
    const std::string existing = scratch.Write("big.png", "old heights");
    const std::string texture = scratch.File("big.bmp");
    struct Case
    {
        bool planet;
        int format;
        Vec2d map;
        Vec2d texture; // 0 x 0: no texture
        // A part of the expected message, sometimes its whole first sentence.
        std::string said;
    };
    // The 8000 x 4000 mesh has 32000000 samples, which would fit as heights but not as a mesh. The
    // cases with a small map and a huge texture show that the texture is checked before the
    // heights are written.
    const Case cases[] = {
        {true, PlanetExportRequest::Png, Vec2d(60000, 60000), Vec2d(0, 0),
         "The map resolution 60000 x 60000 is too large to export: at most 67108864 samples, and 65536 a side."},
        {true, PlanetExportRequest::Obj, Vec2d(8000, 4000), Vec2d(0, 0), "at most 16777216 samples"},
        {true, PlanetExportRequest::Dem, Vec2d(8, 4), Vec2d(60000, 60000),
         "The texture resolution 60000 x 60000 is too large to export: at most 67108864 pixels"},
        {false, TerrainExportRequest::Png, Vec2d(1e50, 1e50), Vec2d(0, 0), "map resolution 1e+50 x 1e+50"},
        {false, TerrainExportRequest::Vrml, Vec2d(2, 100000), Vec2d(0, 0), "65536 a side"},
        {false, TerrainExportRequest::Bt, Vec2d(8, 8), Vec2d(70000, 2), "texture resolution 70000 x 2"},
    };
    for (const Case& c : cases)
    {
        const bool withTexture = c.texture.x > 0.0;
        std::string error;
        bool exported = true;
        if (c.planet)
        {
            PlanetExportRequest request = PlanetRequest(existing, c.format, 0, 2, 2);
            // Set directly because the helper takes int, which can't hold 1e50.
            request.resolution = c.map;
            request.writeTexture = withTexture;
            request.textureName = texture;
            request.textureResolution = c.texture;
            exported = PlanetExporter::Export(request, error);
        }
        else
        {
            TerrainExportRequest request = AreaRequest(existing, c.format, 0, 2, 2);
            request.resolution = c.map;
            request.writeTexture = withTexture;
            request.textureName = texture;
            request.textureResolution = c.texture;
            exported = TerrainExporter::Export(request, error);
        }
        EXPECT_FALSE(exported) << c.said;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_EQ(FileBytes(existing), "old heights") << c.said;
        // Neither a texture nor a temporary file may appear beside the old export.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.Path()), {}), 1) << c.said;
    }
}
