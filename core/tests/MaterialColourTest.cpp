// The material colours the globe map asks for: the material's own colour,
// lit by the first directed light, and lit by every light (Lambert).
#include <gtest/gtest.h>

#include "CoreTestSupport.h"

#include "VornCore/Light.h"
#include "VornCore/Material.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/Param.h"

namespace
{
class MaterialColours : public CoreTest
{
protected:
    // The base set-up comes first because the core and its context are used right after it. The
    // context points at the core's own light list, so lights that a test adds later are seen
    // without setting it again.
    void SetUp() override
    {
        CoreTest::SetUp();
        material = dynamic_cast<Material*>(core->Create(StandardMaterial::ID));
        ASSERT_NE(material, nullptr);
        material->GetParam(0)->Set(Color(0.5, 0.4, 0.2), Ctx());
        Ctx()->lights = &core->Lights();
        Ctx()->normal = Vec3d(0.0, 0.0, 1.0);
    }

    // A distant light shining towards `towards`, of the given colour.
    void AddDistant(const Vec3d& towards, const Color& colour)
    {
        auto* light = dynamic_cast<ParamObj*>(core->Create(DistantLightID));
        ASSERT_NE(light, nullptr);
        // Parameter 0 is the direction and 1 the colour. An ambient light has no direction, so its
        // colour is parameter 0.
        light->GetParam(0)->Set(towards, Ctx());
        light->GetParam(1)->Set(colour, Ctx());
        light->Update(-1, Ctx());
    }

    void AddAmbient(const Color& colour)
    {
        auto* light = dynamic_cast<ParamObj*>(core->Create(AmbientLightID));
        ASSERT_NE(light, nullptr);
        light->GetParam(0)->Set(colour, Ctx());
        light->Update(-1, Ctx());
    }

    static void ExpectColour(const Color& got, const Color& want)
    {
        EXPECT_NEAR(got.r, want.r, 1e-9);
        EXPECT_NEAR(got.g, want.g, 1e-9);
        EXPECT_NEAR(got.b, want.b, 1e-9);
    }

    Material* material = nullptr;
};
} // namespace

TEST_F(MaterialColours, UnshadedIsTheMaterialsOwnColourWhateverTheLight)
{
    AddDistant(Vec3d(0.0, 0.0, 1.0), Color(0.1, 0.1, 0.1));
    ExpectColour(material->UnshadedColour(Ctx()), Color(0.5, 0.4, 0.2));
    // A null context is accepted here, as no light or normal is needed for the plain colour.
    ExpectColour(material->UnshadedColour(nullptr), Color(0.5, 0.4, 0.2));
}

TEST_F(MaterialColours, ShadedCountsTheFirstDirectedLightAndFullShadedEveryLight)
{
    // 60 degrees off the normal: half the light.
    AddDistant(Vec3d(std::sqrt(3.0) / 2.0, 0.0, 0.5), Color(1.0, 1.0, 1.0));
    AddDistant(Vec3d(0.0, 0.0, 1.0), Color(0.5, 0.5, 0.5));
    AddAmbient(Color(0.1, 0.2, 0.3));
    // The first light gives 1.0 * 0.5 and the ambient adds 0.1, 0.2 and 0.3, so the factors are
    // 0.6, 0.7 and 0.8. The second distant light is not counted.
    ExpectColour(material->ShadedColour(Ctx()), Color(0.5 * 0.6, 0.4 * 0.7, 0.2 * 0.8));
    // The second light adds another 0.5. The factors go above 1, so the sum of the light must not
    // be clamped before it multiplies the colour.
    ExpectColour(material->FullShadedColour(Ctx(), 0), Color(0.5 * 1.1, 0.4 * 1.2, 0.2 * 1.3));
}

TEST_F(MaterialColours, ALightBehindTheSurfaceLeavesOnlyTheAmbient)
{
    AddDistant(Vec3d(0.0, 0.0, -1.0), Color(1.0, 1.0, 1.0));
    AddAmbient(Color(0.25, 0.25, 0.25));
    // The cosine is -1 and has to count as 0. Added as it is, it would give a factor of -0.75
    // where 0.25 is expected.
    ExpectColour(material->ShadedColour(Ctx()), Color(0.125, 0.1, 0.05));
    ExpectColour(material->FullShadedColour(Ctx(), 0), Color(0.125, 0.1, 0.05));
}
