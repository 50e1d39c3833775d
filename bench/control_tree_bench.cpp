// A tree of 1,000 parameter rows (a real-number text row each, inside one
// expanded branch) in a 400 x 600 tree panel: the time of a full relayout
// of the tree, and of one scroll step of its scroll bar. Its peer is the
// GUI library's own scrolled window holding 1,000 plain child windows of
// the same size: laying them out with SetSize, and scrolling it with
// Scroll. Run under Xvfb.
//
// Counters: "rows" the rows laid out or scrolled.

#include <benchmark/benchmark.h>

#include "VornUI/AssetManager.h"
#include "VornUI/FileAssetLoader.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornBranchNode.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUI/VornTreeRootScrollControl.h"
#include "VornOhNo/PathHelpers.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/scrolwin.h>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
constexpr int Rows = 1000;
constexpr int RowHeight = 32;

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
};

Session& TheSession()
{
    static Session session;
    return session;
}

// The tree panel with its thousand rows, built once.
VornMainMUITreeControl* Tree()
{
    static VornMainMUITreeControl* panel = nullptr;
    if (panel != nullptr)
        return panel;
    Session& session = TheSession();
    panel = new VornMainMUITreeControl();
    panel->Create(180, &session.assets, 0, 0, 400, 600, session.frame, -1, nullptr, 0);
    panel->Show();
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
} // namespace
