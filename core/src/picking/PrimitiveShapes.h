#pragma once

#include "VornUtil/Vec3d.h"

class Object;

// Ray tests of the placed kinds (primitives, Scatterfall areas, placed
// lights), analytic in object space: the ray goes through the object's
// inverse matrix, so any placement, turn or scale is tested exactly.
class PrimitiveShapes
{
public:
    // False for kinds without a shape and when the ray misses.
    static bool RayTest(const Object& object, const Vec3d& origin, const Vec3d& direction, Vec3d& hit);
};
