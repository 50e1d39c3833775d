#pragma once

#include <string>

#include "VornCore/Noise.h"

// The bases the randomisers pick by id, beside the gradient noise (0x60002).
// Each answers values in about [-1, 1] and has a look of its own:
//   0x60003 value noise (smoothly interpolated random lattice values)
//   0x60009 ridged noise (sharp crests where gradient noise crosses zero)
//   0x6000A billow noise (rounded puffs: folded gradient noise)
//   0x6000C cellular noise (distance to the nearest random feature point)
//   0x6000D cell edge noise (gap between the nearest and second-nearest points)
//   0x60010 compound basis (two bases in sub-plugs mixed by parameter 0,
//           the second one's frequency scaled by parameter 1)
// Points carry no mutable state, so the bases evaluate on any thread.
class LatticeBasis : public Noise
{
public:
    double Value1D(double x, FunContext* ctx) const override;
    double Value2D(const Vec2d& p, FunContext* ctx) const override;
    double Value4D(const Vec4d& p, FunContext* ctx) const override;
};

class ValueNoiseBasis : public LatticeBasis
{
public:
    static constexpr unsigned ID = 0x60003;
    ValueNoiseBasis();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    double Value3D(const Vec3d& p, FunContext* ctx) const override;
};

class RidgedNoiseBasis : public LatticeBasis
{
public:
    static constexpr unsigned ID = 0x60009;
    RidgedNoiseBasis();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    double Value3D(const Vec3d& p, FunContext* ctx) const override;
    double Average() const override;
};

class BillowNoiseBasis : public LatticeBasis
{
public:
    static constexpr unsigned ID = 0x6000A;
    BillowNoiseBasis();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    double Value3D(const Vec3d& p, FunContext* ctx) const override;
    double Average() const override;
};

class CellularNoiseBasis : public LatticeBasis
{
public:
    static constexpr unsigned ID = 0x6000C;
    CellularNoiseBasis();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    double Value3D(const Vec3d& p, FunContext* ctx) const override;
};

class CellEdgeNoiseBasis : public LatticeBasis
{
public:
    static constexpr unsigned ID = 0x6000D;
    CellEdgeNoiseBasis();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    double Value3D(const Vec3d& p, FunContext* ctx) const override;
};

class CompoundBasis : public LatticeBasis
{
public:
    static constexpr unsigned ID = 0x60010;
    // Gradient noise and cellular noise, half and half.
    CompoundBasis();
    unsigned ObjectID() const override;
    std::string TypeName() const override;
    int SubPlugCreate(int slot) const override;
    void SubPlugType(int slot, std::vector<OTYPEFamilyPair>& accepted) const override;
    // Refuses (0) anything but a basis.
    int SetSubPlug(int slot, Plugged* obj) override;
    double Value3D(const Vec3d& p, FunContext* ctx) const override;
    double Average() const override;
};
