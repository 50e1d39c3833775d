// The planet's height over a block of 64 x 64 points on the sphere, its
// ground driven by a chain of ten function nodes (the terrain fractal and
// nine Add and Multiply nodes, each with a constant second input). In one
// case the chain is built through an open function graph editor bound to the
// height: node types made as its Create Node command makes them, placed with
// the graph panel's AddNewFunction and linked as a drop in the panel links;
// the editor stays open while the block is evaluated. Its peer builds the
// same chain in code, with no editor. The editor's binding should add no
// cost per point: the two should run at the same rate.
//
// Counter "Mpts/s": million points per second.

#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/FunContext.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugin.h"
#include "graph/PUIFunctionGraphPanel.h"
#include "graph/VornPUIGraphEdit.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
constexpr int Side = 64;
constexpr unsigned AddID = 0x10003;
constexpr unsigned MultiplyID = 0x10005;
constexpr int ArithmeticNodes = 9;

Param* Height(PlanetBody* planet)
{
    return planet->GetParam(PlanetBody::HeightIndex);
}

// The started program's planet; null, with the run skipped, when the
// program did not start or its height has no function to build on.
PlanetBody* StartedPlanet(benchmark::State& state)
{
    VornApp* app = EmbeddedArvelle::Start();
    PlanetBody* planet = app != nullptr && app->GetMainWindow() != nullptr && globalCore != nullptr
                             ? globalCore->PlanetObject()
                             : nullptr;
    if (planet == nullptr || Height(planet)->GetFunction() == nullptr)
    {
        state.SkipWithError("the program did not start with a terrain function (needs an X display)");
        return nullptr;
    }
    return planet;
}

// Points on the sphere of the planet's radius around the start point.
std::vector<FunContext> Block(const PlanetBody& planet)
{
    std::vector<FunContext> block(static_cast<std::size_t>(Side) * Side, *globalCore->BaseFunContext());
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
        {
            Vec3d p(1.0, (x - Side / 2) * 1e-4, (y - Side / 2) * 1e-4);
            p.Normalize();
            FunContext& c = block[static_cast<std::size_t>(y) * Side + x];
            c.position = p * planet.Radius();
            c.dP = 1.0;
        }
    return block;
}

double Constant(int i)
{
    return i % 2 == 0 ? 25.0 + i : 1.0 + 0.01 * i;
}

unsigned TypeOf(int i)
{
    return i % 2 == 0 ? AddID : MultiplyID;
}

Plugin* Factory(unsigned id)
{
    const Devidarezid& registry = globalCore->Registry();
    for (int i = 0; i < registry.NumPlugins(); ++i)
        if (Plugin* plugin = registry.GetByIndex(i); plugin != nullptr && plugin->ObjectID() == id)
            return plugin;
    return nullptr;
}

// The chain on top of the terrain fractal, in code; the last node, which
// drives the height.
Function* ChainInCode(Param* height, Function* fractal)
{
    Function* previous = fractal;
    for (int i = 0; i < ArithmeticNodes; ++i)
    {
        auto* node = dynamic_cast<Function*>(globalCore->Create(TypeOf(i)));
        // Linked into the height first, the node makes its inputs.
        if (node == nullptr || height->SetFunction(node) == 0 || node->GetParam(0)->SetFunction(previous) == 0)
            return nullptr;
        node->GetParam(1)->Set(Constant(i), globalCore->BaseFunContext());
        previous = node;
    }
    return previous;
}

// The same chain made through the editor's panel, linked into the height.
bool ChainThroughEditor(VornPUIGraphEdit& editor, Param* height, Function* fractal)
{
    PUIFunctionGraphPanel* panel = editor.GetGraphPanel();
    Function* previous = fractal;
    for (int i = 0; i < ArithmeticNodes; ++i)
    {
        Plugin* factory = Factory(TypeOf(i));
        std::unique_ptr<Plugged> made(factory != nullptr ? factory->Create() : nullptr);
        auto* node = dynamic_cast<Function*>(made.get());
        if (node == nullptr || !globalCore->Add(node))
            return false;
        made.release();
        panel->AddNewFunction(node);
        // Dropped on the height first, the node makes its inputs.
        if (height->SetFunction(node) == 0 || node->GetParam(0)->SetFunction(previous) == 0)
            return false;
        node->GetParam(1)->Set(Constant(i), globalCore->BaseFunContext());
        previous = node;
    }
    return true;
}

// Deletes the chain's nodes above the fractal, from the top down.
void DeleteChain(Function* top, const Function* fractal)
{
    while (top != nullptr && top != fractal)
    {
        Function* below = top->GetParam(0)->GetFunction();
        globalCore->Delete(top);
        top = below;
    }
}

void Evaluate(benchmark::State& state, const PlanetBody& planet)
{
    std::vector<FunContext> block = Block(planet);
    std::vector<double> out(block.size());
    for (auto _ : state)
    {
        planet.GroundHeights(block.data(), Side, Side, out.data());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["Mpts/s"] = benchmark::Counter(static_cast<double>(state.iterations()) * Side * Side / 1e6,
                                                  benchmark::Counter::kIsRate);
}

void BuiltInCode(benchmark::State& state)
{
    PlanetBody* planet = StartedPlanet(state);
    if (planet == nullptr)
        return;
    Param* height = Height(planet);
    Function* fractal = height->GetFunction();
    Function* top = ChainInCode(height, fractal);
    if (top == nullptr)
    {
        height->SetFunction(fractal);
        state.SkipWithError("the chain could not be built");
        return;
    }
    Evaluate(state, *planet);
    height->SetFunction(fractal);
    DeleteChain(top, fractal);
}

void BuiltThroughEditor(benchmark::State& state)
{
    PlanetBody* planet = StartedPlanet(state);
    if (planet == nullptr)
        return;
    Param* height = Height(planet);
    Function* fractal = height->GetFunction();
    auto* editor = new VornPUIGraphEdit(nullptr, wxID_ANY, "FUNCTION GRAPH EDITOR", "mui_icon_function.sts", true,
                                        wxPoint(20, 20));
    editor->Show();
    editor->EditParam(height, nullptr);
    EmbeddedArvelle::Pump(50);
    if (!ChainThroughEditor(*editor, height, fractal))
        state.SkipWithError("the chain could not be built through the editor");
    else
    {
        EmbeddedArvelle::Pump(50);
        Evaluate(state, *planet);
    }
    Function* top = height->GetFunction();
    height->SetFunction(fractal);
    editor->Teardown();
    editor->Destroy();
    EmbeddedArvelle::Pump(50);
    DeleteChain(top, fractal);
}
} // namespace

BENCHMARK(BuiltInCode)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BuiltThroughEditor)->UseRealTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
