// The renderer's shading from the default world's start camera at 640 x 480:
// one Trace per pixel centre on one thread, the terrain tessellated at
// geometry detail 0.25 as the "2. Medium" preset does, with and without
// shadow rays. The peer is the 3-D view's sky colour for the same
// directions (what a pixel costs when nothing is traced). Counter: "per
// sample".

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RayEngine.h"
#include "VornCore/SkyObject.h"
#include "render/CameraView.h"
#include "render/ShadingScene.h"
#include "render/TerrainTessellator.h"
#include "terrain/PlanetMesh.h"

namespace
{
constexpr int Width = 640;
constexpr int Height = 480;
constexpr double MediumStepPixels = 4.0;

// The default world with its terrain in the ray engine, and the view's
// pixel-centre directions.
struct World
{
    World()
    {
        core = VornInitialize();
        core->Initialize(nullptr);
        Camera& camera = *core->GetCurrentCamera();
        camera.imageWidth = Width;
        camera.imageHeight = Height;
        camera.SetAspect(static_cast<double>(Width) / Height, core->BaseFunContext());
        camera.Invalidate();
        // As the render drivers do: the ground's colours follow the sea level.
        core->PlanetObject()->UpdateForCamera(&camera, core->BaseFunContext());
        const RenderView view = CameraView(camera, Width, Height);
        engine = core->GetRayEngine();
        if (engine != nullptr)
        {
            engine->InitRayEngine();
            TerrainTessellator tessellator(*core->PlanetObject(), *core->BaseFunContext(),
                                           core->PlanetObject()->Mesh().Look());
            tessellator.Build(view, MediumStepPixels, [] { return true; }, *engine, terrain);
            engine->Commit();
        }
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
            {
                Vec3d origin, direction;
                camera.ScreenRay(Vec2d((x + 0.5) / Width, (y + 0.5) / Height), origin, direction);
                directions.push_back(direction / direction.Length());
            }
    }

    Core* core = nullptr;
    RayEngine* engine = nullptr;
    TerrainSurface terrain;
    std::vector<Vec3d> directions;
};

World& TheWorld()
{
    static World world;
    return world;
}

void Trace(benchmark::State& state)
{
    World& world = TheWorld();
    if (world.engine == nullptr)
    {
        state.SkipWithError("no ray engine");
        return;
    }
    ShadingSettings settings;
    settings.shadows = state.range(0) != 0;
    ShadingScene scene(*world.core, *world.core->GetCurrentCamera(), world.core->SceneObjects(), settings);
    scene.SetTerrain(world.engine, &world.terrain);
    for (auto _ : state)
        for (const Vec3d& d : world.directions)
            benchmark::DoNotOptimize(scene.Trace(d));
    const double samples = static_cast<double>(state.iterations()) * world.directions.size();
    state.counters["per sample"] = benchmark::Counter(samples, benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
}

void ViewSkyPeer(benchmark::State& state)
{
    World& world = TheWorld();
    const SkyObject* sky = world.core->Sky();
    const Vec3d eye = world.core->GetCurrentCamera()->Position();
    for (auto _ : state)
        for (const Vec3d& d : world.directions)
            benchmark::DoNotOptimize(sky->SkyColour(d, eye));
    const double samples = static_cast<double>(state.iterations()) * world.directions.size();
    state.counters["per sample"] = benchmark::Counter(samples, benchmark::Counter::kIsRate |
                                                                            benchmark::Counter::kInvert);
}
} // namespace

BENCHMARK(Trace)->Arg(0)->Arg(1)->ArgName("shadows")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ViewSkyPeer)->UseRealTime()->Unit(benchmark::kMillisecond);
