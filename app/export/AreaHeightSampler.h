#pragma once

#include <string>

#include "VornUtil/Vec2d.h"

class HelperObject;
struct ElevationGrid;

// The ground heights over a Scatterfall area's square: its local [-1, 1]²
// through HelperObject::LocalToWorld, sample points from edge to edge,
// row 0 at v = +1 (north), columns from u = -1 (west); metres above the
// planet radius. The grid is placed in the area's local frame in metres,
// centred on the square: x along u, y along v.
class AreaHeightSampler
{
public:
    // False, with a message, without a core or a planet, for fewer than two
    // columns or rows, or for an area whose square has no size.
    static bool Sample(const HelperObject& area, int columns, int rows, ElevationGrid& grid, std::string& error);

    // Half the side lengths of the area's square in metres, along u and v.
    static Vec2d HalfSize(const HelperObject& area);
};
