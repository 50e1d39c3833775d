#pragma once

#include <string>

#include "VornUtil/Vec2d.h"

class HelperObject;
struct ElevationGrid;

// The ground heights over a Scatterfall area's square: its local [-1, 1]²
// through HelperObject::LocalToWorld, columns from edge to edge starting at
// u = -1 (west), rows as many spacings apart, row 0 north; metres above the
// planet radius. The grid is placed in the area's local frame in metres,
// x along u, y along v, the origin at the square's centre, and its rows lie
// on whole multiples of their spacing: for an odd count from v = +1 to -1,
// for an even one half a spacing further north.
class AreaHeightSampler
{
public:
    // False, with a message, without a core or a planet, for fewer than two
    // columns or rows, or for an area whose square has no size.
    static bool Sample(const HelperObject& area, int columns, int rows, ElevationGrid& grid, std::string& error);

    // Half the side lengths of the area's square in metres, along u and v.
    static Vec2d HalfSize(const HelperObject& area);
};
