/*
 * Checks that nodes give the same answer over a 4 x 3 block as at each of its twelve points, in
 * nine result types. The test sets up a planet with height and slope fields, a distant light and a
 * point light, then makes the nodes one by one, drives their inputs and compares. The contexts
 * vary from point to point, so a block form that used one point's context for its neighbour would
 * give a different result.
 */
#include <functional>
#include <memory>

#include "FBitmap.h"
#include "FBitmapHeight.h"
#include "FCrater.h"
#include "FCurve.h"
#include "FLatitude.h"
#include "FMarkerLocation.h"
#include "FOceanDepth.h"
#include "FuncTestSupport.h"
#include "VornCore/Light.h"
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
// A 4 x 3 block whose contexts differ in every field the nodes read.
std::vector<FunContext> VaryingContextBlock(const FunContext& base)
{
    std::vector<FunContext> block(12, base);
    for (int i = 0; i < 12; ++i)
    {
        // Points run along x first: i = 7 is x = 3, y = 1, so its position is (0.9, -0.05, 0.7).
        // The division by 4 is done on ints, which drops the fraction.
        const double x = i % 4;
        const double y = i / 4;
        FunContext& c = block[static_cast<std::size_t>(i)];
        c.position = Vec3d(0.3 + 0.2 * x, -0.4 + 0.35 * y, 1.0 - 0.1 * x * y);
        // The constant z of the direction, the normal and the undisplaced direction keeps those
        // vectors from having zero length at any point.
        c.direction = Vec3d(x - 1.5, y - 1.0, -1.0);
        c.normal = Vec3d(0.2 * y, 1.0 - 0.3 * x, 0.5);
        c.undisplacedDirection = Vec3d(1.0 + x, y, 2.0);
        // A single flagged point makes both cases occur within one block.
        c.undisplaced = i == 7 ? 1 : 0;
        c.dP = 0.01 * (1.0 + x + y);
    }
    return block;
}

class ContextNodeBlocks : public FuncNodeTest
{
protected:
    template <class T>
    void ExpectBlockEqualsPoints(Function& node, const char* name)
    {
        std::vector<FunContext> block = VaryingContextBlock(*Base());
        std::vector<T> results(block.size());
        // The width and height passed here must multiply to the size of the block, 12.
        node.SIMDEval(results.data(), block.data(), 4, 3);
        for (std::size_t i = 0; i < block.size(); ++i)
        {
            const T point = EvalAs<T>(node, &block[i]);
            EXPECT_TRUE(Same(results[i], point))
                << name << " point " << i << ": block " << Show(results[i]) << ", point " << Show(point);
        }
        // Scratch memory pushed by either form must have been popped again by now.
        EXPECT_TRUE(core->GetMemStack().Balanced()) << name;
    }

    void ExpectAllTypes(Function& node, const char* name)
    {
        ExpectBlockEqualsPoints<std::string>(node, name);
        ExpectBlockEqualsPoints<ColorA>(node, name);
        ExpectBlockEqualsPoints<Color>(node, name);
        ExpectBlockEqualsPoints<Quaternion>(node, name);
        ExpectBlockEqualsPoints<Vec4d>(node, name);
        ExpectBlockEqualsPoints<Vec3d>(node, name);
        ExpectBlockEqualsPoints<Vec2d>(node, name);
        ExpectBlockEqualsPoints<double>(node, name);
        ExpectBlockEqualsPoints<int>(node, name);
    }

    // Every visible input driven by its own varying source.
    void DriveInputs(Function& node)
    {
        for (int i = 0; i < node.NumParams(); ++i)
        {
            Param* p = node.GetParam(i);
            // An input may not exist, and text and int inputs keep the values the node gave them.
            if (!p || p->Type() == PT_STRING || p->Type() == PT_INT)
                continue;
            // The offset of 0.3 per index makes the inputs differ from each other. Each source is
            // held by pointer, so growth of the vector does not move one that a parameter already
            // refers to.
            sources.push_back(std::make_unique<RampSource>(0.3 * i));
            p->SetFunction(sources.back().get());
        }
    }

    // Sources pile up over the whole test. They belong to the fixture, so they outlive each node,
    // which is destroyed at the end of its pass of the loop.
    std::vector<std::unique_ptr<RampSource>> sources;
};
} // namespace

TEST_F(ContextNodeBlocks, EveryNodeAgreesInEveryType)
{
    auto& planet = dynamic_cast<SettablePlanetGeometry&>(core->Geometry());
    planet.SetRadius(1000.0);
    planet.SetSeaLevel(3.0);
    // The height depends on both place and footprint, so a mix-up in either context field changes
    // the result.
    planet.SetHeightField([](const Vec3d& p, double footprint) { return 1000.0 + p.x * 7.0 - footprint; });
    planet.SetSlopeField([](const Vec3d& p, double) { return p.y; });
    dynamic_cast<Light*>(core->Create(DistantLightID))->GetParam(0)->Set(Vec3d(0.1, -0.7, 0.2), Base());
    auto* marker = dynamic_cast<Light*>(core->Create(PointLightID));
    marker->SetTranslation(Vec3d(0.5, 0.5, 1.0));

    std::vector<std::pair<const char*, std::function<Function*()>>> makers = {
        {"crater", [] { return new FCrater(); }},
        {"curve", [] { return new FCurve(); }},
        {"latitude", [] { return new FLatitude(); }},
        {"marker", [] { return new FMarkerLocation(); }},
        {"ocean depth", [] { return new FOceanDepth(); }},
        {"difference blend", [] { return new ZarnDiffBlend(); }},
        {"dot product", [] { return new ZarnDotPro(); }},
        {"object distance", [] { return new ZarnObjDistance(); }},
        {"ray direction", [] { return new ZarnRayDir(); }},
        {"surface normal", [] { return new ZarnSrfNrm(); }},
        {"sun direction", [] { return new ZarnSunDir(); }},
        {"undisplaced slope", [] { return new ZarnUdisSlope(); }},
        {"undisplaced position", [] { return new ZarnUdisSurfPos(); }},
        {"bitmap", [] { return new FBitmap(); }},
        {"bitmap heights", [] { return new FBitmapHeight(); }},
    };
    for (auto& [name, make] : makers)
    {
        std::unique_ptr<Function> node(make());
        // A node with exactly one sub plug is linked to the point light before it is evaluated.
        if (node->NumSubPlugs() == 1)
            node->SetSubPlug(0, marker);
        DriveInputs(*node);
        ExpectAllTypes(*node, name);
    }
}
