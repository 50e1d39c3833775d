// The function graph editor in the running program, under Xvfb: opened from
// the terrain's height row, a node made with Create Node and linked into the
// height with real pointer drags (the planet follows, in the core and in the
// 3-D view), its title and stow tool tip, the split slider, rebinding, the
// frame closing with its owner, and undo of a deleted node.
#include "ComponentEditorTest.h"
#include "DuringEventLoop.h"
#include "HeightRowGraphEditor.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <wx/panel.h>

#include "VornCore/CentralExchange.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugin.h"
#include "VornTesting/EffectWait.h"
#include "VornUtil/NameHelpers.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeNumberRow.h"
#include "VornUI/VornMUIControlNode.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornMUILandEdit.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "graph/GraphEditorLinks.h"
#include "graph/PUIFunctionGraphPanel.h"
#include "graph/PUIGraphNode.h"
#include "graph/PUIWindowSplitSlider.h"
#include "graph/VornMUICreateBox.h"
#include "graph/VornMUISelectionBox.h"
#include "graph/VornPUIGraphEdit.h"
#include "view/MainGLWindow.h"

namespace
{
constexpr unsigned AddID = 0x10003;
constexpr int CreateNodeCommand = 101;

// Counts the paint events of a window while it lives.
class ViewPaints : public wxEventFilter
{
public:
    explicit ViewPaints(const wxWindow* w) : window(w) { wxEvtHandler::AddFilter(this); }
    ~ViewPaints() override { wxEvtHandler::RemoveFilter(this); }
    ViewPaints(const ViewPaints&) = delete;
    ViewPaints& operator=(const ViewPaints&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == window)
            ++count;
        return Event_Skip;
    }

    const wxWindow* window;
    int count = 0;
};

// The box of that class the program is running modally, or null.
template <class Box>
Box* ShownModally()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<Box*>(window); found != nullptr && found->IsModal())
            return found;
    return nullptr;
}

class FunctionGraphEditor : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        planet = globalCore->PlanetObject();
        ASSERT_NE(planet, nullptr);
        heightFunction = Height()->GetFunction();
        ASSERT_NE(heightFunction, nullptr);
        undoSteps = globalCore->Exchange().UndoCount();
    }

    void TearDown() override
    {
        ComponentEditorTest::TearDown();
        Height()->SetFunction(heightFunction);
        for (Plugged* made : madeHere)
            if (InWorld(made))
                globalCore->Delete(made);
        // Steps of objects made here are gone with them; a redo step left by
        // an undo would wrongly redo into the next test.
        if (globalCore->Exchange().UndoCount() != undoSteps || globalCore->Exchange().CanRedo())
            globalCore->Exchange().Clear();
        planet->Update(-1, globalCore->BaseFunContext());
        globalCore->UpdateClipPlanes();
    }

    Param* Height() const { return planet->GetParam(PlanetBody::HeightIndex); }

    // Every function the height's graph shows: its tree and its minders.
    std::vector<Function*> ShownFunctions() const
    {
        std::vector<Function*> shown(Height()->GetMinders().begin(), Height()->GetMinders().end());
        for (std::vector<Function*> pending{Height()->GetFunction()}; !pending.empty();)
        {
            Function* f = pending.back();
            pending.pop_back();
            shown.push_back(f);
            for (int i = 0; i < f->NumParams(); ++i)
                if (Param* input = f->GetParam(i); input != nullptr && input->GetFunction() != nullptr)
                    pending.push_back(input->GetFunction());
        }
        return shown;
    }

    std::vector<VornPUIGraphEdit*> GraphEditors() const { return OpenGraphEditors(*stow); }

    VornPUIGraphEdit* OpenFromHeightRow()
    {
        return OpenGraphFromHeightRow(OpenFromSide<VornMUILandEdit>(MUIMainWindowCG::LandButton, 111), *stow);
    }

    // A screen point of a graph point in the editor's panel.
    static wxPoint OnScreen(const PUIFunctionGraphPanel* panel, int gx, int gy)
    {
        const double zoom = panel->GetZoom();
        return panel->ClientToScreen(wxPoint(static_cast<int>(std::lround(gx * zoom)) - panel->ScrollX(),
                                             static_cast<int>(std::lround(gy * zoom)) - panel->ScrollY()));
    }

    static wxPoint OutputTab(const PUIFunctionGraphPanel* panel, const PUIGraphNode* node)
    {
        return OnScreen(panel, node->X() + node->Width() / 2 + 5, node->Y() + node->Height() + 7);
    }

    static wxPoint InputTab(const PUIFunctionGraphPanel* panel, const PUIGraphNode* node, int input)
    {
        return OnScreen(panel, node->X() + node->InputX(input), node->Y() - 5);
    }

    // A link dragged with the real pointer from one node's output to
    // another's input, in steps, as a hand drags.
    static void DragLink(PUIFunctionGraphPanel* panel, const PUIGraphNode* from, const PUIGraphNode* to, int input)
    {
        const wxPoint start = OutputTab(panel, from);
        const wxPoint end = InputTab(panel, to, input);
        realpointer::PointerTo(start);
        wxUIActionSimulator().MouseDown();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return panel->IsLinkDragging(); }, EffectWaitMs));
        for (int step = 1; step <= 4; ++step)
            realpointer::PointerTo(start + (end - start) * step / 4);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return panel->IsDropHighlighted(); }, EffectWaitMs));
        wxUIActionSimulator().MouseUp();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return !panel->IsLinkDragging() && !panel->IsBusy(); },
                                               EffectWaitMs));
        EmbeddedArvelle::Pump(30);
    }

    static void ClickNode(PUIFunctionGraphPanel* panel, const PUIGraphNode* node)
    {
        realpointer::ClickAt(OnScreen(panel, node->X() + node->Width() / 2, node->Y() + node->Height() / 2));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([panel, node] { return panel->GetSelected() == node; }, EffectWaitMs));
        EmbeddedArvelle::Pump(30);
    }

    // The node set beside the height's function, chosen with the pointer and
    // deleted with the real Delete key; where it stood.
    wxPoint DeleteBesideTheHeight(PUIFunctionGraphPanel* panel, PUIGraphNode* node) const
    {
        const PUIGraphNode* oldNode = panel->FindNode(heightFunction);
        EXPECT_NE(oldNode, nullptr);
        if (oldNode == nullptr)
            return wxPoint();
        node->SetPosition(oldNode->X() + oldNode->Width() + 60, oldNode->Y() + 20);
        const wxPoint place(node->X(), node->Y());
        panel->Repaint();
        ClickNode(panel, node);
        EXPECT_EQ(panel->GetSelected(), node);
        wxUIActionSimulator().Char(WXK_DELETE);
        return place;
    }

    // Create Node chosen from the editor's menu, the box answered with the
    // Add node of its arithmetic category and OK pressed with the pointer.
    Function* CreateAddNode(VornPUIGraphEdit* editor)
    {
        const auto box = ShownModally<VornMUICreateBox>;
        const ModalSteps steps(box, {ModalSteps::Do([box] {
                                         VornMUICreateBox* shown = box();
                                         const auto& categories = shown->GetCategories();
                                         for (std::size_t c = 0; c < categories.size(); ++c)
                                             for (std::size_t n = 0; n < categories[c].factories.size(); ++n)
                                                 if (categories[c].factories[n]->ObjectID() == AddID)
                                                 {
                                                     shown->ChooseCategory(static_cast<int>(c));
                                                     shown->ChooseNode(static_cast<int>(n));
                                                 }
                                     }),
                                     ModalSteps::Do([box] {
                                         ClickWithoutWaiting(box()->GetOkButton());
                                     })});
        const std::size_t nodesBefore = editor->GetGraphPanel()->Nodes().size();
        Choose(editor, CreateNodeCommand);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return steps.Finished() && box() == nullptr; }, EffectWaitMs))
            << "the Create Node box was not answered";
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return editor->GetGraphPanel()->Nodes().size() > nodesBefore; },
                                               EffectWaitMs)) << "the new node was not made";
        PUIGraphNode* selected = editor->GetGraphPanel()->GetSelected();
        Function* made = selected != nullptr ? selected->GetFunction() : nullptr;
        if (made != nullptr)
            madeHere.push_back(made);
        return made;
    }

    // Ground heights above the radius at a table of points.
    std::vector<double> Ground(const std::vector<Vec3d>& points) const
    {
        std::vector<double> heights;
        for (const Vec3d& p : points)
            heights.push_back(planet->GroundHeight(p, 1.0));
        return heights;
    }

    PlanetBody* planet = nullptr;
    Function* heightFunction = nullptr;
    std::size_t undoSteps = 0;
    std::vector<Plugged*> madeHere;
};

std::vector<Vec3d> SamplePoints(double radius)
{
    std::vector<Vec3d> points;
    for (const Vec3d& d : {Vec3d(1.0, 0.0, 0.0), Vec3d(0.0, 1.0, 0.0), Vec3d(0.3, -0.4, 0.87), Vec3d(-0.6, 0.2, -0.77),
                           Vec3d(0.01, -0.999, 0.02)})
    {
        Vec3d p = d;
        p.Normalize();
        points.push_back(p * radius);
    }
    return points;
}
} // namespace

// The height row's function button opens the graph editor on the height; an
// Add node made with Create Node, dragged into the height, fed by the old
// height function and given 100 as its second input in the tree beside the
// graph raises the ground by exactly 100; the 3-D view follows the links.
TEST_F(FunctionGraphEditor, AddNodeOfAHundredLinkedIntoTheHeightRaisesTheGroundByAHundred)
{
    const std::vector<Vec3d> points = SamplePoints(planet->Radius());
    const std::vector<double> before = Ground(points);
    std::vector<double> planetBefore;
    for (const Vec3d& p : points)
        planetBefore.push_back(globalCore->PlanetHeight(p, 1.0));

    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    PUIFunctionGraphPanel* panel = editor->GetGraphPanel();
    ASSERT_EQ(panel->GetRootParam(), Height());
    PUIGraphNode* heightNode = panel->FindNode(nullptr);
    PUIGraphNode* oldNode = panel->FindNode(heightFunction);
    ASSERT_NE(heightNode, nullptr);
    ASSERT_NE(oldNode, nullptr);

    Function* add = CreateAddNode(editor);
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->ObjectID(), AddID);
    EXPECT_TRUE(InWorld(add));
    PUIGraphNode* addNode = panel->FindNode(add);
    ASSERT_NE(addNode, nullptr);
    EXPECT_EQ(panel->GetSelected(), addNode);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
        [editor, add] { return editor->GetTreeBuilder() != nullptr && editor->GetTreeBuilder()->GetParamObj() == add; },
        EffectWaitMs))
        << "the parameter pane shows the new node, the selected one";
    // Clear of the other nodes, so the drags meet only the tabs they aim at.
    addNode->SetPosition(oldNode->X() + oldNode->Width() + 60, oldNode->Y() + 20);
    panel->Repaint();
    EmbeddedArvelle::Pump(30);

    // Its inputs follow the type of what it drives: they exist once it is
    // linked into the height.
    DragLink(panel, addNode, heightNode, 0);
    ASSERT_EQ(Height()->GetFunction(), add);
    ASSERT_NE(add->GetParam(0), nullptr);
    ASSERT_NE(add->GetParam(1), nullptr);

    // The view has taken up the ground so far.
    planet->FollowHeightChanges();
    const ViewPaints paints(main->GetGLWindow());
    DragLink(panel, oldNode, addNode, 0);
    ASSERT_EQ(add->GetParam(0)->GetFunction(), heightFunction);
    EXPECT_EQ(Ground(points), before) << "the old ground plus nothing yet";
    // The view takes up the new ground on its own, at its next frames.
    EmbeddedArvelle::PumpUntil([&paints] { return paints.count >= 2; }, 3000);
    EXPECT_FALSE(planet->FollowHeightChanges()) << "the 3-D view did not follow the new link";

    ClickNode(panel, addNode);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [editor, add] { return editor->GetTreeBuilder() != nullptr && editor->GetTreeBuilder()->GetParamObj() == add; },
        EffectWaitMs));
    MUITreeNumberRow* second = nullptr;
    for (const MUITreeBuilder::ParamRow& row : editor->GetTreeBuilder()->GetParamRows())
        if (row.param == add->GetParam(1))
            second = dynamic_cast<MUITreeNumberRow*>(row.node->GetVornMUIControl());
    ASSERT_NE(second, nullptr);
    realpointer::TypeInto(second->GetEditBox(), "100");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [add] { return add->GetParam(1)->GetDouble(globalCore->BaseFunContext()) == 100.0; }, EffectWaitMs));

    const std::vector<double> after = Ground(points);
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        EXPECT_EQ(after[i], before[i] + 100.0) << "point " << i;
        EXPECT_DOUBLE_EQ(globalCore->PlanetHeight(points[i], 1.0), planetBefore[i] + 100.0) << "point " << i;
    }
}

// Title and stow tool tip name the owner and the parameter in capitals; a
// rename of the owner follows; the height row's button a second time brings
// the open editor forward instead of opening another.
TEST_F(FunctionGraphEditor, TitleFollowsTheOwnerAndASecondOpenBringsTheSameEditorForward)
{
    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    const std::string shortTitle = ToUpper(planet->Name()) + ":" + ToUpper(Height()->GetName());
    EXPECT_EQ(editor->GetTitle(), shortTitle);
    EXPECT_EQ(std::string(editor->GetTitleText().utf8_str()), "Function Graph Editor [" + shortTitle + "]");
    EXPECT_TRUE(FocusGraphEditor(Height()));
    EXPECT_FALSE(FocusGraphEditor(planet->GetParam(PlanetBody::RadiusIndex)));

    // Stowed, so its stow button shows the tool tip.
    stow->StowEditor(editor->GetId());
    const std::string name = planet->InstanceName();
    planet->SetName("terrain");
    planet->NotifyUIObserversOfChange(-1, -2);
    EXPECT_EQ(std::string(editor->GetTitleText().utf8_str()),
              "Function Graph Editor [TERRAIN:" + ToUpper(Height()->GetName()) + "]");
    std::string tooltip;
    for (VornPushButton* button : stow->GetStowButtons())
        if (static_cast<int>(button->GetId()) == editor->GetId())
            tooltip = button->GetToolTipText().utf8_string();
    EXPECT_EQ(tooltip, "TERRAIN:" + ToUpper(Height()->GetName()));
    planet->SetName(name);
    planet->NotifyUIObserversOfChange(-1, -2);

    EXPECT_EQ(OpenFromHeightRow(), editor);
    EXPECT_EQ(GraphEditors().size(), 1u);
}

// Dragging the split slider's tab re-lays out both panes: the right pane
// takes what the tab leaves, the graph pane stays 20 pixels shorter.
TEST_F(FunctionGraphEditor, SplitSliderDragReLaysOutBothPanes)
{
    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    PUIWindowSplitSlider* split = editor->GetSplitSlider();
    ASSERT_NE(split, nullptr);
    const int width = editor->GetClientSize().x;
    EXPECT_EQ(editor->GetParamPanel()->GetSize().x, static_cast<int>((1.0 - VornPUIGraphEdit::InitialSplit) * width));

    const wxRect tab = split->GetScreenRect();
    const wxPoint grab(tab.x + static_cast<int>(split->GetSliderVal() * tab.width), tab.y + tab.height / 2);
    realpointer::PointerTo(grab);
    wxUIActionSimulator().MouseDown();
    realpointer::PointerTo(grab - wxPoint(60, 0));
    realpointer::PointerTo(grab - wxPoint(120, 0));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([split] { return !split->IsDragging(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(30);

    const double value = split->GetSliderVal();
    EXPECT_LT(value, VornPUIGraphEdit::InitialSplit);
    const int right = static_cast<int>((1.0 - value) * width);
    const wxRect params = editor->GetParamPanel()->GetRect();
    const wxRect graph = editor->GetGraphPanel()->GetRect();
    EXPECT_EQ(params, wxRect(width - right, VornPUIGraphEdit::PaneTop, right, params.height));
    EXPECT_EQ(graph.width, width - right);
    EXPECT_EQ(graph.height, params.height - 20);
}

// EditParam again binds the editor to the other parameter: title, graph and
// viewer move over, and the old owner no longer knows the editor.
TEST_F(FunctionGraphEditor, SecondEditParamRebindsTheEditor)
{
    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    Param* radius = planet->GetParam(PlanetBody::RadiusIndex);
    editor->EditParam(radius, nullptr);
    EXPECT_EQ(editor->GetGraphPanel()->GetRootParam(), radius);
    EXPECT_EQ(editor->GetTitle(), ToUpper(planet->Name()) + ":" + ToUpper(radius->GetName()));
    EXPECT_FALSE(FocusGraphEditor(Height()));
    EXPECT_TRUE(FocusGraphEditor(radius));

    auto* other = dynamic_cast<Function*>(globalCore->Create(AddID));
    ASSERT_NE(other, nullptr);
    madeHere.push_back(other);
    // Its inputs, as linking into the height would make them.
    other->SetOverriddenParam(Height());
    editor->EditParam(other->GetParam(1), nullptr);
    EXPECT_EQ(editor->GetGraphPanel()->GetRootParam(), other->GetParam(1));
    EXPECT_EQ(editor->GetTitle(), ToUpper(other->Name()) + ":" + ToUpper(other->GetParam(1)->GetName()));
    EXPECT_TRUE(planet->GetCallbacksOfType(UIV_FUNCTION_GRAPH).empty());
    EXPECT_EQ(other->GetCallbacksOfType(UIV_FUNCTION_GRAPH).size(), 1u);
    EXPECT_FALSE(FocusGraphEditor(radius));
    EXPECT_TRUE(FocusGraphEditor(other->GetParam(1)));
    EXPECT_FALSE(FocusGraphEditor(other->GetParam(0))) << "another parameter of the same owner";
}

// The frame closes when the object owning its parameter is deleted, and
// CloseGraphEditor closes it for the parameter.
TEST_F(FunctionGraphEditor, FrameClosesWithItsOwnerAndThroughCloseGraphEditor)
{
    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    auto* owner = dynamic_cast<Function*>(globalCore->Create(AddID));
    ASSERT_NE(owner, nullptr);
    madeHere.push_back(owner);
    owner->SetOverriddenParam(Height());
    editor->EditParam(owner->GetParam(0), nullptr);
    const wxWeakRef<VornPUIGraphEdit> alive(editor);

    ASSERT_EQ(globalCore->Delete(owner), 1);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !alive && GraphEditors().empty(); }, EffectWaitMs));

    editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(CloseGraphEditor(Height()));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return GraphEditors().empty(); }, EffectWaitMs));
    EXPECT_FALSE(CloseGraphEditor(Height()));
}

// A node deleted in the graph (Delete key) comes back with the main
// window's undo: the same kind of function, driving the height, fed by the
// old height function, drawn in the graph again.
TEST_F(FunctionGraphEditor, UndoRestoresADeletedNodeWithItsLinks)
{
    auto* add = dynamic_cast<Function*>(globalCore->Create(AddID));
    ASSERT_NE(add, nullptr);
    madeHere.push_back(add);
    ASSERT_EQ(Height()->SetFunction(add), 1);
    add->GetParam(1)->Set(100.0, globalCore->BaseFunContext());
    ASSERT_EQ(add->GetParam(0)->SetFunction(heightFunction), 1);
    const unsigned objectId = add->ObjectID();
    const std::string name = add->Name();

    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    PUIFunctionGraphPanel* panel = editor->GetGraphPanel();
    PUIGraphNode* node = panel->FindNode(add);
    ASSERT_NE(node, nullptr);
    const wxPoint addPlace = DeleteBesideTheHeight(panel, node);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Height()->GetFunction() == nullptr; }, EffectWaitMs));
    EXPECT_FALSE(InWorld(add));
    EXPECT_EQ(panel->FindNode(add), nullptr);

    // Another node now stands where the deleted one stood.
    PUIGraphNode* parameterNode = panel->FindNode(nullptr);
    ASSERT_NE(parameterNode, nullptr);
    const wxPoint parameterPlace(parameterNode->X(), parameterNode->Y());
    parameterNode->SetPosition(addPlace.x, addPlace.y);

    ASSERT_TRUE(Type('Z', wxMOD_CONTROL));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Height()->GetFunction() != nullptr; }, EffectWaitMs));
    auto* back = Height()->GetFunction();
    madeHere.push_back(back);
    EXPECT_EQ(back->ObjectID(), objectId);
    EXPECT_EQ(back->Name(), name);
    EXPECT_EQ(back->GetParam(0)->GetFunction(), heightFunction);
    EXPECT_EQ(back->GetParam(1)->GetDouble(globalCore->BaseFunContext()), 100.0);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([panel, back] { return panel->FindNode(back) != nullptr; }, EffectWaitMs))
        << "the restored node is not drawn in the graph";
    const PUIGraphNode* restored = panel->FindNode(back);
    const wxRect box(restored->X(), restored->Y(), restored->Width(), restored->Height());
    for (const auto& other : panel->Nodes())
        if (other.get() != restored)
            EXPECT_FALSE(box.Intersects(wxRect(other->X(), other->Y(), other->Width(), other->Height())))
                << "the restored node lies on " << other->GetName();
    parameterNode->SetPosition(parameterPlace.x, parameterPlace.y);
}

// A node made with Create Node and deleted before it drives anything comes
// back into the graph with undo, at its place, goes again with redo and
// comes back with the next undo: the graph follows every step, not only a
// later choice in Select Node.
TEST_F(FunctionGraphEditor, UndoAndRedoOfAnUnlinkedNodesDeletionRedrawTheGraph)
{
    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    PUIFunctionGraphPanel* panel = editor->GetGraphPanel();
    Function* add = CreateAddNode(editor);
    ASSERT_NE(add, nullptr);
    PUIGraphNode* node = panel->FindNode(add);
    ASSERT_NE(node, nullptr);
    const wxPoint place = DeleteBesideTheHeight(panel, node);
    ASSERT_FALSE(HasFailure());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([add] { return !InWorld(add); }, EffectWaitMs));
    EXPECT_EQ(panel->FindNode(add), nullptr);

    // The function the graph shows at the place, once a step has run.
    const auto shownAtPlace = [panel, place]() -> Function* {
        for (const auto& shown : panel->Nodes())
            if (shown->GetFunction() != nullptr && shown->GetFunction()->ObjectID() == AddID &&
                wxPoint(shown->X(), shown->Y()) == place)
                return shown->GetFunction();
        return nullptr;
    };
    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE(round == 0 ? "first undo" : "undo after redo");
        ASSERT_TRUE(Type('Z', wxMOD_CONTROL));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return shownAtPlace() != nullptr; }, EffectWaitMs))
            << "the restored node is not drawn in the graph";
        Function* back = shownAtPlace();
        madeHere.push_back(back);
        EXPECT_TRUE(InWorld(back));
        ASSERT_TRUE(Type('Z', wxMOD_CONTROL | wxMOD_SHIFT));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([back] { return !InWorld(back); }, EffectWaitMs));
        EXPECT_EQ(shownAtPlace(), nullptr) << "the node of the function deleted again is still drawn";
    }
}

// Create Node, a link dragged into the height and a link pulled off it are
// each one undo step of the main window's Ctrl+Z, named on the message line,
// taken back before the step recorded earlier (a change of the radius), and
// made again by redo.
TEST_F(FunctionGraphEditor, CreateLinkAndUnlinkAreUndoStepsThatNameThemselves)
{
    Param* radius = planet->GetParam(PlanetBody::RadiusIndex);
    FunContext* ctx = globalCore->BaseFunContext();
    const double radiusBefore = radius->GetDouble(ctx);
    globalCore->Exchange().ProcessMessage(radiusBefore + 1.0, radiusBefore, planet, radius, true);
    // The steps before each edit: the radius's, then those of the edits.
    std::size_t earlierSteps = globalCore->Exchange().UndoCount();

    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    PUIFunctionGraphPanel* panel = editor->GetGraphPanel();
    const std::string height = planet->Name() + " " + Height()->GetName();
    // The edit made, then undone and redone with the real keys.
    const auto stepsBackAndForth = [&](const std::string& name, const std::function<bool()>& undone,
                                       const std::function<bool()>& redone) {
        SCOPED_TRACE(name);
        EXPECT_EQ(globalCore->Exchange().UndoCount(), earlierSteps + 1);
        ASSERT_TRUE(Type('Z', wxMOD_CONTROL));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(undone, EffectWaitMs));
        EXPECT_EQ(hq->GetMessageText(), "Undo: " + name);
        EXPECT_EQ(radius->GetDouble(ctx), radiusBefore + 1.0) << "the earlier step was undone instead";
        ASSERT_TRUE(Type('Z', wxMOD_CONTROL | wxMOD_SHIFT));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(redone, EffectWaitMs));
        EXPECT_EQ(hq->GetMessageText(), "Redo: " + name);
        ++earlierSteps;
        // The keys went to the raised main frame; the next edit is the graph's.
        editor->Raise();
        EmbeddedArvelle::Pump(50);
    };

    Function* add = CreateAddNode(editor);
    ASSERT_NE(add, nullptr);
    const std::string addName = add->Name();
    // Brought back by redo as another object of the same kind.
    const auto shownAdd = [this, panel]() -> PUIGraphNode* {
        for (Function* minder : Height()->GetMinders())
            if (minder->ObjectID() == AddID)
                return panel->FindNode(minder);
        return nullptr;
    };
    stepsBackAndForth(addName + " creation", [add] { return !InWorld(add); },
                      [&shownAdd] { return shownAdd() != nullptr; });
    PUIGraphNode* addNode = shownAdd();
    ASSERT_NE(addNode, nullptr);
    add = addNode->GetFunction();
    madeHere.push_back(add);
    const PUIGraphNode* oldNode = panel->FindNode(heightFunction);
    ASSERT_NE(oldNode, nullptr);
    addNode->SetPosition(oldNode->X() + oldNode->Width() + 60, oldNode->Y() + 20);
    panel->Repaint();
    EmbeddedArvelle::Pump(30);

    PUIGraphNode* heightNode = panel->FindNode(nullptr);
    ASSERT_NE(heightNode, nullptr);
    DragLink(panel, addNode, heightNode, 0);
    ASSERT_EQ(Height()->GetFunction(), add);
    stepsBackAndForth(addName + " link to " + height, [this] { return Height()->GetFunction() == heightFunction; },
                      [this, add] { return Height()->GetFunction() == add; });

    // Pulled off the height's input and let go over empty graph.
    const wxPoint tab = InputTab(panel, heightNode, 0);
    realpointer::PointerTo(tab);
    wxUIActionSimulator().MouseDown();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return panel->IsLinkDragging(); }, EffectWaitMs));
    for (int step = 1; step <= 4; ++step)
        realpointer::PointerTo(tab + wxPoint(15 * step, 10 * step));
    wxUIActionSimulator().MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return !panel->IsLinkDragging() && !panel->IsBusy(); },
                                           EffectWaitMs));
    ASSERT_EQ(Height()->GetFunction(), nullptr);
    stepsBackAndForth(addName + " unlink from " + height, [this, add] { return Height()->GetFunction() == add; },
                      [this] { return Height()->GetFunction() == nullptr; });

    // Unlink, link and creation undone: the next undo is the radius.
    for (int step = 0; step < 3; ++step)
        ASSERT_TRUE(Type('Z', wxMOD_CONTROL));
    EXPECT_EQ(Height()->GetFunction(), heightFunction);
    ASSERT_TRUE(Type('Z', wxMOD_CONTROL));
    EXPECT_EQ(radius->GetDouble(ctx), radiusBefore);
}

// The height's node stands straight under the function driving it, at the
// same place each time the editor opens (the first time, when the graph is
// laid out, and every later time), so its link crosses no node.
TEST_F(FunctionGraphEditor, TheParameterNodeStandsUnderItsFunctionEveryTimeTheEditorOpens)
{
    const std::vector<Function*> shown = ShownFunctions();
    std::vector<std::pair<int, int>> stored;
    for (Function* f : shown)
    {
        stored.emplace_back(f->EditorX(), f->EditorY());
        f->SetEditorPosition(0, 0);
    }
    std::vector<wxPoint> places;
    for (int opening = 0; opening < 2; ++opening)
    {
        VornPUIGraphEdit* editor = OpenFromHeightRow();
        ASSERT_NE(editor, nullptr);
        const PUIFunctionGraphPanel* panel = editor->GetGraphPanel();
        const PUIGraphNode* function = panel->FindNode(heightFunction);
        const PUIGraphNode* parameter = panel->FindNode(nullptr);
        ASSERT_TRUE(function != nullptr && parameter != nullptr);
        places.emplace_back(parameter->X(), parameter->Y());
        EXPECT_LE(std::abs((parameter->X() + parameter->Width() / 2) - (function->X() + function->Width() / 2)), 1)
            << "opening " << opening;
        EXPECT_GT(parameter->Y(), function->Y() + function->Height()) << "opening " << opening;
        // The link runs straight down from the function's output tab.
        const wxRect link(function->X() + function->Width() / 2, function->Y() + function->Height(), 1,
                          parameter->Y() - function->Y() - function->Height());
        for (const auto& other : panel->Nodes())
            if (other.get() != function && other.get() != parameter)
                EXPECT_FALSE(link.Intersects(wxRect(other->X(), other->Y(), other->Width(), other->Height())))
                    << "the link crosses " << other->GetName();
        CloseGraphEditor(Height());
        EmbeddedArvelle::PumpUntil([&] { return !FocusGraphEditor(Height()); }, 3000);
    }
    EXPECT_EQ(places[0], places[1]);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetEditorPosition(stored[i].first, stored[i].second);
}

// Create Node cancelled adds nothing; Select Node brings a function of the
// world into the graph, expanded.
TEST_F(FunctionGraphEditor, CancelledCreateAddsNothingAndSelectNodeAddsAWorldFunctionExpanded)
{
    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    PUIFunctionGraphPanel* panel = editor->GetGraphPanel();
    const std::size_t nodes = panel->Nodes().size();
    const int objects = globalCore->WorldObjects().Count();
    const int busy = app->GetBusyCount();
    const auto createBox = ShownModally<VornMUICreateBox>;
    {
        const ModalSteps steps(createBox,
                               {ModalSteps::Do([createBox] { ClickWithoutWaiting(createBox()->GetCancelButton()); })});
        Choose(editor, CreateNodeCommand);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return steps.Finished() && createBox() == nullptr; },
                                               EffectWaitMs));
    }
    EmbeddedArvelle::Pump(30);
    EXPECT_EQ(panel->Nodes().size(), nodes);
    EXPECT_EQ(globalCore->WorldObjects().Count(), objects);
    EXPECT_EQ(app->GetBusyCount(), busy);

    auto* picked = dynamic_cast<Function*>(globalCore->Create(AddID));
    ASSERT_NE(picked, nullptr);
    madeHere.push_back(picked);
    // First in the box's list.
    picked->SetName("!picked");
    picked->SetCollapsed(1);
    const auto selectionBox = ShownModally<VornMUISelectionBox>;
    {
        const ModalSteps steps(selectionBox,
                               {ModalSteps::Do([selectionBox] { selectionBox()->ChooseRow(0); }),
                                ModalSteps::Do([selectionBox] { ClickWithoutWaiting(selectionBox()->GetOkButton()); })});
        Choose(editor, 102);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return steps.Finished() && selectionBox() == nullptr; },
                                               EffectWaitMs));
    }
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return panel->FindNode(picked) != nullptr; }, EffectWaitMs));
    EXPECT_EQ(picked->IsCollapsed(), 0);
    EXPECT_EQ(app->GetBusyCount(), busy);
}

// A graph whose functions all sit at the origin (never arranged) is laid out
// when the editor opens on it, the functions above the parameter; a graph
// with a stored place keeps it.
TEST_F(FunctionGraphEditor, NeverArrangedGraphIsLaidOutOnOpening)
{
    Function* height = Height()->GetFunction();
    ASSERT_NE(height, nullptr);
    const std::vector<Function*> shown = ShownFunctions();
    std::vector<std::pair<int, int>> stored;
    for (Function* f : shown)
        stored.emplace_back(f->EditorX(), f->EditorY());
    for (const bool arranged : {false, true})
    {
        for (Function* f : shown)
            f->SetEditorPosition(0, 0);
        if (arranged)
            height->SetEditorPosition(40, 30);
        VornPUIGraphEdit* editor = OpenFromHeightRow();
        ASSERT_NE(editor, nullptr);
        const PUIGraphNode* node = editor->GetGraphPanel()->FindNode(height);
        const PUIGraphNode* root = editor->GetGraphPanel()->FindNode(nullptr);
        ASSERT_TRUE(node != nullptr && root != nullptr);
        if (arranged)
            EXPECT_EQ(std::make_pair(node->X(), node->Y()), std::make_pair(40, 30));
        else
        {
            EXPECT_NE(std::make_pair(height->EditorX(), height->EditorY()), std::make_pair(0, 0));
            EXPECT_LT(node->Y(), root->Y()) << "the function stands above the parameter it drives";
        }
        CloseGraphEditor(Height());
        EmbeddedArvelle::PumpUntil([&] { return !FocusGraphEditor(Height()); }, 3000);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]->SetEditorPosition(stored[i].first, stored[i].second);
}

// At the default size and split, the parameter pane shows every row of a
// fractal node whole: the three Largest Feature fields, the Basis Function
// list and the sliders used to run under the pane's right edge.
TEST_F(FunctionGraphEditor, TheDefaultSplitShowsAFractalNodesRowsWhole)
{
    VornPUIGraphEdit* editor = OpenFromHeightRow();
    ASSERT_NE(editor, nullptr);
    PUIFunctionGraphPanel* panel = editor->GetGraphPanel();
    PUIGraphNode* fractal = nullptr;
    for (const auto& node : panel->Nodes())
        if (Function* f = node->GetFunction())
            for (int i = 0; i < f->NumParams(); ++i)
                if (f->GetParam(i) != nullptr && f->GetParam(i)->GetName() == "Largest Feature")
                    fractal = node.get();
    ASSERT_NE(fractal, nullptr) << "the default height has no fractal node";
    ClickNode(panel, fractal);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [editor, fractal] {
            return editor->GetTreeBuilder() != nullptr && editor->GetTreeBuilder()->GetParamObj() == fractal->GetFunction();
        },
        EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    const wxRect pane = editor->GetParamPanel()->GetScreenRect();
    int rows = 0;
    for (const MUITreeBuilder::ParamRow& row : editor->GetTreeBuilder()->GetParamRows())
    {
        auto* control = row.node != nullptr ? dynamic_cast<wxWindow*>(row.node->GetVornMUIControl()) : nullptr;
        if (control == nullptr || !control->IsShownOnScreen())
            continue;
        ++rows;
        std::vector<wxWindow*> parts{control};
        for (std::size_t i = 0; i < parts.size(); ++i)
        {
            for (wxWindow* child : parts[i]->GetChildren())
                parts.push_back(child);
            if (parts[i]->IsShown())
                EXPECT_TRUE(pane.Contains(parts[i]->GetScreenRect()))
                    << row.param->GetName() << ": a part at " << parts[i]->GetScreenRect().x - pane.x << " + "
                    << parts[i]->GetScreenRect().width << " in a pane " << pane.width << " wide";
        }
    }
    EXPECT_GE(rows, 8);
}
