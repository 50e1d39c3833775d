// Whole renders of a caster between a receiver and a light: the shadow
// shows only while the caster casts, the receiver receives, the light
// throws shadows and the render asks for them; each flag the object list
// switches reaches the picture.

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "VornCore/Camera.h"
#include "VornCore/Light.h"
#include "VornCore/POcean.h"
#include "VornCore/Primitive.h"
#include "VornCore/Renderer.h"
#include "VornUtil/Bitmap.h"

namespace
{
using Pixel = std::array<unsigned char, 3>;

int Luminance(const Pixel& p) { return 2126 * p[0] + 7152 * p[1] + 722 * p[2]; }

// A smooth planet under an ocean 5 above its ground. The eye looks at P, on
// the water; a ball floats between the point the eye sees and the light,
// off the view ray.
class ShadowFlagsRender : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        MakeCameraAndSmoothPlanet(Radius, camera);
        ocean = dynamic_cast<POcean*>(core->Create(POcean::ID));
        ASSERT_NE(ocean, nullptr);
        ocean->GetParam(0)->Set(SeaLevel, Ctx());
        ball = dynamic_cast<SpherePrimitive*>(core->Create(SpherePrimitive::ID));
        ASSERT_NE(ball, nullptr);
        camera->imageWidth = Side;
        camera->imageHeight = Side;
        camera->SetAspect(1.0, Ctx());
        const Vec3d eye = P + Vec3d(12.0, 0.0, -6.0);
        camera->SetPosition(eye, Ctx());
        camera->SetOrientation(P - eye, Vec3d(0.0, 1.0, 0.0), Ctx());
        camera->Invalidate();
    }

    // The ball between the point the eye sees and the light.
    void Shade(const Vec3d& seen) { ball->SetPlacement(ScaledPlacement(seen + ToLight * 8.0, 1.5)); }

    // The sun-like light: far away along ToLight.
    Light* DistantLight()
    {
        auto* light = dynamic_cast<Light*>(core->Create(DistantLightID));
        light->GetParam(0)->Set(ToLight, Ctx());
        light->GetParam(1)->Set(Color(Brightness), Ctx());
        light->Update(-1, Ctx());
        return light;
    }

    // A lamp beyond the ball, on the same line.
    Light* PointLight()
    {
        auto* light = dynamic_cast<Light*>(core->Create(PointLightID));
        light->GetParam(0)->Set(Color(Brightness), Ctx());
        dynamic_cast<Placed*>(light)->SetPlacement(ScaledPlacement(P + ToLight * 40.0, 1.0));
        light->Update(-1, Ctx());
        return light;
    }

    // A square lying 0.3 over the water at P, facing up, in the way of the
    // view ray.
    RectanglePrimitive* Floor()
    {
        auto* square = dynamic_cast<RectanglePrimitive*>(core->Create(RectanglePrimitive::ID));
        Matrix m;
        m.SetIdentity();
        const double axes[3][3] = {{0, 3, 0}, {0, 0, 3}, {3, 0, 0}};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k)
                m.m[r][k] = axes[r][k];
        const Vec3d at = P + Vec3d(0.3, 0.0, 0.0);
        for (int k = 0; k < 3; ++k)
            m.m[3][k] = at[k];
        square->SetPlacement(m);
        return square;
    }

    // The pixel at the middle of a whole render, where P shows.
    Pixel Centre(int shadows)
    {
        std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(core->Registry().Create(Renderer::ID)));
        Bitmap buffer(Side, Side, 3, 0);
        Pixel centre{};
        EXPECT_NE(renderer, nullptr);
        if (renderer == nullptr)
            return centre;
        renderer->shadows = shadows;
        renderer->threads = 1;
        EXPECT_EQ(renderer->Prepare(&core->SceneObjects(), camera, 0, 0), 1);
        EXPECT_EQ(renderer->Render(&buffer, nullptr), 1);
        renderer->End();
        const unsigned char* p = buffer.GetData() + (Side / 2 * Side + Side / 2) * 3;
        std::copy(p, p + 3, centre.begin());
        return centre;
    }

    static constexpr double Radius = 6000000.0;
    static constexpr double SeaLevel = 5.0;
    static constexpr int Side = 9;
    // Dim enough that no channel of a lit pixel is clipped.
    static constexpr double Brightness = 0.25;
    const Vec3d P{Radius + SeaLevel, 0.0, 0.0};
    const Vec3d ToLight = Vec3d(1.0, 0.0, 0.6) / Vec3d(1.0, 0.0, 0.6).Length();
    Camera* camera = nullptr;
    POcean* ocean = nullptr;
    SpherePrimitive* ball = nullptr;
};

struct Flags
{
    const char* name;
    bool renderShadows, casterCasts, lightCasts, receiverReceives, shadowed;
};

constexpr Flags Cases[] = {
    {"everything on", true, true, true, true, true},
    {"the render asks for no shadows", false, true, true, true, false},
    {"the ball casts none", true, false, true, true, false},
    {"the light throws none", true, true, false, true, false},
    {"the receiver takes none", true, true, true, false, false},
};
} // namespace

TEST_F(ShadowFlagsRender, EachFlagOfCasterReceiverAndLightDecidesTheShadow)
{
    enum Receiver
    {
        Water,
        Square,
        Ground
    };
    enum Lamp
    {
        Distant,
        Point
    };
    struct Setting
    {
        const char* name;
        Receiver receiver;
        Lamp lamp;
    };
    const Setting settings[] = {
        {"on the water under a distant light", Water, Distant},
        {"on the water under a point light", Water, Point},
        {"on a square under a distant light", Square, Distant},
        {"on the ground under a distant light", Ground, Distant},
    };
    for (const Setting& s : settings)
    {
        SCOPED_TRACE(s.name);
        Light* light = s.lamp == Distant ? DistantLight() : PointLight();
        ASSERT_NE(light, nullptr);
        ASSERT_TRUE(light->CanCastShadows());
        RenderObject* receiver = ocean;
        // Where the view ray meets each receiver: it falls 1 in 2 towards -x.
        Vec3d seen = P;
        if (s.receiver == Square)
        {
            receiver = Floor();
            seen = P + Vec3d(0.3, 0.0, -0.15);
        }
        else if (s.receiver == Ground)
        {
            receiver = core->PlanetObject();
            ocean->SetVisible(false);
            seen = P + Vec3d(-SeaLevel, 0.0, SeaLevel / 2.0);
        }
        ASSERT_NE(receiver, nullptr);
        Shade(seen);

        const Pixel lit = Centre(0);
        ASSERT_GT(Luminance(lit), 0) << "the point is not lit at all";
        ASSERT_LT(*std::max_element(lit.begin(), lit.end()), 255) << "the lit point is clipped";
        for (const Flags& c : Cases)
        {
            SCOPED_TRACE(c.name);
            ball->SetCastsShadows(c.casterCasts);
            light->SetShadows(c.lightCasts ? 1 : 0);
            receiver->SetReceivesShadows(c.receiverReceives);
            const Pixel seen = Centre(c.renderShadows ? 1 : 0);
            if (c.shadowed)
                EXPECT_LT(Luminance(seen), Luminance(lit) * 8 / 10);
            else
                EXPECT_EQ(seen, lit);
            ball->SetCastsShadows(true);
            light->SetShadows(1);
            receiver->SetReceivesShadows(true);
        }
        ASSERT_NE(core->Delete(light), 0);
        if (s.receiver == Square)
            ASSERT_NE(core->Delete(receiver), 0);
        ocean->SetVisible(true);
    }
}

