// ShadePoint of the standard material against the shading formula at a table
// of points, and colours that are not numbers giving a defined grey.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Light.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/StandardMaterial.h"

namespace
{
// Divides by the length with no check for zero, so callers must pass a vector that has one.
Vec3d Normalised(const Vec3d& v) { return v / v.Length(); }

// The material and both lights are set from the constants below, and Expected reads those same
// constants, so the two sides of a comparison can differ only in how they shade.
class ShadePoint : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        material = dynamic_cast<StandardMaterial*>(core->Create(StandardMaterial::ID));
        ASSERT_NE(material, nullptr);
        Set(StandardMaterial::ColourIndex, colour);
        Set(StandardMaterial::SpecularColourIndex, specular);
        material->GetParam(StandardMaterial::SpecularPowerIndex)->Set(power, Ctx());
        auto* sun = dynamic_cast<ParamObj*>(core->Create(DistantLightID));
        ASSERT_NE(sun, nullptr);
        sun->GetParam(0)->Set(towards, Ctx());
        sun->GetParam(1)->Set(sunColour, Ctx());
        sun->Update(-1, Ctx());
        auto* sky = dynamic_cast<ParamObj*>(core->Create(AmbientLightID));
        ASSERT_NE(sky, nullptr);
        sky->GetParam(0)->Set(ambient, Ctx());
        sky->Update(-1, Ctx());
        // The context holds a pointer to the core's light list, so a copy of the context made in a
        // test still reaches both lights.
        Ctx()->lights = &core->Lights();
    }

    void Set(int index, const Color& c)
    {
        material->GetParam(index)->Set(c, Ctx());
        material->Update(-1, Ctx());
    }

    // The formula written out for the one distant light and the ambient one.
    Color Expected(const Vec3d& n, const Vec3d& direction) const
    {
        const Vec3d l = towards;
        // The direction runs from the eye to the surface and is turned round here, while towards
        // already points from the surface to the light.
        const Vec3d v = Normalised(Vec3d(-direction.x, -direction.y, -direction.z));
        const double diffuse = DotProd(n, l);
        double lit = 0.0, shine = 0.0;
        // A surface turned from the light gets no highlight either: without this test the half
        // vector could still lie on the normal's side and add shine.
        if (diffuse > 0.0)
        {
            lit = diffuse;
            // The highlight uses the vector halfway between light and eye. With normal and eye
            // both along z, diffuse is 0.941, the half vector's cosine 0.985, and 0.985 to the
            // power 12 about 0.835.
            shine = std::pow(std::max(0.0, DotProd(n, Normalised(l + v))), power);
        }
        // The ambient light scales the surface colour alone; the sun scales both diffuse and
        // highlight. For that same point red is 0.6 * 0.1 + 0.9 * (0.6 * 0.941 + 0.3 * 0.835),
        // about 0.79.
        auto channel = [&](double c, double s, double lc, double a) { return c * a + lc * (c * lit + s * shine); };
        return Color(channel(colour.r, specular.r, sunColour.r, ambient.r),
                     channel(colour.g, specular.g, sunColour.g, ambient.g),
                     channel(colour.b, specular.b, sunColour.b, ambient.b));
    }

    StandardMaterial* material = nullptr;
    const Color colour{0.6, 0.45, 0.3};
    const Color specular{0.3, 0.3, 0.25};
    const double power = 12.0;
    // Must be a unit vector, because Expected takes its dot product with the normal as a cosine.
    const Vec3d towards = Normalised(Vec3d(-0.3, 0.2, 1.0));
    const Color sunColour{0.9, 0.85, 0.8};
    const Color ambient{0.1, 0.12, 0.15};
};
} // namespace

TEST_F(ShadePoint, EqualsTheFormulaAtEveryPoint)
{
    struct Point
    {
        Vec3d normal;
        Vec3d direction;
    };
    // The fourth normal gives a diffuse term of -0.941, so lit and shine stay 0 and red is 0.6 *
    // 0.1 = 0.06.
    const Point points[] = {
        {Vec3d(0.0, 0.0, 1.0), Vec3d(0.0, 0.0, -1.0)},   // facing the light and the eye
        {Normalised(Vec3d(0.3, -0.2, 1.0)), Normalised(Vec3d(0.3, -0.2, -1.0))},  // in the highlight
        {Normalised(Vec3d(1.0, 0.0, 0.2)), Vec3d(-1.0, 0.0, 0.0)},                // grazing
        {Vec3d(0.0, 0.0, -1.0), Vec3d(0.0, 0.0, 1.0)},   // turned away: ambient only
        {Normalised(Vec3d(-0.5, 0.5, 0.7)), Normalised(Vec3d(0.2, 0.9, -0.4))},
    };
    for (const Point& p : points)
    {
        // A copy, so that one point's normal and direction don't stay behind in the shared
        // context.
        FunContext ctx = *Ctx();
        ctx.normal = p.normal;
        ctx.direction = p.direction;
        Color got;
        material->ShadePoint(got, &ctx, 0);
        const Color want = Expected(p.normal, p.direction);
        EXPECT_NEAR(got.r, want.r, 1e-12);
        EXPECT_NEAR(got.g, want.g, 1e-12);
        EXPECT_NEAR(got.b, want.b, 1e-12);
    }
}

TEST_F(ShadePoint, ColoursThatAreNoNumbersGiveTheDefinedGreyInEveryMaterialKind)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Green and blue already equal the grey's 0.5, so red is the channel that shows the
    // replacement.
    Set(StandardMaterial::ColourIndex, Color(nan, 0.5, 0.5));
    auto* tree = dynamic_cast<MUIMaterial*>(core->Create(MUIMaterial::ID));
    auto* layer = dynamic_cast<MaskedMaterialLayer*>(core->Create(MaskedMaterialLayer::ID));
    ASSERT_NE(tree, nullptr);
    ASSERT_NE(layer, nullptr);
    // The kinds are chained: the tree holds the broken material and the layer holds the tree, so
    // the bad colour has to pass through each of them.
    tree->SetMaterial(0, material);
    layer->SetSubPlug(MaskedMaterialLayer::BelowSlot, tree);
    layer->GetParam(MaskedMaterialLayer::MaskIndex)->Set(nan, Ctx());
    // The surface becomes grey; lit, it stays a number.
    for (Material* m : std::initializer_list<Material*>{material, tree, layer})
    {
        for (const Color& c : {m->UnshadedColour(Ctx()), m->PreviewColour()})
        {
            EXPECT_EQ(c.r, 0.5) << m->TypeName();
            EXPECT_EQ(c.g, 0.5) << m->TypeName();
            EXPECT_EQ(c.b, 0.5) << m->TypeName();
        }
        Color shaded;
        m->ShadePoint(shaded, Ctx(), 0);
        for (const Color& c : {shaded, m->ShadedColour(Ctx()), m->FullShadedColour(Ctx(), 0)})
            EXPECT_TRUE(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b)) << m->TypeName();
    }
}

TEST_F(ShadePoint, AMaskedLayerMixesItsOwnMaterialOverTheOneBelowByTheMask)
{
    auto* layer = dynamic_cast<MaskedMaterialLayer*>(core->Create(MaskedMaterialLayer::ID));
    auto* top = dynamic_cast<StandardMaterial*>(core->Create(StandardMaterial::ID));
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(top, nullptr);
    top->GetParam(StandardMaterial::ColourIndex)->Set(Color(0.0, 0.0, 1.0), Ctx());
    layer->SetSubPlug(MaskedMaterialLayer::BelowSlot, material);
    // With nothing in the layer slot yet, the colour below must come through exactly, hence no
    // tolerance.
    EXPECT_EQ(layer->SurfaceColour(Ctx()).r, colour.r);
    layer->SetSubPlug(MaskedMaterialLayer::LayerSlot, top);
    layer->GetParam(MaskedMaterialLayer::MaskIndex)->Set(0.25, Ctx());
    const Color mixed = layer->SurfaceColour(Ctx());
    // The mask is the share of the upper material: red is 0.6 * 0.75 + 0 = 0.45, blue 0.3 * 0.75 +
    // 0.25 = 0.475.
    EXPECT_NEAR(mixed.r, colour.r * 0.75, 1e-12);
    EXPECT_NEAR(mixed.b, colour.b * 0.75 + 0.25, 1e-12);
}
