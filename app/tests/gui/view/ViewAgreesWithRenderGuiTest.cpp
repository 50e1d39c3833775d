// The 3-D view in the running program shows what a small render of the same
// camera shows, scene by scene: as much sky, black space, ground and sea.
// The view lights with its GL lights and the render with its sun, so the
// pixels are sorted by what they show, not compared by colour: a pixel is
// ground or sea by what lies under it, and sky or space by whether the air
// there is lit.
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "EditModeTest.h"
#include "HillDem.h"
#include "PlanetViewSettle.h"
#include "WorldText.h"
#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Function.h"
#include "VornCore/GoOnRenderCallback.h"
#include "VornCore/HelperObject.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Renderer.h"
#include "VornTesting/ScratchFolder.h"
#include "VornTesting/WxTestApp.h"
#include "VornUtil/Bitmap.h"
#include "terraindialogs/ScatterfallImport.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardHQ.h"

namespace
{
enum PixelKind
{
    SkyPixel,
    SpacePixel,
    GroundPixel,
    SeaPixel,
    KindCount
};

const char* const KindNames[KindCount] = {"sky", "space", "ground", "sea"};

// Shares of the picture, by kind.
using KindShares = std::array<double, KindCount>;

// Summed over the channels: lit air is brighter than this, space and night
// darker.
constexpr int LitAir = 60;
// The render's side: small, as only shares are compared.
constexpr int RenderWidth = 64;
// How far apart the shares of a kind may lie.
constexpr double ShareTolerance = 0.05;

// Where the camera ray first meets the sea's sphere; false without a sea or
// when the ray misses it.
bool SeaAlong(const Vec3d& eye, const Vec3d& ray, double& t)
{
    if (!globalCore->HasOcean())
        return false;
    const double sea = globalCore->PlanetRadius() + globalCore->SeaLevel();
    const double b = eye % ray;
    const double c = eye.Length2() - sea * sea;
    const double disc = b * b - c;
    if (disc < 0.0)
        return false;
    t = -b - std::sqrt(disc);
    return t > 0.0;
}

class ViewAgreesWithRender;

// A scene of the table: its name and what sets it up from the program's
// world and camera.
struct AgreementScene
{
    const char* name;
    void (*setUp)(ViewAgreesWithRender&);
};

void PrintTo(const AgreementScene& scene, std::ostream* out) { *out << scene.name; }

class ViewAgreesWithRender : public EditModeTest, public ::testing::WithParamInterface<AgreementScene>
{
public:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        view = main->GetGLWindow();
        ASSERT_NE(view, nullptr);
        camera = globalCore->GetCurrentCamera();
        ctx = globalCore->BaseFunContext();
        worldBefore = WorldText();
        camera->GetPosition(eyeBefore, ctx);
        rotationBefore = camera->GetRotation();
    }

    void TearDown() override
    {
        if (main != nullptr && main->GetMode() == AM_PLANETWIZARD)
            Wizard()->ControlUnSelected(VornPlanetWizardHQ::CancelButton, static_cast<VornControl*>(nullptr));
        if (WorldText() != worldBefore)
            LoadWorldText(worldBefore);
        camera = globalCore->GetCurrentCamera();
        camera->SetPosition(eyeBefore, ctx);
        camera->SetRotation(rotationBefore);
        camera->Invalidate();
        main->SetRenderCamera(camera);
        globalCore->UpdateClipPlanes();
        EditModeTest::TearDown();
    }

    MainWindow* Main() const { return main; }
    const ScratchFolder& Scratch() const { return scratch; }
    FunContext* Context() const { return ctx; }
    VornPlanetWizardHQ* Wizard() const
    {
        return static_cast<VornPlanetWizardHQ*>(main->GetManager(AM_PLANETWIZARD));
    }

    // The eye at an altitude over the ground (or the sea over it) at a
    // latitude and longitude in degrees, looking at a pitch and heading in
    // degrees.
    void Look(double latitude, double longitude, double altitude, double pitch, double heading)
    {
        const double degree = 3.14159265358979 / 180.0;
        const Vec3d up(std::cos(latitude * degree) * std::cos(longitude * degree),
                       std::cos(latitude * degree) * std::sin(longitude * degree), std::sin(latitude * degree));
        double ground = globalCore->PlanetHeight(up * globalCore->PlanetRadius(), 1.0);
        if (globalCore->HasOcean())
            ground = std::max(ground, globalCore->PlanetRadius() + globalCore->SeaLevel());
        camera->SetPosition(up * (ground + altitude), ctx);
        camera->SetOrientation(pitch / 90.0, heading / 360.0);
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
    }

    // A change as a row of an editor submits it.
    void Submit(ParamObj* owner, Param* param, double value)
    {
        globalCore->Exchange().ProcessMessage(value, param->GetDouble(ctx), owner, param, true);
        owner->UICall_Update(owner->FindParamFromPtr(param), ctx, -1);
    }

protected:
    // The view's shares, from the scene it drew once its mesh settled:
    // where nothing was drawn over the sky and far objects the depth stays
    // cleared; a drawn point as far as the sea's surface along its ray is sea.
    KindShares ViewShares()
    {
        EmbeddedArvelle::Pump(100);
        SettlePlanetView(*view, camera);
        view->MakeCurrent();
        view->RedrawNodes();
        glFinish();
        const int width = view->GetClientSize().x;
        const int height = view->GetClientSize().y;
        std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
        std::vector<float> depth(static_cast<std::size_t>(width) * height);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        GLdouble m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        const double nearPlane = m[14] / (m[10] - 1.0);
        const double farPlane = m[14] / (m[10] + 1.0);
        const Vec3d eye = camera->Position();
        const Vec3d forward = camera->GetDirection();
        KindShares shares{};
        int n = 0;
        // Every fourth pixel each way is enough for shares.
        for (int y = 1; y < height; y += 4)
            for (int x = 1; x < width; x += 4)
            {
                const std::size_t k = static_cast<std::size_t>(y) * width + x;
                Vec3d origin, ray;
                camera->ScreenRay(Vec2d((x + 0.5) / width, (y + 0.5) / height), origin, ray);
                PixelKind kind;
                if (depth[k] >= 1.0f)
                    kind = rgb[k * 3] + rgb[k * 3 + 1] + rgb[k * 3 + 2] > LitAir ? SkyPixel : SpacePixel;
                else
                {
                    const double z = 2.0 * farPlane * nearPlane /
                                     (farPlane + nearPlane - (2.0 * depth[k] - 1.0) * (farPlane - nearPlane));
                    const double t = z / (ray % forward);
                    double sea = 0.0;
                    kind = SeaAlong(eye, ray, sea) && t > sea * 0.999 - 1.0 ? SeaPixel : GroundPixel;
                }
                shares[kind] += 1.0;
                ++n;
            }
        for (double& s : shares)
            s /= n;
        return shares;
    }

    // A small render of the camera, its space in one colour when asked.
    Bitmap Render(int width, int height, bool markSpace)
    {
        std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(globalCore->Registry().Create(Renderer::ID)));
        EXPECT_NE(renderer, nullptr);
        Bitmap image(width, height, 3, 0);
        if (renderer == nullptr)
            return image;
        renderer->shadows = 0;
        renderer->useBackgroundColour = markSpace;
        renderer->backgroundColour = Color(1.0, 0.0, 1.0);
        EXPECT_EQ(renderer->Prepare(&globalCore->SceneObjects(), camera, 0, 0), 1);
        renderer->SetRegion(width, height, 0, 0, width, height);
        GoOnRenderCallback callback;
        EXPECT_EQ(renderer->Render(&image, &callback), 1);
        renderer->End();
        return image;
    }

    // The render's shares: what no surface stops shows the marked colour;
    // what differs once the ocean is hidden is sea; the rest is ground.
    KindShares RenderShares()
    {
        const int width = RenderWidth;
        const int height = std::max(1, RenderWidth * view->GetClientSize().y / std::max(view->GetClientSize().x, 1));
        const Bitmap seen = Render(width, height, false);
        const Bitmap marked = Render(width, height, true);
        POcean* ocean = globalCore->OceanObject();
        const bool oceanShown = ocean != nullptr && ocean->IsVisible();
        if (oceanShown)
            ocean->SetVisible(false);
        const Bitmap dry = oceanShown ? Render(width, height, true) : marked;
        if (oceanShown)
            ocean->SetVisible(true);
        KindShares shares{};
        const int n = width * height;
        for (int k = 0; k < n; ++k)
        {
            const unsigned char* p = marked.GetData() + static_cast<std::size_t>(k) * 3;
            const unsigned char* q = dry.GetData() + static_cast<std::size_t>(k) * 3;
            const unsigned char* s = seen.GetData() + static_cast<std::size_t>(k) * 3;
            PixelKind kind = GroundPixel;
            if (p[0] == 255 && p[1] == 0 && p[2] == 255)
                kind = s[0] + s[1] + s[2] > LitAir ? SkyPixel : SpacePixel;
            else if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2])
                kind = SeaPixel;
            shares[kind] += 1.0;
        }
        for (double& s : shares)
            s /= n;
        return shares;
    }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    FunContext* ctx = nullptr;
    ScratchFolder scratch;
    std::string worldBefore;
    Vec3d eyeBefore;
    Quaternion rotationBefore;
};

// Where the default planet puts the camera: 200 m over the sea, looking
// level along the coast.
void DefaultStart(ViewAgreesWithRender& t)
{
    Vec3d where(1.0, -0.001, 0.01);
    where.Normalize();
    const double radius = globalCore->PlanetRadius();
    const double ground = std::max(globalCore->PlanetHeight(where * radius, 1.0), radius + globalCore->SeaLevel());
    Camera* camera = globalCore->GetCurrentCamera();
    camera->SetPosition(where * (ground + 200.0), t.Context());
    camera->SetOrientation(Vec3d(0.01, 1.0, 0.0), Vec3d(1.0, 0.0, 0.0), t.Context());
    camera->Invalidate();
    globalCore->UpdateClipPlanes();
}

void OverTheSea(ViewAgreesWithRender& t) { t.Look(0.6, -0.06, 800.0, -20.0, 30.0); }

void FromOrbit(ViewAgreesWithRender& t) { t.Look(5.0, 10.0, 400e3, -30.0, 0.0); }

void From40Mm(ViewAgreesWithRender& t) { t.Look(5.0, 10.0, 40e6, -90.0, 0.0); }

void SteepGroundAfterARadiusChange(ViewAgreesWithRender& t)
{
    PlanetBody* planet = globalCore->PlanetObject();
    Function* fractal = planet->GetParam(PlanetBody::HeightIndex)->GetFunction();
    ASSERT_NE(fractal, nullptr);
    for (int i = 0; i < fractal->NumParams(); ++i)
        if (fractal->GetParam(i)->GetName() == "Result Scale")
            t.Submit(fractal, fractal->GetParam(i), 8000.0);
    Param* radius = planet->GetParam(PlanetBody::RadiusIndex);
    t.Submit(planet, radius, radius->GetDouble(t.Context()) + 342856.0);
    // Where the drawn ground comes nearer than half a metre.
    t.Look(34.0168 / 60.0, 3.0096 / 60.0, 1.0, -45.0, 10.0);
}

void AfterTheWizardWithAMoonAndARing(ViewAgreesWithRender& t)
{
    MainWindow* main = t.Main();
    VornPlanetWizardHQ* wizard = t.Wizard();
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(main->CreateModeUI(AM_PLANETWIZARD) || wizard->IsCreated());
    ASSERT_TRUE(main->SetMode(AM_PLANETWIZARD));
    main->Show(true);
    EmbeddedArvelle::Pump(50);
    // Ring, then Moon 1, of the satellite column.
    for (std::size_t k = 0; k < 2; ++k)
        wizard->SatelliteGroup()[k]->ControlUnSelected(VornPlanetWizardEntry::DiceId, static_cast<VornControl*>(nullptr));
    wizard->ControlUnSelected(VornPlanetWizardHQ::ApplyButton, static_cast<VornControl*>(nullptr));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([main] { return main->GetMode() == AM_MUI; }, 5000));
}

// A hill of a DEM brought in by a Scatterfall area on the ground 800 m ahead.
void AfterAnImportedTerrain(ViewAgreesWithRender& t)
{
    t.Look(0.6, -0.06, 300.0, -10.0, 30.0);
    const Camera& camera = *globalCore->GetCurrentCamera();
    const Vec3d up = camera.Position() / camera.Position().Length();
    Vec3d ahead = camera.GetDirection() - up * (camera.GetDirection() % up);
    ahead.Normalize();
    Vec3d spot = up * globalCore->PlanetRadius() + ahead * 800.0;
    spot.Normalize();
    Vec3d east = CrossProd(Vec3d(0.0, 0.0, 1.0), spot);
    east.Normalize();
    const Vec3d rows[4] = {east * 500.0, CrossProd(spot, east) * 500.0, spot * 500.0,
                           spot * globalCore->PlanetHeight(spot * globalCore->PlanetRadius(), 1.0)};
    Matrix placement;
    placement.SetIdentity();
    for (int r = 0; r < 4; ++r)
    {
        placement.m[r][0] = rows[r].x;
        placement.m[r][1] = rows[r].y;
        placement.m[r][2] = rows[r].z;
    }
    auto* area = dynamic_cast<HelperObject*>(globalCore->Create(SquareScatterfall::ID));
    ASSERT_NE(area, nullptr);
    area->SetPlacement(placement);
    std::string reason;
    ASSERT_TRUE(ScatterfallImport::Terrain(area, t.Scratch().Write("hill.dem", HillDem()), reason)) << reason;
}
} // namespace

TEST_P(ViewAgreesWithRender, AsMuchSkySpaceGroundAndSea)
{
    GetParam().setUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    camera = globalCore->GetCurrentCamera();
    const KindShares seen = ViewShares();
    const KindShares rendered = RenderShares();
    for (int kind = 0; kind < KindCount; ++kind)
        EXPECT_NEAR(seen[kind], rendered[kind], ShareTolerance) << KindNames[kind] << " in the view and the render";
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ViewAgreesWithRender,
    ::testing::Values(AgreementScene{"DefaultStart", DefaultStart},
                      AgreementScene{"SteepGroundAfterARadiusChange", SteepGroundAfterARadiusChange},
                      AgreementScene{"OverTheSea", OverTheSea}, AgreementScene{"FromOrbit", FromOrbit},
                      AgreementScene{"From40Mm", From40Mm},
                      AgreementScene{"AfterTheWizardWithAMoonAndARing", AfterTheWizardWithAMoonAndARing},
                      AgreementScene{"AfterAnImportedTerrain", AfterAnImportedTerrain}),
    [](const ::testing::TestParamInfo<AgreementScene>& info) { return std::string(info.param.name); });
