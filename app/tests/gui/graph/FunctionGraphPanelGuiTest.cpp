// The function graph panel in a window of the running program: node shapes
// and hit areas, links made and cut by dragging with the X server's real
// pointer, refused links, collapsing, zoom keys, the delete key, the
// automatic layout, drawing checked on the screen's pixels, and the
// functions kept with the parameter when the panel closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Core.h"
#include "VornCore/Devidarezid.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/SentInput.h"
#include "VornUI/TextFitting.h"
#include "graph/PUIFunctionGraphPanel.h"
#include "graph/PUIGraphNode.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/VornApp.h"

namespace
{
using imagepixels::ColourDistance;
using imagepixels::PixelOf;

constexpr unsigned AddId = 0x10003;
constexpr unsigned SineId = 0x10011;
constexpr unsigned CombineId = 0x1001a;
constexpr unsigned LatitudeId = 0x1000001;
constexpr int PanelWidth = 640;
constexpr int PanelHeight = 480;

const wxColour Red(255, 0, 0);
const wxColour Orange(176, 96, 0);
const wxColour Grey(160, 160, 160);

class GraphPanel : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        if (HasFatalFailure())
            return;
        modifiedBefore = globalCore->IsModified();
        // The edited parameter: the first input of a function of the world
        // that the graph does not show.
        host = Make(AddId, "host");
        ASSERT_NE(host, nullptr) << "the function plug-in is not built";
        root = host->GetParam(0);
        frame = new wxFrame(nullptr, wxID_ANY, "graph", wxPoint(40, 40), wxSize(PanelWidth, PanelHeight),
                            wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        panel = new PUIFunctionGraphPanel(frame, nullptr, wxID_ANY, wxPoint(0, 0), wxSize(PanelWidth, PanelHeight));
        frame->Show();
        frame->Raise();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsShownOnScreen(); }, EffectWaitMs));
        panel->SetZoom(1.0);
        EmbeddedArvelle::Pump(30);
    }

    void TearDown() override
    {
        if (app == nullptr)
            return;
        wxUIActionSimulator().MouseUp();
        ClosePanel();
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
        for (Function* f : made)
            if (globalCore->IsWorldObject(f))
                globalCore->Delete(f);
        app->ResetBusy();
        // Left raised, the next open or new of the program would ask to save.
        globalCore->SetModified(modifiedBefore);
    }

    Function* Make(unsigned id, const std::string& name, int x = 0, int y = 0)
    {
        auto* f = dynamic_cast<Function*>(globalCore->Create(id));
        if (f == nullptr)
            return nullptr;
        f->SetName(name);
        f->SetEditorPosition(x, y);
        // Inputs that follow the type of what they drive are made as doubles.
        for (int i = 0; i < f->NumParams(); ++i)
            if (f->GetParam(i) == nullptr)
                f->CreateDefaultParameter(i, PT_DOUBLE);
        made.push_back(f);
        return f;
    }

    void ClosePanel()
    {
        if (panel == nullptr)
            return;
        panel->Destroy();
        panel = nullptr;
    }

    PUIGraphNode& NodeOf(const Function* f) const
    {
        PUIGraphNode* node = panel->FindNode(f);
        if (node == nullptr)
            throw std::runtime_error("no node for " + (f != nullptr ? f->Name() : std::string("the parameter")));
        return *node;
    }

    // Screen point of a graph point at zoom 1 without scrolling.
    wxPoint Screen(int gx, int gy) const { return panel->ClientToScreen(wxPoint(gx, gy)); }
    wxPoint OutputTab(const PUIGraphNode& n) const { return Screen(n.X() + n.Width() / 2, n.Y() + n.Height() + 6); }
    wxPoint InputTab(const PUIGraphNode& n, int i, int dx = 0) const
    {
        return Screen(n.X() + n.InputX(i) + dx, n.Y() - 5);
    }

    void Press(const wxPoint& at)
    {
        realpointer::PointerTo(at);
        wxUIActionSimulator().MouseDown();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsBusy(); }, EffectWaitMs));
    }

    void Release()
    {
        wxUIActionSimulator().MouseUp();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !panel->IsBusy(); }, EffectWaitMs));
    }

    // Press, move through a point between, release.
    void Drag(const wxPoint& from, const wxPoint& to)
    {
        Press(from);
        realpointer::PointerTo(wxPoint((from.x + to.x) / 2, (from.y + to.y) / 2));
        realpointer::PointerTo(to);
        Release();
    }

    void Click(const wxPoint& at)
    {
        Press(at);
        Release();
    }

    void FocusPanel()
    {
        Click(Screen(PanelWidth - 5, 5));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == panel; }, EffectWaitMs));
    }

    // The panel as the X server shows it.
    wxImage Shown()
    {
        panel->Refresh(false);
        panel->Update();
        EmbeddedArvelle::Pump(30);
        return imagepixels::ScreenImage(panel->GetScreenRect());
    }

    // The background colour the panel clears to.
    wxColour Background()
    {
        panel->DrawGraph();
        return PixelOf(panel->BackBuffer().ConvertToImage(), PanelWidth - 2, 2);
    }

    bool modifiedBefore = false;
    Function* host = nullptr;
    Param* root = nullptr;
    wxFrame* frame = nullptr;
    PUIFunctionGraphPanel* panel = nullptr;
    std::vector<Function*> made;
};

// Widths follow the input count and the name, up to 200 for a long name
// (cut off with an ellipsis); inputs spread from 22 to the right edge, or sit
// in the middle with fewer than two.
TEST_F(GraphPanel, NodeGeometryFollowsInputsAndName)
{
    Function* combine = Make(CombineId, "V");
    Function* sine = Make(SineId, "s");
    Function* latitude = Make(LatitudeId, "l");
    Function* add = Make(AddId, "a");
    const std::string longName = "A function with a very long name indeed, too long for any box in the graph";
    Function* named = Make(AddId, longName);
    for (Function* f : {combine, sine, latitude, add, named})
        panel->AddFunction(f);
    ASSERT_EQ(combine->NumParams(), 4);
    ASSERT_EQ(sine->NumParams(), 1);
    ASSERT_EQ(add->NumParams(), 2);

    struct Case
    {
        Function* function;
        int width;
        std::vector<int> inputs;
    };
    const int longWidth = 200;
    const std::vector<Case> cases = {
        {combine, 116, {22, 53, 84, 116}},
        {sine, 60, {30}},
        {add, 66, {22, 66}},
        {named, longWidth, {22, longWidth}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.function->Name());
        const PUIGraphNode& node = NodeOf(c.function);
        EXPECT_EQ(node.Width(), c.width);
        EXPECT_EQ(node.Height(), 52);
        for (std::size_t i = 0; i < c.inputs.size(); ++i)
            EXPECT_EQ(node.InputX(static_cast<int>(i)), c.inputs[i]) << "input " << i;
    }
    EXPECT_GT(UITextExtent(panel->GetFont(), wxString::FromUTF8(longName)).GetWidth() + 10, 300)
        << "the name alone would make a wider box";
    EXPECT_EQ(NodeOf(latitude).Width(), 60);

    panel->SetParam(root);
    const PUIGraphNode& parameterNode = NodeOf(nullptr);
    EXPECT_EQ(parameterNode.Width(), 96);
    EXPECT_EQ(parameterNode.InputX(0), 48);
    EXPECT_EQ(parameterNode.X(), 10);
    EXPECT_EQ(parameterNode.Y(), PanelHeight - 20);
}

// The boundary rows of every hit area of a connected node with one input
// driven by a shown function and one by a collapsed one.
TEST_F(GraphPanel, HitCodesAtTheBoundaries)
{
    Function* top = Make(AddId, "top", 100, 200);
    Function* shown = Make(SineId, "shown", 60, 100);
    Function* folded = Make(SineId, "folded", 200, 100);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(shown);
    top->GetParam(1)->SetFunction(folded);
    folded->SetCollapsed(1);
    panel->SetParam(root);
    const PUIGraphNode& node = NodeOf(top);
    const int w = node.Width();
    const int h = node.Height();
    const int x0 = node.InputX(0);
    const int x1 = node.InputX(1);

    struct Case
    {
        int a, b, code;
    };
    const std::vector<Case> cases = {
        {w / 2, h + 14, 3},  {w / 2, h + 15, 0},      {w / 2 - 10, h + 1, 3}, {w / 2 + 21, h + 1, 0},
        {w - 26, h - 8, 2},  {w - 32, h - 14, 2},     {w - 20, h - 2, 2},     {w - 33, h - 8, 1},
        {0, 0, 1},           {w, h, 1},               {x0, -1, 200},          {x0 + 8, -10, 200},
        {x0 - 9, -5, 0},     {x0, -11, 0},            {x1, -5, 0},            {x1, -32, 101},
        {x1 + 8, -16, 101},  {x1, -15, 0},            {x1, -33, 0},           {x0, -20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(node.HitTest(node.X() + c.a, node.Y() + c.b), c.code) << "at " << c.a << ", " << c.b;

    // A collapsed function's own node is never hit; the parameter node's
    // single input is input 0.
    EXPECT_EQ(panel->FindNode(folded)->HitTest(200 + 5, 100 + 5), 0);
    const PUIGraphNode& parameterNode = NodeOf(nullptr);
    EXPECT_EQ(parameterNode.HitTest(parameterNode.X() + 48, parameterNode.Y() - 5), 200);
    top->SetCollapsed(1);
    EXPECT_EQ(parameterNode.HitTest(parameterNode.X() + 48, parameterNode.Y() - 20), 100);
}

// A drag on a body moves the node and the function's stored place; with
// space held a drag pans the view instead and moves nothing.
TEST_F(GraphPanel, DragMovesANodeAndSpaceDragPans)
{
    Function* top = Make(AddId, "top", 200, 200);
    root->SetFunction(top);
    panel->SetParam(root);
    panel->Update();

    // The application is busy (core frozen, view paused) from press to
    // release, once per press.
    const int busyBefore = app->GetBusyCount();
    Press(Screen(200 + 30, 200 + 8));
    EXPECT_EQ(app->GetBusyCount(), busyBefore + 1);
    EXPECT_TRUE(globalCore->IsFrozen());
    realpointer::PointerTo(Screen(230 + 30, 185 + 8));
    realpointer::PointerTo(Screen(260 + 30, 170 + 8));
    EXPECT_EQ(app->GetBusyCount(), busyBefore + 1);
    Release();
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
    EXPECT_EQ(NodeOf(top).X(), 260);
    EXPECT_EQ(NodeOf(top).Y(), 170);
    EXPECT_EQ(top->EditorX(), 260);
    EXPECT_EQ(top->EditorY(), 170);

    FocusPanel();
    wxUIActionSimulator keys;
    keys.KeyDown(' ');
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->IsPanning(); }, EffectWaitMs));
    Drag(Screen(300, 300), Screen(340, 320));
    keys.KeyUp(' ');
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !panel->IsPanning(); }, EffectWaitMs));
    EXPECT_EQ(panel->ScrollX(), -40);
    EXPECT_EQ(panel->ScrollY(), -20);
    EXPECT_EQ(NodeOf(top).X(), 260);
    EXPECT_EQ(top->EditorY(), 170);
}

// A link dragged from an output snaps to an input 12 units away and
// connects there; 13 units away it connects nothing.
TEST_F(GraphPanel, DropSnapsWithinTwelveUnits)
{
    for (const int offset : {12, 13, -12, -13})
    {
        SCOPED_TRACE(offset);
        Function* child = Make(SineId, "child", 100, 300);
        Function* parent = Make(AddId, "parent", 300, 200);
        panel->SetParam(root);
        panel->AddFunction(child);
        panel->AddFunction(parent);
        panel->Update();
        const PUIGraphNode& target = NodeOf(parent);
        const bool reaches = offset == 12 || offset == -12;

        Press(OutputTab(NodeOf(child)));
        EXPECT_TRUE(panel->IsLinkDragging());
        EXPECT_EQ(panel->GetSelected(), &NodeOf(child));
        realpointer::PointerTo(InputTab(target, 1, offset));
        EXPECT_EQ(panel->IsDropHighlighted(), reaches);
        if (reaches)
        {
            EXPECT_EQ(panel->LinkEndX(), target.X() + target.InputX(1));
            EXPECT_EQ(panel->LinkEndY(), target.Y() - 5);
            EXPECT_EQ(target.HoveredInput(), 1);
        }
        Release();
        EXPECT_EQ(parent->GetParam(1)->GetFunction(), reaches ? child : nullptr);
        EXPECT_EQ(parent->GetParam(0)->GetFunction(), nullptr);
        EXPECT_EQ(NodeOf(child).IsConnected(), reaches);
        EXPECT_EQ(target.HoveredInput(), -1);
    }
}

// Pressing on a linked input cuts the link at once; dropping it on empty
// ground leaves the input unconnected and the function's node in place.
TEST_F(GraphPanel, PullingALinkOffAnInputDisconnects)
{
    Function* top = Make(AddId, "top", 260, 260);
    Function* child = Make(SineId, "child", 240, 120);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(child);
    panel->SetParam(root);
    panel->Update();

    Press(InputTab(NodeOf(top), 0));
    EXPECT_EQ(top->GetParam(0)->GetFunction(), nullptr);
    EXPECT_EQ(panel->GetSelected(), &NodeOf(child));
    realpointer::PointerTo(Screen(500, 60));
    Release();
    EXPECT_EQ(top->GetParam(0)->GetFunction(), nullptr);
    EXPECT_EQ(NodeOf(child).X(), 240);
    EXPECT_EQ(NodeOf(child).Y(), 120);

    // The same from the parameter's own input.
    const PUIGraphNode& parameterNode = NodeOf(nullptr);
    Drag(InputTab(parameterNode, 0), Screen(500, 60));
    EXPECT_EQ(root->GetFunction(), nullptr);
    EXPECT_EQ(NodeOf(top).X(), 260);
    EXPECT_FALSE(NodeOf(top).IsConnected());

    // And back: the function's output onto the parameter.
    Drag(OutputTab(NodeOf(top)), InputTab(parameterNode, 0, 3));
    EXPECT_EQ(root->GetFunction(), top);
}

// A link that would make a cycle is refused with the core's reason in a
// "Link Refused" message; no link changes and the input's name is no
// longer shown on the box it was dropped on.
TEST_F(GraphPanel, CycleIsRefusedWithAMessage)
{
    Function* top = Make(AddId, "top", 260, 300);
    Function* child = Make(AddId, "child", 260, 150);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(child);
    panel->SetParam(root);
    panel->Update();
    const std::string reason = child->GetParam(1)->LinkRefusal(top);
    ASSERT_FALSE(reason.empty());

    RecordingUIServices ui;
    ScopedGlobalUIServices installed(ui);
    Drag(OutputTab(NodeOf(top)), InputTab(NodeOf(child), 1));
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Link Refused");
    EXPECT_EQ(ui.Dialogs()[0].info.message, reason);
    EXPECT_EQ(child->GetParam(1)->GetFunction(), nullptr);
    EXPECT_EQ(child->GetParam(0)->GetFunction(), nullptr);
    EXPECT_EQ(top->GetParam(0)->GetFunction(), child);
    EXPECT_EQ(root->GetFunction(), top);
    EXPECT_EQ(top->Users().size(), 1u);
    EXPECT_EQ(NodeOf(child).HoveredInput(), -1);
}

// The collapse box hides the function and everything feeding it behind a
// marker on the input; a click on the marker shows them again.
TEST_F(GraphPanel, CollapseHidesTheSubtree)
{
    Function* top = Make(AddId, "top", 200, 300);
    Function* child = Make(SineId, "child", 200, 160);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(child);
    panel->SetParam(root);
    NodeOf(nullptr).SetPosition(200, 420);
    const wxColour background = Background();
    const auto bodyPixel = [this](const wxImage& shown, const Function* f) {
        const PUIGraphNode& n = NodeOf(f);
        return PixelOf(shown, n.X() + n.Width() / 2, n.Y() + 8);
    };
    wxImage shown = Shown();
    EXPECT_EQ(bodyPixel(shown, top), Grey);
    EXPECT_EQ(bodyPixel(shown, child), Grey);

    const PUIGraphNode& node = NodeOf(top);
    Click(Screen(node.X() + node.Width() - 26, node.Y() + node.Height() - 8));
    EXPECT_EQ(top->IsCollapsed(), 1);
    shown = Shown();
    EXPECT_EQ(bodyPixel(shown, top), background);
    EXPECT_EQ(bodyPixel(shown, child), background);
    // The marker stands above the parameter's input.
    EXPECT_EQ(PixelOf(shown, 200 + 48, 420 - 16 - 6), Orange);

    Click(Screen(200 + 48, 420 - 24));
    EXPECT_EQ(top->IsCollapsed(), 0);
    shown = Shown();
    EXPECT_EQ(bodyPixel(shown, top), Grey);
    EXPECT_EQ(bodyPixel(shown, child), Grey);
}

// Selected nodes are red, the parameter node orange, others grey; names
// are drawn only above zoom 0.5.
TEST_F(GraphPanel, NodesDrawInTheirColoursAndTextsOnlyAboveHalfZoom)
{
    Function* top = Make(AddId, "WWWWWW", 100, 200);
    Function* other = Make(AddId, "MMMMMM", 300, 200);
    root->SetFunction(top);
    panel->SetParam(root);
    panel->AddFunction(other);
    NodeOf(nullptr).SetPosition(100, 320);
    panel->Update();
    Click(Screen(300 + 30, 200 + 8));
    ASSERT_EQ(panel->GetSelected(), &NodeOf(other));

    struct Case
    {
        double zoom;
        bool texts;
    };
    for (const Case c : {Case{1.0, true}, Case{0.75, true}, Case{0.5, false}, Case{0.4, false}})
    {
        SCOPED_TRACE(c.zoom);
        panel->SetZoom(c.zoom);
        const wxImage shown = Shown();
        const auto at = [&c](int gx, int gy) { return wxPoint(static_cast<int>(gx * c.zoom), static_cast<int>(gy * c.zoom)); };
        EXPECT_EQ(PixelOf(shown, at(100 + 33, 200 + 8)), Grey);
        EXPECT_EQ(PixelOf(shown, at(300 + 33, 200 + 8)), Red);
        EXPECT_EQ(PixelOf(shown, at(100 + 48, 320 + 8)), Orange);
        // The name boxes: white, with black letters only when texts show.
        for (const int nodeX : {100, 300})
        {
            const int s4 = static_cast<int>(c.zoom * 4), s16 = static_cast<int>(c.zoom * 16);
            const int sw = static_cast<int>(66 * c.zoom), boxH = 2 * static_cast<int>(c.zoom * 10);
            const wxPoint corner = at(nodeX, 200);
            int dark = 0;
            for (int y = corner.y + s16 + 1; y < corner.y + s16 + boxH - 1; ++y)
                for (int x = corner.x + s4 + 1; x < corner.x + sw - s4 - 1; ++x)
                    dark += ColourDistance(PixelOf(shown, x, y), *wxWHITE) > 300;
            EXPECT_EQ(dark > 0, c.texts) << "node at " << nodeX;
        }
    }
}

// A function feeding two inputs has one node, drawn once, with a line to
// each input.
TEST_F(GraphPanel, SharedFunctionHasOneNodeAndTwoLines)
{
    Function* top = Make(AddId, "top", 200, 300);
    Function* shared = Make(SineId, "shared", 200, 150);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(shared);
    top->GetParam(1)->SetFunction(shared);
    panel->SetParam(root);
    const wxImage shown = Shown();
    const auto& nodes = panel->Nodes();
    EXPECT_EQ(std::count_if(nodes.begin(), nodes.end(), [shared](const auto& n) { return n->GetFunction() == shared; }),
              1);
    EXPECT_EQ(nodes.size(), 3u);
    const PUIGraphNode& node = NodeOf(top);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(PixelOf(shown, node.X() + node.InputX(i), node.Y() - 9), *wxBLACK) << "input " << i;
}

// A node beside the picture is not drawn, but its links into the picture
// are.
TEST_F(GraphPanel, LinksOfANodeBesideThePictureAreDrawn)
{
    Function* top = Make(AddId, "top", -500, 300);
    Function* child = Make(SineId, "child", 100, 150);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(child);
    panel->SetParam(root);
    const wxImage shown = Shown();
    // From the input at (-478, 294) to the output tip at (130, 212), across
    // at the middle height.
    EXPECT_EQ(PixelOf(shown, 50, (294 + 212) / 2), *wxBLACK);
    EXPECT_EQ(PixelOf(shown, 130, 220), *wxBLACK);
    EXPECT_EQ(PixelOf(shown, 130, 158), Grey);
}

// Period zooms in by 16/15, comma out by 15/16; within 0.05 of 1 the zoom
// becomes exactly 1.
TEST_F(GraphPanel, ZoomKeysSnapToOne)
{
    panel->SetZoom(0.75);
    FocusPanel();
    struct Step
    {
        char key;
        double zoom;
    };
    const std::vector<Step> steps = {
        {'.', 0.8}, {'.', 0.8533333333333334}, {'.', 0.9102222222222223}, {'.', 1.0},
        {'.', 1.0666666666666667}, {',', 1.0}, {',', 0.9375},
    };
    for (const Step& s : steps)
    {
        const double before = panel->GetZoom();
        wxUIActionSimulator().Char(s.key);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this, before] { return panel->GetZoom() != before; }, EffectWaitMs));
        EXPECT_DOUBLE_EQ(panel->GetZoom(), s.zoom);
    }
    EXPECT_EQ(panel->GetZoom(), 0.9375);
}

// The delete key deletes the selected node's function from the world and
// cuts its links; with the parameter node selected it deletes nothing.
TEST_F(GraphPanel, DeleteKeyDeletesTheSelectedFunction)
{
    Function* top = Make(AddId, "top", 200, 300);
    Function* child = Make(SineId, "child", 200, 150);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(child);
    panel->SetParam(root);
    NodeOf(nullptr).SetPosition(200, 420);
    panel->Update();

    Click(Screen(200 + 48, 420 + 8));
    ASSERT_EQ(panel->GetSelected(), &NodeOf(nullptr));
    wxUIActionSimulator().Char(WXK_DELETE);
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(panel->Nodes().size(), 3u);
    EXPECT_EQ(root->GetFunction(), top);

    Click(Screen(200 + 20, 150 + 8));
    ASSERT_EQ(panel->GetSelected(), &NodeOf(child));
    wxUIActionSimulator().Char(WXK_DELETE);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->Nodes().size() == 2; }, EffectWaitMs));
    EXPECT_FALSE(globalCore->IsWorldObject(child));
    EXPECT_EQ(top->GetParam(0)->GetFunction(), nullptr);
    EXPECT_EQ(panel->GetSelected(), nullptr);
    EXPECT_EQ(panel->FindNode(child), nullptr);

    // A function the core does not delete (one outside the world) keeps its
    // node.
    auto* outside = dynamic_cast<Function*>(globalCore->Registry().Create(SineId));
    ASSERT_NE(outside, nullptr);
    std::unique_ptr<Function> owned(outside);
    outside->SetEditorPosition(400, 150);
    panel->AddFunction(outside);
    panel->Update();
    Click(Screen(400 + 20, 150 + 8));
    ASSERT_EQ(panel->GetSelected(), &NodeOf(outside));
    wxUIActionSimulator().Char(WXK_DELETE);
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(panel->GetSelected(), &NodeOf(outside));
    owned.reset();
    EXPECT_EQ(panel->FindNode(outside), nullptr);
    EXPECT_EQ(panel->GetSelected(), nullptr);

    // The deletion is one undo step: undo brings an equal function back on
    // its input, and the graph shows it at once.
    ASSERT_TRUE(globalCore->Exchange().Undo());
    Function* back = top->GetParam(0)->GetFunction();
    ASSERT_NE(back, nullptr);
    made.push_back(back);
    EXPECT_EQ(back->Name(), "child");
    Shown();
    EXPECT_NE(panel->FindNode(back), nullptr);
}

// Detaching a function feeding two inputs cuts both links, keeps the
// function in the world and its own feeders as minders of the parameter.
TEST_F(GraphPanel, RemoveSelectedKeepsFeedersAsMinders)
{
    Function* top = Make(AddId, "top", 200, 300);
    Function* shared = Make(AddId, "shared", 200, 200);
    Function* feeder = Make(SineId, "feeder", 200, 100);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(shared);
    top->GetParam(1)->SetFunction(shared);
    shared->GetParam(0)->SetFunction(feeder);
    panel->SetParam(root);
    panel->Update();
    Click(Screen(200 + 20, 200 + 8));
    ASSERT_EQ(panel->GetSelected(), &NodeOf(shared));

    panel->RemoveSelected();
    EXPECT_EQ(top->GetParam(0)->GetFunction(), nullptr);
    EXPECT_EQ(top->GetParam(1)->GetFunction(), nullptr);
    EXPECT_TRUE(globalCore->IsWorldObject(shared));
    EXPECT_EQ(panel->FindNode(shared), nullptr);
    EXPECT_EQ(panel->GetSelected(), nullptr);
    EXPECT_EQ(root->GetMinders(), std::vector<Function*>{feeder});
}

// Rows 80 units apart centred on the view, the parameter below the root
// row; a shared function takes the place of its later path.
TEST_F(GraphPanel, AutoLayoutPlacesRows)
{
    Function* top = Make(AddId, "top");
    Function* left = Make(SineId, "left");
    Function* right = Make(AddId, "right");
    Function* leaf = Make(SineId, "leaf");
    Function* loose = Make(SineId, "loose", 17, 23);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(left);
    top->GetParam(1)->SetFunction(right);
    left->GetParam(0)->SetFunction(leaf);
    right->GetParam(1)->SetFunction(leaf);
    panel->SetParam(root);
    panel->AddFunction(loose);
    panel->SetScroll(40, 20);
    panel->AutoLayout();

    const int x0 = (40 + PanelWidth) / 2;
    const int y0 = (20 + PanelHeight) - 160;
    const int wTop = NodeOf(top).Width(), wLeft = NodeOf(left).Width(), wRight = NodeOf(right).Width();
    const int wLeaf = NodeOf(leaf).Width();
    const int row1 = -(wLeft + 20 + wRight + 20) / 2;
    const int row2 = -(wLeaf + 20) / 2;
    struct Case
    {
        Function* f;
        int x, y, depth;
    };
    const std::vector<Case> cases = {
        {top, -(wTop + 20) / 2 + x0 + 10, y0, 0},
        {left, row1 + x0 + 10, y0 - 80, 1},
        {right, row1 + wLeft + 20 + x0 + 10, y0 - 80, 1},
        {leaf, row2 + wLeaf + 20 + x0 + 10, y0 - 160, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.f->Name());
        EXPECT_EQ(NodeOf(c.f).X(), c.x);
        EXPECT_EQ(NodeOf(c.f).Y(), c.y);
        EXPECT_EQ(c.f->EditorX(), c.x);
        EXPECT_EQ(c.f->EditorY(), c.y);
        EXPECT_EQ(NodeOf(c.f).LayoutDepth(), c.depth);
    }
    EXPECT_EQ(NodeOf(nullptr).X(), x0 - 48);
    EXPECT_EQ(NodeOf(nullptr).Y(), y0 + 80);
    EXPECT_EQ(NodeOf(loose).X(), 17);
    EXPECT_EQ(NodeOf(loose).Y(), 23);
    EXPECT_EQ(NodeOf(loose).LayoutDepth(), -1);
}

// Closing files the shown functions that do not feed the parameter as its
// minders, and the next graph of the parameter shows them again.
TEST_F(GraphPanel, ClosingKeepsUnconnectedFunctionsAsMinders)
{
    Function* top = Make(AddId, "top", 200, 300);
    Function* child = Make(SineId, "child", 200, 150);
    Function* loose = Make(SineId, "loose", 400, 150);
    Function* looseFeeder = Make(SineId, "loose feeder", 400, 50);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(child);
    loose->GetParam(0)->SetFunction(looseFeeder);
    root->AddToMinders(top);
    panel->SetParam(root);
    panel->AddFunction(loose);
    Shown();
    ASSERT_NE(panel->FindNode(looseFeeder), nullptr);

    ClosePanel();
    EXPECT_EQ(root->GetMinders(), (std::vector<Function*>{looseFeeder, loose}));

    panel = new PUIFunctionGraphPanel(frame, nullptr, wxID_ANY, wxPoint(0, 0), wxSize(PanelWidth, PanelHeight));
    panel->SetParam(root);
    EXPECT_EQ(NodeOf(loose).X(), 400);
    EXPECT_EQ(NodeOf(looseFeeder).Y(), 50);
    EXPECT_NE(panel->FindNode(child), nullptr);
}
// Places read from a file and zooms of any size (the keys have no limit)
// keep every graph and screen value inside the range of ints: a far place
// is held at the limit, and drawing and pressing at extreme zooms are safe.
TEST_F(GraphPanel, FarPlacesAndExtremeZoomsStayInRange)
{
    constexpr int Limit = GraphCoordinateLimit;
    Function* top = Make(AddId, "top", std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
    Function* child = Make(SineId, "child", 100, 100);
    root->SetFunction(top);
    top->GetParam(0)->SetFunction(child);
    panel->SetParam(root);
    EXPECT_EQ(NodeOf(top).X(), Limit);
    EXPECT_EQ(NodeOf(top).Y(), -Limit);
    EXPECT_EQ(top->EditorX(), Limit);
    EXPECT_EQ(NodeOf(top).HitTest(100, 100), 0);

    for (const double zoom : {1e12, 1e300, 1e-300, 0.0})
    {
        SCOPED_TRACE(zoom);
        panel->SetZoom(zoom);
        panel->SetScroll(Limit, -Limit);
        panel->DrawGraph();
        Drag(Screen(100, 100), Screen(140, 120));
        EXPECT_EQ(root->GetFunction(), top);
        panel->AutoLayout();
        for (const auto& node : panel->Nodes())
        {
            EXPECT_LE(std::abs(node->X()), Limit);
            EXPECT_LE(std::abs(node->Y()), Limit);
        }
    }
}

// Link lines turn their corners by at most r, half the height and half the
// width between their ends; a child left of its input gets square corners.
TEST(GraphLink, CornersFitBetweenTheEnds)
{
    struct Case
    {
        int x1, y1, x2, y2, r;
        int h;
    };
    const std::vector<Case> cases = {
        {0, 100, 100, 0, 16, 16},  // the corner size
        {0, 100, 100, 80, 16, 10}, // half the height
        {0, 100, 6, 0, 16, 3},     // half the width
        {0, 0, 100, 100, 16, -16}, // the end below the start
        {100, 100, 0, 0, 16, 0},   // the end left of the start
        {0, 100, 0, 0, 16, 0},     // straight up
    };
    for (const Case& c : cases)
    {
        const int m = (c.y1 + c.y2) >> 1;
        const std::array<wxPoint, 6> expected = {wxPoint(c.x1, c.y1),       wxPoint(c.x1, m + c.h),
                                                 wxPoint(c.x1 + c.h, m),   wxPoint(c.x2 - c.h, m),
                                                 wxPoint(c.x2, m - c.h),   wxPoint(c.x2, c.y2)};
        EXPECT_EQ(LinkPoints(c.x1, c.y1, c.x2, c.y2, c.r), expected) << c.x1 << "," << c.y1 << " to " << c.x2
                                                                       << "," << c.y2;
    }
}
} // namespace
