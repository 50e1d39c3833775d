/*
 * Computes the angle between two position inputs, singly or by the block. Both routes end in
 * Angle, so a point gets the same formula either way.
 */
#include "FAngle.h"

#include <cmath>

#include "ValueOps.h"

namespace
{
constexpr double OneOverPi = 0.3183098861837907;
} // namespace

FAngle::FAngle() : DoubleNode(Identity, 2)
{
    const char* names[] = {"Vector 1", "Vector 2"};
    for (int i = 0; i < 2; ++i)
        AddFixedInput(i, names[i], Vec3d(0.0));
}

FAngle::~FAngle() { AnnounceGoingAway(); }

double FAngle::Angle(const Vec3d& a, const Vec3d& b)
{
    const Vec3d d = a - b;
    // Passing x first puts 0 degrees along +y: a difference of (1, 0) gives 90, (0, -1) gives 180,
    // and equal positions give 0.
    return std::atan2(d.x, d.y) * OneOverPi * 180.0;
}

void FAngle::Natural(double& r, FunContext* c)
{
    const Vec3d a = ReadInput<Vec3d>(GetParam(Vector1), c);
    const Vec3d b = ReadInput<Vec3d>(GetParam(Vector2), c);
    r = Angle(a, b);
}

void FAngle::NaturalBlock(double* r, FunContext* b, int nx, int ny)
{
    Scratch<Vec3d> first(b, nx, ny);
    Scratch<Vec3d> second(b, nx, ny);
    ReadInputBlock(GetParam(Vector1), first.get(), b, nx, ny);
    ReadInputBlock(GetParam(Vector2), second.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = Angle(first[i], second[i]);
}
