// Frames per second of the browse window at 1024 x 768 (its own layout: the
// view between the title strip and the strips and panels below it) with the
// navigation gauges panel (and its GPS globe) open, against the same camera
// with the default panel, in one run. A frame is one turn of the program's loop as a
// user sees it: pending events and painting, then the idle steps, among
// them the view's frame, the panel following the camera and the globe's
// map; glFinish ends it. The globe's map is complete before the timing, so
// the cases time the panel's steady cost. Run under Xvfb with Mesa's
// software OpenGL.
//
// Cases: a still camera 1 km above the default start point, and the same
// camera flying at 300 units per second, so the gauges change every frame.
//
// Counters: "fps" frames per second; "events_ms" and "idle_ms" a frame's
// time in events and painting, and in the idle steps (the view's frame among
// them).

#include <chrono>
#include <cmath>

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <wx/app.h>

#include "OneKilometreCamera.h"
#include "VornCore/Camera.h"
#include "VornCore/Core.h"
#include "VornCore/PlanetBody.h"
#include "browse/MenuPanel.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornGPS.h"
#include "browse/panels/VornGaugesPanelWidget.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "terrain/PlanetMesh.h"
#include "view/MainGLWindow.h"
#include "view/VornCameraNavigation.h"

namespace
{
using Clock = std::chrono::steady_clock;

// One turn of the program's loop; adds the time of its events and painting
// and of its idle steps.
void Frame(double& eventSeconds, double& idleSeconds)
{
    const Clock::time_point start = Clock::now();
    wxTheApp->Yield(true);
    const Clock::time_point events = Clock::now();
    wxTheApp->ProcessIdle();
    glFinish();
    eventSeconds += std::chrono::duration<double>(events - start).count();
    idleSeconds += std::chrono::duration<double>(Clock::now() - events).count();
}

void BrowseFrames(benchmark::State& state, bool gaugesOpen, bool flying)
{
    VornApp* app = EmbeddedArvelle::Start();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    MenuPanel* menu = main != nullptr && main->GetBUIHQ() != nullptr ? main->GetBUIHQ()->GetMenuPanel() : nullptr;
    if (menu == nullptr || main->GetGLWindow() == nullptr)
    {
        state.SkipWithError("the program did not start (needs an X display)");
        return;
    }
    auto* gauges = dynamic_cast<VornGaugesPanelWidget*>(menu->GetPanel(MenuPanel::Gauges));
    if (gauges == nullptr || gauges->GetGlobe() == nullptr)
    {
        state.SkipWithError("no gauges panel with a globe");
        return;
    }
    EmbeddedArvelle::Pump(200);
    MainGLWindow& view = *main->GetGLWindow();
    PlaceCameraOneKilometreUp();
    PlanetMesh& mesh = globalCore->PlanetObject()->Mesh();
    for (int frame = 0; frame < 2000 && (frame == 0 || mesh.Pending() > 0); ++frame)
        view.Paint();
    if (gaugesOpen)
    {
        menu->ShowGaugesPanel(true);
        VornGPS* globe = gauges->GetGlobe();
        EmbeddedArvelle::PumpUntil([globe] { return globe->IsShownOnScreen() && globe->IsMapComplete(); }, 30000);
    }
    else
        menu->ShowDefaultPanel(true);
    EmbeddedArvelle::Pump(100);
    if (flying)
    {
        view.SetNavMode(4);
        view.GetNavigation()->SetAxis(VF_FORWARD, VT_SET_VELOCITY, 300.0);
    }
    double eventSeconds = 0.0;
    double idleSeconds = 0.0;
    for (auto _ : state)
        Frame(eventSeconds, idleSeconds);
    const double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["events_ms"] = 1000.0 * eventSeconds / frames;
    state.counters["idle_ms"] = 1000.0 * idleSeconds / frames;
    const wxSize size = view.GetClientSize();
    state.SetLabel(std::to_string(size.x) + "x" + std::to_string(size.y));
    view.ResetNavigationKeys();
    view.SetNavMode(1);
    menu->ShowDefaultPanel(true);
    EmbeddedArvelle::Pump(50);
}
} // namespace

#define BROWSE_CASE(name, flying)                                                                             \
    BENCHMARK_CAPTURE(BrowseFrames, name##_default_panel, false, flying)                                       \
        ->UseRealTime()                                                                                        \
        ->Unit(benchmark::kMillisecond)                                                                        \
        ->MinTime(3.0);                                                                                        \
    BENCHMARK_CAPTURE(BrowseFrames, name##_gauges_panel, true, flying)                                         \
        ->UseRealTime()                                                                                        \
        ->Unit(benchmark::kMillisecond)                                                                        \
        ->MinTime(3.0)

BROWSE_CASE(still, false);
BROWSE_CASE(flying, true);
