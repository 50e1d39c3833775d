// The function graph panel (1024 x 768, zoom 0.75) showing the tree of
// Add nodes that drives one parameter, built breadth first: every node has
// two inputs, so 199 functions and the parameter make 200 boxes in eight
// rows. Timed: one whole paint of the graph into the panel's back buffer
// (the paint handler's drawing, before the copy to the window), and one
// automatic layout. Peers in the same run: the same panel with a graph of
// 20 boxes, and the paint of an empty graph (the clear of the back buffer
// alone). Run under Xvfb.
//
// Counters: "nodes" the boxes of the graph.

#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <vector>

#include <wx/frame.h>

#include "VornCore/Core.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "graph/PUIFunctionGraphPanel.h"
#include "graph/PUIGraphNode.h"
#include "shell/EmbeddedArvelle.h"

namespace
{
constexpr unsigned AddId = 0x10003;
constexpr int PanelWidth = 1024;
constexpr int PanelHeight = 768;

// A panel in its own frame showing a tree of `boxes` boxes (the parameter
// node included) under the first input of a host function; everything goes
// with it.
class GraphScene
{
public:
    explicit GraphScene(int boxes)
    {
        if (EmbeddedArvelle::Start() == nullptr)
            return;
        host = MakeAdd();
        if (host == nullptr)
            return;
        frame = new wxFrame(nullptr, wxID_ANY, "graph", wxPoint(0, 0), wxSize(PanelWidth, PanelHeight),
                            wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        panel = new PUIFunctionGraphPanel(frame, nullptr, wxID_ANY, wxPoint(0, 0), wxSize(PanelWidth, PanelHeight));
        frame->Show();
        EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, 2000);
        BuildTree(host->GetParam(0), boxes - 1);
        panel->SetParam(host->GetParam(0));
        panel->AutoLayout();
    }
    ~GraphScene()
    {
        if (frame != nullptr)
        {
            panel->Destroy();
            frame->Destroy();
            EmbeddedArvelle::Pump(20);
        }
        for (Function* f : made)
            globalCore->Delete(f);
    }
    GraphScene(const GraphScene&) = delete;
    GraphScene& operator=(const GraphScene&) = delete;

    PUIFunctionGraphPanel* Panel() const { return panel; }

private:
    Function* MakeAdd()
    {
        auto* f = dynamic_cast<Function*>(globalCore->Create(AddId));
        if (f == nullptr)
            return nullptr;
        made.push_back(f);
        for (int i = 0; i < f->NumParams(); ++i)
            if (f->GetParam(i) == nullptr)
                f->CreateDefaultParameter(i, PT_DOUBLE);
        return f;
    }

    // Breadth first, so the rows fill from the root up.
    void BuildTree(Param* top, int functions)
    {
        std::deque<Param*> open{top};
        for (int n = 0; n < functions && !open.empty(); ++n)
        {
            Param* input = open.front();
            open.pop_front();
            Function* f = MakeAdd();
            input->SetFunction(f);
            for (int i = 0; i < f->NumParams(); ++i)
                open.push_back(f->GetParam(i));
        }
    }

    std::vector<Function*> made;
    Function* host = nullptr;
    wxFrame* frame = nullptr;
    PUIFunctionGraphPanel* panel = nullptr;
};

void Paint(benchmark::State& state)
{
    const int boxes = static_cast<int>(state.range(0));
    GraphScene scene(boxes);
    PUIFunctionGraphPanel* panel = scene.Panel();
    if (panel == nullptr)
    {
        state.SkipWithError("the program did not start (needs an X display and the plug-ins)");
        return;
    }
    if (boxes == 0)
        panel->SetParam(nullptr);
    panel->DrawGraph();
    for (auto _ : state)
        panel->DrawGraph();
    state.counters["nodes"] = static_cast<double>(panel->Nodes().size());
}

void Layout(benchmark::State& state)
{
    GraphScene scene(static_cast<int>(state.range(0)));
    PUIFunctionGraphPanel* panel = scene.Panel();
    if (panel == nullptr)
    {
        state.SkipWithError("the program did not start (needs an X display and the plug-ins)");
        return;
    }
    for (auto _ : state)
        panel->AutoLayout();
    state.counters["nodes"] = static_cast<double>(panel->Nodes().size());
}
} // namespace

BENCHMARK(Paint)->Arg(200)->Arg(20)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(Layout)->Arg(200)->Arg(20)->Unit(benchmark::kMicrosecond);
