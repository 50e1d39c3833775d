#pragma once

// Gradient noise written once over a lane type: one double, or a vector of
// 2, 4 or 8 doubles that the compiler maps to SSE2, AVX2 or AVX-512. Every
// lane computes exactly the operations of the one-double form, in the same
// order, and the files that include this one are built without contraction
// into fused multiply-adds, so every instruction set gives the same bits.
//
// Included by one file per instruction set. Everything here has internal
// linkage: no function built for a wider set can stand in for a narrower one.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

#include "VornUtil/Vec2d.h"
#include "VornUtil/Vec3d.h"
#include "VornUtil/Vec4d.h"

namespace
{
#define VORN_NOISE_INLINE inline __attribute__((always_inline))

template <int W>
struct LaneVector
{
    typedef double Type __attribute__((vector_size(8 * W)));
};
template <>
struct LaneVector<1>
{
    typedef double Type;
};
template <int W>
using Lanes = typename LaneVector<W>::Type;

template <class T>
constexpr int LaneCount = static_cast<int>(sizeof(T) / sizeof(double));

template <class T>
VORN_NOISE_INLINE double GetLane(const T& v, int l)
{
    if constexpr (LaneCount<T> == 1)
        return v;
    else
        return v[l];
}

// A vector from one scalar per lane, built in registers: lanes written one
// by one go through memory and stall the loads that follow.
template <class T, class F, std::size_t... L>
VORN_NOISE_INLINE T BuildLanes(F f, std::index_sequence<L...>)
{
    if constexpr (sizeof...(L) == 1)
        return f(0);
    else
        return T{f(static_cast<int>(L))...};
}
template <class T, class F>
VORN_NOISE_INLINE T Build(F f)
{
    return BuildLanes<T>(f, std::make_index_sequence<LaneCount<T>>());
}

// Scales that bring each dimension's extremes to about +-1: the 1-, 2- and
// 3-D bounds are reached at cell centres (0.5, 1/sqrt(2), 1); the 4-D bound
// of 1.5 needs sixteen aligned corners, so 4-D is scaled by the extremes seen
// over millions of samples (about 1.11) and clamped beyond.
constexpr double Scale1 = 2.0;
constexpr double Scale2 = 1.4142135623730951;
constexpr double Scale3 = 1.0;
constexpr double Scale4 = 1.0 / 1.15;

template <class T>
VORN_NOISE_INLINE T Fade(T t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}
template <class T>
VORN_NOISE_INLINE T Lerp(T t, T a, T b)
{
    return a + t * (b - a);
}
VORN_NOISE_INLINE double Clamp1(double v) { return v < -1.0 ? -1.0 : (v > 1.0 ? 1.0 : v); }

// Lattice cell and offset inside it. The lattice repeats every 256 cells, so
// huge coordinates fold into range first; infinities and not-a-number count as 0.
VORN_NOISE_INLINE int Cell(double x, double& frac)
{
    if (!(std::fabs(x) < 1.0e9))
        x = std::isfinite(x) ? std::fmod(x, 256.0) : 0.0;
    int i = static_cast<int>(x);
    i -= static_cast<int>(x < i);
    frac = x - i;
    return i & 255;
}

// The cells of every lane, and the offsets gathered into lanes.
template <class T>
VORN_NOISE_INLINE void Cells(const T& x, int* cells, T& frac)
{
    double f[LaneCount<T>];
    for (int l = 0; l < LaneCount<T>; ++l)
        cells[l] = Cell(GetLane(x, l), f[l]);
    frac = Build<T>([&](int l) { return f[l]; });
}

// The gradients are looked up rather than picked by branches: hashes are
// random from one lattice cell to the next, so branches on them mispredict
// at every octave beyond the first. A zero component adds an exact zero,
// which leaves every sum as the branches formed it.

// Eight directions at 45 degree steps: the axes, and the diagonals scaled by
// 1/sqrt(2) after the sum.
struct Gradient2
{
    double x, y, scale;
};

// Cube edge directions; hashes 12 to 15 repeat four of them.
struct Gradient3
{
    double x, y, z;
};

// Directions with one zero component out of four.
struct Gradient4
{
    double x, y, z, w;
};

// Tables are plain arrays in literal structs, so using them calls nothing.
struct Slopes
{
    double g[16];
};
struct Directions4
{
    Gradient4 g[32];
};
struct Permutation
{
    std::uint8_t p[512];
};

// Slopes +-1/8 to +-1 by the low four bits.
constexpr Slopes MakeSlopes1()
{
    Slopes s{};
    for (int h = 0; h < 16; ++h)
        s.g[h] = ((h & 8) ? -1.0 : 1.0) * ((h & 7) + 1) * 0.125;
    return s;
}

// Hashes 0-7 span x, y, z; 8-15 x, y, w; 16-23 x, z, w; 24-31 y, z, w. The
// low three bits flip the signs of the three in that order.
constexpr Directions4 MakeDirections4()
{
    Directions4 d{};
    for (int h = 0; h < 32; ++h)
    {
        const double a = (h & 1) ? -1.0 : 1.0;
        const double b = (h & 2) ? -1.0 : 1.0;
        const double c = (h & 4) ? -1.0 : 1.0;
        if (h < 8)
            d.g[h] = {a, b, c, 0.0};
        else if (h < 16)
            d.g[h] = {a, b, 0.0, c};
        else if (h < 24)
            d.g[h] = {a, 0.0, b, c};
        else
            d.g[h] = {0.0, a, b, c};
    }
    return d;
}

// Permutation of 0..255 repeated twice, shuffled once with a fixed seed so
// every run and every machine sees the same noise.
constexpr Permutation MakePermutation()
{
    Permutation t{};
    for (int i = 0; i < 256; ++i)
        t.p[i] = static_cast<std::uint8_t>(i);
    std::uint32_t s = 0x2545F491u;
    for (int i = 255; i > 0; --i)
    {
        s = s * 1664525u + 1013904223u;
        const int j = static_cast<int>((s >> 8) % static_cast<std::uint32_t>(i + 1));
        const std::uint8_t x = t.p[i];
        t.p[i] = t.p[j];
        t.p[j] = x;
    }
    for (int i = 0; i < 256; ++i)
        t.p[256 + i] = t.p[i];
    return t;
}

constexpr double Diagonal = 0.70710678118654752;
constexpr Slopes Gradients1 = MakeSlopes1();
constexpr Gradient2 Gradients2[8] = {{1, 0, 1},        {-1, 0, 1},        {0, 1, 1},         {0, -1, 1},
                                     {1, 1, Diagonal}, {1, -1, Diagonal}, {-1, 1, Diagonal}, {-1, -1, Diagonal}};
constexpr Gradient3 Gradients3[16] = {{1, 1, 0},  {-1, 1, 0},  {1, -1, 0}, {-1, -1, 0}, {1, 0, 1},  {-1, 0, 1},
                                      {1, 0, -1}, {-1, 0, -1}, {0, 1, 1},  {0, -1, 1},  {0, 1, -1}, {0, -1, -1},
                                      {1, 1, 0},  {0, -1, 1},  {-1, 1, 0}, {0, -1, -1}};
constexpr Directions4 Gradients4 = MakeDirections4();
constexpr Permutation Shuffled = MakePermutation();

VORN_NOISE_INLINE const std::uint8_t* Perm() { return Shuffled.p; }

// ---- 1-D

// The noise from the offset in the cell and the slopes at its ends.
template <class T>
VORN_NOISE_INLINE T Interpolate1(T x, T g0, T g1)
{
    const T u = Fade(x);
    return Scale1 * Lerp(u, g0 * x, g1 * (x - 1.0));
}

template <class T>
VORN_NOISE_INLINE T Noise1Lanes(T fx)
{
    int X[LaneCount<T>];
    T x;
    Cells(fx, X, x);
    const std::uint8_t* p = Perm();
    const T g0 = Build<T>([&](int l) { return Gradients1.g[p[X[l]] & 15]; });
    const T g1 = Build<T>([&](int l) { return Gradients1.g[p[X[l] + 1] & 15]; });
    return Interpolate1(x, g0, g1);
}

// ---- 2-D

template <class T>
struct Corner2
{
    T x, y, scale;
};

template <class T>
VORN_NOISE_INLINE T Grad2(const Corner2<T>& g, T x, T y)
{
    return (g.x * x + g.y * y) * g.scale;
}

// The noise from the offsets in the cell and the gradients' values at its
// corners (corner c at offsets x - (c & 1), y - (c >> 1)).
template <class T>
VORN_NOISE_INLINE T Interpolate2(T x, T y, const T* n)
{
    const T u = Fade(x);
    const T v = Fade(y);
    return Scale2 * Lerp(v, Lerp(u, n[0], n[1]), Lerp(u, n[2], n[3]));
}

template <class T>
VORN_NOISE_INLINE T Noise2Lanes(T fx, T fy)
{
    constexpr int W = LaneCount<T>;
    int X[W], Y[W];
    T x, y;
    Cells(fx, X, x);
    Cells(fy, Y, y);
    const std::uint8_t* p = Perm();
    int h[4][W];
    for (int l = 0; l < W; ++l)
    {
        const int A = p[X[l]] + Y[l];
        const int B = p[X[l] + 1] + Y[l];
        h[0][l] = p[A] & 7;
        h[1][l] = p[B] & 7;
        h[2][l] = p[A + 1] & 7;
        h[3][l] = p[B + 1] & 7;
    }
    Corner2<T> g[4];
    for (int c = 0; c < 4; ++c)
    {
        g[c].x = Build<T>([&](int l) { return Gradients2[h[c][l]].x; });
        g[c].y = Build<T>([&](int l) { return Gradients2[h[c][l]].y; });
        g[c].scale = Build<T>([&](int l) { return Gradients2[h[c][l]].scale; });
    }
    const T x1 = x - 1.0;
    const T y1 = y - 1.0;
    const T n[4] = {Grad2(g[0], x, y), Grad2(g[1], x1, y), Grad2(g[2], x, y1), Grad2(g[3], x1, y1)};
    return Interpolate2(x, y, n);
}

// ---- 3-D

template <class T>
struct Corner3
{
    T x, y, z;
};

template <class T>
VORN_NOISE_INLINE T Grad3(const Corner3<T>& g, T x, T y, T z)
{
    return g.x * x + g.y * y + g.z * z;
}

// The offsets in the cell and the gradients at its corners, lane by lane;
// corner (dx, dy, dz) at dx + 2 dy + 4 dz.
template <class T>
VORN_NOISE_INLINE void Locate3(T fx, T fy, T fz, T& x, T& y, T& z, Corner3<T>* g)
{
    constexpr int W = LaneCount<T>;
    int X[W], Y[W], Z[W];
    Cells(fx, X, x);
    Cells(fy, Y, y);
    Cells(fz, Z, z);
    const std::uint8_t* p = Perm();
    int h[8][W];
    for (int l = 0; l < W; ++l)
    {
        const int A = p[X[l]] + Y[l];
        const int B = p[X[l] + 1] + Y[l];
        const int edge[4] = {p[A] + Z[l], p[B] + Z[l], p[A + 1] + Z[l], p[B + 1] + Z[l]};
        for (int c = 0; c < 8; ++c)
            h[c][l] = p[edge[c & 3] + (c >> 2)] & 15;
    }
    for (int c = 0; c < 8; ++c)
    {
        g[c].x = Build<T>([&](int l) { return Gradients3[h[c][l]].x; });
        g[c].y = Build<T>([&](int l) { return Gradients3[h[c][l]].y; });
        g[c].z = Build<T>([&](int l) { return Gradients3[h[c][l]].z; });
    }
}

// The noise from the offsets in the cell and the values of the gradients at
// its corners (corner c at offsets x - (c & 1), y - (c >> 1 & 1), z - (c >> 2)).
template <class T>
VORN_NOISE_INLINE T Interpolate3(T x, T y, T z, const T* n)
{
    const T u = Fade(x);
    const T v = Fade(y);
    const T w = Fade(z);
    return Scale3 * Lerp(w, Lerp(v, Lerp(u, n[0], n[1]), Lerp(u, n[2], n[3])),
                         Lerp(v, Lerp(u, n[4], n[5]), Lerp(u, n[6], n[7])));
}

template <class T>
VORN_NOISE_INLINE T Blend3(T x, T y, T z, const Corner3<T>* g)
{
    const T x1 = x - 1.0;
    const T y1 = y - 1.0;
    const T z1 = z - 1.0;
    const T n[8] = {Grad3(g[0], x, y, z),  Grad3(g[1], x1, y, z),  Grad3(g[2], x, y1, z),  Grad3(g[3], x1, y1, z),
                    Grad3(g[4], x, y, z1), Grad3(g[5], x1, y, z1), Grad3(g[6], x, y1, z1), Grad3(g[7], x1, y1, z1)};
    return Interpolate3(x, y, z, n);
}

template <class T>
VORN_NOISE_INLINE T Noise3Lanes(T fx, T fy, T fz)
{
    T x, y, z;
    Corner3<T> g[8];
    Locate3(fx, fy, fz, x, y, z, g);
    return Blend3(x, y, z, g);
}

// A 4-D corner's gradient.
template <class T>
struct Corner4
{
    T x, y, z, w;
};

// Lane counts with their own lookups and loads in vector lanes: a point's
// cell and hashes (Locate) and the gradients' values at its corners
// (CornerValues); with StagesEveryDimension the same for 1-, 2- and 4-D
// points (Locate1, Locate2 and Locate4).
template <int W>
struct WideLanes
{
    static constexpr bool Has = false;
    static constexpr bool StagesEveryDimension = false;
};

#if defined(__AVX2__)
#include "NoiseLanes256.h"
#endif
#if defined(__AVX512VBMI__) && defined(__AVX512BW__) && defined(__AVX512VL__)
#include "NoiseLanes512.h"
#endif

// The stages of a wide lane count's block loops: a point's cell and hashes
// (Locate), then its value from the gradients at its corners (Value).
template <int W>
struct SolidStages
{
    using Wide = WideLanes<W>;
    using Located = typename Wide::Located;
    static constexpr int Dimensions = 3;
    static VORN_NOISE_INLINE void Locate(const double* q, Located& at) { Wide::Locate(q, at); }
    static VORN_NOISE_INLINE Lanes<W> Value(const Located& at)
    {
        Lanes<W> c[8];
        Wide::CornerValues(at, c);
        return Interpolate3(at.x, at.y, at.z, c);
    }
};

template <int W>
struct LineStages
{
    using Wide = WideLanes<W>;
    using Located = typename Wide::Located1;
    static constexpr int Dimensions = 1;
    static VORN_NOISE_INLINE void Locate(const double* q, Located& at) { Wide::Locate1(q, at); }
    static VORN_NOISE_INLINE Lanes<W> Value(const Located& at) { return Interpolate1(at.x, at.g0, at.g1); }
};

template <int W>
struct PlaneStages
{
    using Wide = WideLanes<W>;
    using Located = typename Wide::Located2;
    static constexpr int Dimensions = 2;
    static VORN_NOISE_INLINE void Locate(const double* q, Located& at) { Wide::Locate2(q, at); }
    static VORN_NOISE_INLINE Lanes<W> Value(const Located& at)
    {
        Lanes<W> c[4];
        Wide::CornerValues2(at, c);
        return Interpolate2(at.x, at.y, c);
    }
};

// Cells and hashes for a run of points first, then the arithmetic: each
// stage alone is short enough for the processor to overlap points. Answers
// how many points it did.
template <class Stages, int W>
int StagedBlock(const double* q, double* out, int n)
{
    constexpr int Run = 16;
    typename Stages::Located located[Run];
    int i = 0;
    while (n - i >= W)
    {
        const int m = std::min(Run, (n - i) / W);
        for (int k = 0; k < m; ++k)
            Stages::Locate(q + Stages::Dimensions * (i + W * k), located[k]);
        for (int k = 0; k < m; ++k)
            WideLanes<W>::StoreClamped(out + i + W * k, Stages::Value(located[k]));
        i += W * m;
    }
    return i;
}

// ---- 4-D

template <class T>
VORN_NOISE_INLINE T Grad4(const Corner4<T>& g, T x, T y, T z, T w)
{
    return g.x * x + g.y * y + g.z * z + g.w * w;
}

// The noise from the offsets in the cell and the gradients at its sixteen
// corners: corner (dx, dy, dz) of layer dw at dw * 8 + dx + 2 dy + 4 dz.
template <class T>
VORN_NOISE_INLINE T Blend4(T x, T y, T z, T w, const Corner4<T>* g)
{
    const T fu = Fade(x);
    const T fv = Fade(y);
    const T fs = Fade(z);
    const T ft = Fade(w);
    const T x1 = x - 1.0;
    const T y1 = y - 1.0;
    const T z1 = z - 1.0;
    const T w1 = w - 1.0;
    T layer[2];
    for (int dw = 0; dw < 2; ++dw)
    {
        const T ww = dw ? w1 : w;
        const Corner4<T>* c = &g[dw * 8];
        const T n000 = Grad4(c[0], x, y, z, ww);
        const T n100 = Grad4(c[1], x1, y, z, ww);
        const T n010 = Grad4(c[2], x, y1, z, ww);
        const T n110 = Grad4(c[3], x1, y1, z, ww);
        const T n001 = Grad4(c[4], x, y, z1, ww);
        const T n101 = Grad4(c[5], x1, y, z1, ww);
        const T n011 = Grad4(c[6], x, y1, z1, ww);
        const T n111 = Grad4(c[7], x1, y1, z1, ww);
        layer[dw] = Lerp(fs, Lerp(fv, Lerp(fu, n000, n100), Lerp(fu, n010, n110)),
                         Lerp(fv, Lerp(fu, n001, n101), Lerp(fu, n011, n111)));
    }
    return Scale4 * Lerp(ft, layer[0], layer[1]);
}

template <class T>
VORN_NOISE_INLINE T Noise4Lanes(T fx, T fy, T fz, T fw)
{
    constexpr int W = LaneCount<T>;
    int X[W], Y[W], Z[W], Wc[W];
    T x, y, z, w;
    Cells(fx, X, x);
    Cells(fy, Y, y);
    Cells(fz, Z, z);
    Cells(fw, Wc, w);
    const std::uint8_t* p = Perm();
    // Corner (dx, dy, dz) of layer dw at dw * 8 + dx + 2 dy + 4 dz.
    int h[16][W];
    for (int l = 0; l < W; ++l)
        for (int c = 0; c < 8; ++c)
        {
            const int dx = c & 1, dy = (c >> 1) & 1, dz = c >> 2;
            const int base = p[p[p[X[l] + dx] + Y[l] + dy] + Z[l] + dz] + Wc[l];
            h[c][l] = p[base] & 31;
            h[8 + c][l] = p[base + 1] & 31;
        }
    Corner4<T> g[16];
    for (int c = 0; c < 16; ++c)
    {
        g[c].x = Build<T>([&](int l) { return Gradients4.g[h[c][l]].x; });
        g[c].y = Build<T>([&](int l) { return Gradients4.g[h[c][l]].y; });
        g[c].z = Build<T>([&](int l) { return Gradients4.g[h[c][l]].z; });
        g[c].w = Build<T>([&](int l) { return Gradients4.g[h[c][l]].w; });
    }
    return Blend4(x, y, z, w, g);
}

template <int W>
struct SpaceStages
{
    using Wide = WideLanes<W>;
    using Located = typename Wide::Located4;
    static constexpr int Dimensions = 4;
    static VORN_NOISE_INLINE void Locate(const double* q, Located& at) { Wide::Locate4(q, at); }
    static VORN_NOISE_INLINE Lanes<W> Value(const Located& at)
    {
        Corner4<Lanes<W>> g[16];
        Wide::Corners4(at, g);
        return Blend4(at.x, at.y, at.z, at.w, g);
    }
};

// ---- one point

VORN_NOISE_INLINE double Noise1(double x) { return Clamp1(Noise1Lanes(x)); }
VORN_NOISE_INLINE double Noise2(double x, double y) { return Clamp1(Noise2Lanes(x, y)); }
VORN_NOISE_INLINE double Noise3(double x, double y, double z) { return Clamp1(Noise3Lanes(x, y, z)); }
VORN_NOISE_INLINE double Noise4(double x, double y, double z, double w) { return Clamp1(Noise4Lanes(x, y, z, w)); }

// ---- blocks: W points at a time, the rest one by one

template <int W>
void BlockOf1(const double* q, double* out, int n)
{
    int i = 0;
    if constexpr (WideLanes<W>::StagesEveryDimension)
        i = StagedBlock<LineStages<W>, W>(q, out, n);
    for (; i + W <= n; i += W)
    {
        const Lanes<W> v = Noise1Lanes(Build<Lanes<W>>([&](int l) { return q[i + l]; }));
        for (int l = 0; l < W; ++l)
            out[i + l] = Clamp1(GetLane(v, l));
    }
    for (; i < n; ++i)
        out[i] = Noise1(q[i]);
}

template <int W>
void BlockOf2(const Vec2d* q, double* out, int n)
{
    int i = 0;
    if constexpr (WideLanes<W>::StagesEveryDimension)
        i = StagedBlock<PlaneStages<W>, W>(&q->x, out, n);
    for (; i + W <= n; i += W)
    {
        const Vec2d* r = q + i;
        const Lanes<W> v = Noise2Lanes(Build<Lanes<W>>([&](int l) { return r[l].x; }),
                                       Build<Lanes<W>>([&](int l) { return r[l].y; }));
        for (int l = 0; l < W; ++l)
            out[i + l] = Clamp1(GetLane(v, l));
    }
    for (; i < n; ++i)
        out[i] = Noise2(q[i].x, q[i].y);
}

template <int W>
void BlockOf3(const Vec3d* q, double* out, int n)
{
    int i = 0;
    if constexpr (WideLanes<W>::Has)
    {
        i = StagedBlock<SolidStages<W>, W>(&q->x, out, n);
    }
    else
    {
        for (; i + W <= n; i += W)
        {
            const Vec3d* r = q + i;
            const Lanes<W> v = Noise3Lanes(Build<Lanes<W>>([&](int l) { return r[l].x; }),
                                           Build<Lanes<W>>([&](int l) { return r[l].y; }),
                                           Build<Lanes<W>>([&](int l) { return r[l].z; }));
            for (int l = 0; l < W; ++l)
                out[i + l] = Clamp1(GetLane(v, l));
        }
    }
    for (; i < n; ++i)
        out[i] = Noise3(q[i].x, q[i].y, q[i].z);
}

template <int W>
void BlockOf4(const Vec4d* q, double* out, int n)
{
    int i = 0;
    if constexpr (WideLanes<W>::StagesEveryDimension)
        i = StagedBlock<SpaceStages<W>, W>(&q->x, out, n);
    for (; i + W <= n; i += W)
    {
        const Vec4d* r = q + i;
        const Lanes<W> v = Noise4Lanes(Build<Lanes<W>>([&](int l) { return r[l].x; }),
                                       Build<Lanes<W>>([&](int l) { return r[l].y; }),
                                       Build<Lanes<W>>([&](int l) { return r[l].z; }),
                                       Build<Lanes<W>>([&](int l) { return r[l].w; }));
        for (int l = 0; l < W; ++l)
            out[i + l] = Clamp1(GetLane(v, l));
    }
    for (; i < n; ++i)
        out[i] = Noise4(q[i].x, q[i].y, q[i].z, q[i].w);
}
} // namespace
