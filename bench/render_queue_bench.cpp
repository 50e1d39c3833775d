// A ten-frame 320 x 240 movie of the default planet at the quickest quality
// (1 sample a pixel, geometry detail 0.1), rendered and written as numbered
// PNG frames: through the render room's queue ("queue": the planet kept and
// restored, the job's snapshot loaded, the render window fitted, the job's
// writer), against the same frames rendered by the movie driver straight
// into a render window with a writer of its own ("direct"), the peer. The
// ratio of the two is the queue's overhead. Run under Xvfb.
//
// Counters: "ms_per_frame" wall time of one frame. Each case leaves the
// room for browse mode when it is done.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/ImageFileHandler.h"
#include "VornCore/Param.h"
#include "renderroom/JobOutputBinding.h"
#include "renderroom/VornRRHQ.h"
#include "renderroom/VornUplinkEntry.h"
#include "renderroom/ZoomRenderImageWindow.h"
#include "shell/ApplicationData.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
namespace fs = std::filesystem;

constexpr int Frames = 10;
constexpr int Width = 320;
constexpr int Height = 240;

fs::path OutputFolder()
{
    static const fs::path folder = fs::temp_directory_path() / ("arvelle-queue-bench-" + std::to_string(::getpid()));
    return folder;
}

// Written frames go, so no run asks about replacing the last one's.
void EmptyFolder()
{
    fs::remove_all(OutputFolder());
    fs::create_directories(OutputFolder());
}

std::unique_ptr<VornUplinkEntry> MovieJob(VornApp& app)
{
    auto job = std::make_unique<VornUplinkEntry>();
    job->SetId(app.GetApplicationData().TakeRenderJobId());
    job->SetKind(VornUplinkEntry::Movie);
    job->SetSize(Width, Height, true);
    FunContext* ctx = globalCore->BaseFunContext();
    job->GetParam(VornRenderEntry::AntialiasingParam)->Set(1, ctx);
    job->GetParam(VornRenderEntry::GeometryDetailParam)->Set(VornRenderEntry::SliderFromDetail(0.1), ctx);
    job->Update(-1, ctx);
    job->SetFrameRate(Frames);
    job->SetMovieDuration(1.0);
    job->SetStartFrame(0);
    job->SetEndFrame(Frames - 1);
    job->SetOutputPath((OutputFolder() / "movie.mov").string());
    job->SetFileName("movie.mov");
    return job;
}

VornRRHQ* EnterRoom(benchmark::State& state, VornApp*& app)
{
    app = EmbeddedArvelle::Start();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    if (main == nullptr)
    {
        state.SkipWithError("the program did not start (needs an X display)");
        return nullptr;
    }
    if (main->GetMode() != AM_RENDERROOM && !main->SetMode(AM_RENDERROOM))
    {
        state.SkipWithError("the render room did not open");
        return nullptr;
    }
    EmbeddedArvelle::Pump(100);
    return main->GetRRHQ();
}

using Clock = std::chrono::steady_clock;

void PerFrame(benchmark::State& state, Clock::duration timed)
{
    const double ms = std::chrono::duration<double, std::milli>(timed).count();
    state.counters["ms_per_frame"] = ms / (static_cast<double>(state.iterations()) * Frames);
}

void LeaveRoom(VornApp& app)
{
    app.GetMainWindow()->SetMode(AM_BUI);
    EmbeddedArvelle::Pump(100);
}

void Queue(benchmark::State& state)
{
    VornApp* app = nullptr;
    VornRRHQ* room = EnterRoom(state, app);
    if (room == nullptr)
        return;
    auto& jobs = app->GetApplicationData().RenderJobs();
    auto saved = std::move(jobs);
    jobs.clear();
    jobs.push_back(MovieJob(*app));
    VornUplinkEntry& job = *jobs.back();
    JobOutputBinding::Bind(job);
    room->RebuildList();
    Clock::duration timed{};
    for (auto _ : state)
    {
        state.PauseTiming();
        EmptyFolder();
        job.SetRendered(false);
        job.SetQueued(true);
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        room->ProcessQueue();
        timed += Clock::now() - start;
    }
    if (!job.IsRendered())
        state.SkipWithError("the queue did not render the movie");
    PerFrame(state, timed);
    jobs = std::move(saved);
    room->RebuildList();
    LeaveRoom(*app);
    fs::remove_all(OutputFolder());
}

void Direct(benchmark::State& state)
{
    VornApp* app = nullptr;
    VornRRHQ* room = EnterRoom(state, app);
    if (room == nullptr)
        return;
    MainWindow& main = *app->GetMainWindow();
    const std::unique_ptr<VornUplinkEntry> job = MovieJob(*app);
    std::unique_ptr<ImageFileHandler> writer(globalCore->GetImageHandler("mov"));
    writer->SetOutputName((OutputFolder() / "movie").string());
    Camera* camera = globalCore->GetCurrentCamera();
    camera->imageWidth = Width;
    camera->imageHeight = Height;
    camera->SetAspect(static_cast<double>(Width) / Height, globalCore->BaseFunContext());
    ZoomRenderImageWindow* window = main.CreateZoomRenderImageWindow(Width, Height, 1.0f, 0, 0);
    bool done = true;
    Clock::duration timed{};
    for (auto _ : state)
    {
        state.PauseTiming();
        EmptyFolder();
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        VornUplinkEntry copy(*job);
        done = main.RenderMovie(&copy, window, writer.get()) && done;
        timed += Clock::now() - start;
    }
    if (!done)
        state.SkipWithError("the movie driver did not render the movie");
    PerFrame(state, timed);
    window->Destroy();
    main.SetRenderCamera(globalCore->GetCurrentCamera());
    LeaveRoom(*app);
    fs::remove_all(OutputFolder());
}
} // namespace

BENCHMARK(Queue)->Name("MovieTenFrames320x240/queue")->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK(Direct)->Name("MovieTenFrames320x240/direct")->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);
