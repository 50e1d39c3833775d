// Rendering the default world at 640 x 480 and at 1920 x 1080: the
// "2. Medium" preset (1 sample a pixel, geometry detail 0.25, no shadows)
// and "4. High" (3 x 3 samples, detail 0.7, shadows), on 8 threads, on 6 and
// 4 (a machine shared with taskset to 6 or 4 cores) and on one, from two
// cameras: where the program starts, and 1 km above the ground looking along
// it (the view benchmarks' camera, where the ground fills the image). Beside
// them the plain sphere march of the same image on the same threads (the
// peer: ratios of the two say what the triangle engine buys). Also the peak
// memory of a 1920 x 1080 High render. "2. Medium" also runs with the land's
// material taken off the planet ("vertex colours": the ground shaded from
// the tessellation's own colours, as before the land had a material), so the
// ratio says what shading the ground with its material costs.
//
// Counters: "prepared ms", from the start of Render to the end of its
// preparation (terrain and shading scene), and "prepared share", that time
// over the whole render's; "first bucket ms", to the first finished
// rectangle; "peak MB", the process's resident high-water mark over the
// timed renders (reset just before them); "after MB", what stays resident
// after them; "start MB", what was resident before the big render.

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "OneKilometreCamera.h"
#include "SphereMarch.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/RenderCallback.h"
#include "VornCore/Renderer.h"
#include "VornUtil/Bitmap.h"

namespace
{
struct Preset
{
    const char* name;
    int antialiasing;
    double detail;
    int shadows;
};

constexpr Preset Presets[] = {{"2. Medium", 1, 0.25, 0}, {"4. High", 3, 0.7, 1}};

struct ImageSize
{
    int width;
    int height;
};

constexpr ImageSize Sizes[] = {{640, 480}, {1920, 1080}};

enum class Scene
{
    Start,
    Kilometre
};

constexpr const char* SceneNames[] = {"start camera", "1 km up"};

// Notes when the first rectangle is done; lets the render run on.
class FirstBucketClock : public RenderCallback
{
public:
    using Clock = std::chrono::steady_clock;

    int TimeToYield() override { return 0; }
    int KeepGoing() override { return 1; }
    int YieldNow() override { return 1; }
    int StatusText(const char* text, int) override
    {
        if (std::string(text).rfind("Rendering", 0) == 0)
            rendering = Clock::now();
        return 1;
    }
    int Progress(float, int) override { return 1; }
    int RectDone(int, int, int, int, int) override
    {
        if (first == Clock::time_point())
            first = Clock::now();
        return 1;
    }

    Clock::time_point rendering;
    Clock::time_point first;
};

Core& TheWorld()
{
    static Core* core = [] {
        Core* made = VornInitialize();
        made->Initialize(nullptr);
        return made;
    }();
    return *core;
}

// The default world, its camera where the program starts (or 1 km up), the
// image size set.
Core& WorldAt(int width, int height, Scene scene = Scene::Start)
{
    Core& core = TheWorld();
    Camera& camera = *core.GetCurrentCamera();
    static const Vec3d startPosition = camera.Position();
    static const Quaternion startRotation = camera.GetRotation();
    camera.SetPosition(startPosition, core.BaseFunContext());
    camera.SetRotation(startRotation);
    camera.imageWidth = width;
    camera.imageHeight = height;
    camera.SetAspect(static_cast<double>(width) / height, core.BaseFunContext());
    camera.Invalidate();
    core.UpdateClipPlanes();
    if (scene == Scene::Kilometre)
        PlaceCameraOneKilometreUp();
    return core;
}

struct Timing
{
    double prepared = 0.0;
    double firstBucket = 0.0;
    double whole = 0.0;
};

// One render; the milliseconds to the end of its preparation and to its
// first finished bucket, negative when it failed.
Timing RenderOnce(Core& core, const Preset& preset, int threads)
{
    Camera& camera = *core.GetCurrentCamera();
    std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(core.Registry().Create(Renderer::ID)));
    if (!renderer)
        return Timing{-1.0, -1.0, -1.0};
    renderer->antialiasing = preset.antialiasing;
    renderer->antialias = 1;
    renderer->geometryDetail = preset.detail;
    renderer->shadows = preset.shadows;
    renderer->threads = threads;
    Bitmap image(camera.imageWidth, camera.imageHeight, 3, 0);
    FirstBucketClock callback;
    const auto start = FirstBucketClock::Clock::now();
    const int done = renderer->Prepare(&core.SceneObjects(), &camera, 0, 0) != 0 && renderer->Render(&image, &callback) != 0;
    renderer->End();
    const auto end = FirstBucketClock::Clock::now();
    if (!done)
        return Timing{-1.0, -1.0, -1.0};
    using Ms = std::chrono::duration<double, std::milli>;
    return Timing{Ms(callback.rendering - start).count(), Ms(callback.first - start).count(),
                  Ms(end - start).count()};
}

// A line of /proc/self/status in megabytes ("VmHWM", "VmRSS").
double StatusMegabytes(const std::string& key)
{
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == key + ":")
        {
            double kilobytes = 0.0;
            status >> kilobytes;
            return kilobytes / 1024.0;
        }
    return 0.0;
}

// Lowers the resident high-water mark to what is resident now.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Render(benchmark::State& state)
{
    const ImageSize& size = Sizes[state.range(0)];
    const Scene scene = static_cast<Scene>(state.range(1));
    const Preset& preset = Presets[state.range(2)];
    const int threads = static_cast<int>(state.range(3));
    state.SetLabel(std::to_string(size.width) + " x " + std::to_string(size.height) + ", " + preset.name + ", " +
                   SceneNames[state.range(1)]);
    // The first render of a world also fills the noise tables and the
    // engine; a small one does that as well as a large one.
    RenderOnce(WorldAt(Sizes[0].width, Sizes[0].height, scene), preset, threads);
    Core& core = WorldAt(size.width, size.height, scene);
    ResetPeak();
    Timing sum;
    for (auto _ : state)
    {
        const Timing t = RenderOnce(core, preset, threads);
        if (t.firstBucket < 0.0)
        {
            state.SkipWithError("the render failed");
            return;
        }
        sum.prepared += t.prepared;
        sum.firstBucket += t.firstBucket;
        sum.whole += t.whole;
    }
    state.counters["prepared ms"] = sum.prepared / static_cast<double>(state.iterations());
    state.counters["prepared share"] = sum.prepared / sum.whole;
    state.counters["first bucket ms"] = sum.firstBucket / static_cast<double>(state.iterations());
    state.counters["peak MB"] = StatusMegabytes("VmHWM");
    state.counters["after MB"] = StatusMegabytes("VmRSS");
}

void RenderVertexColours(benchmark::State& state)
{
    const Preset& preset = Presets[0];
    const int threads = static_cast<int>(state.range(0));
    Core& core = WorldAt(640, 480);
    PlanetBody& planet = *core.PlanetObject();
    Material* const land = planet.GetMaterial();
    RenderObject::SetMaterial(&planet, nullptr);
    state.SetLabel(std::string(preset.name) + ", vertex colours");
    RenderOnce(core, preset, threads);
    for (auto _ : state)
        if (RenderOnce(core, preset, threads).firstBucket < 0.0)
        {
            state.SkipWithError("the render failed");
            break;
        }
    RenderObject::SetMaterial(&planet, land);
}

void SphereMarchPeer(benchmark::State& state)
{
    Core& core = WorldAt(640, 480);
    SphereMarch(core, *core.GetCurrentCamera(), 64, 48).Render(1);
    for (auto _ : state)
    {
        SphereMarch march(core, *core.GetCurrentCamera(), 640, 480);
        march.Render(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(march.Image().GetData());
    }
}

void PeakMemory(benchmark::State& state)
{
    Core& core = WorldAt(1920, 1080);
    state.SetLabel(Presets[1].name);
    for (auto _ : state)
    {
        state.counters["start MB"] = StatusMegabytes("VmRSS");
        ResetPeak();
        if (RenderOnce(core, Presets[1], 8).firstBucket < 0.0)
        {
            state.SkipWithError("the render failed");
            return;
        }
        state.counters["peak MB"] = StatusMegabytes("VmHWM");
    }
}
} // namespace

// Size 0 is 640 x 480, 1 is 1920 x 1080 (at "4. High" only); scene 0 the
// start camera, 1 the camera 1 km up.
BENCHMARK(Render)
    ->ArgsProduct({{0}, {0, 1}, {0, 1}, {8, 6, 4, 1}})
    ->ArgsProduct({{1}, {0, 1}, {1}, {8, 6, 4, 1}})
    ->ArgNames({"size", "scene", "preset", "threads"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RenderVertexColours)->Arg(8)->Arg(1)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SphereMarchPeer)->Arg(8)->Arg(1)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
