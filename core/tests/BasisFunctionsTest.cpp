// The bases the randomisers pick by id: kind, range, repeatability, looks
// of their own, and the compound basis mixing two others.
#include <cmath>
#include <memory>

#include "CoreTestSupport.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/Noise.h"
#include "VornCore/Plugin.h"

namespace
{
const unsigned BasisIds[] = {0x60002, 0x60003, 0x60009, 0x6000A, 0x6000C, 0x6000D, 0x60010};

// Made through the registry, not Core::Create, so the object joins no world list and the caller's
// unique_ptr is what deletes it.
std::unique_ptr<Noise> MakeBasis(Core& core, unsigned id)
{
    return std::unique_ptr<Noise>(dynamic_cast<Noise*>(core.Registry().Create(id)));
}

// The points follow a curve, not a straight line: x rises by 0.37, y falls by 0.21 and z grows
// with the square, so i = 10 gives (3.7, -0.8, 5). Being fixed, they let two bases be compared
// element by element.
std::vector<double> Samples(const Noise& n)
{
    std::vector<double> out;
    for (int i = 0; i < 64; ++i)
        out.push_back(n.Value3D(Vec3d(0.37 * i, 1.3 - 0.21 * i, 0.05 * i * i), nullptr));
    return out;
}
} // namespace

TEST_F(CoreTest, EveryBasisIsATypeSixteenNoiseWithItsOwnLook)
{
    std::vector<std::vector<double>> looks;
    for (unsigned id : BasisIds)
    {
        SCOPED_TRACE(testing::Message() << std::hex << id);
        ASSERT_EQ(core->Registry().GetByID(id)->ObjectType(), OT_BASIS);
        std::unique_ptr<Noise> basis = MakeBasis(*core, id);
        ASSERT_NE(basis, nullptr);
        EXPECT_EQ(basis->ObjectType(), OT_BASIS);
        const std::vector<double> s = Samples(*basis);
        // The second instance is made separately, so a basis whose values depend on per-instance
        // random state fails here.
        EXPECT_EQ(s, Samples(*MakeBasis(*core, id))) << "the same everywhere and every time";
        double lo = 1e9, hi = -1e9;
        for (double v : s)
        {
            ASSERT_TRUE(std::isfinite(v));
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_GE(lo, -1.05);
        EXPECT_LE(hi, 1.05);
        EXPECT_GT(hi - lo, 0.2) << "it varies";
        // Each basis meets the ones before it, which covers every pair of ids once. One differing
        // sample out of 64 is enough.
        for (const auto& other : looks)
            EXPECT_NE(s, other);
        looks.push_back(s);
        // A basis that turns coordinates into cell numbers must handle these first: converting a
        // NaN or 1e300 to an integer type is undefined in C++.
        EXPECT_TRUE(std::isfinite(basis->Value3D(Vec3d(std::nan(""), 1e300, -1e300), nullptr)));
    }
}

// Saved planets keep their cellular looks: the values at points inside
// cells, on cell faces and far out stay as the planets were made with.
TEST_F(CoreTest, CellularBasesKeepTheirValues)
{
    // The point (2, -3, 0.5) lies on whole numbers in x and y, and -0.0001 lies just below zero,
    // where rounding down gives -1 but truncation gives 0.
    const struct
    {
        Vec3d at;
        double cellular;
        double edge;
    } cases[] = {
        {Vec3d(0.37, 1.3, 0.05), 0.8208765230628734, -0.91485887967552459},
        {Vec3d(2.0, -3.0, 0.5), -0.053201030109307101, -0.55241821439448602},
        {Vec3d(-7.25, 4.999999999, 11.0), -0.61422057483743897, -0.53386733275268261},
        {Vec3d(1234.5678, -987.654, 42.0), 0.32559379530165677, -0.90083169767541493},
        {Vec3d(-0.0001, 0.0, 3.75), -0.60034803637637824, -0.52884551340805674},
    };
    const std::unique_ptr<Noise> cellular = MakeBasis(*core, 0x6000C);
    const std::unique_ptr<Noise> edge = MakeBasis(*core, 0x6000D);
    ASSERT_NE(cellular, nullptr);
    ASSERT_NE(edge, nullptr);
    for (const auto& c : cases)
    {
        EXPECT_DOUBLE_EQ(cellular->Value3D(c.at, nullptr), c.cellular) << c.at.x;
        EXPECT_DOUBLE_EQ(edge->Value3D(c.at, nullptr), c.edge) << c.at.x;
    }
}

TEST_F(CoreTest, CompoundBasisMixesItsTwoBases)
{
    std::unique_ptr<Noise> compound = MakeBasis(*core, 0x60010);
    ASSERT_EQ(compound->NumSubPlugs(), 2);
    for (int slot = 0; slot < 2; ++slot)
    {
        // Both slots must be creating ones and accept nothing but a basis.
        EXPECT_EQ(compound->SubPlugCreate(slot), 1);
        std::vector<OTYPEFamilyPair> accepted;
        compound->SubPlugType(slot, accepted);
        ASSERT_EQ(accepted.size(), 1u);
        EXPECT_EQ(accepted[0].type, OT_BASIS);
    }
    const auto* first = dynamic_cast<const Noise*>(compound->GetSubPlug(0));
    const auto* second = dynamic_cast<const Noise*>(compound->GetSubPlug(1));
    ASSERT_TRUE(first && second);
    const Vec3d p(1.7, -0.4, 2.2);
    // Parameter 1 scales the point for the second basis only, here to (5.1, -1.2, 6.6). Parameter
    // 0 is the mix: at 0 the result is the first basis at the unscaled p, at 1 the second at the
    // scaled one.
    compound->GetParam(1)->Set(3.0, Ctx());
    compound->GetParam(0)->Set(0.0, Ctx());
    EXPECT_DOUBLE_EQ(compound->Value3D(p, nullptr), first->Value3D(p, nullptr));
    compound->GetParam(0)->Set(1.0, Ctx());
    EXPECT_DOUBLE_EQ(compound->Value3D(p, nullptr), second->Value3D(p * 3.0, nullptr));
    // The slot lets go of the second basis here, so its pointer is not used again. The mix still
    // weighs the first by 0.5 and does not fall back to its full value.
    compound->SetSubPlug(1, nullptr);
    compound->GetParam(0)->Set(0.5, Ctx());
    EXPECT_DOUBLE_EQ(compound->Value3D(p, nullptr), 0.5 * first->Value3D(p, nullptr)) << "an empty slot gives 0";
}
