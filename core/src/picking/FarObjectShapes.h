#pragma once

#include "VornUtil/Matrix.h"
#include "VornUtil/Vec3d.h"

class Satellite;

// Where the far objects stand in the sky, for picking and for turning them:
// the sun along its direction parameter, a moon at its distance along its
// placement's direction row, a ring in the plane across its placement's up
// row, all about the planet's centre.
class FarObjectShapes
{
public:
    static bool RayTest(const Satellite& object, const Vec3d& origin, const Vec3d& direction, Vec3d& hit);
    // Turns the object about the planet's centre.
    static void Turn(Satellite& object, const Matrix& rotation);
};
