#include "picking/PrimitiveShapes.h"

#include <algorithm>
#include <cmath>

#include "VornCore/HelperObject.h"
#include "VornCore/Light.h"
#include "VornCore/Primitive.h"

namespace
{
// The nearest ray parameter t >= 0 among the candidates offered.
class Nearest
{
public:
    void Offer(double t)
    {
        if (t >= 0.0 && std::isfinite(t) && (!found || t < best))
        {
            best = t;
            found = true;
        }
    }
    bool found = false;
    double best = 0.0;
};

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

// Offers the roots of a t² + b t + c = 0 (one when a is 0) whose points
// the test keeps.
template <class Keep>
void Roots(double a, double b, double c, Nearest& out, const Vec3d& o, const Vec3d& d, const Keep& keep)
{
    auto offer = [&](double t) {
        if (keep(o + d * t))
            out.Offer(t);
    };
    if (a == 0.0)
    {
        if (b != 0.0)
            offer(-c / b);
        return;
    }
    const double disc = b * b - 4.0 * a * c;
    if (disc < 0.0)
        return;
    // The stable pair: no cancellation between b and the root.
    const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
    offer(q / a);
    if (q != 0.0)
        offer(c / q);
}

// Where the ray crosses z = h, if the crossing point passes inside.
void Plane(const Vec3d& o, const Vec3d& d, double h, Nearest& out, bool (*inside)(const Vec3d&))
{
    if (d.z == 0.0)
        return;
    const double t = (h - o.z) / d.z;
    if (inside(o + d * t))
        out.Offer(t);
}

bool InSquare(const Vec3d& p) { return std::fabs(p.x) <= 1.0 && std::fabs(p.y) <= 1.0; }
bool InDisc(const Vec3d& p) { return p.x * p.x + p.y * p.y <= 1.0; }

// A convex solid as planes n · p <= c: where the ray enters (or leaves,
// from inside).
struct HalfSpace
{
    Vec3d n;
    double c;
};

template <std::size_t N>
bool Convex(const Vec3d& o, const Vec3d& d, const HalfSpace (&planes)[N], double& t)
{
    double enter = -INFINITY, leave = INFINITY;
    for (const HalfSpace& h : planes)
    {
        const double along = h.n % d;
        const double room = h.c - h.n % o;
        if (along == 0.0)
        {
            if (room < 0.0)
                return false;
            continue;
        }
        const double s = room / along;
        if (along < 0.0)
            enter = std::max(enter, s);
        else
            leave = std::min(leave, s);
    }
    if (enter > leave || leave < 0.0)
        return false;
    t = enter >= 0.0 ? enter : leave;
    return true;
}

bool Box(const Vec3d& o, const Vec3d& d, double& t)
{
    static const HalfSpace faces[6] = {{{1, 0, 0}, 1}, {{-1, 0, 0}, 1}, {{0, 1, 0}, 1},
                                       {{0, -1, 0}, 1}, {{0, 0, 1}, 1}, {{0, 0, -1}, 1}};
    return Convex(o, d, faces, t);
}

bool Pyramid(const Vec3d& o, const Vec3d& d, double& t)
{
    static const HalfSpace faces[5] = {{{2, 0, 1}, 1}, {{-2, 0, 1}, 1}, {{0, 2, 1}, 1}, {{0, -2, 1}, 1}, {{0, 0, -1}, 1}};
    return Convex(o, d, faces, t);
}

bool Cylinder(const Vec3d& o, const Vec3d& d, double& t)
{
    Nearest n;
    Roots(d.x * d.x + d.y * d.y, 2.0 * (o.x * d.x + o.y * d.y), o.x * o.x + o.y * o.y - 1.0, n, o, d,
          [](const Vec3d& p) { return std::fabs(p.z) <= 1.0; });
    Plane(o, d, -1.0, n, InDisc);
    Plane(o, d, 1.0, n, InDisc);
    t = n.best;
    return n.found;
}

// A cone of base radius r at z = base with its apex at z = apex, capped.
bool Cone(const Vec3d& o, const Vec3d& d, double base, double apex, double r, double& t)
{
    const double k2 = (r / (apex - base)) * (r / (apex - base));
    const double h = apex - o.z;
    Nearest n;
    const double low = std::min(base, apex), high = std::max(base, apex);
    auto between = [&](const Vec3d& p) { return p.z >= low && p.z <= high; };
    const double a = d.x * d.x + d.y * d.y - k2 * d.z * d.z;
    const double b = 2.0 * (o.x * d.x + o.y * d.y + k2 * h * d.z);
    const double c = o.x * o.x + o.y * o.y - k2 * h * h;
    Roots(a, b, c, n, o, d, between);
    if (d.z != 0.0)
    {
        const double s = (base - o.z) / d.z;
        const Vec3d p = o + d * s;
        if (p.x * p.x + p.y * p.y <= r * r)
            n.Offer(s);
    }
    t = n.best;
    return n.found;
}

// Sphere tracing on the torus's exact distance, inside its bounding sphere.
bool Torus(const Vec3d& o, const Vec3d& d, double tube, double& t)
{
    const double length = d.Length();
    if (!(length > 0.0) || !std::isfinite(length))
        return false;
    const Vec3d u = d / length;
    const double bound = 1.0 + tube;
    const double along = -(o % u);
    const Vec3d closest = o + u * along;
    const double half2 = bound * bound - closest % closest;
    if (!(half2 >= 0.0))
        return false;
    const double half = std::sqrt(half2);
    if (along + half < 0.0)
        return false;
    auto distance = [tube](const Vec3d& p) {
        const double ring = std::sqrt(p.x * p.x + p.y * p.y) - 1.0;
        return std::sqrt(ring * ring + p.z * p.z) - tube;
    };
    double s = std::max(0.0, along - half);
    const double end = along + half;
    for (int i = 0; i < 512 && s <= end; ++i)
    {
        const double step = distance(o + u * s);
        if (std::fabs(step) < 1e-12 * bound)
        {
            t = s / length;
            return true;
        }
        // From inside the tube, walk out to the far wall.
        s += std::fabs(step);
    }
    return false;
}

bool Flat(const Vec3d& o, const Vec3d& d, bool (*inside)(const Vec3d&), double& t)
{
    Nearest n;
    Plane(o, d, 0.0, n, inside);
    t = n.best;
    return n.found;
}

bool RiverBand(const RiverScatterfall& river, const Vec3d& o, const Vec3d& d, double& t)
{
    if (d.z == 0.0)
        return false;
    t = -o.z / d.z;
    const Vec3d p = o + d * t;
    return t >= 0.0 && std::fabs(p.x) <= 1.0 && std::fabs(p.y) <= river.HalfWidth();
}

bool Shape(const Object& object, const Vec3d& o, const Vec3d& d, double& t)
{
    switch (object.ObjectID())
    {
    case SpherePrimitive::ID:
    case PointLightID:
    case SpotLightID: return UnitSphere(o, d, t);
    case BoxPrimitive::ID: return Box(o, d, t);
    case CylinderPrimitive::ID: return Cylinder(o, d, t);
    case ConePrimitive::ID: return Cone(o, d, -1.0, 1.0, 1.0, t);
    case TorusPrimitive::ID: return Torus(o, d, static_cast<const TorusPrimitive&>(object).TubeRadius(), t);
    case PyramidPrimitive::ID: return Pyramid(o, d, t);
    case MarkerPrimitive::ID: return Cone(o, d, 1.0, 0.0, 0.25, t);
    case RectanglePrimitive::ID:
    case HeightMapPrimitive::ID:
    case SquareScatterfall::ID: return Flat(o, d, InSquare, t);
    case CirclePrimitive::ID:
    case CircleScatterfall::ID: return Flat(o, d, InDisc, t);
    case RiverScatterfall::ID: return RiverBand(static_cast<const RiverScatterfall&>(object), o, d, t);
    default: return false;
    }
}
} // namespace

bool PrimitiveShapes::RayTest(const Object& object, const Vec3d& origin, const Vec3d& direction, Vec3d& hit)
{
    // An affine map keeps the ray parameter, so t found in object space
    // gives the world point directly.
    const Vec3d o = origin * object.inverse;
    const Vec3d d = direction.DirectionApply(object.inverse);
    double t = 0.0;
    if (!Shape(object, o, d, t))
        return false;
    hit = origin + direction * t;
    return true;
}
