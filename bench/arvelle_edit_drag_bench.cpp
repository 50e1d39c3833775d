// Frames per second of the program's 3-D view at 1024 x 768 in edit mode,
// 1 km above the default planet, while a slider row drags the terrain
// fractal's "Result Scale". Each frame takes one drag step through the real
// path: the row's knob (the thumb wheel the builder gives that parameter,
// or a slider) reports a changing value to its row, the row posts
// NodeChangingHint to the tree panel's group, and the MUITreeBuilder sends an
// unrecorded CentralExchange message; the planet's mesh then follows the
// new heights while the frame is drawn. Its peer draws the same view with no
// drag. Whole frames are timed (drawing, buffer swap and glFinish). Run
// under Xvfb with Mesa's software OpenGL.
//
// Counters: "fps" frames per second; "steps" drag steps sent, "changed"
// those that reached the parameter; "patches" the mesh patches a frame
// draws on average.

#include <memory>
#include <string>

#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <wx/frame.h>

#include "OneKilometreCamera.h"
#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeSubSlider.h"
#include "VornUI/MUITreeSubThumbWheel.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/RealValChanged.h"
#include "VornUI/RealValChanging.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "edit/binding/MUITreeBuilder.h"
#include "services/GlobalAssets.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornApp.h"
#include "terrain/PlanetMesh.h"
#include "view/MainGLWindow.h"

namespace
{
// The program in edit mode with its view at 1024 x 768 and the camera 1 km
// above the ground, looking along it; null when it cannot start.
MainGLWindow* EditView()
{
    VornApp* app = EmbeddedArvelle::Start();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    if (main == nullptr || main->GetGLWindow() == nullptr)
        return nullptr;
    if (main->GetMode() != AM_MUI)
    {
        main->PostCommand(CMD_EDIT_MODE);
        if (!EmbeddedArvelle::PumpUntil([main] { return main->GetMode() == AM_MUI; }, 10000))
            return nullptr;
    }
    main->SetGLWindowRect(0, 0, 1024, 768);
    EmbeddedArvelle::Pump(200);
    PlaceCameraOneKilometreUp();
    MainGLWindow* view = main->GetGLWindow();
    // The mesh finishes its detail for this camera first.
    PlanetMesh& mesh = globalCore->PlanetObject()->Mesh();
    for (int frame = 0; frame < 2000 && (frame == 0 || mesh.Pending() > 0); ++frame)
        view->Paint();
    return view;
}

// A parameter tree of the terrain fractal in a frame of its own, and the
// knob of its "Result Scale" row.
class ScaleRow
{
public:
    ScaleRow()
    {
        Param* height = globalCore->PlanetObject()->GetParam(PlanetBody::HeightIndex);
        Function* fractal = height != nullptr ? height->GetFunction() : nullptr;
        if (fractal == nullptr)
            return;
        frame = new wxFrame(nullptr, wxID_ANY, "Terrain", wxPoint(1030, 0), wxSize(240, 700));
        auto* panel = new VornMainMUITreeControl();
        panel->Create(190, &GlobalAssetManager, 0, 0, 240, 700, frame, -1, nullptr, 0);
        frame->Show();
        builder = std::make_unique<MUITreeBuilder>();
        builder->Build(panel->GetTreeRoot(), fractal);
        builder->Connect(true);
        for (const MUITreeBuilder::ParamRow& row : builder->GetParamRows())
            if (row.param->GetName() == "Result Scale")
            {
                param = row.param;
                VornMUIControl* control = row.node->GetVornMUIControl();
                if (auto* wheel = dynamic_cast<MUITreeThumbWheel*>(control))
                    knob = wheel->GetWheel();
                else if (auto* slider = dynamic_cast<MUITreeSlider*>(control))
                {
                    knob = slider->GetSlider();
                    onScale = true;
                }
            }
        EmbeddedArvelle::Pump(50);
    }

    ~ScaleRow()
    {
        builder.reset();
        if (frame != nullptr)
            frame->Destroy();
    }

    ScaleRow(const ScaleRow&) = delete;
    ScaleRow& operator=(const ScaleRow&) = delete;

    bool Ready() const { return knob != nullptr && knob->GetGroup() != nullptr; }

    // One step of the drag to the value, as the knob reports it.
    void Step(double value) const
    {
        RealValChanging hint(Reading(value));
        knob->GetGroup()->Update(0, knob, &hint);
    }

    // The knob let go at the value.
    void Release(double value) const
    {
        RealValChanged hint(false, Reading(value));
        knob->GetGroup()->Update(0, knob, &hint);
    }

    double Value() const { return param->GetDouble(globalCore->BaseFunContext()); }

private:
    // A slider reports its 0..1 position, a wheel the value itself.
    double Reading(double value) const
    {
        if (!onScale)
            return value;
        double lower = 0.0, upper = 0.0;
        param->GetRange(lower, upper);
        return (value - lower) / (upper - lower);
    }

    wxFrame* frame = nullptr;
    std::unique_ptr<MUITreeBuilder> builder;
    VornControl* knob = nullptr;
    bool onScale = false;
    Param* param = nullptr;
};

void Frames(benchmark::State& state, bool dragging)
{
    MainGLWindow* view = EditView();
    if (view == nullptr)
    {
        state.SkipWithError("the program did not start in edit mode (needs an X display)");
        return;
    }
    ScaleRow scale;
    if (!scale.Ready())
    {
        state.SkipWithError("no \"Result Scale\" row for the terrain fractal");
        return;
    }
    const double start = scale.Value();
    PlanetMesh& mesh = globalCore->PlanetObject()->Mesh();
    long steps = 0;
    long changed = 0;
    double patches = 0.0;
    for (auto _ : state)
    {
        if (dragging)
        {
            // Up and down by a tenth, so every step changes the ground.
            const double before = scale.Value();
            scale.Step(start * (1.0 + 0.1 * static_cast<double>(steps % 20 + 1) / 20.0));
            changed += scale.Value() != before ? 1 : 0;
            ++steps;
        }
        view->Paint();
        glFinish();
        patches += mesh.DrawnPatches();
    }
    if (dragging)
        scale.Release(start);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["changed"] = static_cast<double>(changed);
    state.counters["patches"] = patches / static_cast<double>(std::max<long>(1, state.iterations()));
    const wxSize size = view->GetClientSize();
    state.SetLabel(std::to_string(size.x) + "x" + std::to_string(size.y));
}
} // namespace

BENCHMARK_CAPTURE(Frames, dragging_terrain_scale, true)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);
BENCHMARK_CAPTURE(Frames, still, false)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);
