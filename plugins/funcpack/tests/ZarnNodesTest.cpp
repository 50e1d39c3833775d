/*
 * Covers colour difference, dot product, object distance, ray and normal directions, sun
 * direction, and the undisplaced slope and surface position. Inputs come from node parameters,
 * from Base(), from the planet's geometry, or from objects and lights held by the core. Nodes with
 * an object slot are added to the core, so that deleting an object can clear the slot. Several
 * tests repeat a case with zero, tiny or huge vectors.
 */
#include <cmath>
#include <memory>

#include "FuncTestSupport.h"
#include "VornCore/Light.h"
#include "VornCore/Object.h"
#include "VornCore/PlanetGeometry.h"
#include "ZarnDiffBlend.h"
#include "ZarnDotPro.h"
#include "ZarnObjDistance.h"
#include "ZarnRayDir.h"
#include "ZarnSrfNrm.h"
#include "ZarnSunDir.h"
#include "ZarnUdisSlope.h"
#include "ZarnUdisSurfPos.h"

namespace
{
class ZarnNodes : public FuncNodeTest
{
protected:
    SettablePlanetGeometry& Planet() { return dynamic_cast<SettablePlanetGeometry&>(core->Geometry()); }

    // Creating the light through the core is enough to put it in core->Lights(), the list the sun
    // test walks; callers may ignore the returned pointer.
    Light* AddLight(unsigned id, const Vec3d& v)
    {
        auto* light = dynamic_cast<Light*>(core->Create(id));
        // A distant light's "Direction" points towards the light, so its light
        // travels along -Direction: v is what HomogeneousPosition answers.
        if (id == DistantLightID)
            light->GetParam(0)->Set(-v, Base());
        else
            light->SetTranslation(v);
        return light;
    }
};

// A placed world object for the object slots.
class Marker : public Object
{
public:
    unsigned ObjectID() const override { return 0x7E57F0D1; }
    OTYPE ObjectType() const override { return OT_MARKER; }
};

// -0.0 == 0.0 is true, so the sign bit has to be looked at separately.
bool IsNegativeZero(double v) { return v == 0.0 && std::signbit(v); }
} // namespace

TEST_F(ZarnNodes, DifferenceBlendTakesChannelDistances)
{
    ZarnDiffBlend node;
    SetInput(node, ZarnDiffBlend::Color1, Color(1.0, 0.5, 0.0));
    SetInput(node, ZarnDiffBlend::Color2, Color(0.25, 0.75, 0.0));
    // The distances are |1 - 0.25| = 0.75, |0.5 - 0.75| = 0.25 and 0.
    ExpectPointAndBlock(node, Color(0.75, 0.25, 0.0));
    // A single number is the sum of the three distances times this rounded third, so the constant
    // is written out here rather than 1.0 / 3.
    ExpectPointAndBlock(node, 1.0 * 0.3333333333333);
    // The int form is not the number above cut to an int, which would be 0.
    ExpectPointAndBlock(node, 85);
    ExpectPointAndBlock(node, Vec2d(0.75, 0.25));
    // The fourth component depends on the type: 0 in a quaternion, 1 as a colour's alpha.
    ExpectPointAndBlock(node, Quaternion(0.75, 0.25, 0.0, 0.0));
    ExpectPointAndBlock(node, ColorA(0.75, 0.25, 0.0, 1.0));
}

TEST_F(ZarnNodes, DotProductPerPointAndBlockSkippingMarkedPoints)
{
    ZarnDotPro node;
    SetInput(node, ZarnDotPro::Vector1, Vec3d(1.0, 2.0, 3.0));
    SetInput(node, ZarnDotPro::Vector2, Vec3d(4.0, 5.0, 6.0));
    // 1·4 + 2·5 + 3·6 = 32.
    ExpectPointAndBlock(node, 32.0);
    ExpectPointAndBlock(node, ColorA(32.0, 32.0, 32.0, 1.0));
    ExpectPointAndBlock(node, Quaternion(0.0, 0.0, 0.0, 32.0));

    std::vector<FunContext> block(4, *Base());
    // The marked point must come out as 0 although its neighbours are evaluated; out starts unset,
    // so that zero has to be written.
    block[2].evaluate = 0;
    double out[4];
    node.SIMDEval(out, block.data(), 4, 1);
    EXPECT_EQ(out[0], 32.0);
    EXPECT_EQ(out[1], 32.0);
    EXPECT_EQ(out[2], 0.0);
    EXPECT_EQ(out[3], 32.0);
}

TEST_F(ZarnNodes, ObjectDistanceMeasuresToThePlacedObject)
{
    auto* node = new ZarnObjDistance();
    core->Add(node);
    ExpectPointAndBlock(*node, 0.0);
    std::vector<OTYPEFamilyPair> kinds;
    node->SubPlugType(0, kinds);
    // The vectors compare in order, so the sequence of the kinds is checked as well.
    EXPECT_EQ(kinds, (std::vector<OTYPEFamilyPair>{{OT_LIGHT, 0}, {OT_RENDER_OBJECT, 0}, {OT_HELPER, 0},
                                                   {OT_HIDDEN, 0}, {OT_MARKER, 0}}));
    EXPECT_EQ(node->SubPlugCreate(0), 0);
    EXPECT_EQ(node->GetSubPlugName(0), "Object");

    auto* marker = new Marker();
    core->Add(marker);
    marker->SetTranslation(Vec3d(3.0, 4.0, 0.0));
    node->SetSubPlug(0, marker);
    // Update runs after the slot is filled and before DependsOn is read, which then lists the
    // marker.
    node->Update(-1, Base());
    ExpectPointAndBlock(*node, 5.0);
    EXPECT_EQ(node->DependsOn(), std::vector<ParamObj*>{marker});
    marker->SetTranslation(Vec3d(3e200, 4e200, 0.0));
    // The result is divided by the expected 5e200, so the tolerance is relative; an absolute 1e-15
    // would mean nothing at this size.
    EXPECT_NEAR(EvalAs<double>(*node) / 5e200, 1.0, 1e-15) << "squares beyond the doubles' range";
    marker->SetTranslation(Vec3d(3.0, 4.0, 0.0));

    // The object goes: the slot empties, and the node reads 0 again.
    core->Delete(marker);
    EXPECT_EQ(node->GetSubPlug(0), nullptr);
    EXPECT_TRUE(node->DependsOn().empty());
    ExpectPointAndBlock(*node, 0.0);
}

TEST_F(ZarnNodes, ObjectDistanceRefusesADependencyCycle)
{
    auto* first = new ZarnObjDistance();
    auto* second = new ZarnObjDistance();
    core->Add(first);
    core->Add(second);
    // The first link is accepted. The second would make the two nodes depend on each other, so the
    // second node reports the cycle and takes on no dependency.
    first->SetSubPlug(0, second);
    first->Update(-1, Base());
    second->SetSubPlug(0, first);
    second->Update(-1, Base());
    EXPECT_EQ(first->CycleFound(), 0);
    EXPECT_EQ(second->CycleFound(), 1);
    EXPECT_TRUE(second->DependsOn().empty());
    // The slot of the first node empties too, so it keeps no pointer to the deleted node.
    core->Delete(second);
    EXPECT_EQ(first->GetSubPlug(0), nullptr);
}

TEST_F(ZarnNodes, RayDirectionAndNormalAreUnitVectors)
{
    ZarnRayDir ray;
    ZarnSrfNrm normal;
    Base()->direction = Vec3d(0.0, 0.0, -2.0);
    Base()->normal = Vec3d(3.0, 0.0, 4.0);
    ExpectPointAndBlock(ray, Vec3d(0.0, 0.0, -1.0));
    // As a number the direction gives its x, here 0, and not its length.
    ExpectPointAndBlock(ray, 0.0);
    ExpectPointAndBlock(ray, ColorA(0.0, 0.0, -1.0, 1.0));
    ExpectPointAndBlock(ray, Vec4d(0.0, 0.0, -1.0, 0.0));
    ExpectPointAndBlock(normal, Vec3d(0.6, 0.0, 0.8));
    ExpectPointAndBlock(normal, Quaternion(0.6, 0.0, 0.8, 0.0));

    // Tiny and huge vectors keep their direction.
    Base()->direction = Vec3d(0.0, 0.0, -2e-200);
    // The squares of 3e200 and 4e200 overflow, so the length can't be a plain root of their sum.
    Base()->normal = Vec3d(3e200, 0.0, 4e200);
    ExpectPointAndBlock(ray, Vec3d(0.0, 0.0, -1.0));
    ExpectPointAndBlockNear(normal, Vec3d(0.6, 0.0, 0.8), 1e-15);

    // Vectors without length have no direction: zeros, never not-a-numbers.
    Base()->direction = Vec3d(0.0);
    Base()->normal = Vec3d(0.0);
    ExpectPointAndBlock(ray, Vec3d(0.0));
    ExpectPointAndBlock(normal, Vec3d(0.0));
}

TEST_F(ZarnNodes, SunDirectionIsTheLastLightAtInfinityNegated)
{
    ZarnSunDir sun;
    // With no light the node negates a zero vector, and the minus signs remain, even in the text
    // form.
    const Vec3d none = EvalAs<Vec3d>(sun);
    EXPECT_TRUE(IsNegativeZero(none.x) && IsNegativeZero(none.y) && IsNegativeZero(none.z));
    EXPECT_EQ(EvalAs<std::string>(sun), "-0.000000 -0.000000 -0.000000");

    // The point light must be passed over. The later distant light with a zero direction and the
    // ambient light must not replace the one at (0.2, 0.4, 0).
    AddLight(PointLightID, Vec3d(1.0, 2.0, 3.0));
    AddLight(DistantLightID, Vec3d(0.2, 0.4, 0.0));
    AddLight(DistantLightID, Vec3d(0.0));
    AddLight(AmbientLightID, Vec3d(0.0));
    const Vec3d first = EvalAs<Vec3d>(sun);
    EXPECT_EQ(first, Vec3d(-0.2, -0.4, 0.0));
    // The comparison above can't tell -0.0 from 0.0, so the sign is checked here.
    EXPECT_TRUE(IsNegativeZero(first.z));
    AddLight(DistantLightID, Vec3d(0.0, 0.0, 5.0));
    // The newest distant light wins, and its vector is negated without being scaled to unit
    // length.
    ExpectPointAndBlock(sun, Vec3d(-0.0, -0.0, -5.0));

    // Evaluating inside a walk of the same list leaves the walk where it was.
    TList<Light*>& lights = core->Lights();
    int walked = 0;
    // First and Next keep the position inside the list, so a node that moved it and did not put it
    // back would end this loop early or never.
    for (Light* l = lights.First(); l; l = lights.Next())
    {
        EvalAs<Vec3d>(sun);
        ++walked;
    }
    EXPECT_EQ(walked, lights.Count());
}

TEST_F(ZarnNodes, UndisplacedSlopeAndSurfacePositionAskThePlanet)
{
    ZarnUdisSlope slope;
    ZarnUdisSurfPos surface;
    Planet().SetRadius(1000.0);
    // The field answers -1 for a footprint other than 1.0, so the expected 0.3 · 0.5 = 0.15 also
    // proves which footprint was passed on.
    Planet().SetSlopeField([](const Vec3d& p, double footprint) { return footprint == 1.0 ? p.x * 0.5 : -1.0; });
    Base()->position = Vec3d(0.3, 0.0, 0.0);
    ExpectPointAndBlock(slope, 0.15);
    // From here on the slope is 0 although the field would still give 0.15.
    Base()->undisplaced = 1;
    ExpectPointAndBlock(slope, 0.0);

    Base()->undisplacedDirection = Vec3d(0.0, 3.0, 4.0);
    // (0, 3, 4) scaled to unit length is (0, 0.6, 0.8), and the radius 1000 makes it (0, 600,
    // 800).
    const Vec3d p = EvalAs<Vec3d>(surface);
    EXPECT_NEAR(p.x, 0.0, 1e-12);
    EXPECT_NEAR(p.y, 600.0, 1e-9);
    EXPECT_NEAR(p.z, 800.0, 1e-9);
    Base()->undisplacedDirection = Vec3d(0.0);
    ExpectPointAndBlock(surface, Vec3d(0.0));
}
