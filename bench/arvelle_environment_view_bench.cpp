// Frames per second of the program's main 3-D view at 1024 x 768 with the
// world's surroundings: an atmosphere, a star backdrop, two cloud layers, a
// moon, a ring and the sun ("full"), against the same views without them
// ("bare", the sun hidden too), for three fixed cameras over the default
// planet: in orbit, 1 km above the ground and standing on the ground. Each
// case first lets the planet's mesh finish its detail and the surroundings
// make their caches, then times whole frames (drawing, buffer swap and
// glFinish). Run under Xvfb with Mesa's software OpenGL.
//
// Counters: "fps" frames per second; "triangles" and "patches" of the
// planet's mesh in the last frame.

#include <algorithm>
#include <memory>
#include <vector>

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include "OneKilometreCamera.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/Environment.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Satellite.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "terrain/PlanetMesh.h"
#include "view/MainGLWindow.h"

namespace
{
enum class Place
{
    Orbit,
    Kilometre,
    Ground
};

Vec3d StartPoint()
{
    Vec3d where(1.0, -0.001, 0.01);
    where.Normalize();
    return where;
}

void PlaceCamera(Place place)
{
    Core& core = *globalCore;
    Camera& camera = *core.GetCurrentCamera();
    const Vec3d where = StartPoint();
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
        PlaceCameraOneKilometreUp();
        return;
    case Place::Ground:
        camera.SetPosition(where * (ground + 2.0), ctx);
        camera.SetOrientation(Vec3d(0.0, 1.0, 0.0), where, ctx);
        break;
    }
    camera.Invalidate();
    core.UpdateClipPlanes();
}

// The surroundings of the full cases, for as long as the object lives.
class Surroundings
{
public:
    Surroundings()
    {
        Core& core = *globalCore;
        FunContext* ctx = core.BaseFunContext();
        Make(Atmosphere::ID);
        Make(Backdrop::ID);
        for (const double altitude : {2000.0, 5000.0})
            if (auto* layer = dynamic_cast<CloudLayer*>(Make(CloudLayer::ID)))
            {
                layer->GetParam(0)->Set(core.SeaLevel() + altitude, ctx);
                layer->Update(0, ctx);
            }
        if (auto* moon = dynamic_cast<Moon*>(Make(Moon::ID)))
            moon->SetPosition(Vec3d(0.3, 1.0, 0.1));
        if (auto* ring = dynamic_cast<PRing*>(Make(PRing::ID)))
            ring->RotateBy(Camera::RotationMatrix(Vec3d(0.0, 1.0, 0.0), 0.5));
    }
    ~Surroundings()
    {
        for (Plugged* object : made)
            globalCore->Delete(object);
    }
    Surroundings(const Surroundings&) = delete;
    Surroundings& operator=(const Surroundings&) = delete;

private:
    Plugged* Make(unsigned id)
    {
        Plugged* object = globalCore->Create(id);
        if (object != nullptr)
            made.push_back(object);
        return object;
    }

    std::vector<Plugged*> made;
};

// Hides the world's suns for as long as the object lives.
class HiddenSuns
{
public:
    HiddenSuns()
    {
        TList<RenderObject*>& far = globalCore->FarObjects();
        for (int i = 0; i < far.Count(); ++i)
            if (RenderObject* object = far.GetAt(i); object->ObjectID() == Sun::ID && object->IsVisible())
            {
                object->SetVisible(false);
                hidden.push_back(object);
            }
    }
    ~HiddenSuns()
    {
        for (RenderObject* object : hidden)
            object->SetVisible(true);
    }
    HiddenSuns(const HiddenSuns&) = delete;
    HiddenSuns& operator=(const HiddenSuns&) = delete;

private:
    std::vector<RenderObject*> hidden;
};

void ViewFrames(benchmark::State& state, Place place, bool full)
{
    VornApp* app = EmbeddedArvelle::Start();
    if (app == nullptr || app->GetMainWindow() == nullptr || app->GetMainWindow()->GetGLWindow() == nullptr)
    {
        state.SkipWithError("the program did not start (needs an X display)");
        return;
    }
    MainWindow& main = *app->GetMainWindow();
    main.SetGLWindowRect(0, 0, 1024, 768);
    EmbeddedArvelle::Pump(200);
    MainGLWindow& view = *main.GetGLWindow();
    PlaceCamera(place);
    std::unique_ptr<Surroundings> surroundings;
    std::unique_ptr<HiddenSuns> hidden;
    if (full)
        surroundings = std::make_unique<Surroundings>();
    else
        hidden = std::make_unique<HiddenSuns>();
    PlanetMesh& mesh = globalCore->PlanetObject()->Mesh();
    // The mesh finishes its detail and the caches are made first.
    for (int frame = 0; frame < 2000 && (frame < 2 || mesh.Pending() > 0); ++frame)
        view.Paint();
    for (auto _ : state)
    {
        view.Paint();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["triangles"] = static_cast<double>(mesh.Triangles());
    state.counters["patches"] = static_cast<double>(mesh.DrawnKeys().size());
    const wxSize size = view.GetClientSize();
    state.SetLabel(std::to_string(size.x) + "x" + std::to_string(size.y));
}
} // namespace

#define VIEW_CASE(name, place)                                                                                \
    BENCHMARK_CAPTURE(ViewFrames, name##_full, place, true)                                                    \
        ->UseRealTime()                                                                                        \
        ->Unit(benchmark::kMillisecond)                                                                        \
        ->MinTime(3.0);                                                                                        \
    BENCHMARK_CAPTURE(ViewFrames, name##_bare, place, false)                                                   \
        ->UseRealTime()                                                                                        \
        ->Unit(benchmark::kMillisecond)                                                                        \
        ->MinTime(3.0)

VIEW_CASE(orbit, Place::Orbit);
VIEW_CASE(one_km_above_ground, Place::Kilometre);
VIEW_CASE(on_the_ground, Place::Ground);
