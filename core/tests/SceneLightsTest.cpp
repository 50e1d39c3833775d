/*
 * Checks which light the air is given: the first distant light of the world or, failing that, the
 * first sun offered. The fixture puts an eye just above a smooth planet, and a test adds its
 * distant lights to the core before it builds a SceneLights from it. Suns are then offered one by
 * one, and the outcome is read back as a direction and a colour.
 */
#include <memory>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Light.h"
#include "render/AtmosphereScattering.h"
#include "render/EngineShapes.h"
#include "render/PrimitiveSpheres.h"
#include "render/SceneLights.h"

namespace
{
// A smooth planet and its air, the eye over it, and lights added as a test
// needs them.
class SceneLightsWorld : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        MakeCameraAndSmoothPlanet(Radius, camera);
    }

    void AddDistantLight(const Vec3d& toLight, const Color& colour)
    {
        auto* light = dynamic_cast<Light*>(core->Create(DistantLightID));
        light->GetParam(0)->Set(toLight, Ctx());
        light->GetParam(1)->Set(colour, Ctx());
        light->Update(-1, Ctx());
    }

    std::unique_ptr<SceneLights> Lights()
    {
        return std::make_unique<SceneLights>(*core, true, eye, atmosphere, shapes, spheres);
    }

    // Divides by the length, so the vector must not be zero.
    static Vec3d Towards(double x, double y, double z)
    {
        const Vec3d v(x, y, z);
        return v / v.Length();
    }

    static constexpr double Radius = 6000000.0;
    Camera* camera = nullptr;
    const Vec3d eye{Radius + 10.0, 0.0, 0.0};
    const AtmosphereScattering atmosphere{Radius, AtmosphereLook()};
    // Built from eye, so it has to be declared after it.
    const EngineShapes shapes{eye, true, true};
    PrimitiveSpheres spheres;
};
} // namespace

TEST_F(SceneLightsWorld, TheAirTakesTheFirstDistantLightAndASunOnlyWithoutOne)
{
    const Vec3d toSun = Towards(0.0, 1.0, 1.0);
    const auto unlit = Lights();
    EXPECT_EQ(unlit->AirLightColour(), Color(0.0)) << "nothing lights the air";
    unlit->OfferSun(toSun, Color(2.0));
    unlit->OfferSun(Towards(0.0, -1.0, 0.0), Color(3.0));
    EXPECT_EQ(unlit->AirLight(), toSun) << "the first sun";
    EXPECT_EQ(unlit->AirLightColour(), Color(2.0));

    const Vec3d first = Towards(1.0, 0.0, 0.5);
    AddDistantLight(first, Color(0.5, 0.4, 0.3));
    // Neither this second distant light nor the sun offered below may replace or add to the first.
    AddDistantLight(Towards(0.0, 0.0, 1.0), Color(0.25));
    const auto lit = Lights();
    lit->OfferSun(toSun, Color(2.0));
    EXPECT_NEAR((lit->AirLight() - first).Length(), 0.0, 1e-12);
    EXPECT_EQ(lit->AirLightColour(), Color(0.5, 0.4, 0.3));
}
