/*
 * Lets code templated on a dimension count evaluate a noise basis without naming the dimension.
 * BasisPoint picks the position type and cuts it from a Vec4d by dropping the trailing components,
 * so (1, 2, 3, 4) becomes (1, 2) in two dimensions. The type of that position then selects the
 * BasisValue or BasisBlock overload, which forwards to the Noise method of the same dimension.
 */
#pragma once

#include "VornCore/Noise.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

// The position a basis takes in D dimensions, cut from a scaled position.
template <int D>
struct BasisPoint;

// One dimension uses a bare double, so a block of positions is a plain array of doubles, as
// Block1D takes it.
template <>
struct BasisPoint<1>
{
    using Type = double;
    static double From(const Vec4d& q) { return q.x; }
};

template <>
struct BasisPoint<2>
{
    using Type = Vec2d;
    static Vec2d From(const Vec4d& q) { return Vec2d(q.x, q.y); }
};

template <>
struct BasisPoint<3>
{
    using Type = Vec3d;
    static Vec3d From(const Vec4d& q) { return Vec3d(q.x, q.y, q.z); }
};

template <>
struct BasisPoint<4>
{
    using Type = Vec4d;
    static Vec4d From(const Vec4d& q) { return q; }
};

// The basis at one position or at n of them, in the position's dimensions.
inline double BasisValue(const Noise& b, double x, FunContext* ctx) { return b.Value1D(x, ctx); }
inline double BasisValue(const Noise& b, const Vec2d& x, FunContext* ctx) { return b.Value2D(x, ctx); }
inline double BasisValue(const Noise& b, const Vec3d& x, FunContext* ctx) { return b.Value3D(x, ctx); }
inline double BasisValue(const Noise& b, const Vec4d& x, FunContext* ctx) { return b.Value4D(x, ctx); }

inline void BasisBlock(const Noise& b, const double* x, double* out, int n, FunContext* block)
{
    b.Block1D(x, out, n, block);
}
inline void BasisBlock(const Noise& b, const Vec2d* x, double* out, int n, FunContext* block)
{
    b.Block2D(x, out, n, block);
}
inline void BasisBlock(const Noise& b, const Vec3d* x, double* out, int n, FunContext* block)
{
    b.Block3D(x, out, n, block);
}
inline void BasisBlock(const Noise& b, const Vec4d* x, double* out, int n, FunContext* block)
{
    b.Block4D(x, out, n, block);
}
