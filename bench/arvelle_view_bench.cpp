// Frames per second of the program's main 3-D view at 1024 x 768, for three
// fixed cameras over the default planet: in orbit, 1 km above the ground and
// standing on the ground, and for a ship flying at 300 units per second from
// 1 km up (gentle flight, the camera moved by navigation every frame). Each
// case first lets the planet's mesh finish its detail for the camera, then
// times whole frames (drawing, buffer swap and glFinish). Run under Xvfb
// with Mesa's software OpenGL.
//
// Every case runs with the mesh's view culling on ("culled") and off
// ("whole"), the parts of chosen patches outside the view or below the sea's
// horizon then drawn too, as before culling.
//
// Counters: "fps" frames per second; "patches" and "ktris" what one frame
// draws.
//
// Beside the frames, the work a frame does besides drawing is timed alone:
// finding how near the drawn ground comes, and the sky's colours.

#include <algorithm>
#include <cmath>
#include <vector>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/SkyObject.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "terrain/PlanetMesh.h"
#include "view/MainGLWindow.h"
#include "view/VornCameraNavigation.h"

namespace
{
enum class Place
{
    Orbit,
    Kilometre,
    Ground,
    Flying
};

// Puts the current camera over the default start point.
void PlaceCamera(Place place)
{
    Core& core = *globalCore;
    Camera& camera = *core.GetCurrentCamera();
    Vec3d where(1.0, -0.001, 0.01);
    where.Normalize();
    const double ground = std::max(core.PlanetHeight(where * core.PlanetRadius(), 1.0),
                                   core.PlanetRadius() + core.SeaLevel());
    FunContext* ctx = core.BaseFunContext();
    switch (place)
    {
    case Place::Orbit:
        camera.SetPosition(where * (core.PlanetRadius() + 15.0e6), ctx);
        camera.SetOrientation(-where, Vec3d(0.0, 0.0, 1.0), ctx);
        break;
    case Place::Kilometre:
    case Place::Flying:
        camera.SetPosition(where * (ground + 1000.0), ctx);
        camera.SetOrientation(Vec3d(0.0, 1.0, -0.08), where, ctx);
        break;
    case Place::Ground:
        camera.SetPosition(where * (ground + 2.0), ctx);
        camera.SetOrientation(Vec3d(0.0, 1.0, 0.0), where, ctx);
        break;
    }
    camera.Invalidate();
    core.UpdateClipPlanes();
}

// The program's view at 1024 x 768 with the camera at the place and the
// mesh's detail finished for it; null (the state told) where the program did
// not start.
MainGLWindow* ReadyView(benchmark::State& state, Place place, bool culling)
{
    VornApp* app = EmbeddedArvelle::Start();
    if (app == nullptr || app->GetMainWindow() == nullptr || app->GetMainWindow()->GetGLWindow() == nullptr)
    {
        state.SkipWithError("the program did not start (needs an X display)");
        return nullptr;
    }
    MainWindow& main = *app->GetMainWindow();
    main.SetGLWindowRect(0, 0, 1024, 768);
    EmbeddedArvelle::Pump(200);
    MainGLWindow& view = *main.GetGLWindow();
    PlaceCamera(place);
    PlanetMesh& mesh = globalCore->PlanetObject()->Mesh();
    mesh.SetCulling(culling);
    for (int frame = 0; frame < 2000 && (frame == 0 || mesh.Pending() > 0); ++frame)
        view.Paint();
    return &view;
}

void ViewFrames(benchmark::State& state, Place place, bool culling)
{
    MainGLWindow* ready = ReadyView(state, place, culling);
    if (ready == nullptr)
        return;
    MainGLWindow& view = *ready;
    PlanetMesh& mesh = globalCore->PlanetObject()->Mesh();
    if (place == Place::Flying)
    {
        view.SetNavMode(4);
        view.GetNavigation()->SetAxis(VF_FORWARD, VT_SET_VELOCITY, 300.0);
    }
    for (auto _ : state)
    {
        view.Paint();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["patches"] = mesh.DrawnPatches();
    state.counters["ktris"] = static_cast<double>(mesh.Triangles()) / 1000.0;
    const wxSize size = view.GetClientSize();
    state.SetLabel(std::to_string(size.x) + "x" + std::to_string(size.y));
    view.ResetNavigationKeys();
    view.SetNavMode(1);
    mesh.SetCulling(true);
}
} // namespace

#define VIEW_CASE(name, place)                                                                                \
    BENCHMARK_CAPTURE(ViewFrames, name##_culled, place, true)                                                  \
        ->UseRealTime()                                                                                        \
        ->Unit(benchmark::kMillisecond)                                                                        \
        ->MinTime(3.0);                                                                                        \
    BENCHMARK_CAPTURE(ViewFrames, name##_whole, place, false)                                                  \
        ->UseRealTime()                                                                                        \
        ->Unit(benchmark::kMillisecond)                                                                        \
        ->MinTime(3.0)

VIEW_CASE(orbit, Place::Orbit);
VIEW_CASE(one_km_above_ground, Place::Kilometre);
VIEW_CASE(on_the_ground, Place::Ground);
VIEW_CASE(flying_from_one_km, Place::Flying);

namespace
{
// The work a frame does besides drawing, timed alone for a camera: how near
// the drawn ground comes (the near plane stays in front of it), and the sky's
// colours along the rays of its texture (each faded by the lowest altitude
// the ray passes).
void NearestDrawnGround(benchmark::State& state, Place place)
{
    if (ReadyView(state, place, true) == nullptr)
        return;
    const Camera& camera = *globalCore->GetCurrentCamera();
    const double within = 2.0 * std::max(camera.nearClip, 0.1);
    for (auto _ : state)
        benchmark::DoNotOptimize(globalCore->PlanetObject()->NearestDrawnGround(camera.Position(), within));
    state.counters["patches"] = globalCore->PlanetObject()->Mesh().DrawnPatches();
}

void SkyColours(benchmark::State& state, Place place)
{
    if (ReadyView(state, place, true) == nullptr)
        return;
    const Camera& camera = *globalCore->GetCurrentCamera();
    constexpr int Side = 16;
    std::vector<Vec3d> directions(Side * Side);
    for (int i = 0; i < Side; ++i)
        for (int j = 0; j < Side; ++j)
        {
            Vec3d origin;
            camera.ScreenRay(Vec2d(j / (Side - 1.0), i / (Side - 1.0)), origin, directions[i * Side + j]);
        }
    std::vector<Color> colours(directions.size());
    for (auto _ : state)
    {
        globalCore->Sky()->SkyColours(directions.data(), Side * Side, colours.data(), globalCore->BaseFunContext());
        benchmark::DoNotOptimize(colours.data());
    }
}
} // namespace

BENCHMARK_CAPTURE(NearestDrawnGround, on_the_ground, Place::Ground)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(NearestDrawnGround, one_km_above_ground, Place::Kilometre)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SkyColours, on_the_ground, Place::Ground)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SkyColours, orbit, Place::Orbit)->Unit(benchmark::kMicrosecond);
