/*
 * Computes a crater's height from the distance to its centre, in three pieces: outer slope, bowl
 * and central peak. Natural reads the inputs of one point and NaturalBlock reads whole blocks into
 * scratch arrays. Both pass them to Profile, so the two paths give the same shape.
 */
#include "FCrater.h"

#include <cmath>

#include "ValueOps.h"

namespace
{
constexpr double OuterSlope = 1.35;      // radii at which the rim's outer slope ends
constexpr double OuterSlopeWidth = 0.35;
constexpr double BowlFloor = 0.2;        // radii at which the bowl meets the central peak
constexpr double BowlWidth = 0.8;
constexpr double BowlPower = 5.5;

// Falls from 1 at u = 0 to 0 at u = 1 with zero slope at both ends, which lets the pieces join
// smoothly; u = 0.5 gives 0.75 cubed, about 0.42.
double Bump(double u)
{
    const double s = 1.0 - u * u;
    return s * s * s;
}
} // namespace

FCrater::FCrater() : DoubleNode(Identity, 5)
{
    AddFixedInput(Position, "Crater position", Vec2d(0.0, 0.0));
    AddFixedInput(Radius, "Crater radius", 1.0);
    AddFixedInput(Depth, "Crater depth", 0.2);
    AddFixedInput(RimHeight, "Crater Rim Height", 0.15);
    AddFixedInput(CentreHeight, "Crater Centre Height", 0.08);
}

double FCrater::Profile(const Vec2d& p, double r, double depth, double rim, double centre)
{
    const double d = ComponentLength(p);
    if (d >= r)
    {
        // A radius of 0 or less returns here, before anything is divided by it.
        if (d >= OuterSlope * r)
            return 0.0;
        return rim * Bump((d - r) / (OuterSlopeWidth * r));
    }
    if (d >= BowlFloor * r)
    {
        const double u = (d - BowlFloor * r) / (BowlWidth * r);
        // u = 0 gives -depth and u = 1 gives rim, matching the neighbouring pieces. With the
        // default inputs, d = 0.6 gives u = 0.5 and a height of about -0.183.
        return std::pow(1.0 - Bump(u), BowlPower) * (depth + rim) - depth;
    }
    return centre * Bump(d / (BowlFloor * r)) - depth;
}

void FCrater::Natural(double& r, FunContext* c)
{
    const Vec2d p = ReadInput<Vec2d>(GetParam(Position), c);
    const double radius = ReadInput<double>(GetParam(Radius), c);
    const double depth = ReadInput<double>(GetParam(Depth), c);
    const double rim = ReadInput<double>(GetParam(RimHeight), c);
    const double centre = ReadInput<double>(GetParam(CentreHeight), c);
    r = Profile(p, radius, depth, rim, centre);
}

void FCrater::NaturalBlock(double* r, FunContext* b, int nx, int ny)
{
    Scratch<Vec2d> positions(b, nx, ny);
    Scratch<double> radii(b, nx, ny);
    Scratch<double> depths(b, nx, ny);
    Scratch<double> rims(b, nx, ny);
    Scratch<double> centres(b, nx, ny);
    ReadInputBlock(GetParam(Position), positions.get(), b, nx, ny);
    ReadInputBlock(GetParam(Radius), radii.get(), b, nx, ny);
    ReadInputBlock(GetParam(Depth), depths.get(), b, nx, ny);
    ReadInputBlock(GetParam(RimHeight), rims.get(), b, nx, ny);
    ReadInputBlock(GetParam(CentreHeight), centres.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = Profile(positions[i], radii[i], depths[i], rims[i], centres[i]);
}
