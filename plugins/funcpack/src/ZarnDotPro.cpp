/*
 * Computes a three-component dot product per point or over a whole block, both through one helper
 * so the two paths agree.
 */
#include "ZarnDotPro.h"

#include "ValueOps.h"
#include "VornCore/FunContext.h"

namespace
{
double Dot(const Vec3d& a, const Vec3d& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
} // namespace

ZarnDotPro::ZarnDotPro() : DoubleNode(Identity, 2)
{
    AddFixedInput(Vector1, "Vector 1", Vec3d(0.0));
    AddFixedInput(Vector2, "Vector 2", Vec3d(0.0));
}

void ZarnDotPro::Natural(double& r, FunContext* c)
{
    r = Dot(ReadInput<Vec3d>(GetParam(Vector1), c), ReadInput<Vec3d>(GetParam(Vector2), c));
}

void ZarnDotPro::NaturalBlock(double* r, FunContext* b, int nx, int ny)
{
    // Both inputs are read for the whole block first; the evaluate flag only chooses between the
    // product and 0.
    Scratch<Vec3d> first(b, nx, ny);
    Scratch<Vec3d> second(b, nx, ny);
    ReadInputBlock(GetParam(Vector1), first.get(), b, nx, ny);
    ReadInputBlock(GetParam(Vector2), second.get(), b, nx, ny);
    const int n = BlockCount(nx, ny);
    for (int i = 0; i < n; ++i)
        r[i] = b[i].evaluate ? Dot(first[i], second[i]) : 0.0;
}
