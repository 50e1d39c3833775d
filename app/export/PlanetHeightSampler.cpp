/*
 * Samples the planet's ground at the centre of each map cell and stores it as height above the
 * radius. Sample turns column and row into degrees, Direction turns degrees into a unit vector,
 * and that vector scaled by the radius is the point whose height the core is asked for. Rows run
 * in parallel, each filling its own stretch of the array, so the writes need no lock.
 */
#include "export/PlanetHeightSampler.h"

#include "VornCore/Core.h"
#include "VornCore/PlanetGeometry.h"
#include "VornUtil/ElevationGrid.h"
#include "export/ParallelRows.h"

namespace
{
constexpr double DegreesToRadians = 3.14159265358979323846 / 180.0;
} // namespace

Vec3d PlanetHeightSampler::Direction(double longitude, double latitude)
{
    // Negating turns the map's east-positive longitude into the program's west-positive one.
    return PlanetGeometry::GroundDirection(-longitude * DegreesToRadians, latitude * DegreesToRadians);
}

double PlanetHeightSampler::CellLongitude(int column, int columns)
{
    // With 4 columns the centres are -135, -45, 45 and 135, so the meridian where the map's ends
    // meet is not sampled twice.
    return -180.0 + (column + 0.5) * 360.0 / columns;
}

double PlanetHeightSampler::CellLatitude(int row, int rows)
{
    // Row 0 is the northernmost: 2 rows give 45 and -45, and neither pole is itself a sample.
    return 90.0 - (row + 0.5) * 180.0 / rows;
}

bool PlanetHeightSampler::Sample(int columns, int rows, ElevationGrid& grid, std::string& error)
{
    const Core* core = globalCore;
    if (core == nullptr || core->PlanetObject() == nullptr)
    {
        error = "There is no planet to export.";
        return false;
    }
    if (columns < 2 || rows < 2)
    {
        error = "The planet map needs at least 2 x 2 samples.";
        return false;
    }
    ElevationGrid sampled;
    sampled.width = columns;
    sampled.height = rows;
    sampled.units = ElevationGrid::Units::Degrees;
    sampled.spacingX = 360.0 / columns;
    sampled.spacingY = 180.0 / rows;
    // west and north hold the centre of the first cell, not the map's outer edge.
    sampled.west = CellLongitude(0, columns);
    sampled.north = CellLatitude(0, rows);
    sampled.heights.resize(std::size_t(columns) * std::size_t(rows));
    const double radius = core->PlanetRadius();
    ParallelRows::Run(rows, [&](int row) {
        const double latitude = CellLatitude(row, rows);
        double* out = &sampled.heights[std::size_t(row) * std::size_t(columns)];
        for (int column = 0; column < columns; ++column)
        {
            const Vec3d p = Direction(CellLongitude(column, columns), latitude) * radius;
            out[column] = core->PlanetHeight(p, 1.0) - radius;
        }
    });
    grid = std::move(sampled);
    return true;
}
