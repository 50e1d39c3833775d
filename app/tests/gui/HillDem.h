#pragma once

#include <string>

#include "VornTesting/ElevationFixtures.h"

// A small USGS DEM: a hill 100 m high in the middle of a 9 m square.
inline std::string HillDem()
{
    const double corners[8] = {-324000.0, 165600.0, -324000.0, 165609.0, -323991.0, 165609.0, -323991.0, 165600.0};
    return ElevationFixtures::UsgsDem(
        corners,
        {{-324000.0, 165600.0, {0, 50, 0}}, {-323997.0, 165600.0, {50, 100, 50}}, {-323994.0, 165600.0, {0, 50, 0}}},
        true);
}
