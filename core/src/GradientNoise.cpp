#include "VornCore/GradientNoise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace
{
// Permutation of 0..255 repeated twice, shuffled once with a fixed seed so
// every run and every machine sees the same noise.
struct Permutation
{
    std::uint8_t p[512];

    Permutation()
    {
        for (int i = 0; i < 256; ++i)
            p[i] = static_cast<std::uint8_t>(i);
        std::uint32_t s = 0x2545F491u;
        for (int i = 255; i > 0; --i)
        {
            s = s * 1664525u + 1013904223u;
            const int j = static_cast<int>((s >> 8) % static_cast<std::uint32_t>(i + 1));
            const std::uint8_t t = p[i];
            p[i] = p[j];
            p[j] = t;
        }
        for (int i = 0; i < 256; ++i)
            p[256 + i] = p[i];
    }
};

const Permutation perm;

// Scales that bring each dimension's extremes to about +-1: the 1-, 2- and
// 3-D bounds are reached at cell centres (0.5, 1/sqrt(2), 1); the 4-D bound
// of 1.5 needs sixteen aligned corners, so 4-D is scaled by the extremes seen
// over millions of samples (about 1.11) and clamped beyond.
constexpr double Scale1 = 2.0;
constexpr double Scale2 = 1.4142135623730951;
constexpr double Scale3 = 1.0;
constexpr double Scale4 = 1.0 / 1.15;

// Two lanes of doubles. The 3-D block form takes its points in pairs, which
// halves its arithmetic; each lane computes exactly what the point form does.
typedef double Pair __attribute__((vector_size(16)));

template <class T>
constexpr int Lanes = static_cast<int>(sizeof(T) / sizeof(double));

inline double Lane(double v, int) { return v; }
inline double Lane(const Pair& v, int l) { return v[l]; }

// A member of one record per lane, gathered into the lanes.
template <class R, class M>
inline void Gather(const R* r, M R::*m, double& v)
{
    v = r[0].*m;
}
template <class R, class M>
inline void Gather(const R* r, M R::*m, Pair& v)
{
    v = Pair{r[0].*m, r[1].*m};
}

template <class T>
inline T Fade(T t)
{
    return t * t * t * (t * (t * 6.0 - 15.0) + 10.0);
}
template <class T>
inline T Lerp(T t, T a, T b)
{
    return a + t * (b - a);
}
inline double Clamp1(double v) { return v < -1.0 ? -1.0 : (v > 1.0 ? 1.0 : v); }

// Lattice cell and offset inside it. The lattice repeats every 256 cells, so
// huge coordinates fold into range first; infinities and not-a-number count as 0.
inline __attribute__((always_inline)) int Cell(double x, double& frac)
{
    if (!(std::fabs(x) < 1.0e9))
        x = std::isfinite(x) ? std::fmod(x, 256.0) : 0.0;
    int i = static_cast<int>(x);
    i -= static_cast<int>(x < i);
    frac = x - i;
    return i & 255;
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

// Cube edge directions; hashes 12 to 15 repeat four of them. x and y share
// one load in the two-lane form.
struct alignas(32) Gradient3
{
    Pair xy;
    double z;
};

// Directions with one zero component out of four.
struct Gradient4
{
    double x, y, z, w;
};

// Slopes +-1/8 to +-1 by the low four bits.
constexpr std::array<double, 16> Slopes1()
{
    std::array<double, 16> g{};
    for (int h = 0; h < 16; ++h)
        g[h] = ((h & 8) ? -1.0 : 1.0) * ((h & 7) + 1) * 0.125;
    return g;
}

// Hashes 0-7 span x, y, z; 8-15 x, y, w; 16-23 x, z, w; 24-31 y, z, w. The
// low three bits flip the signs of the three in that order.
constexpr std::array<Gradient4, 32> Directions4()
{
    std::array<Gradient4, 32> g{};
    for (int h = 0; h < 32; ++h)
    {
        const double a = (h & 1) ? -1.0 : 1.0;
        const double b = (h & 2) ? -1.0 : 1.0;
        const double c = (h & 4) ? -1.0 : 1.0;
        if (h < 8)
            g[h] = {a, b, c, 0.0};
        else if (h < 16)
            g[h] = {a, b, 0.0, c};
        else if (h < 24)
            g[h] = {a, 0.0, b, c};
        else
            g[h] = {0.0, a, b, c};
    }
    return g;
}

constexpr double Diagonal = 0.70710678118654752;
constexpr std::array<double, 16> Gradients1 = Slopes1();
constexpr Gradient2 Gradients2[8] = {{1, 0, 1},        {-1, 0, 1},        {0, 1, 1},         {0, -1, 1},
                                     {1, 1, Diagonal}, {1, -1, Diagonal}, {-1, 1, Diagonal}, {-1, -1, Diagonal}};
constexpr Gradient3 Gradients3[16] = {
    {{1, 1}, 0},  {{-1, 1}, 0},  {{1, -1}, 0}, {{-1, -1}, 0}, {{1, 0}, 1},  {{-1, 0}, 1},
    {{1, 0}, -1}, {{-1, 0}, -1}, {{0, 1}, 1},  {{0, -1}, 1},  {{0, 1}, -1}, {{0, -1}, -1},
    {{1, 1}, 0},  {{0, -1}, 1},  {{-1, 1}, 0}, {{0, -1}, -1}};
constexpr std::array<Gradient4, 32> Gradients4 = Directions4();

inline double Grad1(int h, double x) { return Gradients1[h & 15] * x; }

inline double Grad2(int h, double x, double y)
{
    const Gradient2& g = Gradients2[h & 7];
    return (g.x * x + g.y * y) * g.scale;
}

// A 3-D point's offsets inside its lattice cell and the hash bases of the
// cell's edges along z: edge (dx, dy) at dx + 2 dy.
struct Cell3
{
    double x, y, z;
    int edge[4];

    // The gradient of corner (dx, dy, dz) at corner dx + 2 dy + 4 dz.
    const Gradient3& Gradient(int corner) const { return Gradients3[perm.p[edge[corner & 3] + (corner >> 2)] & 15]; }
};

// The gradients at one corner, one lane per cell.
inline void CornerGradients(const Cell3* cells, int corner, double& gx, double& gy, double& gz)
{
    const Gradient3& g = cells[0].Gradient(corner);
    gx = g.xy[0];
    gy = g.xy[1];
    gz = g.z;
}

inline void CornerGradients(const Cell3* cells, int corner, Pair& gx, Pair& gy, Pair& gz)
{
    const Gradient3& g0 = cells[0].Gradient(corner);
    const Gradient3& g1 = cells[1].Gradient(corner);
    gx = Pair{g0.xy[0], g1.xy[0]};
    gy = Pair{g0.xy[1], g1.xy[1]};
    gz = Pair{g0.z, g1.z};
}

template <class T>
inline T Grad3(const Cell3* cells, int corner, T x, T y, T z)
{
    T gx, gy, gz;
    CornerGradients(cells, corner, gx, gy, gz);
    return gx * x + gy * y + gz * z;
}

inline double Grad4(int h, double x, double y, double z, double w)
{
    const Gradient4& g = Gradients4[h & 31];
    return g.x * x + g.y * y + g.z * z + g.w * w;
}

// The kernels are forced inline so the block loops run without calls.
#define VORN_NOISE_INLINE inline __attribute__((always_inline))

VORN_NOISE_INLINE double Noise1(double fx)
{
    double x;
    const int X = Cell(fx, x);
    const std::uint8_t* p = perm.p;
    const double u = Fade(x);
    return Clamp1(Scale1 * Lerp(u, Grad1(p[X], x), Grad1(p[X + 1], x - 1.0)));
}

VORN_NOISE_INLINE double Noise2(double fx, double fy)
{
    double x, y;
    const int X = Cell(fx, x);
    const int Y = Cell(fy, y);
    const std::uint8_t* p = perm.p;
    const double u = Fade(x);
    const double v = Fade(y);
    const int A = p[X] + Y;
    const int B = p[X + 1] + Y;
    const double n = Lerp(v, Lerp(u, Grad2(p[A], x, y), Grad2(p[B], x - 1.0, y)),
                          Lerp(u, Grad2(p[A + 1], x, y - 1.0), Grad2(p[B + 1], x - 1.0, y - 1.0)));
    return Clamp1(Scale2 * n);
}

VORN_NOISE_INLINE Cell3 Locate3(double fx, double fy, double fz)
{
    Cell3 c;
    const int X = Cell(fx, c.x);
    const int Y = Cell(fy, c.y);
    const int Z = Cell(fz, c.z);
    const std::uint8_t* p = perm.p;
    const int A = p[X] + Y;
    const int B = p[X + 1] + Y;
    c.edge[0] = p[A] + Z;
    c.edge[1] = p[B] + Z;
    c.edge[2] = p[A + 1] + Z;
    c.edge[3] = p[B + 1] + Z;
    return c;
}

// Unclamped 3-D noise, one point per lane.
template <class T>
VORN_NOISE_INLINE T Noise3Lanes(T fx, T fy, T fz)
{
    Cell3 cells[Lanes<T>];
    for (int l = 0; l < Lanes<T>; ++l)
        cells[l] = Locate3(Lane(fx, l), Lane(fy, l), Lane(fz, l));
    T x, y, z;
    Gather(cells, &Cell3::x, x);
    Gather(cells, &Cell3::y, y);
    Gather(cells, &Cell3::z, z);
    const T x1 = x - 1.0;
    const T y1 = y - 1.0;
    const T z1 = z - 1.0;
    const T u = Fade(x);
    const T v = Fade(y);
    const T w = Fade(z);
    const T n = Lerp(w,
                     Lerp(v, Lerp(u, Grad3(cells, 0, x, y, z), Grad3(cells, 1, x1, y, z)),
                          Lerp(u, Grad3(cells, 2, x, y1, z), Grad3(cells, 3, x1, y1, z))),
                     Lerp(v, Lerp(u, Grad3(cells, 4, x, y, z1), Grad3(cells, 5, x1, y, z1)),
                          Lerp(u, Grad3(cells, 6, x, y1, z1), Grad3(cells, 7, x1, y1, z1))));
    return Scale3 * n;
}

VORN_NOISE_INLINE double Noise3(double fx, double fy, double fz) { return Clamp1(Noise3Lanes(fx, fy, fz)); }

VORN_NOISE_INLINE double Noise4(double fx, double fy, double fz, double fw)
{
    double x, y, z, w;
    const int X = Cell(fx, x);
    const int Y = Cell(fy, y);
    const int Z = Cell(fz, z);
    const int W = Cell(fw, w);
    const std::uint8_t* p = perm.p;
    const double fu = Fade(x);
    const double fv = Fade(y);
    const double fs = Fade(z);
    const double ft = Fade(w);
    const double x1 = x - 1.0;
    const double y1 = y - 1.0;
    const double z1 = z - 1.0;
    const double w1 = w - 1.0;
    // Corner hashes h[dx][dy][dz] before the w step.
    int h[2][2][2];
    for (int dx = 0; dx < 2; ++dx)
        for (int dy = 0; dy < 2; ++dy)
            for (int dz = 0; dz < 2; ++dz)
                h[dx][dy][dz] = p[p[p[X + dx] + Y + dy] + Z + dz] + W;
    double layer[2];
    for (int dw = 0; dw < 2; ++dw)
    {
        const double ww = dw ? w1 : w;
        const double n000 = Grad4(p[h[0][0][0] + dw], x, y, z, ww);
        const double n100 = Grad4(p[h[1][0][0] + dw], x1, y, z, ww);
        const double n010 = Grad4(p[h[0][1][0] + dw], x, y1, z, ww);
        const double n110 = Grad4(p[h[1][1][0] + dw], x1, y1, z, ww);
        const double n001 = Grad4(p[h[0][0][1] + dw], x, y, z1, ww);
        const double n101 = Grad4(p[h[1][0][1] + dw], x1, y, z1, ww);
        const double n011 = Grad4(p[h[0][1][1] + dw], x, y1, z1, ww);
        const double n111 = Grad4(p[h[1][1][1] + dw], x1, y1, z1, ww);
        layer[dw] = Lerp(fs, Lerp(fv, Lerp(fu, n000, n100), Lerp(fu, n010, n110)),
                         Lerp(fv, Lerp(fu, n001, n101), Lerp(fu, n011, n111)));
    }
    return Clamp1(Scale4 * Lerp(ft, layer[0], layer[1]));
}
} // namespace

GradientNoise::GradientNoise() { SetName(TypeName()); }

GradientNoise::~GradientNoise() = default;

unsigned GradientNoise::ObjectID() const { return ID; }

std::string GradientNoise::TypeName() const { return "Gradient Noise"; }

double GradientNoise::Value1D(double x, FunContext*) const { return Noise1(x); }

double GradientNoise::Value2D(const Vec2d& q, FunContext*) const { return Noise2(q.x, q.y); }

double GradientNoise::Value3D(const Vec3d& q, FunContext*) const { return Noise3(q.x, q.y, q.z); }

double GradientNoise::Value4D(const Vec4d& q, FunContext*) const { return Noise4(q.x, q.y, q.z, q.w); }

double GradientNoise::Average() const { return 0.0; }

void GradientNoise::Block1D(const double* x, double* out, int n, FunContext*) const
{
    for (int i = 0; i < n; ++i)
        out[i] = Noise1(x[i]);
}

void GradientNoise::Block2D(const Vec2d* q, double* out, int n, FunContext*) const
{
    for (int i = 0; i < n; ++i)
        out[i] = Noise2(q[i].x, q[i].y);
}

void GradientNoise::Block3D(const Vec3d* q, double* out, int n, FunContext*) const
{
    int i = 0;
    for (; i + 1 < n; i += 2)
    {
        const Pair v = Noise3Lanes(Pair{q[i].x, q[i + 1].x}, Pair{q[i].y, q[i + 1].y}, Pair{q[i].z, q[i + 1].z});
        out[i] = Clamp1(v[0]);
        out[i + 1] = Clamp1(v[1]);
    }
    if (i < n)
        out[i] = Noise3(q[i].x, q[i].y, q[i].z);
}

void GradientNoise::Block4D(const Vec4d* q, double* out, int n, FunContext*) const
{
    for (int i = 0; i < n; ++i)
        out[i] = Noise4(q[i].x, q[i].y, q[i].z, q[i].w);
}
