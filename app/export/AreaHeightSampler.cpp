#include "export/AreaHeightSampler.h"

#include <cmath>

#include "VornCore/Core.h"
#include "VornCore/HelperObject.h"
#include "VornUtil/ElevationGrid.h"
#include "export/ParallelRows.h"

Vec2d AreaHeightSampler::HalfSize(const HelperObject& area)
{
    const double u = (area.LocalToWorld(Vec2d(1.0, 0.0)) - area.LocalToWorld(Vec2d(-1.0, 0.0))).Length();
    const double v = (area.LocalToWorld(Vec2d(0.0, 1.0)) - area.LocalToWorld(Vec2d(0.0, -1.0))).Length();
    return Vec2d(0.5 * u, 0.5 * v);
}

bool AreaHeightSampler::Sample(const HelperObject& area, int columns, int rows, ElevationGrid& grid,
                               std::string& error)
{
    const Core* core = globalCore;
    if (core == nullptr || core->PlanetObject() == nullptr)
    {
        error = "There is no planet to export the terrain from.";
        return false;
    }
    if (columns < 2 || rows < 2)
    {
        error = "The terrain needs at least 2 x 2 samples.";
        return false;
    }
    const Vec2d half = HalfSize(area);
    if (!(half.x > 0.0) || !(half.y > 0.0) || !std::isfinite(half.x) || !std::isfinite(half.y))
    {
        error = "The area \"" + area.Name() + "\" has no size to export.";
        return false;
    }
    ElevationGrid sampled;
    sampled.width = columns;
    sampled.height = rows;
    sampled.units = ElevationGrid::Units::Metres;
    sampled.spacingX = 2.0 * half.x / (columns - 1);
    sampled.spacingY = 2.0 * half.y / (rows - 1);
    sampled.west = -half.x;
    // The rows are sampled on whole multiples of the spacing, where a planar
    // DEM lays them, so every file places the heights where they were taken.
    // An odd count keeps the centred rows; an even one goes half a cell
    // north, its north row half a cell past the square's edge.
    sampled.north = half.y;
    const double rowShift = sampled.SouthRowOnSpacing(sampled.spacingY) + 0.5 * (rows - 1);
    sampled.north += rowShift * sampled.spacingY;
    sampled.heights.resize(std::size_t(columns) * std::size_t(rows));
    const double radius = core->PlanetRadius();
    ParallelRows::Run(rows, [&](int row) {
        const double v = 1.0 - 2.0 * (row - rowShift) / (rows - 1);
        double* out = &sampled.heights[std::size_t(row) * std::size_t(columns)];
        for (int column = 0; column < columns; ++column)
        {
            const double u = -1.0 + 2.0 * column / (columns - 1);
            out[column] = core->PlanetHeight(area.LocalToWorld(Vec2d(u, v)), 1.0) - radius;
        }
    });
    grid = std::move(sampled);
    return true;
}
