#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

#include "VornCore/Param.h"
#include "VornCore/ParamValue.h"
#include "VornUtil/Converter.h"
#include "VornUtil/Color.h"
#include "VornUtil/ColorA.h"
#include "VornUtil/ComponentCount.h"
#include "VornUtil/Quaternion.h"
#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

// Reading inputs in each of the nine value types, and the component walks
// the type-generic nodes share. A missing input reads as zero (an empty
// text): a node evaluated before its inputs exist yields a neutral result.

// Whether T is made of double components, and how many it has.
template <class T> inline constexpr bool IsMulti = ComponentCount<T> > 0;
template <class T>
struct Components
{
    static_assert(IsMulti<T>, "a vector, quaternion or colour");
    static constexpr int count = ComponentCount<T>;
};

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

template <class T>
void ReadInput(const Param* p, FunContext* c, T& v)
{
    v = p ? p->Get<T>(c) : T{};
}

template <class T>
T ReadInput(const Param* p, FunContext* c)
{
    T v;
    ReadInput(p, c, v);
    return v;
}

template <class T>
void ReadInputBlock(const Param* p, T* out, FunContext* b, int nx, int ny)
{
    if (p)
    {
        p->SIMDGet(out, b, nx, ny);
        return;
    }
    const long long n = static_cast<long long>(nx) * ny;
    for (long long i = 0; i < n; ++i)
        out[i] = T{};
}

// The parameter type code of each value type.
template <class T> inline constexpr PTYPE PTypeOf = ParamTypeOf<T>;
