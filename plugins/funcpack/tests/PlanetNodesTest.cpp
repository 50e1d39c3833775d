/*
 * Evaluates three nodes that read the planet or the scene: latitude from the point's position, the
 * location of a placed object, and ocean depth from the planet's geometry. The tests change the
 * shared state, Base() or the core's geometry, and then evaluate again, so later expectations rest
 * on earlier settings.
 */
#include "FLatitude.h"
#include "FMarkerLocation.h"
#include "FOceanDepth.h"
#include "FuncTestSupport.h"
#include "VornCore/Object.h"
#include "VornCore/PlanetGeometry.h"

namespace
{
class PlanetNodes : public FuncNodeTest
{
protected:
    // The reference cast throws std::bad_cast if the core holds another kind of geometry, so a
    // wrong setup can't go unnoticed.
    SettablePlanetGeometry& Planet() { return dynamic_cast<SettablePlanetGeometry&>(core->Geometry()); }
};

class Marker : public Object
{
public:
    unsigned ObjectID() const override { return 0x7E57F0D2; }
    OTYPE ObjectType() const override { return OT_MARKER; }
};
} // namespace

TEST_F(PlanetNodes, LatitudeInDegrees)
{
    FLatitude node;
    EXPECT_EQ(node.Reserved(), 1);
    // Latitude is the angle above the plane z = 0: (0, 1, -1) lies as far below it as out from the
    // axis, hence -45. The centre has no direction and reads 0.
    const struct
    {
        Vec3d p;
        double degrees;
    } cases[] = {{Vec3d(0.0, 0.0, 5.0), 90.0},  {Vec3d(0.0, 1.0, -1.0), -45.0}, {Vec3d(7.0, 0.0, 0.0), 0.0},
                 {Vec3d(0.0, 0.0, -2.0), -90.0}, {Vec3d(0.0, 0.0, 0.0), 0.0},
                 // Squares that underflow or overflow
                 {Vec3d(0.0, 1e-200, 1e-200), 45.0}, {Vec3d(1e200, 0.0, -1e200), -45.0}};
    for (const auto& c : cases)
    {
        Base()->position = c.p;
        EXPECT_NEAR(EvalAs<double>(node), c.degrees, 1e-12) << c.p.x << " " << c.p.y << " " << c.p.z;
    }
    Base()->position = Vec3d(7.0, 0.0, 0.0);
    ExpectPointAndBlock(node, 0.0);
}

TEST_F(PlanetNodes, MarkerLocationIsTheObjectsTranslation)
{
    auto* node = new FMarkerLocation();
    core->Add(node);
    ExpectPointAndBlock(*node, Vec3d(0.0));
    std::vector<OTYPEFamilyPair> kinds;
    node->SubPlugType(0, kinds);
    EXPECT_EQ(kinds, (std::vector<OTYPEFamilyPair>{{OT_HELPER, 0}, {OT_RENDER_OBJECT, 0}, {OT_MARKER, 0},
                                                   {OT_LIGHT, 0}, {OT_HIDDEN, 0}}));
    EXPECT_EQ(node->SubPlugCreate(0), 0);
    EXPECT_EQ(node->GetSubPlugName(0), "Marker Object");

    auto* marker = new Marker();
    core->Add(marker);
    marker->SetTranslation(Vec3d(10.0, 20.0, 30.0));
    node->SetSubPlug(0, marker);
    ExpectPointAndBlock(*node, Vec3d(10.0, 20.0, 30.0));
    // Read as a single number, the location gives its x.
    ExpectPointAndBlock(*node, 10.0);
    ExpectPointAndBlock(*node, Vec4d(10.0, 20.0, 30.0, 0.0));
    EXPECT_TRUE(node->DependsOn().empty());
    // The node must forget the deleted marker and read the origin again, not follow a stale
    // pointer.
    core->Delete(marker);
    ExpectPointAndBlock(*node, Vec3d(0.0));
}

TEST_F(PlanetNodes, OceanDepthIsSeaLevelAboveTheGround)
{
    FOceanDepth node;
    Planet().SetRadius(1000.0);
    Planet().SetSeaLevel(0.0);
    Planet().SetGroundHeight(-10.0);
    // Sea level 0 minus ground -10 gives depth 10; ground above the sea gives a negative depth.
    ExpectPointAndBlock(node, 10.0);
    Planet().SetGroundHeight(10.0);
    ExpectPointAndBlock(node, -10.0);

    // The footprint of each point reaches the planet; skipped points ask nothing.
    int asked = 0;
    Planet().SetHeightField([&](const Vec3d& p, double footprint) {
        ++asked;
        return 1000.0 + p.x - footprint;
    });
    SetInput(node, FOceanDepth::Position, Vec3d(4.0, 0.0, 0.0));
    // The field answers a distance from the centre. Point 0 gets 1000 + 4 - 0.5 = 1003.5, which is
    // 3.5 above the radius, so its depth is -3.5; point 2 gets 1002 and depth -2.
    std::vector<FunContext> block(3, *Base());
    block[0].dP = 0.5;
    block[1].evaluate = 0;
    block[2].dP = 2.0;
    // Left unset on purpose of the check below: the 0.0 for the skipped point has to be written by
    // SIMDEval.
    double out[3];
    node.SIMDEval(out, block.data(), 3, 1);
    EXPECT_EQ(out[0], -3.5);
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], -2.0);
    EXPECT_EQ(asked, 2);
}
