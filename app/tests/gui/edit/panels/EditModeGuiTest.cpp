// Edit mode in the running program under Xvfb: the way in and out, the
// screen laid out around the 3-D view, the hot keys typed for real, the
// delete question, creation and the selected object's name, and a change
// of the terrain made, undone and redone as a user does it.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/menu.h>

#include "EditModeTest.h"
#include "FrameRectKept.h"
#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/Function.h"
#include "VornCore/Param.h"
#include "VornCore/ParamObj.h"
#include "VornCore/Placed.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugged.h"
#include "VornCore/Primitive.h"
#include "VornUtil/Bitmap.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeFunctionButton.h"
#include "VornUI/MUITreeSubThumbWheel.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornRadioButton.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornWindow.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/VornBaseEditEvent.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "edit/editors/VornMUILandEdit.h"
#include "edit/editors/VornMUIPrimitiveEdit.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUICreatePanel.h"
#include "edit/panels/VornMUINavPanel.h"
#include "edit/panels/VornMUISideWindow.h"
#include "edit/panels/VornMUITopWindow.h"
#include "edit/panels/VornMUITransformPanel.h"
#include "graph/PUIFunctionGraphPanel.h"
#include "graph/PUIGraphNode.h"
#include "graph/VornPUIGraphEdit.h"
#include "shell/MUIMainFrameCallBack.h"
#include "shell/MUIMovementRadioCG.h"

namespace
{
class EditScreen : public EditModeTest
{
protected:
    // A sphere in the world, as the create panel leaves one.
    Plugged* AddSphere(const std::string& name)
    {
        Plugged* sphere = globalCore->Create(SpherePrimitive::ID);
        if (sphere != nullptr)
            sphere->SetName(name);
        return sphere;
    }

    wxCursor ViewCursor() const { return main->GetGLWindow()->GetCursor(); }

    // The graph editor on the parameter once it stands on the screen, the
    // function's node clicked in its graph so its tree shows that function.
    VornPUIGraphEdit* GraphEditorShowing(const Param* param, const Function* function) const
    {
        VornPUIGraphEdit* editor = nullptr;
        EmbeddedArvelle::PumpUntil(
            [&] {
                editor = dynamic_cast<VornPUIGraphEdit*>(hq->FindEditor(1008));
                return editor != nullptr && editor->IsShownOnScreen() &&
                       editor->GetGraphPanel()->GetRootParam() == param;
            },
            5000);
        if (editor == nullptr)
            return nullptr;
        EmbeddedArvelle::PumpUntil([editor] { return editor->GetScreenPosition() == editor->GetPosition(); },
                                   2000);
        PUIFunctionGraphPanel* panel = editor->GetGraphPanel();
        const PUIGraphNode* node = panel->FindNode(function);
        if (node == nullptr)
            return nullptr;
        const double zoom = panel->GetZoom();
        realpointer::ClickAt(panel->ClientToScreen(
            wxPoint(static_cast<int>((node->X() + node->Width() / 2) * zoom) - panel->ScrollX(),
                    static_cast<int>((node->Y() + node->Height() / 2) * zoom) - panel->ScrollY())));
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [editor, function] {
                return editor->GetTreeBuilder() != nullptr && editor->GetTreeBuilder()->GetParamObj() == function;
            },
            EffectWaitMs)) << "the click on the node did not show its function";
        return editor;
    }

    // The 3-D view as it draws the world now.
    std::vector<unsigned char> ViewPixels() const
    {
        Bitmap shot(300, 300, 3, 0);
        if (!main->GrabView(&shot))
            return {};
        const std::size_t size = static_cast<std::size_t>(shot.GetWidth()) *
                                 static_cast<std::size_t>(shot.GetHeight()) * shot.GetPixelStride();
        return std::vector<unsigned char>(shot.GetData(), shot.GetData() + size);
    }

    // The row of the tree that shows the parameter of that name.
    static const MUITreeBuilder::ParamRow* RowNamed(const MUITreeBuilder* builder, const std::string& name)
    {
        if (builder == nullptr)
            return nullptr;
        for (const MUITreeBuilder::ParamRow& row : builder->GetParamRows())
            if (row.param != nullptr && row.param->GetName() == name && row.node != nullptr)
                return &row;
        return nullptr;
    }
};
} // namespace

// The command of the browse file menu (Ctrl+G) brings the edit screen with
// its menus; "Go To Roamex" takes the user back and hides it again.
TEST_F(EditScreen, ModeCommandsSwitchToTheEditScreenAndBack)
{
    ASSERT_TRUE(main->HasModeScreen(AM_MUI));
    wxMenuBar* bar = main->GetFrame()->GetMenuBar();
    ASSERT_EQ(bar, hq->GetMenuBar());
    ASSERT_EQ(bar->GetMenuCount(), 3u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Editors");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Help");
    for (int id : {CMD_NEW_PLANET, CMD_OPEN_PLANET, CMD_SAVE, CMD_REVERT, CMD_PLANET_INFO, CMD_BROWSE_MODE, CMD_QUIT,
                   CMD_EDIT_TUTORIAL,
                   CMD_PREFERENCES, CMD_NAVIGATION_EDITOR, CMD_RENDER_QUEUE_EDITOR, CMD_LOG_EDITOR, CMD_MOVIE_EDITOR,
                   CMD_STATES_EDITOR})
        EXPECT_TRUE(bar->IsEnabled(id)) << id;
    EXPECT_EQ(bar->GetLabel(CMD_BROWSE_MODE), "Go To &Roamex\tCtrl-T");
    EXPECT_TRUE(hq->GetLeftColumn()->IsShown());
    EXPECT_TRUE(hq->GetEditStowPanel()->IsShown());
    EXPECT_TRUE(hq->GetSideWindow()->IsShown());
    EXPECT_TRUE(hq->GetMessageLine()->IsShown());
    for (wxWindow* panel : std::initializer_list<wxWindow*>{hq->GetCreatePanel(), hq->GetTransformPanel(),
                                                             hq->GetNavPanel(), hq->GetTopWindow()})
        EXPECT_TRUE(panel != nullptr && panel->IsShown());

    auto* sphere = dynamic_cast<ParamObj*>(AddSphere("Left behind"));
    ASSERT_NE(sphere, nullptr);
    Select(sphere);
    ASSERT_NE(hq->OpenEditorFor(sphere), nullptr);
    main->PostCommand(CMD_BROWSE_MODE);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_BUI; }, EffectWaitMs));
    EXPECT_TRUE(hq->GetEditStowPanel()->GetOpenEditors().empty()) << "leaving edit mode closes the editors";
    EXPECT_FALSE(hq->GetLeftColumn()->IsShown());
    EXPECT_FALSE(hq->GetSideWindow()->IsShown());
    EXPECT_FALSE(hq->GetMessageLine()->IsShown());
    EXPECT_FALSE(hq->GetTopWindow()->IsShown());
    EXPECT_EQ(app->GetBusyCount(), 0);

    ASSERT_TRUE(Type('g', wxMOD_CONTROL));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_MUI; }, EffectWaitMs));
    EXPECT_TRUE(hq->GetSideWindow()->IsShown());
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_TRUE(hq->GetEditStowPanel()->GetOpenEditors().empty());
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr) << "a new visit starts with no selection";
    EXPECT_EQ(hq->GetMessageText(), "");
    hq->DeleteObject(sphere);
}

// Start-up may now enter edit mode, as the settings file stores it.
TEST_F(EditScreen, StoredEditModeStartsInEditMode)
{
    const int stored = app->GetStartupMode();
    main->SetMode(AM_BUI);
    app->SetStartupMode(AM_MUI);
    app->EnterStartupMode();
    EXPECT_EQ(main->GetMode(), AM_MUI);
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_TRUE(hq->GetSideWindow()->IsShown());
    app->SetStartupMode(stored);
}

// A 1024 x 768 client area with a 20-pixel message line: the top window
// 892 wide, the side strip 26 x 717, the message line 857 wide and the 3-D
// view at (153, 96), 865 x 572; the left column at (0, 15), 122 x 727.
TEST_F(EditScreen, PanelsAreLaidOutAroundTheView)
{
    ASSERT_EQ(hq->GetMessageLineHeight(), 20) << "the message line's skin";
    const FrameRectKept kept(main);
    main->SetFrameRect(0, 0, 1100, 900);
    const wxSize frame = main->GetFrame()->GetSize();
    const wxSize client = main->GetFrameClientSize();
    main->SetFrameRect(0, 0, frame.x - client.x + 1024, frame.y - client.y + 768);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetFrameClientSize() == wxSize(1024, 768); },
                                           EffectWaitMs));
    hq->LayoutPanels();
    EXPECT_EQ(hq->GetSideWindow()->GetRect(), wxRect(127, 46, 26, 717));
    EXPECT_EQ(hq->GetMessageLine()->GetRect(), wxRect(157, 0, 857, 20));
    EXPECT_EQ(main->GetGLWindow()->GetRect(), wxRect(153, 96, 865, 572));
    EXPECT_EQ(hq->GetLeftColumn()->GetRect(), wxRect(0, 15, 122, 727));
    EXPECT_EQ(hq->GetTopWindow()->GetRect(), wxRect(127, 20, 892, 26));
    // The left column's panels stack 5 pixels apart: create, transform,
    // console, stow.
    int y = 0;
    for (wxWindow* panel : std::initializer_list<wxWindow*>{hq->GetCreatePanel(), hq->GetTransformPanel(),
                                                             hq->GetNavPanel(), hq->GetEditStowPanel()})
    {
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->GetParent(), hq->GetLeftColumn());
        EXPECT_EQ(panel->GetPosition(), wxPoint(0, y));
        y += panel->GetSize().y + 5;
    }
}

// The side window is built once: one window per hot-button group and the
// three command buttons, none of them twice.
TEST_F(EditScreen, SideWindowHoldsEachGroupAndButtonOnce)
{
    int groups = 0;
    int buttons = 0;
    for (const wxWindow* child : hq->GetSideWindow()->GetChildren())
    {
        groups += dynamic_cast<const VornMUIGroupWindow*>(child) != nullptr ? 1 : 0;
        buttons += dynamic_cast<const VornPushButton*>(child) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(groups, VornMUISideWindow::GroupCount);
    EXPECT_EQ(buttons, 3);
}

// The tool letters act on release: the cursor, the transform tool, the
// navigation mode and the tool group's choice.
TEST_F(EditScreen, ToolLettersSetToolCursorAndNavigation)
{
    struct Case
    {
        char key;
        int tool;
        int navMode;
        int chosen;
        void (VornApp::*cursor)();
    };
    const Case cases[] = {
        {'h', 3, 2, VornMUIHQ::ScaleTool, &VornApp::SetScaleCursor},
        {'j', 2, 2, VornMUIHQ::TranslateTool, &VornApp::SetTranslateCursor},
        {'k', 1, 2, VornMUIHQ::RotateTool, &VornApp::SetRotateCursor},
        {'u', 0, 2, VornMUIHQ::SelectTool, &VornApp::SetSelectCursor},
        {'i', 0, 1, VornMUIHQ::WalkTool, &VornApp::SetArrowCursor},
        {'o', 0, 3, VornMUIHQ::FlyTool, &VornApp::SetArrowCursor},
        {'p', 0, 7, VornMUIHQ::UFOTool, &VornApp::SetArrowCursor},
    };
    for (const Case& c : cases)
    {
        app->SetTransformTool(0);
        ASSERT_TRUE(Type(c.key)) << c.key;
        EXPECT_EQ(main->GetNavMode(), c.navMode) << c.key;
        EXPECT_EQ(hq->GetMovementGroup()->GetSelected(), c.chosen) << c.key;
        // The chosen tool's button alone is on, in the transform panel or
        // the top window.
        for (const Case& other : cases)
        {
            VornControl* button = other.tool != 0
                                      ? hq->GetTransformPanel()->GetToolButton(other.chosen)
                                      : hq->GetTopWindow()->GetControl(static_cast<unsigned>(other.chosen));
            auto* toggle = dynamic_cast<VornButton*>(button);
            ASSERT_NE(toggle, nullptr) << other.key;
            EXPECT_EQ(toggle->GetOn(), other.chosen == c.chosen) << c.key << " " << other.key;
        }
        if (c.tool != 0)
        {
            EXPECT_EQ(app->GetTransformTool(), c.tool) << c.key;
        }
        const wxCursor shown = ViewCursor();
        (app->*c.cursor)();
        EXPECT_TRUE(shown.IsSameAs(ViewCursor())) << c.key;
        app->SetCreateCursor();
        EXPECT_FALSE(shown.IsSameAs(ViewCursor())) << c.key;
    }
}

// C turns the camera straight down; with Control held neither C nor G does
// anything.
TEST_F(EditScreen, CLevelsTheCameraDownUnlessControlIsHeld)
{
    Camera* camera = globalCore->GetCurrentCamera();
    ASSERT_NE(camera, nullptr);
    camera->SetOrientation(0.3, 0.2);
    ASSERT_NEAR(camera->GetPitch(), 0.3, 1e-9);
    ASSERT_TRUE(Type('c', wxMOD_CONTROL));
    EXPECT_NEAR(camera->GetPitch(), 0.3, 1e-9);
    ASSERT_TRUE(Type('g', wxMOD_CONTROL));
    EXPECT_EQ(main->GetMode(), AM_MUI);
    ASSERT_TRUE(Type('c'));
    EXPECT_NEAR(camera->GetPitch(), -1.0, 1e-6) << "looks straight down";
}

// R records the camera path with every editor stowed out of the view and
// ends the recording; space and T end it too.
TEST_F(EditScreen, RecordingKeysStowTheEditorsAndStopThePath)
{
    auto* sphere = dynamic_cast<ParamObj*>(AddSphere("Watched"));
    ASSERT_NE(sphere, nullptr);
    VornMUIBaseEditPanel* editor = hq->OpenEditorFor(sphere);
    ASSERT_NE(editor, nullptr);
    for (const int stop : {'r', ' ', 't'})
    {
        ASSERT_FALSE(app->GetShowRecording());
        ASSERT_TRUE(Type('r'));
        EXPECT_TRUE(app->GetShowRecording());
        EXPECT_TRUE(hq->GetEditStowPanel()->IsEditorStowed(editor));
        ASSERT_TRUE(Type(stop));
        EXPECT_FALSE(app->GetShowRecording()) << static_cast<char>(stop);
    }
    hq->DeleteObject(sphere);
}

// Requests of editor frames that climb past the edit-stow panel to the main
// frame are carried out there: stow, raise (restore), stow all, close.
TEST_F(EditScreen, EditorRequestsThatReachTheMainFrameAreCarriedOut)
{
    auto* sphere = dynamic_cast<ParamObj*>(AddSphere("Requested"));
    ASSERT_NE(sphere, nullptr);
    VornMUIBaseEditPanel* editor = hq->OpenEditorFor(sphere);
    ASSERT_NE(editor, nullptr);
    VornMUIEditStowPanel* stow = hq->GetEditStowPanel();
    auto send = [&](int kind) {
        VornBaseEditEvent event = VornBaseEditEvent::Make(kind, editor->GetId());
        main->GetFrame()->GetEventHandler()->ProcessEvent(event);
    };
    send(VornBaseEditEvent::StowEditor);
    EXPECT_TRUE(stow->IsEditorStowed(editor));
    send(VornBaseEditEvent::RaiseEditor);
    EXPECT_FALSE(stow->IsEditorStowed(editor));
    EXPECT_TRUE(editor->IsShown());
    send(VornBaseEditEvent::StowAllEditors);
    EXPECT_TRUE(stow->IsEditorStowed(editor));
    send(VornBaseEditEvent::CloseEditor);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return stow->GetOpenEditors().empty(); }, EffectWaitMs));
    hq->DeleteObject(sphere);
}

// The program's status texts show in the message line; a clone becomes the
// selection.
TEST_F(EditScreen, StatusTextAndClonesShowInTheMessageLine)
{
    app->SetStatusText("Loading File.....", false);
    EXPECT_EQ(hq->GetMessageText(), "Loading File.....");
    auto* sphere = dynamic_cast<ParamObj*>(AddSphere("Twin"));
    ASSERT_NE(sphere, nullptr);
    Select(sphere);
    Plugged* copy = hq->CloneObject(sphere);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, sphere);
    EXPECT_TRUE(globalCore->IsWorldObject(copy));
    EXPECT_EQ(GlobalAppState.selectedObject, copy);
    EXPECT_EQ(GlobalAppState.currentObject, copy);
    EXPECT_EQ(hq->GetNameWatcher()->GetObject(), copy);
    hq->DeleteObject(copy);
    hq->DeleteObject(sphere);
}

// Delete asks first: nothing selected asks nothing; No keeps the object;
// Yes deletes it and leaves nothing selected.
TEST_F(EditScreen, DeleteKeyAsksBeforeDeletingTheSelection)
{
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    ASSERT_TRUE(Type(WXK_DELETE));
    EXPECT_TRUE(ui.Dialogs().empty());

    Plugged* sphere = AddSphere("Ball");
    ASSERT_NE(sphere, nullptr);
    Select(sphere);
    ui.QueueButton(1);
    ASSERT_TRUE(Type(WXK_DELETE));
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message, "About to delete object \"Ball\", are you sure?");
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Warning");
    EXPECT_TRUE(globalCore->IsWorldObject(sphere));
    EXPECT_EQ(GlobalAppState.selectedObject, sphere);

    ui.QueueButton(0);
    ASSERT_TRUE(Type(WXK_BACK));
    ASSERT_EQ(ui.Dialogs().size(), 2u);
    EXPECT_FALSE(globalCore->IsWorldObject(sphere));
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    EXPECT_EQ(GlobalAppState.currentObject, nullptr);
    EXPECT_EQ(hq->GetNameWatcher()->GetObject(), nullptr);
    EXPECT_EQ(hq->GetMessageText(), "");
}

// Creation: the object waits in the world until it is placed or given up;
// choosing a tool gives it up too.
TEST_F(EditScreen, PendingCreationIsCommittedOrGivenUp)
{
    const int objects = globalCore->WorldObjects().Count();
    // A mesh whose file cannot be read waits for nothing; the user is told.
    {
        RecordingUIServices answers;
        const ScopedGlobalUIServices installed(answers);
        GlobalAppState.meshFilePath = "/nonexistent/no-such-mesh.obj";
        hq->StartCreate(0x20012);
        GlobalAppState.meshFilePath.clear();
    }
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_EQ(GlobalAppState.pendingCreation, 0);
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    EXPECT_EQ(globalCore->WorldObjects().Count(), objects);

    hq->StartCreate(SpherePrimitive::ID);
    Plugged* first = GlobalAppState.pendingObject;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GlobalAppState.pendingCreation, 1);
    EXPECT_TRUE(globalCore->IsWorldObject(first));
    EXPECT_EQ(globalCore->WorldObjects().Count(), objects + 1);
    EXPECT_EQ(main->GetNavMode(), 2);

    hq->StartCreate(SpherePrimitive::ID);
    EXPECT_EQ(globalCore->WorldObjects().Count(), objects + 1) << "a new creation drops the waiting one";
    Plugged* second = GlobalAppState.pendingObject;
    hq->CancelCreate();
    EXPECT_FALSE(globalCore->IsWorldObject(second));
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_EQ(GlobalAppState.pendingCreation, 0);
    EXPECT_EQ(main->GetNavMode(), 1);

    hq->StartCreate(SpherePrimitive::ID);
    Plugged* third = GlobalAppState.pendingObject;
    hq->GetMovementGroup()->ControlSelected(VornMUIHQ::FlyTool, static_cast<VornControl*>(nullptr));
    EXPECT_FALSE(globalCore->IsWorldObject(third));
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_EQ(main->GetNavMode(), 3) << "a plain fly button is the fly model";

    hq->StartCreate(SpherePrimitive::ID);
    Plugged* placed = GlobalAppState.pendingObject;
    placed->SetName("Placed ball");
    hq->FinishCreate();
    EXPECT_TRUE(globalCore->IsWorldObject(placed));
    EXPECT_EQ(GlobalAppState.selectedObject, placed);
    EXPECT_EQ(GlobalAppState.currentObject, placed);
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_EQ(main->GetNavMode(), 1);
    EXPECT_EQ(hq->GetMessageText(), "PLACED BALL");

    // Choosing another object gives up the one waiting; so does the cancel
    // of what came with a load: both leave the world with it.
    hq->StartCreate(SpherePrimitive::ID);
    Plugged* waiting = GlobalAppState.pendingObject;
    Select(placed);
    EXPECT_FALSE(globalCore->IsWorldObject(waiting));
    EXPECT_EQ(GlobalAppState.pendingObject, nullptr);
    EXPECT_EQ(GlobalAppState.pendingCreation, 0);
    EXPECT_EQ(main->GetNavMode(), 1);
    Plugged* loaded = globalCore->Create(SpherePrimitive::ID);
    Plugged* brought = globalCore->Create(SpherePrimitive::ID);
    hq->StartPlacing(loaded, {loaded, brought});
    EXPECT_EQ(GlobalAppState.pendingObject, loaded);
    EXPECT_EQ(GlobalAppState.pendingCreation, 1);
    EXPECT_EQ(main->GetNavMode(), 2);
    hq->CancelCreate();
    EXPECT_FALSE(globalCore->IsWorldObject(loaded));
    EXPECT_FALSE(globalCore->IsWorldObject(brought));
    EXPECT_TRUE(globalCore->IsWorldObject(placed));
    EXPECT_EQ(main->GetNavMode(), 1);
    globalCore->Delete(placed);
}

// The message line follows the selected object's name: upper-cased when
// selected, as typed after a rename, empty when it goes.
TEST_F(EditScreen, MessageLineShowsTheSelectedName)
{
    auto* sphere = dynamic_cast<ParamObj*>(AddSphere("Moonlet"));
    ASSERT_NE(sphere, nullptr);
    Select(sphere);
    EXPECT_EQ(hq->GetMessageText(), "MOONLET");
    EXPECT_EQ(sphere->GetCallbacksOfType(UIV_MAIN_FRAME).size(), 1u);
    hq->GetNameWatcher()->SetObject(sphere);
    EXPECT_EQ(sphere->GetCallbacksOfType(UIV_MAIN_FRAME).size(), 1u) << "watched once";

    sphere->SetName("Pebble");
    sphere->NotifyUIObserversOfChange(-1, -2);
    EXPECT_EQ(hq->GetMessageText(), "Pebble");

    hq->DeleteObject(sphere);
    EXPECT_EQ(hq->GetNameWatcher()->GetObject(), nullptr);
    EXPECT_EQ(hq->GetMessageText(), "");
}

// The way a user reaches the terrain height: Land in the side window opens
// the land editor, its Height function button the graph editor, where a
// click on the terrain fractal's node shows the fractal's rows.
// A ten-step drag of the "Result Scale" wheel changes the planet in the
// view while it goes on and is ten unrecorded messages and one recorded
// step; Ctrl+Z (typed in the editor) brings back the exact old value and
// Ctrl+Y the dragged one. A click into the view after a typed value was
// taken back and made again adds no step of its own.
TEST_F(EditScreen, TenStepDragOfTheTerrainScaleIsOneUndoStep)
{
    VornPushButton* land = hq->GetSideWindow()->GetButton(6);
    ASSERT_NE(land, nullptr);
    ASSERT_TRUE(land->IsShownOnScreen());
    realpointer::ClickAt(realpointer::ScreenCentre(land));
    VornMUILandEdit* landEditor = nullptr;
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            landEditor = dynamic_cast<VornMUILandEdit*>(hq->FindEditor(111));
            return landEditor != nullptr && landEditor->IsShownOnScreen();
        },
        EffectWaitMs));

    const MUITreeBuilder::ParamRow* height = RowNamed(landEditor->GetTree().GetBuilder(), "Height");
    ASSERT_NE(height, nullptr);
    auto* heightRow = dynamic_cast<MUITreeFunctionButton*>(height->node->GetVornMUIControl());
    ASSERT_NE(heightRow, nullptr);
    Function* fractal = height->param->GetFunction();
    ASSERT_NE(fractal, nullptr);
    realpointer::ClickAt(realpointer::ScreenCentre(heightRow->GetPushButton()));
    VornPUIGraphEdit* fractalEditor = GraphEditorShowing(height->param, fractal);
    ASSERT_NE(fractalEditor, nullptr);

    const MUITreeBuilder::ParamRow* scale = RowNamed(fractalEditor->GetTreeBuilder(), "Result Scale");
    ASSERT_NE(scale, nullptr);
    auto* scaleRow = dynamic_cast<MUITreeThumbWheel*>(scale->node->GetVornMUIControl());
    ASSERT_NE(scaleRow, nullptr) << "an unbounded number is a thumb wheel";
    Param* param = scale->param;
    FunContext* ctx = globalCore->BaseFunContext();
    const double before = param->GetDouble(ctx);
    // The wheel holds the pointer while pressed: a pixel of travel a step.
    const wxPoint wheel = realpointer::ScreenCentre(scaleRow->GetWheel());
    CentralExchange& exchange = globalCore->Exchange();
    exchange.ClearLog();
    const std::size_t undoSteps = exchange.UndoCount();

    const std::vector<unsigned char> still = ViewPixels();
    ASSERT_FALSE(still.empty());

    wxUIActionSimulator mouse;
    realpointer::PointerTo(wheel);
    mouse.MouseDown();
    // Leftwards: the tree is the editor's right pane, and a release over the
    // 3-D view beside the editor would give the view the keys.
    // One message a step; every step rebuilds the planet in the view.
    constexpr int Steps = 10;
    for (int i = 1; i <= Steps; ++i)
        realpointer::PointerTo(wheel - wxPoint(i, 0), i == Steps);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return ViewPixels() != still; }, EffectWaitMs))
        << "the planet follows the drag before the release";
    mouse.MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return !exchange.Log().empty() && exchange.Log().back().record; },
                                           EffectWaitMs));
    int unrecorded = 0;
    for (const CentralExchange::LogEntry& entry : exchange.Log())
        unrecorded += entry.record ? 0 : 1;
    EXPECT_EQ(unrecorded, Steps);
    EXPECT_EQ(exchange.Log().size(), Steps + 1u);
    EXPECT_EQ(exchange.UndoCount(), undoSteps + 1);
    const double dragged = param->GetDouble(ctx);
    EXPECT_NE(dragged, before);

    ASSERT_TRUE(fractalEditor->IsActive()) << "the keys go to the editor the user dragged in";
    wxUIActionSimulator().Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return param->GetDouble(ctx) == before; }, EffectWaitMs));
    EXPECT_EQ(param->GetDouble(ctx), before);
    EXPECT_EQ(scaleRow->GetVal(), before) << "the row follows";
    wxUIActionSimulator().Char('y', wxMOD_CONTROL);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&] { return param->GetDouble(ctx) == dragged; }, EffectWaitMs));
    EXPECT_EQ(param->GetDouble(ctx), dragged);

    // A value typed in the row's box, taken back and made again with the
    // keys: the click into the view takes the focus from the box, which
    // commits the value it holds. That changes nothing and leaves no step,
    // so one Ctrl+Z in the view takes the typed value back.
    VornEdit* box = scaleRow->GetEditBox();
    fractalEditor->Raise();
    EmbeddedArvelle::Pump(50);
    realpointer::TypeInto(box, "5000");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return param->GetDouble(ctx) == 5000.0; }, EffectWaitMs));
    ASSERT_EQ(wxWindow::FindFocus(), box);
    wxUIActionSimulator().Char('z', wxMOD_CONTROL);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return param->GetDouble(ctx) == dragged; }, EffectWaitMs));
    wxUIActionSimulator().Char('y', wxMOD_CONTROL);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return param->GetDouble(ctx) == 5000.0; }, EffectWaitMs));
    const std::size_t typedSteps = exchange.UndoCount();
    EXPECT_EQ(typedSteps, undoSteps + 2);
    // Low and right in the view, clear of the graph editor's frame; the
    // frame comes forward as a window manager brings the clicked frame.
    const wxRect view = main->GetGLWindow()->GetScreenRect();
    realpointer::ClickAt(wxPoint(view.GetRight() - 20, view.GetBottom() - 20));
    main->GetFrame()->Raise();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return wxWindow::FindFocus() != box; }, EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(exchange.UndoCount(), typedSteps) << "no step for the value the box already held";

    // The same keys in the 3-D view.
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(param->GetDouble(ctx), dragged);
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(param->GetDouble(ctx), before);
}

// Deleting an object whose editor is open: the primitive editor lets it go
// and stays open, empty; nothing of the object is left to be told.
TEST_F(EditScreen, DeletingAnObjectEmptiesItsEditor)
{
    RecordingUIServices ui;
    ScopedGlobalUIServices installed{ui};
    auto* sphere = dynamic_cast<ParamObj*>(AddSphere("Doomed"));
    ASSERT_NE(sphere, nullptr);
    Select(sphere);
    auto* editor = dynamic_cast<VornMUIPrimitiveEdit*>(hq->OpenEditorFor(sphere));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, EffectWaitMs));

    ui.QueueButton(0);
    ASSERT_TRUE(Type(WXK_DELETE));
    EXPECT_FALSE(globalCore->IsWorldObject(sphere));
    EXPECT_EQ(editor->GetEditObject(), nullptr);
    EXPECT_EQ(editor->GetTitle(), "None");
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(hq->GetEditStowPanel()->GetOpenEditors(), std::vector<VornMUIBaseEditPanel*>{editor});
    EXPECT_EQ(hq->GetMessageText(), "");
}
