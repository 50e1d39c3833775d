/*
 * Computes procedural noise for textures, with results scaled to about -1 to 1. Value noise and
 * the two cell noises hash integer lattice coordinates, so they need no tables and the same point
 * gives the same value. Ridged and billow noise reshape one shared gradient noise. Input in one,
 * two or four dimensions is turned into a 3-D point and handed to Value3D, so that is where each
 * basis does its work. CompoundBasis blends two plugged noises, which may themselves be compounds.
 */
#include "BasisFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "TextureParams.h"
#include "VornCore/GradientNoise.h"
#include "VornCore/Param.h"

namespace
{
// Unsigned arithmetic wraps, so negative coordinates are fine. Each axis has its own multiplier
// and is mixed into the running value, so swapping coordinates gives another result; the seed
// yields separate streams for the same cell.
std::uint32_t Hash(std::int64_t x, std::int64_t y, std::int64_t z, std::uint32_t seed)
{
    std::uint64_t h = static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull;
    h ^= static_cast<std::uint64_t>(y) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= static_cast<std::uint64_t>(z) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    h ^= seed;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    return static_cast<std::uint32_t>(h);
}

// Both ends can occur: 0 gives 0 and the largest hash gives 1.
double Unit(std::uint32_t h) { return h * (1.0 / 4294967295.0); }

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases;
// 0.25 becomes about 0.104.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

// Far-off inputs would lose the fraction; the lattice repeats beyond this.
double Wrap(double v) { return std::isfinite(v) ? std::fmod(v, 1048576.0) : 0.0; }

double Lattice(const Vec3d& p)
{
    const double x = Wrap(p.x), y = Wrap(p.y), z = Wrap(p.z);
    // Floor, not truncation, keeps the fraction in 0 to 1 below zero: -0.25 lies in cell -1 with
    // fraction 0.75.
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy),
               iz = static_cast<std::int64_t>(fz);
    const double tx = Fade(x - fx), ty = Fade(y - fy), tz = Fade(z - fz);
    double c[2][2][2];
    for (int a = 0; a < 2; ++a)
        for (int b = 0; b < 2; ++b)
            for (int d = 0; d < 2; ++d)
                c[a][b][d] = Unit(Hash(ix + a, iy + b, iz + d, 0x5EED)) * 2.0 - 1.0;
    auto lerp = [](double u, double v, double t) { return u + (v - u) * t; };
    const double x00 = lerp(c[0][0][0], c[1][0][0], tx), x10 = lerp(c[0][1][0], c[1][1][0], tx);
    const double x01 = lerp(c[0][0][1], c[1][0][1], tx), x11 = lerp(c[0][1][1], c[1][1][1], tx);
    // Blends the eight corners along x, then y, then z. The weights stay in 0 to 1, so the result
    // cannot leave the corners' range of -1 to 1, and on a lattice point it is that corner's own
    // value.
    return lerp(lerp(x00, x10, ty), lerp(x01, x11, ty), tz);
}

// Nearest and second-nearest distances to one random point per unit cell.
// Distances are compared squared and the roots taken of the two kept; the
// own cell goes first, and a neighbour whose nearest face lies beyond the
// second-nearest point so far is passed over without hashing its point.
void Cells(const Vec3d& p, double& f1, double& f2)
{
    const double x = Wrap(p.x), y = Wrap(p.y), z = Wrap(p.z);
    const double fx = std::floor(x), fy = std::floor(y), fz = std::floor(z);
    const auto ix = static_cast<std::int64_t>(fx), iy = static_cast<std::int64_t>(fy),
               iz = static_cast<std::int64_t>(fz);
    // Squared gaps from the point to the cell before, its own and the one after, per axis.
    const double gx[3] = {(x - fx) * (x - fx), 0.0, (fx + 1.0 - x) * (fx + 1.0 - x)};
    const double gy[3] = {(y - fy) * (y - fy), 0.0, (fy + 1.0 - y) * (fy + 1.0 - y)};
    const double gz[3] = {(z - fz) * (z - fz), 0.0, (fz + 1.0 - z) * (fz + 1.0 - z)};
    constexpr std::int64_t OwnCellFirst[3] = {0, -1, 1};
    // Larger than any squared distance the search meets in its first two cells, so neither is
    // passed over and both starting values are replaced by real points.
    double s1 = 81.0, s2 = 81.0;
    for (const std::int64_t a : OwnCellFirst)
        for (const std::int64_t b : OwnCellFirst)
            for (const std::int64_t c : OwnCellFirst)
            {
                // The sum is the least squared distance to anywhere in that cell. With x at 0.9 in
                // its cell, the cells before it are at least 0.81 away, so they are skipped once
                // s2 is 0.5.
                if (gx[a + 1] + gy[b + 1] + gz[c + 1] > s2)
                    continue;
                const std::int64_t cx = ix + a, cy = iy + b, cz = iz + c;
                // Seeds 1, 2 and 3 give the point's three coordinates independently; they depend
                // on the cell alone, so the point is the same whichever neighbour asks.
                const double px = cx + Unit(Hash(cx, cy, cz, 1)), py = cy + Unit(Hash(cx, cy, cz, 2)),
                             pz = cz + Unit(Hash(cx, cy, cz, 3));
                const double s = (px - x) * (px - x) + (py - y) * (py - y) + (pz - z) * (pz - z);
                if (s < s1)
                {
                    s2 = s1;
                    s1 = s;
                }
                else if (s < s2)
                    s2 = s;
            }
    f1 = std::sqrt(s1);
    f2 = std::sqrt(s2);
}

// Ridged and billow noise read the same field, so at one point where it is zero the first peaks at
// 1 and the second bottoms out at -1.
const GradientNoise& SharedGradientNoise()
{
    // Never destroyed: it must outlive every evaluation at exit.
    static const GradientNoise* const noise = new GradientNoise();
    return *noise;
}
} // namespace

double LatticeBasis::Value1D(double x, FunContext* ctx) const { return Value3D(Vec3d(x, 0.0, 0.0), ctx); }
double LatticeBasis::Value2D(const Vec2d& p, FunContext* ctx) const { return Value3D(Vec3d(p.x, p.y, 0.0), ctx); }
// Slides the 3-D point along (0.5, -0.5, 1) by w: (1, 1, 1) with w = 2 reads (2, 0, 3). Moving
// along w therefore travels through the same 3-D field.
double LatticeBasis::Value4D(const Vec4d& p, FunContext* ctx) const
{
    return Value3D(Vec3d(p.x + 0.5 * p.w, p.y - 0.5 * p.w, p.z + p.w), ctx);
}

ValueNoiseBasis::ValueNoiseBasis() { SetName(TypeName()); }
unsigned ValueNoiseBasis::ObjectID() const { return ID; }
std::string ValueNoiseBasis::TypeName() const { return "Value Noise"; }
double ValueNoiseBasis::Value3D(const Vec3d& p, FunContext*) const { return Lattice(p); }

RidgedNoiseBasis::RidgedNoiseBasis() { SetName(TypeName()); }
unsigned RidgedNoiseBasis::ObjectID() const { return ID; }
std::string RidgedNoiseBasis::TypeName() const { return "Ridged Noise"; }
double RidgedNoiseBasis::Value3D(const Vec3d& p, FunContext* ctx) const
{
    // The clamp keeps ridge in 0 to 1; beyond that the square would rise again. A noise of 0 gives
    // 1, 0.5 gives -0.5 and 1 or -1 gives -1.
    const double g = std::clamp(SharedGradientNoise().Value3D(p, ctx), -1.0, 1.0);
    const double ridge = 1.0 - std::fabs(g);
    return ridge * ridge * 2.0 - 1.0;
}
// A fixed figure that matches a mean squared ridge of 0.6; it does not follow changes to the
// shaping in Value3D.
double RidgedNoiseBasis::Average() const { return 0.2; }

BillowNoiseBasis::BillowNoiseBasis() { SetName(TypeName()); }
unsigned BillowNoiseBasis::ObjectID() const { return ID; }
std::string BillowNoiseBasis::TypeName() const { return "Billow Noise"; }
double BillowNoiseBasis::Value3D(const Vec3d& p, FunContext* ctx) const
{
    return std::fabs(std::clamp(SharedGradientNoise().Value3D(p, ctx), -1.0, 1.0)) * 2.0 - 1.0;
}
// Fixed as well, matching a mean absolute noise of 0.3, since 0.3 * 2 - 1 = -0.4.
double BillowNoiseBasis::Average() const { return -0.4; }

CellularNoiseBasis::CellularNoiseBasis() { SetName(TypeName()); }
unsigned CellularNoiseBasis::ObjectID() const { return ID; }
std::string CellularNoiseBasis::TypeName() const { return "Cellular Noise"; }
double CellularNoiseBasis::Value3D(const Vec3d& p, FunContext*) const
{
    double f1 = 0.0, f2 = 0.0;
    Cells(p, f1, f2);
    // A cell outside the 27 searched is at least 1 away, so capping at 1 hides the limit of the
    // search. A distance of 0.25 gives -0.5.
    return std::min(f1, 1.0) * 2.0 - 1.0;
}

CellEdgeNoiseBasis::CellEdgeNoiseBasis() { SetName(TypeName()); }
unsigned CellEdgeNoiseBasis::ObjectID() const { return ID; }
std::string CellEdgeNoiseBasis::TypeName() const { return "Cell Edge Noise"; }
double CellEdgeNoiseBasis::Value3D(const Vec3d& p, FunContext*) const
{
    double f1 = 0.0, f2 = 0.0;
    Cells(p, f1, f2);
    // Where the two nearest points are equally far the difference is 0 and the result -1, which
    // draws the borders between cells; 0.2 and 0.9 give 0.4.
    return std::min(f2 - f1, 1.0) * 2.0 - 1.0;
}

CompoundBasis::CompoundBasis()
{
    SetName(TypeName());
    SetNumParams(2);
    TextureParams::Add<double>(*this, 0, "Mix", 0.5);
    TextureParams::Add<double>(*this, 1, "Second Scale", 1.0);
    SetNumSubPlugs(2);
    SetSubPlugName(0, "First Basis");
    SetSubPlugName(1, "Second Basis");
    // Inside the constructor this runs the class's own SetSubPlug, so the defaults pass the same
    // type check as later plugs.
    SetSubPlug(0, new GradientNoise());
    SetSubPlug(1, new CellularNoiseBasis());
}

unsigned CompoundBasis::ObjectID() const { return ID; }
std::string CompoundBasis::TypeName() const { return "Compound Basis"; }
int CompoundBasis::SubPlugCreate(int slot) const { return slot == 0 || slot == 1 ? 1 : 0; }

void CompoundBasis::SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const
{
    if (slot == 0 || slot == 1)
        accepted.push_back({OT_BASIS, 0});
}

int CompoundBasis::SetSubPlug(int slot, Plugged* obj)
{
    // Null is passed on to the base class; an object that is not a Noise returns 0 before the slot
    // is touched, so the present plug stays.
    return obj && !dynamic_cast<Noise*>(obj) ? 0 : LatticeBasis::SetSubPlug(slot, obj);
}

double CompoundBasis::Value3D(const Vec3d& p, FunContext* ctx) const
{
    const auto* first = dynamic_cast<const Noise*>(GetSubPlug(0));
    const auto* second = dynamic_cast<const Noise*>(GetSubPlug(1));
    const double mix = TextureParams::Clamp01(GetParam(0) ? GetParam(0)->GetDouble(ctx) : 0.5);
    const double scale = GetParam(1) ? GetParam(1)->GetDouble(ctx) : 1.0;
    const double a = first ? first->Value3D(p, ctx) : 0.0;
    const double b = second ? second->Value3D(p * TextureParams::Finite(scale), ctx) : 0.0;
    // An empty slot counts as 0, so the other noise is only weakened. With a = 0.4, b = -0.2 and a
    // mix of 0.25 the result is 0.25.
    return TextureParams::Finite(a + (b - a) * mix);
}

double CompoundBasis::Average() const
{
    const auto* first = dynamic_cast<const Noise*>(GetSubPlug(0));
    const auto* second = dynamic_cast<const Noise*>(GetSubPlug(1));
    // No context is passed in, so the mix is read with ReadContext(). The second scale is left
    // out, as stretching a noise moves its features but not its mean. Ridged and billow at 0.5
    // average -0.1.
    const double mix = TextureParams::Clamp01(GetParam(0) ? GetParam(0)->GetDouble(ReadContext()) : 0.5);
    const double a = first ? first->Average() : 0.0;
    const double b = second ? second->Average() : 0.0;
    return a + (b - a) * mix;
}
