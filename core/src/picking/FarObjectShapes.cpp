/*
 * Tests a viewing ray against the sun, a moon or a ring, and turns such objects about the planet's
 * centre. RayTest and Turn choose by ObjectID, which must match the object's real class because
 * the casts are unchecked. The tests take positions relative to the planet's centre and need a
 * direction of unit length.
 */
#include "picking/FarObjectShapes.h"

#include <algorithm>
#include <cmath>

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/Satellite.h"

namespace
{
double ParamOr(const Satellite& object, int index, double fallback)
{
    // A missing parameter and a NaN or infinite value both give the fallback.
    const Param* p = object.GetParam(index);
    const double v = p != nullptr ? p->GetDouble(nullptr) : fallback;
    return std::isfinite(v) ? v : fallback;
}

// A disc seen from the eye: the sun is at infinity, so only the angle
// between the ray and its direction counts.
bool SunTest(const Sun& sun, const Vec3d& origin, const Vec3d& direction, Vec3d& hit)
{
    // The drawn disc's radius is the angular size times its distance.
    const double radius = std::atan(std::max(0.0, ParamOr(sun, 4, 0.0093)));
    // A ray inside the disc has a cosine no smaller than the radius's: the fallback 0.0093 gives
    // about 0.0093 rad, or 0.53 degrees.
    if (direction % sun.Direction() < std::cos(radius))
        return false;
    hit = origin + direction * sun.GetDistance();
    return true;
}

bool MoonTest(const Satellite& moon, const Vec3d& origin, const Vec3d& direction, Vec3d& hit)
{
    const Vec3d centre = moon.Centre();
    const double radius = ParamOr(moon, 0, 1.7e6);
    const Vec3d o = origin - centre;
    const double b = o % direction;
    const double disc = b * b - (o % o - radius * radius);
    if (!(disc >= 0.0))
        return false;
    const double root = std::sqrt(disc);
    // The nearer crossing, or the far one when the eye is inside. With radius 1 and the centre 5
    // ahead, b = -5 and disc = 25 - 24 = 1, so t = 4.
    const double t = -b - root >= 0.0 ? -b - root : -b + root;
    if (t < 0.0)
        return false;
    hit = origin + direction * t;
    return true;
}

bool RingTest(const PRing& ring, const Vec3d& origin, const Vec3d& direction, Vec3d& hit)
{
    const Vec3d normal = ring.PlaneNormal();
    const double facing = direction % normal;
    if (facing == 0.0)
        return false;
    // The plane passes through the planet's centre, so only the origin's height above it counts:
    // height 10 with facing -0.5 gives t = 20.
    const double t = -(origin % normal) / facing;
    if (!(t >= 0.0))
        return false;
    const Vec3d p = origin + direction * t;
    const double r = p.Length();
    if (r < ring.InnerDistance() || r > ring.GetDistance())
        return false;
    hit = p;
    return true;
}
} // namespace

bool FarObjectShapes::RayTest(const Satellite& object, const Vec3d& origin, const Vec3d& direction, Vec3d& hit)
{
    switch (object.ObjectID())
    {
    case Sun::ID: return SunTest(static_cast<const Sun&>(object), origin, direction, hit);
    case Moon::ID: return MoonTest(object, origin, direction, hit);
    case PRing::ID: return RingTest(static_cast<const PRing&>(object), origin, direction, hit);
    default: return false;
    }
}

void FarObjectShapes::Turn(Satellite& object, const Matrix& rotation)
{
    if (object.ObjectID() == Sun::ID)
    {
        auto& sun = static_cast<Sun&>(object);
        sun.SetDirection(sun.Direction().DirectionApply(rotation));
        return;
    }
    // The rotation acts after the placement: about the planet's centre.
    object.SetPlacement(rotation * object.transform);
}
