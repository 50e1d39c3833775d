#pragma once

#include "VornUtil/Color.h"
#include "VornUtil/Vec3d.h"

// The sun in the view: a disc of its angular size along its direction and a
// soft glow about it, far beyond every other far object.
class SunDrawing
{
public:
    static constexpr double Distance = 1.0e12;

    // eye: where the model-view's origin sees from (zero when it is at the
    // eye); size: the tangent of the disc's angular radius.
    static void Draw(const Vec3d& eye, const Vec3d& direction, double size, const Color& colour, bool wireframe);
};
