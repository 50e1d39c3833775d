#include "picking/PrimitiveShapes.h"

#include <cmath>

#include "VornCore/Primitive.h"
#include "VornCore/RenderObject.h"

namespace
{
// The smallest ray parameter t >= 0 where o + t d meets the unit sphere.
// Measured from the point of closest approach, so a far origin or a tiny
// object loses no precision.
bool UnitSphere(const Vec3d& o, const Vec3d& d, double& t)
{
    const double length = d.Length();
    if (!(length > 0.0) || !std::isfinite(length))
        return false;
    const Vec3d u = d / length;
    const double along = -(o % u);
    const Vec3d closest = o + u * along;
    const double half2 = 1.0 - closest % closest;
    if (!(half2 >= 0.0))
        return false;
    const double half = std::sqrt(half2);
    const double distance = along - half >= 0.0 ? along - half : along + half;
    if (distance < 0.0)
        return false;
    t = distance / length;
    return true;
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
