// A tree of 1,000 parameter rows (a real-number text row each, inside one
// expanded branch) in a 400 x 600 tree panel: the time of a full relayout
// of the tree, and of one scroll step of its scroll bar. Its peer is the
// GUI library's own scrolled window holding 1,000 plain child windows of
// the same size: laying them out with SetSize, and scrolling it with
// Scroll. Run under Xvfb.
//
// The parameter-tree builder on an object of 60 slider parameters: building
// its tree, and bringing the tree up to date after one parameter changed
// (the core's HaveChanged of that index, which reloads every row and writes
// the one that differs). Their peers make the same 60 rows by hand, and
// write the one changed value straight into its row.
//
// Counters: "rows" the rows laid out, scrolled, built or kept up to date.

#include <benchmark/benchmark.h>

#include "VornCore/Core.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornUI/AssetManager.h"
#include "VornUI/FileAssetLoader.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUI/VornTreeRootScrollControl.h"
#include "VornOhNo/PathHelpers.h"
#include "edit/binding/MUITreeBuilder.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/scrolwin.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int Rows = 1000;
constexpr int RowHeight = 32;
constexpr int Parameters = 60;

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// The GUI library, the shipped skins and one frame, for the whole run.
struct Session
{
    Session()
    {
        setenv("GDK_BACKEND", "x11", 0);
        wxApp::SetInstance(new BenchApp);
        static char name[] = "control_tree_bench";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        ok = wxEntryStart(argc, argv);
        if (!ok)
            return;
        std::setlocale(LC_NUMERIC, "C");
        wxTheApp->CallOnInit();
        auto loader = std::make_unique<FileAssetLoader>();
        loader->Init(GetApplicationPath() + "/resources/");
        assets.SetLanguage("English", "American");
        assets.SetPlatform("Windows");
        assets.SetAssetLoader(std::move(loader));
        assets.LoadAssets();
        assets.LoadColourData("vorn_colours.txt");
        assets.LoadFontData("vorn_fonts.txt");
        frame = new wxFrame(nullptr, wxID_ANY, "tree", wxPoint(0, 0), wxSize(900, 700));
        frame->Show();
        core = VornInitialize(std::string());
        Pump();
    }

    static void Pump()
    {
        for (int i = 0; i < 20; ++i)
            wxYieldIfNeeded();
    }

    bool ok = false;
    AssetManager assets;
    wxFrame* frame = nullptr;
    Core* core = nullptr;
};

Session& TheSession()
{
    static Session session;
    return session;
}

// A shown 400 x 600 tree panel in the session's frame.
VornMainMUITreeControl* NewPanel()
{
    Session& session = TheSession();
    auto* panel = new VornMainMUITreeControl();
    panel->Create(180, &session.assets, 0, 0, 400, 600, session.frame, -1, nullptr, 0);
    panel->Show();
    return panel;
}

// The tree panel with its thousand rows, built once.
VornMainMUITreeControl* Tree()
{
    static VornMainMUITreeControl* panel = nullptr;
    if (panel != nullptr)
        return panel;
    Session& session = TheSession();
    panel = NewPanel();
    VornBranchNode* branch = AddBranchToEnd(panel, "Parameters");
    for (int i = 0; i < Rows; ++i)
        AddToEnd(branch, new MUITreeTextEdits(&session.assets, "Value " + std::to_string(i), false, PT_DOUBLE));
    branch->Exp();
    Session::Pump();
    return panel;
}

// The peer: a scrolled window of plain children, one per row.
wxScrolledWindow* Peer()
{
    static wxScrolledWindow* window = nullptr;
    if (window != nullptr)
        return window;
    Session& session = TheSession();
    window = new wxScrolledWindow(session.frame, wxID_ANY, wxPoint(450, 0), wxSize(400, 600));
    for (int i = 0; i < Rows; ++i)
        new wxWindow(window, wxID_ANY, wxPoint(0, i * RowHeight), wxSize(300, RowHeight));
    window->SetScrollbars(1, 1, 400, Rows * RowHeight);
    Session::Pump();
    return window;
}

bool Ready(benchmark::State& state)
{
    if (TheSession().ok)
        return true;
    state.SkipWithError("no display");
    return false;
}

void BM_TreeLayout(benchmark::State& state)
{
    if (!Ready(state))
        return;
    VornMainMUITreeControl* panel = Tree();
    for (auto _ : state)
        panel->RefreshTree();
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_TreeLayout)->Unit(benchmark::kMillisecond);

void BM_TreeScrollStep(benchmark::State& state)
{
    if (!Ready(state))
        return;
    VornTreeRootScrollControl* bar = Tree()->GetScrollBar();
    int step = 0;
    for (auto _ : state)
    {
        step = (step + 1) % 100;
        bar->SetSliderVal(step / 100.0, true);
    }
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_TreeScrollStep)->Unit(benchmark::kMicrosecond);

void BM_PeerLayout(benchmark::State& state)
{
    if (!Ready(state))
        return;
    wxScrolledWindow* window = Peer();
    int shift = 0;
    for (auto _ : state)
    {
        shift = 1 - shift;
        int y = 0;
        for (wxWindowList::compatibility_iterator node = window->GetChildren().GetFirst(); node != nullptr;
             node = node->GetNext())
        {
            node->GetData()->SetSize(shift, y, 300, RowHeight);
            y += RowHeight;
        }
    }
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_PeerLayout)->Unit(benchmark::kMillisecond);

void BM_PeerScrollStep(benchmark::State& state)
{
    if (!Ready(state))
        return;
    wxScrolledWindow* window = Peer();
    const int range = Rows * RowHeight - 600;
    int step = 0;
    for (auto _ : state)
    {
        step = (step + 1) % 100;
        window->Scroll(0, range * step / 100);
    }
    state.counters["rows"] = Rows;
}
BENCHMARK(BM_PeerScrollStep)->Unit(benchmark::kMicrosecond);

// An object of 60 real-number slider parameters.
class SliderObject : public ParamObj
{
public:
    SliderObject()
    {
        SetNumParams(Parameters);
        for (int i = 0; i < Parameters; ++i)
        {
            Param* p = new SParam<double>(this, 0.5, 0.0, 1.0);
            p->SetName("Value " + std::to_string(i));
            p->SetWidget(WIDGET_SLIDER);
            SetParam(i, p);
        }
    }
};

SliderObject& Object()
{
    static SliderObject object;
    return object;
}

// A second panel for the parameter trees.
VornMainMUITreeControl* ParamPanel()
{
    static VornMainMUITreeControl* panel = nullptr;
    if (panel == nullptr)
        panel = NewPanel();
    return panel;
}

// Takes the panel's rows away, outside the timing.
void ClearPanel(VornMainMUITreeControl* panel)
{
    VornLeafNode* leaf = nullptr;
    while (panel->GetTreeRoot()->RemoveFromEnd(leaf))
        delete leaf;
}

void BM_BuildParamTree(benchmark::State& state)
{
    if (!Ready(state))
        return;
    VornMainMUITreeControl* panel = ParamPanel();
    for (auto _ : state)
    {
        MUITreeBuilder builder;
        builder.Build(panel->GetTreeRoot(), &Object());
        panel->RefreshTree();
        state.PauseTiming();
        ClearPanel(panel);
        state.ResumeTiming();
    }
    state.counters["rows"] = Parameters;
}
BENCHMARK(BM_BuildParamTree)->Unit(benchmark::kMillisecond);

void BM_PeerBuildRowsByHand(benchmark::State& state)
{
    if (!Ready(state))
        return;
    VornMainMUITreeControl* panel = ParamPanel();
    FunContext* ctx = TheSession().core->BaseFunContext();
    for (auto _ : state)
    {
        for (int i = 0; i < Parameters; ++i)
        {
            const Param* p = Object().GetParam(i);
            AddToEnd(panel, new MUITreeSlider(&TheSession().assets, p->GetName(), true, 1.0, 0.0,
                                              p->GetDouble(ctx), true));
        }
        panel->RefreshTree();
        state.PauseTiming();
        ClearPanel(panel);
        state.ResumeTiming();
    }
    state.counters["rows"] = Parameters;
}
BENCHMARK(BM_PeerBuildRowsByHand)->Unit(benchmark::kMillisecond);

void BM_UpdateAfterOneChange(benchmark::State& state)
{
    if (!Ready(state))
        return;
    VornMainMUITreeControl* panel = ParamPanel();
    MUITreeBuilder builder;
    builder.Build(panel->GetTreeRoot(), &Object());
    panel->RefreshTree();
    FunContext* ctx = TheSession().core->BaseFunContext();
    Param* changed = Object().GetParam(Parameters / 2);
    double value = 0.25;
    for (auto _ : state)
    {
        value = 1.0 - value;
        changed->Set(value, ctx);
        builder.HaveChanged(Parameters / 2);
    }
    ClearPanel(panel);
    state.counters["rows"] = Parameters;
}
BENCHMARK(BM_UpdateAfterOneChange)->Unit(benchmark::kMicrosecond);

void BM_PeerUpdateOneRowByHand(benchmark::State& state)
{
    if (!Ready(state))
        return;
    VornMainMUITreeControl* panel = ParamPanel();
    std::vector<MUITreeSlider*> rows;
    for (int i = 0; i < Parameters; ++i)
        rows.push_back(static_cast<MUITreeSlider*>(AddToEnd(
            panel, new MUITreeSlider(&TheSession().assets, "Value " + std::to_string(i), true, 1.0, 0.0, 0.5, true))
                                                       ->GetVornMUIControl()));
    panel->RefreshTree();
    FunContext* ctx = TheSession().core->BaseFunContext();
    Param* changed = Object().GetParam(Parameters / 2);
    double value = 0.25;
    for (auto _ : state)
    {
        value = 1.0 - value;
        changed->Set(value, ctx);
        static_cast<RealVal*>(rows[Parameters / 2])->SetValue(changed->GetDouble(ctx));
    }
    ClearPanel(panel);
    state.counters["rows"] = Parameters;
}
BENCHMARK(BM_PeerUpdateOneRowByHand)->Unit(benchmark::kMicrosecond);
} // namespace
