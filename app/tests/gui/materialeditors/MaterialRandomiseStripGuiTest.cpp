// The material editor's randomise strip in the running program, under Xvfb:
// the land material of the planet rolled with the real pointer on the dice,
// the history walked back and forth, a full history giving way at its
// second entry, discard putting back the starting material and the world as
// it was, commit keeping the state on show, the land in the 3-D view taking
// the roll's colours, a land material below a masked layer, the largest
// randomize scale, and a planet opened while the strip has history.
#include "ComponentEditorTest.h"
#include "EditorWorldCleanUp.h"
#include "PlanetViewSettle.h"
#include "TreeBytes.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/MUITexture.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/TextureLeaf.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornPushButton.h"
#include "edit/binding/DeleteTexLeaf.h"
#include "edit/binding/LeafCollections.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "materialeditors/MUIMaterialTreePanel.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "random/RandomSpread.h"
#include "random/RandomiseHistory.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "view/MainGLWindow.h"

namespace
{
// The 3-D view looking down on the land a kilometre below the start point,
// drawn until the planet's mesh is settled; the camera goes back after.
class LandView
{
public:
    LandView() : view(GetVornApp()->GetMainWindow()->GetGLWindow()), camera(globalCore->GetCurrentCamera())
    {
        savedEye = camera->Position();
        savedRotation = camera->GetRotation();
        Vec3d where(1.0, -0.001, 0.01);
        where.Normalize();
        const double ground = std::max(globalCore->PlanetHeight(where * globalCore->PlanetRadius(), 1.0),
                                       globalCore->PlanetRadius() + globalCore->SeaLevel());
        camera->SetPosition(where * (ground + 1000.0), globalCore->BaseFunContext());
        camera->SetOrientation(Vec3d(0.0, 1.0, 0.0) - where * 0.6, where, globalCore->BaseFunContext());
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
    }
    ~LandView()
    {
        camera->SetPosition(savedEye, globalCore->BaseFunContext());
        camera->SetRotation(savedRotation);
        camera->Invalidate();
        globalCore->UpdateClipPlanes();
        Settle();
    }
    LandView(const LandView&) = delete;
    LandView& operator=(const LandView&) = delete;

    bool Ready() const { return view != nullptr && view->IsInitialised(); }

    // The lower half of the settled frame (the ground), rows bottom up.
    std::vector<unsigned char> Ground()
    {
        Settle();
        const int width = view->GetClientSize().x;
        const int height = view->GetClientSize().y;
        std::vector<unsigned char> pixels;
        EmbeddedArvelle::PumpUntil(
            [&] {
                view->MakeCurrent();
                view->RedrawNodes();
                glFinish();
                pixels.assign(static_cast<std::size_t>(width) * height * 3, 0);
                glPixelStorei(GL_PACK_ALIGNMENT, 1);
                glReadBuffer(GL_BACK);
                glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
                const unsigned char* sky = &pixels[(static_cast<std::size_t>(height - 1) * width + width / 2) * 3];
                return sky[0] + sky[1] + sky[2] > 0;
            },
            5000);
        pixels.resize(pixels.size() / 2);
        return pixels;
    }

    // Pixels whose colour differs by more than a trace.
    static int Changed(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
    {
        int n = 0;
        for (std::size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
            n += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30;
        return n;
    }

private:
    void Settle() { SettlePlanetView(*view, camera); }

    MainGLWindow* view;
    Camera* camera;
    Vec3d savedEye;
    Quaternion savedRotation;
};

class MaterialRandomiseStrip : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        vornsrand48(39);
        scale = GetRandomizeScale();
        planet = globalCore->PlanetObject();
        ASSERT_NE(planet, nullptr);
        original = planet->GetMaterial();
        originalBytes = TreeBytes(original);
        objectCount = WorldCount();
        leafCount = LeafCount();
        undoSteps = globalCore->Exchange().UndoCount();
        before = WorldObjectsNow();
    }

    void TearDown() override
    {
        ComponentEditorTest::TearDown();
        SetRandomizeScale(scale);
        if (worldReplaced)
        {
            app()->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx");
            globalCore->SetModified(false);
            return;
        }
        RenderObject::SetMaterial(planet, original);
        planet->NotifyUIObserversOfChange(-2, -1);
        // What the rolls left in the world, newest first.
        DeleteNewestWorldObjectsNotIn(before);
        while (LeafCount() > leafCount && DeleteTexLeaf(globalCore->TextureLeaves().GetAt(LeafCount() - 1)))
            continue;
        if (globalCore->Exchange().UndoCount() != undoSteps || globalCore->Exchange().CanRedo())
            globalCore->Exchange().Clear();
        EXPECT_EQ(TreeBytes(planet->GetMaterial()), originalBytes) << "the land material is back as it was";
    }

    static VornApp* app() { return GetVornApp(); }

    static int LeafCount() { return globalCore->TextureLeaves().Count(); }

    int MaterialEditorsOpen() const
    {
        const auto open = stow->GetOpenEditors();
        return static_cast<int>(std::count_if(open.begin(), open.end(), [](VornMUIBaseEditPanel* frame) {
            return dynamic_cast<VornMUIMaterialEdit*>(frame) != nullptr;
        }));
    }

    VornMUIMaterialEdit* OpenLandMaterial()
    {
        auto* editor = OpenFromSide<VornMUIMaterialEdit>(MUIMainWindowCG::LandMaterialButton, 1005);
        if (editor != nullptr)
        {
            editor->Raise();
            buttons = editor->GetStripButtons();
        }
        EmbeddedArvelle::Pump(50);
        return editor;
    }

    void Press(VornPushButton* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsShownOnScreen());
        realpointer::ClickAt(realpointer::ScreenCentre(button));
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(30);
        EXPECT_EQ(app()->GetBusyCount(), 0);
    }

    void Roll(int times, bool alter = false)
    {
        for (int i = 0; i < times; ++i)
            Press(alter ? buttons->GetAlter() : buttons->GetMakeNew());
    }

    static std::string Label(VornMUIMaterialEdit* editor)
    {
        VornListBox* box = editor->GetListBox();
        if (box == nullptr || box->GetCount() != 1)
            return "(the list holds " + std::to_string(box == nullptr ? 0 : box->GetCount()) + " items)";
        return box->GetItemText(0);
    }

    static bool InWorld(const Plugged* object) { return globalCore->IsWorldObject(object); }

    PlanetBody* planet = nullptr;
    Material* original = nullptr;
    std::string originalBytes;
    int objectCount = 0;
    int leafCount = 0;
    std::size_t undoSteps = 0;
    std::vector<Plugged*> before;
    RandomiseStripButtons* buttons = nullptr;
    bool worldReplaced = false;
    double scale = 0.0;
};

// The dice are there from the start with their own tips; the history
// buttons only once randomising.
TEST_F(MaterialRandomiseStrip, StripShowsDiceUntilTheFirstRoll)
{
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(buttons, nullptr);
    const std::vector<std::pair<VornPushButton*, std::string>> tips = {
        {buttons->GetAlter(), "Alter Current Material"}, {buttons->GetMakeNew(), "Make New Material"},
        {buttons->GetCommit(), "Commit Current Material"}, {buttons->GetDiscard(), "Discard Randomize Changes"}};
    for (const auto& [button, tip] : tips)
        EXPECT_EQ(button->GetToolTipText().utf8_string(), tip);
    EXPECT_TRUE(buttons->GetAlter()->IsShownOnScreen());
    EXPECT_TRUE(buttons->GetMakeNew()->IsShownOnScreen());
    for (VornPushButton* button : {buttons->GetRedo(), buttons->GetUndo(), buttons->GetCommit(), buttons->GetDiscard()})
        EXPECT_FALSE(button->IsShown());
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(editor->GetHistory().Position(), -1);
}

// First roll, undo to the starting material itself, redo to a byte-equal
// copy of the roll; the list is disabled and shows only the label.
TEST_F(MaterialRandomiseStrip, FirstRollUndoAndRedo)
{
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    Material* start = editor->GetMaterial();
    ASSERT_EQ(start, planet->GetMaterial());

    Roll(1);
    ASSERT_TRUE(editor->IsRandomising());
    EXPECT_EQ(Label(editor), "Random Texture [2:2]");
    EXPECT_FALSE(editor->GetListBox()->GetEnabled());
    Material* rolled = planet->GetMaterial();
    ASSERT_NE(dynamic_cast<MUIMaterial*>(rolled), nullptr);
    EXPECT_NE(rolled, start);
    EXPECT_EQ(editor->GetMaterial(), rolled) << "the watcher rebinds the editor to the roll";
    EXPECT_EQ(editor->GetTreePanel()->GetMaterial(), rolled);
    EXPECT_TRUE(editor->GetTreePanel()->IsShown());
    EXPECT_TRUE(InWorld(start)) << "the starting material waits in the world";
    for (VornPushButton* button : {buttons->GetRedo(), buttons->GetUndo(), buttons->GetCommit(), buttons->GetDiscard()})
        EXPECT_TRUE(button->IsShown());
    const std::string rolledBytes = TreeBytes(rolled);

    Press(buttons->GetUndo());
    EXPECT_EQ(Label(editor), "Origional Texture [1:2]");
    EXPECT_EQ(planet->GetMaterial(), start) << "the starting object itself, not a copy";
    EXPECT_EQ(TreeBytes(start), originalBytes);
    EXPECT_FALSE(InWorld(rolled));

    Press(buttons->GetRedo());
    EXPECT_EQ(Label(editor), "Random Texture [2:2]");
    EXPECT_EQ(TreeBytes(planet->GetMaterial()), rolledBytes);
    EXPECT_EQ(editor->GetMaterial(), planet->GetMaterial());

    // Undo at the start and redo at the end do nothing.
    Press(buttons->GetRedo());
    EXPECT_EQ(Label(editor), "Random Texture [2:2]");
    Press(buttons->GetDiscard());
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_TRUE(editor->GetListBox()->GetEnabled());
    EXPECT_EQ(planet->GetMaterial(), start);
    EXPECT_EQ(editor->GetListBox()->GetItemText(0), start->Name());
}

// Nine rolls fill the history; the tenth drops entry 1 so the starting
// material stays reachable; a roll after undo forgets the redo states.
TEST_F(MaterialRandomiseStrip, FullHistoryKeepsTheStartAndRollingForgetsRedo)
{
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    Material* start = editor->GetMaterial();
    Roll(5);
    Roll(4, true);
    EXPECT_EQ(editor->GetHistory().Count(), RandomiseHistory::MaxEntries);
    EXPECT_EQ(Label(editor), "Random Texture [10:10]");
    Press(buttons->GetUndo());
    const std::string ninth = TreeBytes(planet->GetMaterial());
    Press(buttons->GetRedo());
    Roll(1);
    EXPECT_EQ(editor->GetHistory().Count(), RandomiseHistory::MaxEntries);
    EXPECT_EQ(Label(editor), "Random Texture [10:10]");
    Press(buttons->GetUndo());
    Press(buttons->GetUndo());
    EXPECT_EQ(TreeBytes(planet->GetMaterial()), ninth) << "the roll before the last moved down one place";

    Roll(1, true);
    EXPECT_EQ(Label(editor), "Random Texture [9:9]") << "the redo states are gone";
    for (int i = 0; i < 8; ++i)
        Press(buttons->GetUndo());
    EXPECT_EQ(Label(editor), "Origional Texture [1:9]");
    EXPECT_EQ(planet->GetMaterial(), start);
    EXPECT_EQ(TreeBytes(start), originalBytes);
}

// Ten rolls of both kinds and a discard: the starting material is plugged
// back, and the world holds as many objects and texture leaves as before.
TEST_F(MaterialRandomiseStrip, DiscardAfterTenRollsLeavesTheWorldAsItWas)
{
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    Material* start = editor->GetMaterial();
    const int objects = WorldCount();
    const int leaves = LeafCount();
    for (int i = 0; i < 10; ++i)
        Roll(1, i % 3 == 0);
    Press(buttons->GetUndo());
    Press(buttons->GetUndo());
    Roll(1, true);
    Press(buttons->GetDiscard());
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(editor->GetHistory().Count(), 0);
    EXPECT_EQ(planet->GetMaterial(), start);
    EXPECT_EQ(editor->GetMaterial(), start);
    EXPECT_EQ(TreeBytes(start), originalBytes);
    EXPECT_EQ(WorldCount(), objects);
    EXPECT_EQ(LeafCount(), leaves);
    for (VornPushButton* button : {buttons->GetRedo(), buttons->GetUndo(), buttons->GetCommit(), buttons->GetDiscard()})
        EXPECT_FALSE(button->IsShown());
}

// The user's trial: ten rolls, back three, keep it. The kept material and
// everything it uses stay in the world; the history is gone.
TEST_F(MaterialRandomiseStrip, CommitKeepsTheStateOnShow)
{
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    Material* start = editor->GetMaterial();
    std::vector<std::string> shown;
    for (int i = 0; i < 10; ++i)
    {
        Roll(1, i % 2 == 1);
        shown.push_back(TreeBytes(planet->GetMaterial()));
    }
    for (int i = 0; i < 3; ++i)
        Press(buttons->GetUndo());
    EXPECT_EQ(Label(editor), "Random Texture [7:10]");
    Press(buttons->GetCommit());
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(editor->GetHistory().Count(), 0);
    auto* kept = dynamic_cast<MUIMaterial*>(planet->GetMaterial());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(TreeBytes(kept), shown[6]);
    EXPECT_TRUE(InWorld(kept));
    for (Material* m : GetLeafMaterials(kept))
        EXPECT_TRUE(InWorld(m));
    for (MUITexture* t : GetMaterialTextures(kept))
        EXPECT_TRUE(InWorld(t));
    for (MUITextureFunction* leaf : GetMaterialTexLeaves(kept))
        EXPECT_TRUE(globalCore->TextureLeaves().Contains(leaf));
    EXPECT_EQ(editor->GetListBox()->GetItemText(0), kept->Name());
    EXPECT_TRUE(InWorld(start));
    EXPECT_EQ(TreeBytes(start), originalBytes);
}

// Rolls are written without undo records; a kept roll still has Open, New
// and quit offer to save the planet. Every press that plugs another state
// marks it again, as after a save in the middle of a run.
TEST_F(MaterialRandomiseStrip, RollsMarkThePlanetChanged)
{
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    globalCore->SetModified(false);
    Roll(1);
    Press(buttons->GetCommit());
    EXPECT_TRUE(globalCore->IsModified()) << "a kept roll";
    Roll(2);
    for (VornPushButton* button : {buttons->GetUndo(), buttons->GetRedo(), buttons->GetAlter(), buttons->GetDiscard()})
    {
        globalCore->SetModified(false);
        Press(button);
        EXPECT_TRUE(globalCore->IsModified()) << button->GetToolTipText();
    }
}

// The land in the 3-D view takes the rolled material's colours and gets its
// own back with a discard.
TEST_F(MaterialRandomiseStrip, TheLandRecoloursWithARollAndBackWithADiscard)
{
    LandView land;
    ASSERT_TRUE(land.Ready());
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    const std::vector<unsigned char> before = land.Ground();
    const int quarter = static_cast<int>(before.size() / 3 / 4);
    ASSERT_LT(LandView::Changed(before, land.Ground()), quarter / 50) << "the settled view is steady";

    Roll(1);
    EXPECT_GT(LandView::Changed(before, land.Ground()), quarter) << "the ground shows the rolled material";
    Press(buttons->GetDiscard());
    EXPECT_LT(LandView::Changed(before, land.Ground()), quarter / 50) << "the ground is as it was";
}

// A land material under a masked layer: the strip rolls the layer's lower
// slot, with the planet body still the material's carrier.
TEST_F(MaterialRandomiseStrip, RollsTheSlotBelowAMaskedLayer)
{
    auto* layer = dynamic_cast<Material*>(globalCore->Create(MaskedMaterialLayer::ID));
    ASSERT_NE(layer, nullptr);
    layer->SetSubPlug(MaskedMaterialLayer::BelowSlot, original);
    RenderObject::SetMaterial(planet, layer);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->GetOwner(), layer);
    EXPECT_EQ(editor->GetWatcher().GetRenderObject(), planet);

    Roll(2);
    EXPECT_EQ(planet->GetMaterial(), layer);
    Plugged* rolled = layer->GetSubPlug(MaskedMaterialLayer::BelowSlot);
    EXPECT_NE(rolled, original);
    EXPECT_EQ(editor->GetMaterial(), rolled);
    Press(buttons->GetDiscard());
    EXPECT_EQ(layer->GetSubPlug(MaskedMaterialLayer::BelowSlot), original);
    EXPECT_EQ(planet->GetMaterial(), layer);
}

// The largest randomize scale the preferences can give still rolls trees
// that save whole, and a discard still gives the world back.
TEST_F(MaterialRandomiseStrip, HugeRandomizeScaleRollsSoundTrees)
{
    SetRandomizeScale(1e50);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    for (int i = 0; i < 4; ++i)
    {
        Roll(1, i % 2 == 1);
        EXPECT_FALSE(TreeBytes(planet->GetMaterial()).empty());
    }
    Press(buttons->GetDiscard());
    EXPECT_EQ(WorldCount(), objectCount);
    EXPECT_EQ(LeafCount(), leafCount);
}

// An editor bound to no slot has nowhere to plug a roll: the dice leave the
// world alone.
TEST_F(MaterialRandomiseStrip, UnboundEditorDoesNotRoll)
{
    auto* editor = new VornMUIMaterialEdit(app()->GetMainWindow()->GetFrame(), wxID_ANY, "Material", "", true,
                                           wxDefaultPosition);
    editor->Randomise(false);
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(WorldCount(), objectCount);
    editor->Destroy();
    EmbeddedArvelle::Pump(30);
}

// The strip's menu refusal while randomising, as the texture strip's.
TEST_F(MaterialRandomiseStrip, MenuIsRefusedWhileRandomising)
{
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    Roll(1);
    const int objects = WorldCount();
    Choose(editor, 101);
    EXPECT_EQ(Messages("Currently Randomizing"),
              std::vector<std::string>{"Cannot access the Menu while Randomizing."});
    EXPECT_EQ(WorldCount(), objects);
    Press(buttons->GetDiscard());
}

// A component texture whose leaf was converted to a function graph: each
// altered state holds a copy of that function, which goes with the state
// when it is undone or discarded. A roll started while the core is loading
// leaves the core loading.
TEST_F(MaterialRandomiseStrip, ThrownAwayStatesTakeTheirConvertedLeafFunctionsAlong)
{
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    const std::vector<MUITexture*> textures = GetMaterialTextures(dynamic_cast<MUIMaterial*>(editor->GetMaterial()));
    ASSERT_FALSE(textures.empty());
    auto* leaf = dynamic_cast<MUITextureLeaf*>(textures.front()->GetLeaf(0));
    ASSERT_NE(leaf, nullptr);
    auto* graph = dynamic_cast<Function*>(globalCore->Create(DriverFractal::ID));
    ASSERT_NE(graph, nullptr);
    leaf->SetGeneralFunction(graph);
    ASSERT_FALSE(leaf->IsProcedural());
    const int objects = WorldCount();

    globalCore->SetLoading(1);
    editor->Randomise(true);
    EXPECT_EQ(globalCore->IsLoading(), 1);
    globalCore->SetLoading(0);
    EmbeddedArvelle::Pump(30);
    Roll(1, true);
    Press(buttons->GetUndo());
    Press(buttons->GetDiscard());
    EXPECT_EQ(editor->GetMaterial(), planet->GetMaterial());
    EXPECT_EQ(WorldCount(), objects);
    EXPECT_EQ(LeafCount(), leafCount);
    EXPECT_EQ(leaf->GetGeneralFunction(), graph);

    leaf->SetGeneralFunction(nullptr);
    globalCore->Delete(graph);
}

// A planet opened while the strip has history closes the editor; the
// history lets go of everything, and nothing of the old world is touched.
TEST_F(MaterialRandomiseStrip, OpeningAPlanetLetsTheHistoryGo)
{
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    Roll(3);
    Press(buttons->GetUndo());
    worldReplaced = true;
    ASSERT_TRUE(app()->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx"));
    EmbeddedArvelle::PumpUntil([this] { return MaterialEditorsOpen() == 0; }, 3000);
    EXPECT_EQ(MaterialEditorsOpen(), 0);
    EXPECT_EQ(TreeBytes(globalCore->PlanetObject()->GetMaterial()), originalBytes);

    // A new editor on the new world rolls and discards as usual.
    editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    Roll(2);
    Press(buttons->GetDiscard());
    EXPECT_EQ(TreeBytes(globalCore->PlanetObject()->GetMaterial()), originalBytes);
}
} // namespace
