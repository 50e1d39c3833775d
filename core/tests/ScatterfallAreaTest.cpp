// Scatterfall areas as masks: the depth of a point inside the outline through
// the falloff curve, read by a leaf evaluator, and the object's local square
// that the Scatterfall coordinates address.
#include <algorithm>
#include <cmath>

#include "TextureTestSupport.h"
#include "VornCore/CurveHolder.h"
#include "VornCore/HelperObject.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetGeometry.h"

namespace
{
// Turned a quarter about z, scaled by 50 and moved far from the origin, so a
// mix-up of axes, scale or translation shows.
Matrix AreaPlacement()
{
    Matrix m;
    m.SetIdentity();
    m.m[0][0] = 0.0;
    m.m[0][1] = 50.0;
    m.m[1][0] = -50.0;
    m.m[1][1] = 0.0;
    m.m[2][2] = 50.0;
    m.m[3][0] = 1000.0;
    m.m[3][1] = -2000.0;
    m.m[3][2] = 6.0e6;
    return m;
}

template <typename Area> Area* PlacedArea(Core& core)
{
    auto* area = dynamic_cast<Area*>(core.Create(Area::ID));
    area->SetPlacement(AreaPlacement());
    return area;
}

Vec3d World(const HelperObject& area, double x, double y, double z = 0.0)
{
    return Vec3d(x, y, z) * area.PlacementMatrix();
}

using ScatterfallArea = TextureTest;
} // namespace

TEST_F(ScatterfallArea, MaskIsTheFalloffOfTheDepthInsideTheOutlineAndNothingOutside)
{
    auto* square = PlacedArea<SquareScatterfall>(*core);
    auto* circle = PlacedArea<CircleScatterfall>(*core);
    auto* river = PlacedArea<RiverScatterfall>(*core);
    struct Case
    {
        const HelperObject* area;
        double x, y, mask;
    };
    // A new area's falloff is the straight line: the mask is the depth.
    const Case cases[] = {
        {square, 0.0, 0.0, 1.0},    {square, 0.5, -0.2, 0.5},  {square, -0.9, 0.9, 0.1},
        {square, 1.0, 0.0, 0.0},    {square, 1.01, 0.0, 0.0},  {square, 0.0, -3.0, 0.0},
        {circle, 0.0, 0.0, 1.0},    {circle, 0.6, 0.0, 0.4},   {circle, 0.6, 0.6, 1.0 - std::hypot(0.6, 0.6)},
        {circle, 0.9, 0.9, 0.0},    {river, 0.0, 0.1, 0.5},    {river, 0.5, 0.0, 0.5},
        {river, 0.0, 0.25, 0.0},    {river, -1.2, 0.0, 0.0},
    };
    for (const Case& c : cases)
    {
        EXPECT_NEAR(c.area->AreaMask(World(*c.area, c.x, c.y)), c.mask, 1e-9)
            << c.area->TypeName() << " at " << c.x << ", " << c.y;
        // Seen straight down the object's axis: height above the area
        // changes nothing.
        EXPECT_NEAR(c.area->AreaMask(World(*c.area, c.x, c.y, 0.3)), c.mask, 1e-9) << c.area->TypeName();
    }
}

TEST_F(ScatterfallArea, HeavyFalloffKeepsFullStrengthAndFallsSteeplyAtTheEdge)
{
    const CurveHolder heavy = HelperObject::MakeSFHeavyCurve();
    ASSERT_EQ(heavy.GetNumCurves(), 1);
    EXPECT_NEAR(heavy.EvalGrey(0.0), 0.0, 1e-12);
    for (double d : {0.1, 0.3, 0.5, 0.99, 1.0})
        EXPECT_NEAR(heavy.EvalGrey(d), 1.0, 1e-9) << d;
    double last = 0.0;
    for (double d = 0.0; d <= 0.1; d += 0.005)
    {
        const double v = heavy.EvalGrey(d);
        EXPECT_GE(v, last - 1e-12) << "rises without a dip at " << d;
        EXPECT_LE(v, 1.0 + 1e-12) << "no overshoot at " << d;
        last = v;
    }
    EXPECT_GT(heavy.EvalGrey(0.05), 0.3);

    auto* square = PlacedArea<SquareScatterfall>(*core);
    ASSERT_EQ(square->NumCurves(), 1);
    ASSERT_NE(square->GetCurve(0), nullptr);
    EXPECT_EQ(square->GetCurve(1), nullptr);
    *square->GetCurve(0) = heavy;
    EXPECT_NEAR(square->AreaMask(World(*square, 0.7, 0.0)), 1.0, 1e-9);
    EXPECT_NEAR(square->AreaMask(World(*square, 0.0, -0.95)), heavy.EvalGrey(0.05), 1e-9);
    EXPECT_EQ(square->AreaMask(World(*square, 1.05, 0.0)), 0.0);

    // A copy keeps its falloff.
    auto* copy = dynamic_cast<HelperObject*>(square->Clone(0, 0));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(*copy->GetCurve(0), heavy);
}

TEST_F(ScatterfallArea, LeafEvaluatorTakesAnAreaAsItsLeaf)
{
    auto* square = PlacedArea<SquareScatterfall>(*core);
    auto* evaluator = dynamic_cast<Function*>(core->Create(LeafFunctionIds::LeafEvaluator));
    auto* strength = dynamic_cast<Function*>(core->Create(LeafFunctionIds::MaskInput));
    ASSERT_NE(evaluator->GetParam(0)->SetFunction(strength), 0);
    ASSERT_NE(evaluator->SetSubPlug(0, square), 0);
    std::vector<OTYPEFamilyPair> accepted;
    evaluator->SubPlugType(0, accepted);
    EXPECT_NE(std::find_if(accepted.begin(), accepted.end(), [](const OTYPEFamilyPair& p) { return p.type == OT_HELPER; }),
              accepted.end());

    FunContext ctx = *Ctx();
    ctx.position = World(*square, 0.5, 0.0);
    EXPECT_NEAR(ValueOf(*evaluator, &ctx), 0.5, 1e-9);
    strength->GetParam(0)->Set(4.0, Ctx());
    EXPECT_DOUBLE_EQ(ValueOf(*evaluator, &ctx), 1.0) << "the strength scales within 0..1";
    ctx.position = World(*square, 2.0, 0.0);
    EXPECT_EQ(ValueOf(*evaluator, &ctx), 0.0);

    core->Delete(square);
    EXPECT_EQ(evaluator->GetSubPlug(0), nullptr);
    // Other kinds still are refused.
    EXPECT_EQ(evaluator->SetSubPlug(0, strength), 0);
}

TEST_F(ScatterfallArea, CoordinatesAddressTheLocalSquareThatLocalToWorldSpans)
{
    auto* river = PlacedArea<RiverScatterfall>(*core);
    auto* coordinates = dynamic_cast<Function*>(core->Create(LeafFunctionIds::ScatterfallCoordinates));
    ASSERT_NE(coordinates->SetSubPlug(0, river), 0);
    FunContext ctx = *Ctx();
    for (const Vec2d uv : {Vec2d(-1.0, -1.0), Vec2d(1.0, 1.0), Vec2d(1.0, -1.0), Vec2d(0.0, 0.0), Vec2d(0.25, -0.5)})
    {
        ctx.position = river->LocalToWorld(uv);
        Vec3d at;
        coordinates->Eval(at, &ctx);
        EXPECT_NEAR(at.x, uv.x, 1e-9) << uv.x << ", " << uv.y;
        EXPECT_NEAR(at.y, uv.y, 1e-9) << uv.x << ", " << uv.y;
        Vec2d point;
        coordinates->Eval(point, &ctx);
        EXPECT_NEAR(point.x, uv.x, 1e-9) << "as a 2-D point";
        EXPECT_NEAR(point.y, uv.y, 1e-9) << "as a 2-D point";
    }
    // The river's square is its band: (1, 1) is its far corner.
    const Vec3d corner = river->LocalToWorld(Vec2d(1.0, 1.0));
    const Vec3d expected = World(*river, 1.0, river->HalfWidth());
    EXPECT_NEAR((corner - expected).Length(), 0.0, 1e-6);
}

TEST_F(ScatterfallArea, MaskCoversOnlyTheSideOfThePlanetTheAreaLiesOn)
{
    // A 3 km square on the ground of a 6000 km planet, its axis the local
    // vertical: the antipode of each point of it lies on the same axis line.
    const double radius = 6.0e6;
    const double degrees = 3.14159265358979323846 / 180.0;
    const double latitude = 34.0 / 60.0 * degrees;
    const double longitude = -3.0 / 60.0 * degrees;
    const Vec3d place = Vec3d(std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                              std::sin(latitude)) * radius;
    Matrix m = PlanetGeometry::LocalFrame(place);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m.m[row][column] *= 1500.0;
    m.m[3][0] = place.x;
    m.m[3][1] = place.y;
    m.m[3][2] = place.z;
    for (const unsigned id : {SquareScatterfall::ID, CircleScatterfall::ID, RiverScatterfall::ID})
    {
        auto* area = dynamic_cast<HelperObject*>(core->Create(id));
        area->SetPlacement(m);
        const Vec3d inside = World(*area, 0.3, -0.05);
        // On the ground below the plane, up to a mountain's depth.
        for (const double drop : {0.0, -10.0, -8000.0})
        {
            const Vec3d ground = inside + place * (drop / radius);
            EXPECT_GT(area->AreaMask(ground), 0.5) << area->TypeName() << " at " << drop;
            EXPECT_EQ(area->AreaMask(ground * -1.0), 0.0) << area->TypeName() << " at the antipode";
        }
        EXPECT_EQ(area->AreaMask(Vec3d(0.0, 0.0, 0.0)), 0.0) << "the planet's centre";
    }
}
