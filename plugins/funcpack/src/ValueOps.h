#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "VornCore/Param.h"
#include "VornUtil/Converter.h"
#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

// Reading inputs in each of the nine value types, and the component walks
// the type-generic nodes share. A missing input reads as zero (an empty
// text): a node evaluated before its inputs exist yields a neutral result.

template <class T> struct Components;
template <> struct Components<Vec2d> { static constexpr int count = 2; };
template <> struct Components<Vec3d> { static constexpr int count = 3; };
template <> struct Components<Vec4d> { static constexpr int count = 4; };
template <> struct Components<Quaternion> { static constexpr int count = 4; };
template <> struct Components<Color> { static constexpr int count = 3; };
template <> struct Components<ColorA> { static constexpr int count = 4; };

template <class T> inline constexpr bool IsMulti = false;
template <> inline constexpr bool IsMulti<Vec2d> = true;
template <> inline constexpr bool IsMulti<Vec3d> = true;
template <> inline constexpr bool IsMulti<Vec4d> = true;
template <> inline constexpr bool IsMulti<Quaternion> = true;
template <> inline constexpr bool IsMulti<Color> = true;
template <> inline constexpr bool IsMulti<ColorA> = true;

// f(component) for every double component of v, alpha and w included.
template <class T, class F>
void ForEachComponent(T& v, F f)
{
    for (int i = 0; i < Components<T>::count; ++i)
        f(v[i]);
}

// f(component of a, component of b) for every component pair.
template <class T, class F>
void ForEachComponentPair(T& a, const T& b, F f)
{
    for (int i = 0; i < Components<T>::count; ++i)
        f(a[i], b[i]);
}

// A length as divisor x root, root measured on the components divided by
// divisor. The divisor is 1 while the sum of the squares is a normal double;
// where tiny components would underflow to zero or huge ones overflow, it is
// the largest magnitude, so that the root lies between 1 and 2.
struct MeasuredLength
{
    double divisor;
    double root;
    double Length() const { return divisor * root; }
    // A component of the vector scaled to the length wanted.
    double Scaled(double component, double wanted) const { return component / divisor * (wanted / root); }
};

template <class T>
MeasuredLength MeasureLength(const T& v)
{
    double sum = 0.0;
    for (int i = 0; i < Components<T>::count; ++i)
        sum += v[i] * v[i];
    if (sum >= std::numeric_limits<double>::min() && sum <= std::numeric_limits<double>::max())
        return {1.0, std::sqrt(sum)};
    double largest = 0.0;
    for (int i = 0; i < Components<T>::count; ++i)
        largest = std::max(largest, std::fabs(v[i]));
    // Zero, infinite or not a number: the plain sum says so already.
    if (largest == 0.0 || !std::isfinite(largest))
        return {1.0, std::sqrt(sum)};
    double scaled = 0.0;
    for (int i = 0; i < Components<T>::count; ++i)
    {
        const double c = v[i] / largest;
        scaled += c * c;
    }
    return {largest, std::sqrt(scaled)};
}

// Square root of the sum of the squares of every component.
template <class T>
double ComponentLength(const T& v)
{
    return MeasureLength(v).Length();
}

// v scaled by 1 / its length; a zero-length value has no direction and stays zero.
template <class T>
void NormaliseOrKeepZero(T& v)
{
    const MeasuredLength length = MeasureLength(v);
    if (length.root == 0.0)
        return;
    ForEachComponent(v, [&length](double& c) { c = length.Scaled(c, 1.0); });
}

// 32-bit two's complement arithmetic, wrapping instead of overflowing.
inline int WrapAdd(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
inline int WrapSub(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }
inline int WrapMul(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b)); }
inline int WrapNeg(int a) { return static_cast<int>(0u - static_cast<unsigned>(a)); }

// Truncation toward zero as the converter does it: not-a-number gives 0 and
// values beyond the int range saturate rather than being undefined.
inline int TruncToInt(double v)
{
    int r = 0;
    Converter::convert(v, r);
    return r;
}

inline void ReadInput(const Param* p, FunContext* c, int& v) { v = p ? p->GetInt(c) : 0; }
inline void ReadInput(const Param* p, FunContext* c, double& v) { v = p ? p->GetDouble(c) : 0.0; }
inline void ReadInput(const Param* p, FunContext* c, Vec2d& v) { v = p ? p->GetVec2d(c) : Vec2d(0.0); }
inline void ReadInput(const Param* p, FunContext* c, Vec3d& v) { v = p ? p->GetVec3d(c) : Vec3d(0.0); }
inline void ReadInput(const Param* p, FunContext* c, Vec4d& v) { v = p ? p->GetVec4d(c) : Vec4d(0.0); }
inline void ReadInput(const Param* p, FunContext* c, Quaternion& v) { v = p ? p->GetQuaternion(c) : Quaternion(0.0); }
inline void ReadInput(const Param* p, FunContext* c, Color& v) { v = p ? p->GetColor(c) : Color(0.0); }
inline void ReadInput(const Param* p, FunContext* c, ColorA& v) { v = p ? p->GetColorA(c) : ColorA(0.0, 0.0, 0.0, 0.0); }
inline void ReadInput(const Param* p, FunContext* c, std::string& v) { v = p ? p->GetString(c) : std::string(); }

template <class T>
T ReadInput(const Param* p, FunContext* c)
{
    T v;
    ReadInput(p, c, v);
    return v;
}

namespace detail
{
template <class T>
void FillZero(T* out, int nx, int ny)
{
    const long long n = static_cast<long long>(nx) * ny;
    for (long long i = 0; i < n; ++i)
        out[i] = T{};
}
} // namespace detail

#define VORN_FUNCPACK_BLOCK_READER(T, getter)                                            \
    inline void ReadInputBlock(const Param* p, T* out, FunContext* b, int nx, int ny)    \
    {                                                                                    \
        if (p)                                                                           \
            p->getter(out, b, nx, ny);                                                   \
        else                                                                             \
            detail::FillZero(out, nx, ny);                                               \
    }
VORN_FUNCPACK_BLOCK_READER(int, SIMDGetInt)
VORN_FUNCPACK_BLOCK_READER(double, SIMDGetDouble)
VORN_FUNCPACK_BLOCK_READER(Vec2d, SIMDGetVec2d)
VORN_FUNCPACK_BLOCK_READER(Vec3d, SIMDGetVec3d)
VORN_FUNCPACK_BLOCK_READER(Vec4d, SIMDGetVec4d)
VORN_FUNCPACK_BLOCK_READER(Quaternion, SIMDGetQuaternion)
VORN_FUNCPACK_BLOCK_READER(Color, SIMDGetColor)
VORN_FUNCPACK_BLOCK_READER(ColorA, SIMDGetColorA)
VORN_FUNCPACK_BLOCK_READER(std::string, SIMDGetString)
#undef VORN_FUNCPACK_BLOCK_READER

// The parameter type code of each value type.
template <class T> inline constexpr PTYPE PTypeOf = PT_INT;
template <> inline constexpr PTYPE PTypeOf<double> = PT_DOUBLE;
template <> inline constexpr PTYPE PTypeOf<Vec2d> = PT_VEC2D;
template <> inline constexpr PTYPE PTypeOf<Vec3d> = PT_VEC3D;
template <> inline constexpr PTYPE PTypeOf<Vec4d> = PT_VEC4D;
template <> inline constexpr PTYPE PTypeOf<Quaternion> = PT_QUATERNION;
template <> inline constexpr PTYPE PTypeOf<Color> = PT_COLOR;
template <> inline constexpr PTYPE PTypeOf<ColorA> = PT_COLORA;
template <> inline constexpr PTYPE PTypeOf<std::string> = PT_STRING;
