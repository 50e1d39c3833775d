#include "picking/PrimitiveShapes.h"

#include <cmath>

#include "VornCore/Primitive.h"
#include "VornCore/RenderObject.h"

namespace
{
// The smallest ray parameter t >= 0 where o + t d meets the unit sphere.
bool UnitSphere(const Vec3d& o, const Vec3d& d, double& t)
{
    const double a = d % d;
    const double b = o % d;
    const double c = o % o - 1.0;
    const double disc = b * b - a * c;
    if (!(a > 0.0) || !(disc >= 0.0))
        return false;
    const double root = std::sqrt(disc);
    const double near = (-b - root) / a;
    const double far = (-b + root) / a;
    t = near >= 0.0 ? near : far;
    return t >= 0.0;
}
} // namespace

bool PrimitiveShapes::RayTest(const RenderObject& object, const Vec3d& origin, const Vec3d& direction, Vec3d& hit)
{
    // An affine map keeps the ray parameter, so t found in object space
    // gives the world point directly.
    const Vec3d o = origin * object.inverse;
    const Vec3d d = direction.DirectionApply(object.inverse);
    double t = 0.0;
    switch (object.ObjectID())
    {
    case SpherePrimitive::ID:
        if (!UnitSphere(o, d, t))
            return false;
        break;
    default: return false;
    }
    hit = origin + direction * t;
    return true;
}
