#pragma once

#include <string>

#include "VornUtil/Vec3d.h"

struct ElevationGrid;

// The world planet's ground heights on an equirectangular map: columns at
// the cell centres from longitude -180 to 180, rows from latitude +90 down
// to -90; metres above the planet radius. Map longitudes count east as map
// readers do, where the program's place texts count west: a place it shows
// at 25° E lies at +25 on the map.
class PlanetHeightSampler
{
public:
    // False, with a message, without a core or a planet, or for fewer than
    // two columns or rows.
    static bool Sample(int columns, int rows, ElevationGrid& grid, std::string& error);

    // The unit direction from the planet centre at a map longitude (east
    // positive) and latitude in degrees.
    static Vec3d Direction(double longitude, double latitude);
    // The centre of a cell of a columns x rows map, in degrees.
    static double CellLongitude(int column, int columns);
    static double CellLatitude(int row, int rows);
};
