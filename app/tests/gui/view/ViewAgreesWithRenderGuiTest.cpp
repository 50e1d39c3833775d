// The 3-D view in the running program shows what a small render of the same
// camera shows, place by place: sky, black space, ground and sea in the same
// cells of the frame, the limb at the same height, and the sky settings
// changing both alike. The view lights with its GL lights and the render
// with its sun, so the pixels are sorted by what they show, not compared by
// colour: a pixel is ground or sea by what lies under it, and sky or space
// by whether the air there is lit.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "EditModeTest.h"
#include "HillDem.h"
#include "PlanetViewSettle.h"
#include "WorldText.h"
#include "VornCore/Camera.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/GoOnRenderCallback.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Light.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Renderer.h"
#include "VornCore/Satellite.h"
#include "VornCore/SkyObject.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ScratchFolder.h"
#include "VornTesting/WxTestApp.h"
#include "VornUtil/Bitmap.h"
#include "terraindialogs/ScatterfallImport.h"
#include "wizard/VornPlanetWizardEntry.h"
#include "wizard/VornPlanetWizardHQ.h"

namespace
{
enum PixelKind : unsigned char
{
    SkyPixel,
    SpacePixel,
    GroundPixel,
    SeaPixel,
    KindCount
};

const char* const KindNames[KindCount] = {"sky", "space", "ground", "sea"};

// Summed over the channels: lit air is brighter than this, space and night
// darker. The render's sky is darker than the view's, but both dim alike as
// the air thins out; these levels are where they pass into space at the
// same height, looking up or along the horizon.
constexpr int LitAirInTheView = 20;
constexpr int LitAirInTheRender = 12;
// The render's side: small, as kinds are compared per cell.
constexpr int RenderWidth = 64;
// The frame is compared in Cells x Cells cells.
constexpr int Cells = 8;
// How far apart the shares of open sky, space and surface in one cell may
// lie: an edge crossing a cell a pixel or two apart stays inside.
constexpr double CellTolerance = 0.3;
// The view's mesh steps over coasts finer than its vertices, which spread
// many pixels far off: sea against ground is compared per quarter of the
// frame.
constexpr int SeaQuarters = 2;
constexpr double SeaTolerance = 0.15;
// Summed over the channels: a cell changes by more than this on average
// where moons, rings or clouds show in it.
constexpr double CoverLevels = 24.0;
// The limb is measured in columns of a render this many times finer.
constexpr int LimbScale = 4;
constexpr int LimbColumns = 8;
// How far the limb may stand apart, as a share of the frame's height, in
// the middle column of those it crosses (ground seen edge-on against the
// sky stands apart where the mesh is coarse).
constexpr double LimbTolerance = 0.006;

double Degrees(double d) { return d * 3.14159265358979 / 180.0; }

// Where a ray first meets a sphere about the centre; false when it misses
// it or the eye is inside.
bool SphereAlong(const Vec3d& eye, const Vec3d& ray, double radius, double& t)
{
    const double b = eye % ray;
    const double c = eye.Length2() - radius * radius;
    const double disc = b * b - c;
    if (disc < 0.0)
        return false;
    t = -b - std::sqrt(disc);
    return t > 0.0;
}

bool SeaAlong(const Vec3d& eye, const Vec3d& ray, double& t)
{
    return globalCore->HasOcean() && SphereAlong(eye, ray, globalCore->PlanetRadius() + globalCore->SeaLevel(), t);
}

// Whether a ray meets ground or sea before a distance: marched in steps
// finer near the eye.
bool SurfaceWithin(const Vec3d& eye, const Vec3d& ray, double reach)
{
    double t = 0.0;
    if (SeaAlong(eye, ray, t) && t < reach)
        return true;
    constexpr int Steps = 96;
    for (int k = 1; k <= Steps; ++k)
    {
        const double s = static_cast<double>(k) / Steps;
        const Vec3d p = eye + ray * (reach * s * s);
        if (p.Length() < globalCore->PlanetHeight(p, 1.0))
            return true;
    }
    return false;
}

// What a camera sees, sorted by kind on the render's pixel grid, and the
// share of each limb column that shows space: the limb is where it ends.
struct KindPicture
{
    int width = 0;
    int height = 0;
    std::vector<PixelKind> kinds;   // top row first
    std::vector<int> brightness;    // summed over the channels
    std::array<double, LimbColumns> open{};

    PixelKind At(int x, int y) const { return kinds[static_cast<std::size_t>(y) * width + x]; }
};

// Shares of each kind in a block of a picture: bx, by of n x n blocks.
using CellShares = std::array<double, KindCount>;

CellShares SharesIn(const KindPicture& p, int bx, int by, int n)
{
    CellShares shares{};
    int count = 0;
    for (int y = by * p.height / n; y < (by + 1) * p.height / n; ++y)
        for (int x = bx * p.width / n; x < (bx + 1) * p.width / n; ++x)
        {
            shares[p.At(x, y)] += 1.0;
            ++count;
        }
    for (double& s : shares)
        s /= std::max(count, 1);
    return shares;
}

// Where the two pictures differ, named for the failure message: per cell
// the open sky, the space and the surface; per quarter the sea.
std::string CellDifferences(const KindPicture& seen, const KindPicture& rendered)
{
    std::ostringstream out;
    for (int cy = 0; cy < Cells; ++cy)
        for (int cx = 0; cx < Cells; ++cx)
        {
            const CellShares a = SharesIn(seen, cx, cy, Cells);
            const CellShares b = SharesIn(rendered, cx, cy, Cells);
            const double surface[2] = {a[GroundPixel] + a[SeaPixel], b[GroundPixel] + b[SeaPixel]};
            if (std::fabs(a[SkyPixel] - b[SkyPixel]) > CellTolerance ||
                std::fabs(a[SpacePixel] - b[SpacePixel]) > CellTolerance ||
                std::fabs(surface[0] - surface[1]) > CellTolerance)
                out << " cell (" << cx << ", " << cy << " from the top): sky " << a[SkyPixel] << ", space "
                    << a[SpacePixel] << ", surface " << surface[0] << " in the view, sky " << b[SkyPixel]
                    << ", space " << b[SpacePixel] << ", surface " << surface[1] << " in the render;";
        }
    for (int qy = 0; qy < SeaQuarters; ++qy)
        for (int qx = 0; qx < SeaQuarters; ++qx)
        {
            const double a = SharesIn(seen, qx, qy, SeaQuarters)[SeaPixel];
            const double b = SharesIn(rendered, qx, qy, SeaQuarters)[SeaPixel];
            if (std::fabs(a - b) > SeaTolerance)
                out << " quarter (" << qx << ", " << qy << " from the top): sea " << a << " in the view, " << b
                    << " in the render;";
        }
    return out.str();
}

// The lit sky is brightest in the same cells of both: over the cells that
// show mostly lit sky in both, the view's brightness rises and falls with
// the render's (a sky drawn upside down, or its glow about the wrong place,
// turns that round). Where the render's sky is nearly even there is no
// order to keep.
std::string SkyOrderDifference(const KindPicture& seen, const KindPicture& rendered)
{
    constexpr std::size_t FewestCells = 4;
    constexpr double EvenSky = 15.0;
    std::vector<double> a, b;
    for (int cy = 0; cy < Cells; ++cy)
        for (int cx = 0; cx < Cells; ++cx)
        {
            double sums[2] = {0.0, 0.0};
            int count = 0, all = 0;
            for (int y = cy * seen.height / Cells; y < (cy + 1) * seen.height / Cells; ++y)
                for (int x = cx * seen.width / Cells; x < (cx + 1) * seen.width / Cells; ++x, ++all)
                {
                    const std::size_t k = static_cast<std::size_t>(y) * seen.width + x;
                    if (seen.kinds[k] != SkyPixel || rendered.kinds[k] != SkyPixel)
                        continue;
                    sums[0] += seen.brightness[k];
                    sums[1] += rendered.brightness[k];
                    ++count;
                }
            if (2 * count < all)
                continue;
            a.push_back(sums[0] / count);
            b.push_back(sums[1] / count);
        }
    if (a.size() < FewestCells || *std::max_element(b.begin(), b.end()) - *std::min_element(b.begin(), b.end()) < EvenSky)
        return {};
    const double n = static_cast<double>(a.size());
    double ma = 0.0, mb = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k)
    {
        ma += a[k] / n;
        mb += b[k] / n;
    }
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k)
    {
        ab += (a[k] - ma) * (b[k] - mb);
        aa += (a[k] - ma) * (a[k] - ma);
        bb += (b[k] - mb) * (b[k] - mb);
    }
    const double r = aa > 0.0 && bb > 0.0 ? ab / std::sqrt(aa * bb) : 0.0;
    if (r > 0.0)
        return {};
    std::ostringstream out;
    out << " the lit sky's brightness over " << a.size() << " cells runs against the render's (correlation " << r
        << ");";
    return out.str();
}

// The limb's offset in the middle of the columns both pictures see space
// end in (the view lower is positive), and how many columns that was.
double LimbOffset(const KindPicture& seen, const KindPicture& rendered, int& columns)
{
    std::vector<double> offsets;
    for (int c = 0; c < LimbColumns; ++c)
    {
        const double a = seen.open[c], b = rendered.open[c];
        if (a > 0.0 && a < 1.0 && b > 0.0 && b < 1.0)
            offsets.push_back(a - b);
    }
    columns = static_cast<int>(offsets.size());
    if (offsets.empty())
        return 0.0;
    std::sort(offsets.begin(), offsets.end());
    const std::size_t m = offsets.size() / 2;
    return offsets.size() % 2 == 1 ? offsets[m] : 0.5 * (offsets[m - 1] + offsets[m]);
}

// A picture's pixels averaged down to the render's grid, top row first, as
// 0-255 levels per channel.
using Levels = std::vector<double>;

double MeanChange(const Levels& a, const Levels& b)
{
    double sum = 0.0;
    for (std::size_t k = 0; k < a.size(); ++k)
        sum += std::fabs(a[k] - b[k]);
    return a.empty() ? 0.0 : sum / static_cast<double>(a.size());
}

// Light from everywhere, for the render that sorts sea from ground.
// The sun's disc in a picture: its pixels (this bright, summed over the
// channels; the view's disc is a little softer) and their centre.
constexpr double DiscLevels = 3 * 220.0;

struct Disc
{
    int pixels = 0;
    double x = 0.0;
    double y = 0.0;
};

Disc DiscIn(const Levels& levels, int w, int h)
{
    Disc disc;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            const std::size_t k = (static_cast<std::size_t>(y) * w + x) * 3;
            if (levels[k] + levels[k + 1] + levels[k + 2] >= DiscLevels)
            {
                ++disc.pixels;
                disc.x += x;
                disc.y += y;
            }
        }
    if (disc.pixels > 0)
    {
        disc.x /= disc.pixels;
        disc.y /= disc.pixels;
    }
    return disc;
}

class LightForSorting : public Light
{
public:
    Vec4d HomogeneousPosition() const override { return Vec4d(0.0, 0.0, 0.0, 0.0); }
    Color LightColor() const override { return Color(1.0, 1.0, 1.0); }
};

class ViewAgreesWithRender;

// A scene of a table: its name and what sets it up from the program's
// world and camera.
struct AgreementScene
{
    const char* name;
    void (*setUp)(ViewAgreesWithRender&);
};

void PrintTo(const AgreementScene& scene, std::ostream* out) { *out << scene.name; }

class ViewAgreesWithRender : public EditModeTest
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
        fileBefore = app->GetPlanetFileName();
        camera->GetPosition(eyeBefore, ctx);
        rotationBefore = camera->GetRotation();
        // Every scene starts from the default planet, not from what the
        // tests before left in the process's world; it is put back after.
        ASSERT_TRUE(app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx"));
        camera = globalCore->GetCurrentCamera();
        ctx = globalCore->BaseFunContext();
        worldBefore = WorldText();
    }

    void TearDown() override
    {
        if (main != nullptr && main->GetMode() == AM_PLANETWIZARD)
            Wizard()->ControlUnSelected(VornPlanetWizardHQ::CancelButton, static_cast<VornControl*>(nullptr));
        if (WorldText() != worldBefore)
            LoadWorldText(worldBefore);
        app->SetPlanetFileName(fileBefore);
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
        const Vec3d up(std::cos(Degrees(latitude)) * std::cos(Degrees(longitude)),
                       std::cos(Degrees(latitude)) * std::sin(Degrees(longitude)), std::sin(Degrees(latitude)));
        double ground = globalCore->PlanetHeight(up * globalCore->PlanetRadius(), 1.0);
        if (globalCore->HasOcean())
            ground = std::max(ground, globalCore->PlanetRadius() + globalCore->SeaLevel());
        camera = globalCore->GetCurrentCamera();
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

    void SubmitColour(ParamObj* owner, Param* param, const Color& value)
    {
        globalCore->Exchange().ProcessMessage(value, param->GetColor(ctx), owner, param, true);
        owner->UICall_Update(owner->FindParamFromPtr(param), ctx, -1);
    }

    // The kinds the view and the render show lie in the same cells, and the
    // limb stands at the same height; where is named in the message.
    void ExpectAgreement(const std::string& where)
    {
        camera = globalCore->GetCurrentCamera();
        // The kinds are the planet's: moons, rings and clouds stand in front
        // of its sky, sea and limb, and are compared on their own.
        const std::vector<RenderObject*> moonsAndRings = Shown(globalCore->FarObjects(), IsMoonOrRing);
        const std::vector<RenderObject*> clouds = Shown(globalCore->SceneObjects(), IsCloudLayer);
        for (const auto* objects : {&moonsAndRings, &clouds})
            for (RenderObject* object : *objects)
                object->SetVisible(false);
        const KindPicture seen = ViewKinds();
        KindPicture rendered = RenderKinds();
        for (const auto* objects : {&moonsAndRings, &clouds})
            for (RenderObject* object : *objects)
                object->SetVisible(true);
        AllowForTheFarClip(seen, rendered);
        const std::string differences = CellDifferences(seen, rendered) + SkyOrderDifference(seen, rendered);
        EXPECT_TRUE(differences.empty()) << where << ":" << differences;
        int columns = 0;
        const double offset = LimbOffset(seen, rendered, columns);
        EXPECT_LE(std::fabs(offset), LimbTolerance)
            << where << ": the view's limb stands " << offset * view->GetClientSize().y
            << " px below the render's, over " << columns << " columns";
        ExpectTheSameCover("moons and rings", moonsAndRings, where);
        ExpectTheSameCover("clouds", clouds, where);
    }

protected:
    static bool IsMoonOrRing(RenderObject* object)
    {
        return dynamic_cast<Moon*>(object) != nullptr || dynamic_cast<PRing*>(object) != nullptr;
    }

    static bool IsCloudLayer(RenderObject* object) { return dynamic_cast<CloudLayer*>(object) != nullptr; }

    static std::vector<RenderObject*> Shown(TList<RenderObject*>& list, bool (*kind)(RenderObject*))
    {
        std::vector<RenderObject*> shown;
        for (int i = 0; i < list.Count(); ++i)
        {
            RenderObject* object = list.GetAt(i);
            if (object != nullptr && object->IsVisible() && kind(object))
                shown.push_back(object);
        }
        return shown;
    }

    // Objects show in the same cells of the view and the render: a cell
    // they change by CoverLevels on average in one changes by at least a
    // quarter of that in the other. (The view's clouds are a texture
    // blurrier than the render's, so the share of pixels changed differs.)
    void ExpectTheSameCover(const char* what, const std::vector<RenderObject*>& objects, const std::string& where)
    {
        if (objects.empty())
            return;
        const Levels viewWith = ViewLevels(), renderWith = RenderLevels();
        for (RenderObject* object : objects)
            object->SetVisible(false);
        const Levels viewWithout = ViewLevels(), renderWithout = RenderLevels();
        for (RenderObject* object : objects)
            object->SetVisible(true);
        const int w = RenderWidth, h = RenderHeight();
        std::ostringstream out;
        for (int cy = 0; cy < Cells; ++cy)
            for (int cx = 0; cx < Cells; ++cx)
            {
                double change[2] = {0.0, 0.0};
                int count = 0;
                for (int y = cy * h / Cells; y < (cy + 1) * h / Cells; ++y)
                    for (int x = cx * w / Cells; x < (cx + 1) * w / Cells; ++x)
                        for (int n = 0; n < 3; ++n, ++count)
                        {
                            const std::size_t k = (static_cast<std::size_t>(y) * w + x) * 3 + n;
                            change[0] += std::fabs(viewWith[k] - viewWithout[k]);
                            change[1] += std::fabs(renderWith[k] - renderWithout[k]);
                        }
                // Summed over the channels.
                change[0] *= 3.0 / std::max(count, 1);
                change[1] *= 3.0 / std::max(count, 1);
                if (std::max(change[0], change[1]) > CoverLevels &&
                    std::min(change[0], change[1]) < CoverLevels / 4.0)
                    out << " cell (" << cx << ", " << cy << " from the top): " << change[0] << " levels in the view, "
                        << change[1] << " in the render;";
            }
        EXPECT_TRUE(out.str().empty()) << where << ": " << what << " change" << out.str();
    }

    void DrawView()
    {
        EmbeddedArvelle::Pump(20);
        SettlePlanetView(*view, camera);
        view->MakeCurrent();
        view->RedrawNodes();
        glFinish();
    }

    int RenderHeight() const
    {
        return std::max(1, (RenderWidth * view->GetClientSize().y + view->GetClientSize().x / 2) /
                               std::max(view->GetClientSize().x, 1));
    }

    // The view's kinds at the render's pixel centres, from the scene it drew
    // once its mesh settled: where nothing was drawn over the sky and far
    // objects the depth stays cleared; a drawn point is sea when it lies on
    // the sea's surface, as far as the depth buffer tells.
    KindPicture ViewKinds()
    {
        DrawView();
        const int width = view->GetClientSize().x;
        const int height = view->GetClientSize().y;
        std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
        std::vector<float> depth(static_cast<std::size_t>(width) * height);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        glReadPixels(0, 0, width, height, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
        GLint depthBits = 24;
        glGetIntegerv(GL_DEPTH_BITS, &depthBits);
        GLdouble m[16];
        glGetDoublev(GL_PROJECTION_MATRIX, m);
        const double nearPlane = m[14] / (m[10] - 1.0);
        const double farPlane = m[14] / (m[10] + 1.0);
        const double depthStep = std::ldexp(1.0, -std::max(depthBits, 8));
        const Vec3d eye = camera->Position();
        const Vec3d forward = camera->GetDirection();
        KindPicture picture;
        picture.width = RenderWidth;
        picture.height = RenderHeight();
        picture.kinds.resize(static_cast<std::size_t>(picture.width) * picture.height);
        picture.brightness.resize(picture.kinds.size());
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
            {
                const double sx = (x + 0.5) / picture.width;
                const double sy = 1.0 - (y + 0.5) / picture.height;
                const int px = std::min(static_cast<int>(sx * width), width - 1);
                const int py = std::min(static_cast<int>(sy * height), height - 1);
                const std::size_t k = static_cast<std::size_t>(py) * width + px;
                Vec3d origin, ray;
                camera->ScreenRay(Vec2d((px + 0.5) / width, (py + 0.5) / height), origin, ray);
                PixelKind kind;
                if (depth[k] >= 1.0f)
                    kind = rgb[k * 3] + rgb[k * 3 + 1] + rgb[k * 3 + 2] > LitAirInTheView ? SkyPixel : SpacePixel;
                else
                {
                    const double z = 2.0 * farPlane * nearPlane /
                                     (farPlane + nearPlane - (2.0 * depth[k] - 1.0) * (farPlane - nearPlane));
                    const double t = z / (ray % forward);
                    // The drawn point's height over the sea, give or take
                    // a few steps of the depth buffer there and the sag of
                    // the mesh's flat triangles between vertices a few
                    // dozen pixels apart.
                    const Vec3d point = eye + ray * t;
                    const Vec3d up = point / point.Length();
                    const double blur = z * z * (farPlane - nearPlane) / (farPlane * nearPlane) * depthStep;
                    const double chord = 40.0 * t * camera->fy / height;
                    const double sag = chord * chord / (8.0 * globalCore->PlanetRadius());
                    const double reach = 2.0 + 4.0 * blur * std::fabs(ray % up) + sag;
                    kind = globalCore->HasOcean() &&
                                   std::fabs(point.Length() - globalCore->PlanetRadius() - globalCore->SeaLevel()) < reach
                               ? SeaPixel
                               : GroundPixel;
                }
                picture.kinds[static_cast<std::size_t>(y) * picture.width + x] = kind;
                picture.brightness[static_cast<std::size_t>(y) * picture.width + x] =
                    rgb[k * 3] + rgb[k * 3 + 1] + rgb[k * 3 + 2];
            }
        for (int c = 0; c < LimbColumns; ++c)
        {
            const int px = std::min(static_cast<int>((c + 0.5) / LimbColumns * width), width - 1);
            int open = 0;
            for (int py = 0; py < height; ++py)
            {
                const std::size_t k = static_cast<std::size_t>(py) * width + px;
                open += depth[k] >= 1.0f && rgb[k * 3] + rgb[k * 3 + 1] + rgb[k * 3 + 2] <= LitAirInTheView ? 1 : 0;
            }
            picture.open[c] = static_cast<double>(open) / height;
        }
        return picture;
    }

    // The view's colours averaged over each render pixel.
    Levels ViewLevels()
    {
        DrawView();
        const int width = view->GetClientSize().x;
        const int height = view->GetClientSize().y;
        std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
        const int w = RenderWidth, h = RenderHeight();
        Levels levels(static_cast<std::size_t>(w) * h * 3, 0.0);
        std::vector<int> counts(static_cast<std::size_t>(w) * h, 0);
        for (int py = 0; py < height; ++py)
            for (int px = 0; px < width; ++px)
            {
                const int x = px * w / width;
                const int y = (height - 1 - py) * h / height;
                const std::size_t cell = static_cast<std::size_t>(y) * w + x;
                for (int n = 0; n < 3; ++n)
                    levels[cell * 3 + n] += rgb[(static_cast<std::size_t>(py) * width + px) * 3 + n];
                ++counts[cell];
            }
        for (std::size_t k = 0; k < levels.size(); ++k)
            levels[k] /= std::max(counts[k / 3], 1);
        return levels;
    }

    // A render of the camera, or of a crop of it, its space in one colour
    // when asked; rows top first.
    Bitmap Render(int width, int height, bool markSpace, int cropX = 0, int cropWidth = 0)
    {
        std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(globalCore->Registry().Create(Renderer::ID)));
        EXPECT_NE(renderer, nullptr);
        const int columns = cropWidth > 0 ? cropWidth : width;
        Bitmap image(columns, height, 3, 0);
        if (renderer == nullptr)
            return image;
        renderer->shadows = 0;
        renderer->useBackgroundColour = markSpace;
        renderer->backgroundColour = Color(1.0, 0.0, 1.0);
        EXPECT_EQ(renderer->Prepare(&globalCore->SceneObjects(), camera, 0, 0), 1);
        renderer->SetRegion(width, height, cropX, 0, columns, height);
        GoOnRenderCallback callback;
        EXPECT_EQ(renderer->Render(&image, &callback), 1);
        renderer->End();
        return image;
    }

    static bool Marked(const unsigned char* p) { return p[0] == 255 && p[1] == 0 && p[2] == 255; }

    // The render's kinds: what no surface stops shows the marked colour;
    // what differs once the ocean is hidden is sea; the rest is ground. The
    // limb columns come from crops of a finer render.
    KindPicture RenderKinds()
    {
        KindPicture picture;
        picture.width = RenderWidth;
        picture.height = RenderHeight();
        const int width = picture.width, height = picture.height;
        const Bitmap seen = Render(width, height, false);
        // Sea and ground are told apart under a light of their own, so they
        // differ at night too.
        LightForSorting light;
        globalCore->Lights().Add(&light);
        const Bitmap marked = Render(width, height, true);
        POcean* ocean = globalCore->OceanObject();
        const bool oceanShown = ocean != nullptr && ocean->IsVisible();
        if (oceanShown)
            ocean->SetVisible(false);
        const Bitmap dry = oceanShown ? Render(width, height, true) : marked;
        if (oceanShown)
            ocean->SetVisible(true);
        globalCore->Lights().Remove(&light);
        picture.kinds.resize(static_cast<std::size_t>(width) * height);
        picture.brightness.resize(picture.kinds.size());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                // Bottom-up buffers.
                const std::size_t k = (static_cast<std::size_t>(height - 1 - y) * width + x) * 3;
                const unsigned char* p = marked.GetData() + k;
                const unsigned char* q = dry.GetData() + k;
                const unsigned char* s = seen.GetData() + k;
                PixelKind kind = GroundPixel;
                if (Marked(p))
                    kind = s[0] + s[1] + s[2] > LitAirInTheRender ? SkyPixel : SpacePixel;
                else if (p[0] != q[0] || p[1] != q[1] || p[2] != q[2])
                    kind = SeaPixel;
                picture.kinds[static_cast<std::size_t>(y) * width + x] = kind;
                picture.brightness[static_cast<std::size_t>(y) * width + x] = s[0] + s[1] + s[2];
            }
        const int fineWidth = width * LimbScale, fineHeight = height * LimbScale;
        for (int c = 0; c < LimbColumns; ++c)
        {
            const int x = std::min(static_cast<int>((c + 0.5) / LimbColumns * fineWidth), fineWidth - 1);
            const Bitmap column = Render(fineWidth, fineHeight, true, x, 1);
            const Bitmap lit = Render(fineWidth, fineHeight, false, x, 1);
            int open = 0;
            for (int y = 0; y < fineHeight; ++y)
            {
                const unsigned char* p = lit.GetData() + static_cast<std::size_t>(y) * 3;
                open += Marked(column.GetData() + static_cast<std::size_t>(y) * 3) && p[0] + p[1] + p[2] <= LitAirInTheRender ? 1
                                                                                                                  : 0;
            }
            picture.open[c] = static_cast<double>(open) / fineHeight;
        }
        return picture;
    }

    // The view draws nothing beyond its far clip, by design: ground the
    // render shows where the view shows none is taken as the view's kind
    // when no ground or sea lies along that ray within the far clip.
    void AllowForTheFarClip(const KindPicture& seen, KindPicture& rendered) const
    {
        const Vec3d eye = camera->Position();
        const double reach = std::max(camera->farClip, 10000.0);
        for (int y = 0; y < rendered.height; ++y)
            for (int x = 0; x < rendered.width; ++x)
            {
                const PixelKind v = seen.At(x, y);
                PixelKind& r = rendered.kinds[static_cast<std::size_t>(y) * rendered.width + x];
                if ((r != GroundPixel && r != SeaPixel) || (v != SkyPixel && v != SpacePixel))
                    continue;
                Vec3d origin, ray;
                camera->ScreenRay(Vec2d((x + 0.5) / rendered.width, 1.0 - (y + 0.5) / rendered.height), origin, ray);
                if (!SurfaceWithin(eye, ray, reach))
                    r = v;
            }
    }

    // The render's colours, top row first.
    Levels RenderLevels()
    {
        const int w = RenderWidth, h = RenderHeight();
        const Bitmap image = Render(w, h, false);
        Levels levels(static_cast<std::size_t>(w) * h * 3);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 3; ++x)
                levels[static_cast<std::size_t>(y) * w * 3 + x] =
                    image.GetData()[static_cast<std::size_t>(h - 1 - y) * w * 3 + x];
        return levels;
    }

    MainGLWindow* view = nullptr;
    Camera* camera = nullptr;
    FunContext* ctx = nullptr;
    ScratchFolder scratch;
    std::string worldBefore;
    std::string fileBefore;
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

// 200 m over a sea lowered to the planet's radius, where the haze is
// thickest, looking a little down along the coast.
void OverALowSea(ViewAgreesWithRender& t)
{
    POcean* ocean = globalCore->OceanObject();
    ASSERT_NE(ocean, nullptr);
    if (ocean->SeaLevel() != 0.0)
        t.Submit(ocean, ocean->GetParam(0), 0.0);
    t.Look(0.6, -0.06, 200.0, -3.0, 30.0);
}

// Looking up from high in the air, where the render's sky has thinned out
// to black.
void HighUpLookingUp(ViewAgreesWithRender& t) { t.Look(17.16, 38.94, 25e3, 73.4, 190.2); }

void FromOrbit(ViewAgreesWithRender& t) { t.Look(5.0, 10.0, 400e3, -30.0, 0.0); }

void From40Mm(ViewAgreesWithRender& t) { t.Look(5.0, 10.0, 40e6, -90.0, 0.0); }

// Space above the limb stays black from high up, looking down either way.
void From1000kmHeadingSouth(ViewAgreesWithRender& t) { t.Look(5.0, 10.0, 1e6, -40.0, 180.0); }

void From1000kmHeadingNorth(ViewAgreesWithRender& t) { t.Look(5.0, 10.0, 1e6, -40.0, 0.0); }

void RaiseTheSea(ViewAgreesWithRender& t)
{
    POcean* ocean = globalCore->OceanObject();
    ASSERT_NE(ocean, nullptr);
    t.Submit(ocean, ocean->GetParam(0), ocean->SeaLevel() + 1000.0);
}

// A metre over a sea raised by a kilometre, towards islands on the horizon.
void OverARaisedSea(ViewAgreesWithRender& t)
{
    RaiseTheSea(t);
    t.Look(0.6, -0.06, 1.0, 0.0, 30.0);
}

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
    // The same dice every run, so a failure names a world that fails again.
    vornsrand48(76);
    // Ring, then Moon 1, of the satellite column.
    for (std::size_t k = 0; k < 2; ++k)
        wizard->SatelliteGroup()[k]->ControlUnSelected(VornPlanetWizardEntry::DiceId, static_cast<VornControl*>(nullptr));
    wizard->ControlUnSelected(VornPlanetWizardHQ::ApplyButton, static_cast<VornControl*>(nullptr));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([main] { return main->GetMode() == AM_MUI; }, EffectWaitMs));
}

// The wizard's moon from ten of its radii off, on its sunlit side.
// The wizard's moon from ten of its radii, on its sunlit side or its night
// side.
void TowardsTheWizardsMoonFrom(ViewAgreesWithRender& t, double sunSide)
{
    AfterTheWizardWithAMoonAndARing(t);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const Moon* moon = nullptr;
    TList<RenderObject*>& far = globalCore->FarObjects();
    for (int i = 0; i < far.Count() && moon == nullptr; ++i)
        moon = far.GetAt(i)->IsVisible() ? dynamic_cast<const Moon*>(far.GetAt(i)) : nullptr;
    ASSERT_NE(moon, nullptr);
    ASSERT_NE(globalCore->Sky(), nullptr);
    const Vec3d toSun = globalCore->Sky()->SunDirection(moon->Centre()) * sunSide;
    const double radius = moon->GetParam(0)->GetDouble(t.Context());
    Camera* camera = globalCore->GetCurrentCamera();
    camera->SetPosition(moon->Centre() + toSun * (10.0 * radius), t.Context());
    Vec3d side = CrossProd(toSun, Vec3d(0.0, 0.0, 1.0));
    if (side.Length2() < 1e-12)
        side = CrossProd(toSun, Vec3d(1.0, 0.0, 0.0));
    camera->SetOrientation(-toSun, CrossProd(side, -toSun), t.Context());
    camera->Invalidate();
    globalCore->UpdateClipPlanes();
}

void TowardsTheWizardsMoon(ViewAgreesWithRender& t) { TowardsTheWizardsMoonFrom(t, 1.0); }

void TheWizardsMoonsNightSide(ViewAgreesWithRender& t) { TowardsTheWizardsMoonFrom(t, -1.0); }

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

void DefaultPlanet(ViewAgreesWithRender&) {}

// A layer of clouds 3 km over the sea.
void UnderACloudLayer(ViewAgreesWithRender& t)
{
    auto* layer = dynamic_cast<CloudLayer*>(globalCore->Create(CloudLayer::ID));
    ASSERT_NE(layer, nullptr);
    t.Submit(layer, layer->GetParam(0), std::max(globalCore->SeaLevel(), 0.0) + 3000.0);
}

// Seen from under the clouds and from orbit.
void UnderCloudsLookingUp(ViewAgreesWithRender& t)
{
    UnderACloudLayer(t);
    t.Look(0.6, -0.06, 200.0, 30.0, 30.0);
}

void OverCloudsFromOrbit(ViewAgreesWithRender& t)
{
    UnderACloudLayer(t);
    FromOrbit(t);
}

// Clouds 3 km over the sea, then the sea raised 5 km over them: seen from
// orbit, they lie under the water.
void CloudsUnderARaisedSea(ViewAgreesWithRender& t)
{
    UnderACloudLayer(t);
    POcean* ocean = globalCore->OceanObject();
    ASSERT_NE(ocean, nullptr);
    t.Submit(ocean, ocean->GetParam(0), ocean->SeaLevel() + 5000.0);
    FromOrbit(t);
}

// 200 m over the sea with the sun some degrees under the horizon, looking 6
// degrees up towards where it set or away from it.
void AfterSunset(ViewAgreesWithRender& t, double sunBelow, bool towardsTheSun)
{
    ASSERT_NE(globalCore->Sky(), nullptr);
    const Vec3d toSun = globalCore->Sky()->SunDirection(Vec3d(0.0, 0.0, 0.0));
    Vec3d side = CrossProd(toSun, Vec3d(0.0, 0.0, 1.0));
    side.Normalize();
    Vec3d across = CrossProd(side, toSun);
    across.Normalize();
    const Vec3d up = toSun * std::sin(Degrees(-sunBelow)) + across * std::cos(Degrees(-sunBelow));
    double ground = globalCore->PlanetHeight(up * globalCore->PlanetRadius(), 1.0);
    if (globalCore->HasOcean())
        ground = std::max(ground, globalCore->PlanetRadius() + globalCore->SeaLevel());
    Camera* camera = globalCore->GetCurrentCamera();
    camera->SetPosition(up * (ground + 200.0), t.Context());
    Vec3d level = toSun - up * (toSun % up);
    level.Normalize();
    if (!towardsTheSun)
        level = -level;
    camera->SetOrientation(level * std::cos(Degrees(6.0)) + up * std::sin(Degrees(6.0)), up, t.Context());
    camera->Invalidate();
    globalCore->UpdateClipPlanes();
}

// Twilight: the air over the horizon where the sun set stays lit after the
// sky opposite has gone dark.
void TwilightTowardsTheSun(ViewAgreesWithRender& t) { AfterSunset(t, 6.0, true); }

void TwilightAwayFromTheSun(ViewAgreesWithRender& t) { AfterSunset(t, 3.0, false); }

// Under a layer of clouds 6 km over the sea, 7 degrees after sunset: the far
// clouds near the horizon, lit by the ambient light, show through a long and
// reddening path of air instead of vanishing into the haze.
void FarCloudsAfterSunset(ViewAgreesWithRender& t)
{
    auto* layer = dynamic_cast<CloudLayer*>(globalCore->Create(CloudLayer::ID));
    ASSERT_NE(layer, nullptr);
    t.Submit(layer, layer->GetParam(0), std::max(globalCore->SeaLevel(), 0.0) + 6000.0);
    AfterSunset(t, 7.0, true);
}

class ViewAgreesWithRenderInScenes : public ViewAgreesWithRender, public ::testing::WithParamInterface<AgreementScene>
{
};

// A camera of the sweep: anywhere, at any pitch and heading, at an altitude
// from a metre to 40 Mm on a log scale.
struct SweepCamera
{
    double latitude, longitude, altitude, pitch, heading;
};

std::vector<SweepCamera> SweepCameras(std::uint32_t seed, int count)
{
    std::mt19937 draw(seed);
    // From the generator's own bits, the same on every library.
    auto unit = [&draw] { return static_cast<double>(draw()) / 4294967296.0; };
    std::vector<SweepCamera> cameras;
    for (int k = 0; k < count; ++k)
    {
        SweepCamera c{};
        c.latitude = std::asin(2.0 * unit() - 1.0) * 180.0 / 3.14159265358979;
        c.longitude = 360.0 * unit() - 180.0;
        c.altitude = std::exp(std::log(40e6) * unit());
        c.pitch = 180.0 * unit() - 90.0;
        c.heading = 360.0 * unit();
        cameras.push_back(c);
    }
    return cameras;
}

// Cameras per world of the sweep.
constexpr int SweepCount = 6;

class ViewAgreesWithRenderOverASweep : public ViewAgreesWithRender,
                                       public ::testing::WithParamInterface<AgreementScene>
{
};

// The sun's disc, looked at through a narrow field from the ground under it,
// stands in the view where the render has it, about as large.
TEST_F(ViewAgreesWithRender, TheSunsDiscStandsWhereTheRendersDoes)
{
    ASSERT_NE(globalCore->Sky(), nullptr);
    const Vec3d toSun = globalCore->Sky()->SunDirection(Vec3d(0.0, 0.0, 0.0));
    const double ground = globalCore->PlanetHeight(toSun * globalCore->PlanetRadius(), 1.0);
    camera = globalCore->GetCurrentCamera();
    camera->SetPosition(toSun * (std::max(ground, globalCore->PlanetRadius()) + 1000.0), ctx);
    Vec3d side = CrossProd(toSun, Vec3d(0.0, 0.0, 1.0));
    if (side.Length2() < 1e-12)
        side = CrossProd(toSun, Vec3d(1.0, 0.0, 0.0));
    // Off the centre, so a picture turned over shows it elsewhere.
    const Vec3d look = toSun + side / side.Length() * 0.02;
    camera->SetOrientation(look / look.Length(), CrossProd(side, look), ctx);
    const double fieldBefore = camera->GetFieldOfView(ctx);
    camera->SetFieldOfView(Degrees(6.0), ctx);
    camera->Invalidate();
    globalCore->UpdateClipPlanes();
    const int w = RenderWidth, h = RenderHeight();
    const Disc seen = DiscIn(ViewLevels(), w, h);
    const Disc rendered = DiscIn(RenderLevels(), w, h);
    camera->SetFieldOfView(fieldBefore, ctx);
    ASSERT_GT(rendered.pixels, 0) << "the render shows no sun";
    ASSERT_GT(seen.pixels, 0) << "the view shows no sun where the render has one at (" << rendered.x << ", "
                              << rendered.y << ")";
    EXPECT_LE(std::hypot(seen.x - rendered.x, seen.y - rendered.y), 2.0)
        << "the view's sun stands at (" << seen.x << ", " << seen.y << "), the render's at (" << rendered.x << ", "
        << rendered.y << ")";
    EXPECT_LE(std::max(seen.pixels, rendered.pixels), 3 * std::min(seen.pixels, rendered.pixels))
        << "the view's sun covers " << seen.pixels << " pixels, the render's " << rendered.pixels;
}

class ViewAgreesWithRenderOnSkySettings : public ViewAgreesWithRender,
                                          public ::testing::WithParamInterface<AgreementScene>
{
};

// Another value for a setting of the sky: a number four times as large, a
// colour far from the one it has.
struct OtherValue
{
    static double Of(double v) { return v != 0.0 ? 4.0 * v : 1.0; }
    static Color Of(const Color& c)
    {
        const Color reddish(0.8, 0.4, 0.3);
        return std::fabs(c.r - reddish.r) + std::fabs(c.g - reddish.g) + std::fabs(c.b - reddish.b) > 0.5
                   ? reddish
                   : Color(0.3, 0.4, 0.8);
    }
};

// The objects of the sky editor: the atmosphere and the cloud layers.
std::vector<ParamObj*> SkyObjects()
{
    std::vector<ParamObj*> objects;
    if (Atmosphere* air = globalCore->GetAtmosphere())
        objects.push_back(air);
    TList<CloudLayer*>& layers = globalCore->CloudLayers();
    for (int i = 0; i < layers.Count(); ++i)
        objects.push_back(layers.GetAt(i));
    return objects;
}

void ACloudLayerOverTheCoast(ViewAgreesWithRender& t)
{
    UnderACloudLayer(t);
    DefaultStart(t);
}
} // namespace

TEST_P(ViewAgreesWithRenderInScenes, SameKindsPerCellAndTheSameLimb)
{
    GetParam().setUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    ExpectAgreement(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ViewAgreesWithRenderInScenes,
    ::testing::Values(AgreementScene{"DefaultStart", DefaultStart},
                      AgreementScene{"SteepGroundAfterARadiusChange", SteepGroundAfterARadiusChange},
                      AgreementScene{"OverTheSea", OverTheSea}, AgreementScene{"HighUpLookingUp", HighUpLookingUp},
                      AgreementScene{"FromOrbit", FromOrbit},
                      AgreementScene{"From40Mm", From40Mm},
                      AgreementScene{"From1000kmHeadingSouth", From1000kmHeadingSouth},
                      AgreementScene{"From1000kmHeadingNorth", From1000kmHeadingNorth},
                      AgreementScene{"OverARaisedSea", OverARaisedSea},
                      AgreementScene{"AfterTheWizardWithAMoonAndARing", AfterTheWizardWithAMoonAndARing},
                      AgreementScene{"TowardsTheWizardsMoon", TowardsTheWizardsMoon},
                      AgreementScene{"TheWizardsMoonsNightSide", TheWizardsMoonsNightSide},
                      AgreementScene{"AfterAnImportedTerrain", AfterAnImportedTerrain},
                      AgreementScene{"UnderCloudsLookingUp", UnderCloudsLookingUp},
                      AgreementScene{"OverCloudsFromOrbit", OverCloudsFromOrbit},
                      AgreementScene{"CloudsUnderARaisedSea", CloudsUnderARaisedSea},
                      AgreementScene{"FarCloudsAfterSunset", FarCloudsAfterSunset},
                      AgreementScene{"TwilightTowardsTheSun", TwilightTowardsTheSun},
                      AgreementScene{"TwilightAwayFromTheSun", TwilightAwayFromTheSun}),
    [](const ::testing::TestParamInfo<AgreementScene>& info) { return std::string(info.param.name); });

// After sunset the ground is lit only as dimly in the view as in the
// render, and as evenly: slopes towards where the sun set stay as dark as
// the rest. The mean brightness of what both show as ground, and its spread
// about the mean, lie within a factor of the render's, or a few levels apart
// where both are small.
class ViewAgreesWithRenderAtTwilight : public ViewAgreesWithRender,
                                      public ::testing::WithParamInterface<AgreementScene>
{
};

bool TwilightLevelsAlike(double a, double b, double fewLevels)
{
    constexpr double Factor = 1.5;
    return std::fabs(a - b) <= fewLevels || (a <= Factor * b && b <= Factor * a);
}

TEST_P(ViewAgreesWithRenderAtTwilight, TheGroundIsAsDimAsInTheRender)
{
    GetParam().setUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    camera = globalCore->GetCurrentCamera();
    const KindPicture seen = ViewKinds();
    const KindPicture rendered = RenderKinds();
    std::vector<std::size_t> ground;
    for (std::size_t k = 0; k < seen.kinds.size(); ++k)
        if (seen.kinds[k] == GroundPixel && rendered.kinds[k] == GroundPixel)
            ground.push_back(k);
    ASSERT_FALSE(ground.empty()) << "neither shows ground";
    double mean[2] = {0.0, 0.0}, spread[2] = {0.0, 0.0};
    const KindPicture* pictures[2] = {&seen, &rendered};
    for (int n = 0; n < 2; ++n)
    {
        for (std::size_t k : ground)
            mean[n] += pictures[n]->brightness[k];
        mean[n] /= static_cast<double>(ground.size());
        for (std::size_t k : ground)
            spread[n] += (pictures[n]->brightness[k] - mean[n]) * (pictures[n]->brightness[k] - mean[n]);
        spread[n] = std::sqrt(spread[n] / static_cast<double>(ground.size()));
    }
    EXPECT_TRUE(TwilightLevelsAlike(mean[0], mean[1], 6.0))
        << "the ground's mean brightness is " << mean[0] << " in the view, " << mean[1] << " in the render";
    EXPECT_TRUE(TwilightLevelsAlike(spread[0], spread[1], 3.0))
        << "the ground's brightness spreads by " << spread[0] << " in the view, " << spread[1] << " in the render";
}

INSTANTIATE_TEST_SUITE_P(Scenes, ViewAgreesWithRenderAtTwilight,
                         ::testing::Values(AgreementScene{"TwilightTowardsTheSun", TwilightTowardsTheSun},
                                           AgreementScene{"TwilightAwayFromTheSun", TwilightAwayFromTheSun}),
                         [](const ::testing::TestParamInfo<AgreementScene>& info) {
                             return std::string(info.param.name);
                         });

// Cameras drawn from a fixed seed per world, so a failure names a camera
// that fails again.
TEST_P(ViewAgreesWithRenderOverASweep, SameKindsPerCellAndTheSameLimb)
{
    GetParam().setUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    const std::uint32_t seed = 76u + static_cast<std::uint32_t>(std::string(GetParam().name).size());
    for (const SweepCamera& c : SweepCameras(seed, SweepCount))
    {
        Look(c.latitude, c.longitude, c.altitude, c.pitch, c.heading);
        std::ostringstream where;
        where << GetParam().name << " at latitude " << c.latitude << ", longitude " << c.longitude << ", "
              << c.altitude << " m up, pitch " << c.pitch << ", heading " << c.heading;
        ExpectAgreement(where.str());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Worlds, ViewAgreesWithRenderOverASweep,
    ::testing::Values(AgreementScene{"DefaultPlanet", DefaultPlanet}, AgreementScene{"RaisedSea", RaiseTheSea},
                      AgreementScene{"WizardPlanet", AfterTheWizardWithAMoonAndARing},
                      AgreementScene{"ImportedTerrain", AfterAnImportedTerrain}),
    [](const ::testing::TestParamInfo<AgreementScene>& info) { return std::string(info.param.name); });

// Every setting of the sky editor's objects, and the editor's "None"
// atmosphere, changes the view and the render alike: when one changes, so
// does the other, as much give or take a factor. Seen level over the coast
// under a cloud layer and over a sea as low as the air is thickest, with
// the sky above. (Looking down at the sea or from orbit the render shows the
// sky in the water and over the whole planet, which the view does not draw.)
TEST_P(ViewAgreesWithRenderOnSkySettings, ChangesTheViewAndTheRenderAlike)
{
    // Levels a picture changes by on average: each setting changes one of
    // the two by more than Seen; the other changes by at least a share
    // 1 / Ratio of that.
    constexpr double Seen = 0.3;
    constexpr double Ratio = 3.0;
    GetParam().setUp(*this);
    ASSERT_FALSE(HasFatalFailure());
    camera = globalCore->GetCurrentCamera();
    const Levels viewBefore = ViewLevels();
    const Levels renderBefore = RenderLevels();
    const auto expectAlike = [&](const std::string& setting) {
        const double seen = MeanChange(viewBefore, ViewLevels());
        const double rendered = MeanChange(renderBefore, RenderLevels());
        const std::string both = setting + ": the view changed by " + std::to_string(seen) +
                                 " levels, the render by " + std::to_string(rendered);
        std::cout << GetParam().name << ", " << both << "\n";
        EXPECT_GT(std::max(seen, rendered), Seen) << both;
        EXPECT_GE(std::min(seen, rendered) * Ratio, std::max(seen, rendered)) << both;
    };
    int settings = 0;
    for (ParamObj* owner : SkyObjects())
        for (int i = 0; i < owner->NumParams(); ++i)
        {
            Param* param = owner->GetParam(i);
            const std::string setting = owner->TypeName() + " " + param->GetName();
            if (param->Type() == PT_COLOR)
            {
                const Color was = param->GetColor(ctx);
                SubmitColour(owner, param, OtherValue::Of(was));
                expectAlike(setting);
                SubmitColour(owner, param, was);
            }
            else if (param->Type() == PT_DOUBLE)
            {
                const double was = param->GetDouble(ctx);
                Submit(owner, param, OtherValue::Of(was));
                expectAlike(setting);
                Submit(owner, param, was);
            }
            else
                ADD_FAILURE() << setting << " is a setting of a kind the check does not know";
            ++settings;
        }
    // As the sky editor's "None" does.
    Atmosphere* air = globalCore->GetAtmosphere();
    ASSERT_NE(air, nullptr);
    globalCore->Delete(air);
    expectAlike("no atmosphere");
    std::cout << GetParam().name << ": " << settings << " settings and no atmosphere\n";
}

INSTANTIATE_TEST_SUITE_P(
    SkySettings, ViewAgreesWithRenderOnSkySettings,
    ::testing::Values(AgreementScene{"OverTheCoastUnderClouds", ACloudLayerOverTheCoast},
                      AgreementScene{"OverALowSea", OverALowSea}),
    [](const ::testing::TestParamInfo<AgreementScene>& info) { return std::string(info.param.name); });
