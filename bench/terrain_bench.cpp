// The renderer's ground for the default world from the start camera: cube-
// sphere patches to a pixel step, their heights and the triangle engine's
// search structure, at 640 x 480 with steps of 4 and 1.4 pixels and at
// 1920 x 1080 with 1.4 pixels. The peer is the 3-D view's mesh settling for
// the same camera and step (the same patches and heights, no search
// structure), so the ratio says what the render's tessellation costs beyond
// the view's.
//
// Counters: "patches", "triangles"; "surface MB", the vertices and grids
// the engine reads in place and what the shading reads per vertex; "peak
// MB", the rise of the process's resident high-water mark over one build (the search structure and every transient included).

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RayEngine.h"
#include "render/CameraView.h"
#include "render/TerrainTessellator.h"
#include "terrain/PlanetMesh.h"

namespace
{
struct Size
{
    int width;
    int height;
    double step;
};

constexpr Size Sizes[] = {{640, 480, 4.0}, {640, 480, 1.4}, {1920, 1080, 1.4}};

Core& World()
{
    static Core* core = [] {
        Core* made = VornInitialize();
        made->Initialize(nullptr);
        return made;
    }();
    return *core;
}

RenderView ViewFor(const Size& size)
{
    Camera& camera = *World().GetCurrentCamera();
    camera.imageWidth = size.width;
    camera.imageHeight = size.height;
    camera.SetAspect(static_cast<double>(size.width) / size.height, World().BaseFunContext());
    camera.Invalidate();
    return CameraView(camera, size.width, size.height);
}

// The resident high-water mark in megabytes, after resetting it when asked.
double HighWaterMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void Tessellate(benchmark::State& state)
{
    const Size& size = Sizes[state.range(0)];
    const int threads = static_cast<int>(state.range(1));
    Core& core = World();
    RayEngine* engine = core.GetRayEngine();
    if (engine == nullptr)
    {
        state.SkipWithError("no ray engine");
        return;
    }
    const RenderView view = ViewFor(size);
    PlanetBody& planet = *core.PlanetObject();
    state.SetLabel(std::to_string(size.width) + "x" + std::to_string(size.height) + " " +
                   std::to_string(size.step).substr(0, 3) + " px");
    double peak = 0.0;
    for (auto _ : state)
    {
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = HighWaterMegabytes();
        engine->SetThreads(threads);
        engine->InitRayEngine();
        TerrainTessellator tessellator(planet, *core.BaseFunContext(), planet.Mesh().Look());
        tessellator.SetThreads(threads);
        TerrainSurface surface;
        tessellator.Build(view, size.step, [] { return true; }, *engine, surface);
        engine->Commit();
        peak = std::max(peak, HighWaterMegabytes() - before);
        state.PauseTiming();
        const double vertices = static_cast<double>(surface.Vertices());
        state.counters["patches"] = tessellator.Patches();
        state.counters["triangles"] = static_cast<double>(surface.Triangles());
        state.counters["surface MB"] =
            (vertices * (3 * sizeof(float) + 3 * sizeof(std::int16_t) + 3 + sizeof(float)) +
             static_cast<double>(surface.grids.size() * sizeof(EngineGrid))) / (1024.0 * 1024.0);
        engine->CloseRayEngine();
        state.ResumeTiming();
    }
    state.counters["peak MB"] = peak;
}

void ViewMeshPeer(benchmark::State& state)
{
    const Size& size = Sizes[state.range(0)];
    Core& core = World();
    ViewFor(size);
    const PlanetBody& planet = *core.PlanetObject();
    for (auto _ : state)
    {
        PlanetMesh mesh([&planet](FunContext* block, int nx, int ny, double* out) {
            planet.GroundHeights(block, nx, ny, out);
        });
        mesh.SetLook(planet.Mesh().Look());
        mesh.SetStepPixels(size.step);
        mesh.SetBuildBudget(std::chrono::seconds(60));
        for (int frame = 0; frame < 200 && (frame == 0 || mesh.Pending() > 0); ++frame)
            mesh.Update(*core.GetCurrentCamera(), *core.BaseFunContext(), false);
        state.counters["patches"] = mesh.DrawnPatches();
    }
}
} // namespace

BENCHMARK(Tessellate)->ArgsProduct({{0, 1, 2}, {8, 1}})->ArgNames({"size", "threads"})->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ViewMeshPeer)->DenseRange(0, 2)->ArgName("size")->UseRealTime()->Unit(benchmark::kMillisecond);
