// One still job of 3000 x 2000 pixels at the quickest quality (1 sample a
// pixel, geometry detail 0.1), rendered and written as PNG by the render
// room's queue ("room") and by browse mode's queue panel ("browse"): the
// same job through the same renderer, so the two times differ only by what
// each place does around the render. Run under Xvfb.
//
// Counter "seconds": wall time of the queue run.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornProcessPanelWidget.h"
#include "renderroom/JobOutputBinding.h"
#include "renderroom/VornRRHQ.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int Width = 3000;
constexpr int Height = 2000;

fs::path OutputFolder()
{
    static const fs::path folder = fs::temp_directory_path() / ("arvelle-still-bench-" + std::to_string(::getpid()));
    return folder;
}

// The queue holds the one job, not yet rendered, with no picture of it on disk.
VornUplinkEntry& QueueStill(VornApp& app)
{
    fs::remove_all(OutputFolder());
    fs::create_directories(OutputFolder());
    auto& jobs = app.GetApplicationData().RenderJobs();
    jobs.clear();
    auto job = std::make_unique<VornUplinkEntry>();
    job->SetId(app.GetApplicationData().TakeRenderJobId());
    job->SetKind(VornUplinkEntry::Still);
    job->SetSize(Width, Height, true);
    FunContext* ctx = globalCore->BaseFunContext();
    job->GetParam(VornRenderEntry::AntialiasingParam)->Set(1, ctx);
    job->GetParam(VornRenderEntry::GeometryDetailParam)->Set(VornRenderEntry::SliderFromDetail(0.1), ctx);
    job->Update(-1, ctx);
    job->SetOutputPath((OutputFolder() / "still.png").string());
    job->SetFileName("still.png");
    JobOutputBinding::Bind(*job);
    jobs.push_back(std::move(job));
    return *jobs.back();
}

MainWindow* Program(benchmark::State& state, int mode)
{
    VornApp* app = EmbeddedArvelle::Start();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    if (main == nullptr || (main->GetMode() != mode && !main->SetMode(mode)))
    {
        state.SkipWithError("the program did not start in the mode (needs an X display)");
        return nullptr;
    }
    EmbeddedArvelle::Pump(200);
    return main;
}

// Times the queue's run, which must leave the job rendered.
void TimeRun(benchmark::State& state, const VornUplinkEntry& job, const std::function<void()>& run)
{
    Clock::duration timed{};
    for (auto _ : state)
    {
        const Clock::time_point start = Clock::now();
        run();
        timed = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(timed).count());
    }
    if (!job.IsRendered())
        state.SkipWithError("the queue did not render the job");
    state.counters["seconds"] = std::chrono::duration<double>(timed).count();
    GetVornApp()->GetApplicationData().RenderJobs().clear();
    fs::remove_all(OutputFolder());
}

void Room(benchmark::State& state)
{
    MainWindow* main = Program(state, AM_RENDERROOM);
    if (main == nullptr)
        return;
    VornRRHQ* room = main->GetRRHQ();
    VornUplinkEntry& job = QueueStill(*GetVornApp());
    room->RebuildList();
    TimeRun(state, job, [room] { room->ProcessQueue(); });
    room->RebuildList();
    main->SetMode(AM_BUI);
    EmbeddedArvelle::Pump(100);
}

void Browse(benchmark::State& state)
{
    MainWindow* main = Program(state, AM_BUI);
    if (main == nullptr)
        return;
    VornProcessPanelWidget* panel = main->GetBUIHQ()->GetQueuePanel();
    VornUplinkEntry& job = QueueStill(*GetVornApp());
    panel->RebuildList();
    main->GetBUIHQ()->ShowProcessPanel();
    EmbeddedArvelle::Pump(100);
    TimeRun(state, job, [panel] { panel->ProcessQueue(); });
    panel->RebuildList();
}
} // namespace

BENCHMARK(Room)->Name("Still3000x2000/room")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Browse)->Name("Still3000x2000/browse")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
