// The program at the reader's limits: a planet with as many scene-state
// settings, log entries and render jobs as a file holds (written by
// `planet-files crowded-planet` beside this executable) opened while the
// program runs, the render room entered with its queue, and the States
// editor opened on a world with as many named states as a file holds. Each
// is timed once per process from the command to the program's windows
// standing.
//
// Counters "open_ms", "enter_room_ms", "states_editor_ms".

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "edit/panels/VornMUIHQ.h"
#include "sceneeditors/VornMUIStateEdit.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/MenuCommands.h"

namespace
{
using Clock = std::chrono::steady_clock;
// As many named states as a planet body holds.
constexpr int NamedStates = 4096;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string CrowdedPlanetFile()
{
    const std::filesystem::path bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("crowded-" + std::to_string(::getpid()) + ".pkx");
    const std::string command = (bin / "planet-files").string() + " crowded-planet " + file.string();
    return std::system(command.c_str()) == 0 ? file.string() : std::string();
}

MainWindow* StartedProgram(benchmark::State& state)
{
    VornApp* app = EmbeddedArvelle::Start();
    if (app == nullptr || app->GetMainWindow() == nullptr)
    {
        state.SkipWithError("the program did not start (needs an X display)");
        return nullptr;
    }
    if (app->GetMainWindow()->GetMode() != AM_BUI)
        app->GetMainWindow()->SetMode(AM_BUI);
    EmbeddedArvelle::Pump(200);
    return app->GetMainWindow();
}

void OpenAndEnterTheRoom(benchmark::State& state)
{
    MainWindow* main = StartedProgram(state);
    if (main == nullptr)
        return;
    const std::string file = CrowdedPlanetFile();
    if (file.empty())
    {
        state.SkipWithError("planet-files did not write the crowded planet");
        return;
    }
    double open = 0.0;
    double room = 0.0;
    for (auto _ : state)
    {
        const Clock::time_point opening = Clock::now();
        if (!GetVornApp()->LoadPlanetFile(file, nullptr))
        {
            state.SkipWithError("the crowded planet did not load");
            break;
        }
        EmbeddedArvelle::Pump(0);
        open = SecondsSince(opening);
        const Clock::time_point entering = Clock::now();
        main->SetMode(AM_RENDERROOM);
        EmbeddedArvelle::Pump(0);
        room = SecondsSince(entering);
        state.SetIterationTime(open + room);
        main->SetMode(AM_BUI);
    }
    std::filesystem::remove(file);
    state.counters["open_ms"] = open * 1000.0;
    state.counters["enter_room_ms"] = room * 1000.0;
}

void OpenTheStatesEditor(benchmark::State& state)
{
    MainWindow* main = StartedProgram(state);
    if (main == nullptr)
        return;
    for (int i = 0; i < NamedStates; ++i)
        globalCore->AppendSceneState(SceneState{"State " + std::to_string(i + 1), 0, 0.0});
    main->SetMode(AM_MUI);
    EmbeddedArvelle::Pump(200);
    VornMUIHQ* hq = main->GetMUIHQ();
    const auto editor = [hq] { return dynamic_cast<VornMUIStateEdit*>(hq->FindEditor(VornMUIStateEdit::EditorId)); };
    double opened = 0.0;
    for (auto _ : state)
    {
        const Clock::time_point opening = Clock::now();
        main->PostCommand(CMD_STATES_EDITOR);
        if (!EmbeddedArvelle::PumpUntil([&editor] { return editor() != nullptr && editor()->IsShownOnScreen(); },
                                        60000))
        {
            state.SkipWithError("the States editor did not open");
            break;
        }
        opened = SecondsSince(opening);
        state.SetIterationTime(opened);
    }
    state.counters["states_editor_ms"] = opened * 1000.0;
}
} // namespace

BENCHMARK(OpenAndEnterTheRoom)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTheStatesEditor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
