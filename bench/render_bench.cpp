// Rendering the default world from the start camera at 640 x 480: the
// "2. Medium" preset (1 sample a pixel, geometry detail 0.25, no shadows)
// and "4. High" (3 x 3 samples, detail 0.7, shadows), on 8 threads and on
// one, beside the plain sphere march of the same image on the same threads
// (the peer: ratios of the two say what the triangle engine buys). Also the
// peak memory of a 1920 x 1080 High render. "2. Medium" also runs with the
// land's material taken off the planet ("vertex colours": the ground shaded
// from the tessellation's own colours, as before the land had a material),
// so the ratio says what shading the ground with its material costs.
//
// Counters: "prepared ms", from the start of Render to the end of its
// preparation (terrain and shading scene); "first bucket ms", to the first
// finished rectangle; "peak MB", the process's resident high-water mark
// over the timed renders (reset just before them); "after MB", what stays
// resident after them; "start MB", what was resident before the big render.

#include <chrono>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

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

// The default world, its camera where the program starts, the image size set.
Core& WorldAt(int width, int height)
{
    static Core* core = [] {
        Core* made = VornInitialize();
        made->Initialize(nullptr);
        return made;
    }();
    Camera& camera = *core->GetCurrentCamera();
    camera.imageWidth = width;
    camera.imageHeight = height;
    camera.SetAspect(static_cast<double>(width) / height, core->BaseFunContext());
    camera.Invalidate();
    return *core;
}

struct Timing
{
    double prepared = 0.0;
    double firstBucket = 0.0;
};

// One render; the milliseconds to the end of its preparation and to its
// first finished bucket, negative when it failed.
Timing RenderOnce(Core& core, const Preset& preset, int threads)
{
    Camera& camera = *core.GetCurrentCamera();
    std::unique_ptr<Renderer> renderer(dynamic_cast<Renderer*>(core.Registry().Create(Renderer::ID)));
    if (!renderer)
        return Timing{-1.0, -1.0};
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
    if (!done)
        return Timing{-1.0, -1.0};
    using Ms = std::chrono::duration<double, std::milli>;
    return Timing{Ms(callback.rendering - start).count(), Ms(callback.first - start).count()};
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
    const Preset& preset = Presets[state.range(0)];
    const int threads = static_cast<int>(state.range(1));
    Core& core = WorldAt(640, 480);
    state.SetLabel(preset.name);
    // The first render of a world also fills the noise tables and the engine.
    RenderOnce(core, preset, threads);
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
    }
    state.counters["prepared ms"] = sum.prepared / static_cast<double>(state.iterations());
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

BENCHMARK(Render)->ArgsProduct({{0, 1}, {8, 1}})->ArgNames({"preset", "threads"})->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(RenderVertexColours)->Arg(8)->Arg(1)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SphereMarchPeer)->Arg(8)->Arg(1)->ArgName("threads")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemory)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
