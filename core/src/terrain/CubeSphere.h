#pragma once

#include "VornUtil/Vec3d.h"

// The planet's surface as six cube faces pushed out onto the unit sphere.
// Face coordinates (u, v) run from -1 to 1; the tangent warp spreads the
// points more evenly than a plain projection.
Vec3d CubeFaceDirection(int face, double u, double v);
// The same in two parts, for grids whose rows share v and columns share u:
// the warp of one coordinate, and the direction from the warped pair.
double CubeFaceWarp(double coordinate);
Vec3d CubeFaceDirectionOfWarped(int face, double a, double b);
