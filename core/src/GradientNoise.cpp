#include "VornCore/GradientNoise.h"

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

inline double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }
inline double Lerp(double t, double a, double b) { return a + t * (b - a); }
inline double Clamp1(double v) { return v < -1.0 ? -1.0 : (v > 1.0 ? 1.0 : v); }

// Lattice cell and offset inside it. The lattice repeats every 256 cells, so
// huge coordinates fold into range first; infinities and not-a-number count as 0.
inline __attribute__((always_inline)) int Cell(double x, double& frac)
{
    if (!(std::fabs(x) < 1.0e9))
        x = std::isfinite(x) ? std::fmod(x, 256.0) : 0.0;
    int i = static_cast<int>(x);
    if (x < i)
        --i;
    frac = x - i;
    return i & 255;
}

inline double Grad1(int h, double x) { return ((h & 8) ? -1.0 : 1.0) * ((h & 7) + 1) * 0.125 * x; }

inline double Grad2(int h, double x, double y)
{
    // Eight directions at 45 degree steps.
    constexpr double d = 0.70710678118654752;
    switch (h & 7)
    {
    case 0: return x;
    case 1: return -x;
    case 2: return y;
    case 3: return -y;
    case 4: return d * (x + y);
    case 5: return d * (x - y);
    case 6: return d * (-x + y);
    default: return d * (-x - y);
    }
}

inline double Grad3(int h, double x, double y, double z)
{
    h &= 15;
    const double u = h < 8 ? x : y;
    const double v = h < 4 ? y : (h == 12 || h == 14 ? x : z);
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v);
}

inline double Grad4(int h, double x, double y, double z, double w)
{
    h &= 31;
    const double u = h < 24 ? x : y;
    const double v = h < 16 ? y : z;
    const double t = h < 8 ? z : w;
    return ((h & 1) ? -u : u) + ((h & 2) ? -v : v) + ((h & 4) ? -t : t);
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

VORN_NOISE_INLINE double Noise3(double fx, double fy, double fz)
{
    double x, y, z;
    const int X = Cell(fx, x);
    const int Y = Cell(fy, y);
    const int Z = Cell(fz, z);
    const std::uint8_t* p = perm.p;
    const double u = Fade(x);
    const double v = Fade(y);
    const double w = Fade(z);
    const int A = p[X] + Y;
    const int AA = p[A] + Z;
    const int AB = p[A + 1] + Z;
    const int B = p[X + 1] + Y;
    const int BA = p[B] + Z;
    const int BB = p[B + 1] + Z;
    const double x1 = x - 1.0;
    const double y1 = y - 1.0;
    const double z1 = z - 1.0;
    const double n =
        Lerp(w,
             Lerp(v, Lerp(u, Grad3(p[AA], x, y, z), Grad3(p[BA], x1, y, z)),
                  Lerp(u, Grad3(p[AB], x, y1, z), Grad3(p[BB], x1, y1, z))),
             Lerp(v, Lerp(u, Grad3(p[AA + 1], x, y, z1), Grad3(p[BA + 1], x1, y, z1)),
                  Lerp(u, Grad3(p[AB + 1], x, y1, z1), Grad3(p[BB + 1], x1, y1, z1))));
    return Clamp1(Scale3 * n);
}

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
    for (int i = 0; i < n; ++i)
        out[i] = Noise3(q[i].x, q[i].y, q[i].z);
}

void GradientNoise::Block4D(const Vec4d* q, double* out, int n, FunContext*) const
{
    for (int i = 0; i < n; ++i)
        out[i] = Noise4(q[i].x, q[i].y, q[i].z, q[i].w);
}
