// Time from process start to the first frame of the planet in the main 3-D
// view: the program's start-up (GUI library, core and plug-ins, assets, main
// window, default world) runs in this process, then events are handled until
// the view has drawn a frame with the planet in it. Measured once per
// process, from the kernel's record of when the process started.
//
// Counter "to_first_frame_ms".

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "terrain/PlanetMesh.h"
#include "view/MainGLWindow.h"

namespace
{
// Seconds since boot now and at this process's start.
double Uptime()
{
    std::ifstream in("/proc/uptime");
    double seconds = 0.0;
    in >> seconds;
    return seconds;
}

double ProcessStart()
{
    std::ifstream in("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Fields after the command name in parentheses; start time is field 22.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int k = 3; k <= 22; ++k)
        fields >> field;
    return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void StartToFirstPlanetFrame(benchmark::State& state)
{
    double elapsed = 0.0;
    for (auto _ : state)
    {
        VornApp* app = EmbeddedArvelle::Start();
        if (app == nullptr || app->GetMainWindow() == nullptr || app->GetMainWindow()->GetGLWindow() == nullptr)
        {
            state.SkipWithError("the program did not start (needs an X display)");
            return;
        }
        MainGLWindow* view = app->GetMainWindow()->GetGLWindow();
        EmbeddedArvelle::PumpUntil(
            [view] {
                return view->FramesDrawn() > 0 && globalCore->PlanetObject()->Mesh().DrawnPatches() > 0;
            },
            30000);
        elapsed = Uptime() - ProcessStart();
        state.SetIterationTime(elapsed);
    }
    state.counters["to_first_frame_ms"] = elapsed * 1000.0;
}
} // namespace

BENCHMARK(StartToFirstPlanetFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
