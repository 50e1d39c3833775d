#include "VornCore/Object.h"

#include <cmath>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"

namespace
{
// The ordinary product a·b: on a row vector a acts first, then b.
Matrix Then(const Matrix& a, const Matrix& b) { return b * a; }

Matrix Translation(const Vec3d& v)
{
    Matrix t;
    t.SetIdentity();
    t.m[3][0] = v.x;
    t.m[3][1] = v.y;
    t.m[3][2] = v.z;
    return t;
}

// The frame's axes alone, without its translation.
Matrix Axes(const Matrix& frame)
{
    Matrix a = frame;
    for (int k = 0; k < 3; ++k)
    {
        a.m[3][k] = 0.0;
        a.m[k][3] = 0.0;
    }
    a.m[3][3] = 1.0;
    return a;
}

// step about the pivot c: move c to the origin, step, move back.
Matrix About(const Vec3d& c, const Matrix& step) { return Then(Then(Translation(-c), step), Translation(c)); }
} // namespace

Object::Object() = default;

Object::~Object() = default;

Vec3d Object::LocalPosition() const { return Vec3d(0.0, 0.0, 0.0); }

void Object::Apply(const Matrix& step, const Matrix& stepInverse)
{
    transform = Then(transform, step);
    inverse = Then(stepInverse, inverse);
}

void Object::Translate(const Vec3d& delta, const Matrix& frame, const Matrix&)
{
    const Vec3d d = delta.DirectionApply(frame);
    if (!std::isfinite(d.x) || !std::isfinite(d.y) || !std::isfinite(d.z))
        return;
    Apply(Translation(d), Translation(-d));
}

void Object::Rotate(const Vec3d& axis, double angle, const Matrix& frame, const Matrix&)
{
    const Matrix r = Camera::RotationMatrix(axis.DirectionApply(frame), angle);
    const Vec3d c = WorldPosition();
    Apply(About(c, r), About(c, r.Transpose()));
}

void Object::Scale(const Vec3d& factors, const Matrix& frame, const Matrix& frameInverse)
{
    for (int k = 0; k < 3; ++k)
        if (!std::isfinite(factors[k]) || factors[k] == 0.0 || !std::isfinite(1.0 / factors[k]))
            return;
    Matrix s, sInverse;
    s.SetIdentity();
    sInverse.SetIdentity();
    for (int k = 0; k < 3; ++k)
    {
        s.m[k][k] = factors[k];
        sInverse.m[k][k] = 1.0 / factors[k];
    }
    const Matrix a = Axes(frame);
    const Matrix aInverse = Axes(frameInverse);
    const Vec3d c = WorldPosition();
    Apply(About(c, Then(Then(aInverse, s), a)), About(c, Then(Then(aInverse, sInverse), a)));
}

void Object::FinishTransform()
{
    // Only an exactly singular matrix keeps the inverse built step by step,
    // so a tiny scale still inverts.
    int singular = 0;
    const Matrix fresh = transform.Invert(singular, 0.0);
    if (singular == 0)
        inverse = fresh;
}

void Object::TransformDone()
{
    Update(-1, globalCore != nullptr ? globalCore->BaseFunContext() : nullptr);
    if (globalCore != nullptr)
        globalCore->SetModified(true);
}
