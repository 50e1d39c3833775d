#ifndef VORNUTIL_ELEVATIONGRID_H
#define VORNUTIL_ELEVATIONGRID_H

#include <cstddef>
#include <string>
#include <vector>

// Heights to be written to an elevation or height-image file: width x height
// values in metres, row after row, row 0 the north (top) edge and each row
// west to east. Sample (column, row) stands at
// (west + column * spacingX, north - row * spacingY) in the grid's units.
struct ElevationGrid
{
    enum class Units
    {
        Metres,
        Degrees
    };

    int width = 0;
    int height = 0;
    std::vector<double> heights;
    Units units = Units::Metres;
    double west = 0.0;
    double north = 0.0;
    double spacingX = 1.0;
    double spacingY = 1.0;

    double At(int column, int row) const { return heights[std::size_t(row) * std::size_t(width) + std::size_t(column)]; }

    // False, with why as a sentence, for a grid with no samples, a height
    // count that does not match the size, a height or a placement that is
    // not a finite number, or a spacing that is not positive.
    bool Check(std::string& why) const;
    // The lowest and highest height (both 0 for an empty grid).
    void Range(double& lowest, double& highest) const;
    // Readers of planar DEMs lay rows at whole multiples of the spacing from
    // 0. The index of the multiple nearest this grid's south row, the
    // northern one of two (the same row when the grid is centred on an odd
    // count), for rows `spacing` apart (spacingY, or a file's rounding of
    // it): where a grid sampled for such files lays its rows, and where a
    // DEM puts a grid's rows.
    double SouthRowOnSpacing(double spacing) const;
};

// Maps h in [lowest, highest] to a whole number in [0, top], nearest;
// everything to 0 when the range is empty.
unsigned QuantiseHeight(double h, double lowest, double highest, unsigned top);

#endif
