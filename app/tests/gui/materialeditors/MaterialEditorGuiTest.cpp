// The material editor in the running program, under Xvfb: opened on the
// planet's material from the side window, its tree panel growing and
// shrinking the material tree (a blend added with the real pointer, a blend
// type changed through its stand, a leaf removed and given back by undo,
// the last leaf and a fifth leaf refused), a plain material wrapped in a
// tree, the tool-bar list emptying the slot, a second request bringing the
// open editor forward, and the editor closing with its slot's owner.
#include "ComponentEditorTest.h"
#include "EditorWorldCleanUp.h"
#include "PopupMenuAnswers.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/eventfilter.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "VornCore/CentralExchange.h"
#include "VornCore/MaskedMaterialLayer.h"
#include "VornCore/MaterialBlends.h"
#include "VornCore/MUIMaterial.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/StandardMaterial.h"
#include "VornCore/TextureLeaf.h"
#include "edit/editors/LibraryItemFile.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornListBox.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUtil/NameHelpers.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "materialeditors/MaterialEditorLinks.h"
#include "materialeditors/MUIKickStand.h"
#include "materialeditors/MUIMaterialKickStand.h"
#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/MUIMaterialTypeKickStand.h"
#include "materialeditors/MUIMaterialTreePanel.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "services/GlobalAssets.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornTesting/ImagePixels.h"

namespace
{
class MaterialEditor : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        planet = globalCore->PlanetObject();
        ASSERT_NE(planet, nullptr);
        original = planet->GetMaterial();
        undoSteps = globalCore->Exchange().UndoCount();
        before = WorldObjectsNow();
    }

    void TearDown() override
    {
        ComponentEditorTest::TearDown();
        RenderObject::SetMaterial(planet, original);
        planet->NotifyUIObserversOfChange(-2, -1);
        for (Plugged* made : madeHere)
            if (InWorld(made))
                globalCore->Delete(made);
        // What the editor made on the way (a layer's leaf evaluator, a
        // wrapped tree) goes too, newest first: the next suite finds the
        // world as this one did.
        DeleteNewestWorldObjectsNotIn(before);
        if (globalCore->Exchange().UndoCount() != undoSteps || globalCore->Exchange().CanRedo())
            globalCore->Exchange().Clear();
    }

    static bool InWorld(const Plugged* object)
    {
        const TList<Plugged*>& objects = globalCore->WorldObjects();
        for (int i = 0; i < objects.Count(); ++i)
            if (objects.GetAt(i) == object)
                return true;
        return false;
    }

    template <class T>
    T* Make(unsigned id, const std::string& name)
    {
        auto* made = dynamic_cast<T*>(globalCore->Create(id));
        EXPECT_NE(made, nullptr) << "no object of id " << id;
        if (made != nullptr)
        {
            made->SetName(name);
            madeHere.push_back(made);
        }
        return made;
    }

    // A tree of its own on the planet, with leaves + 1 standard leaves.
    MUIMaterial* PlanetTree(int blends)
    {
        auto* tree = Make<MUIMaterial>(MUIMaterial::ID, "Test Tree");
        if (tree == nullptr)
            return nullptr;
        tree->AddFirstMaterial();
        for (int i = 0; i < blends; ++i)
            EXPECT_TRUE(tree->AddBlend(MaterialBlendType::Max));
        for (int k = 0; k < tree->GetNumMats(); ++k)
            madeHere.push_back(tree->GetMaterial(k));
        RenderObject::SetMaterial(planet, tree);
        return tree;
    }

    std::vector<VornMUIMaterialEdit*> MaterialEditors() const
    {
        std::vector<VornMUIMaterialEdit*> open;
        for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
            if (auto* editor = dynamic_cast<VornMUIMaterialEdit*>(frame))
                open.push_back(editor);
        return open;
    }

    VornMUIMaterialEdit* OpenLandMaterial()
    {
        auto* editor = OpenFromSide<VornMUIMaterialEdit>(MUIMainWindowCG::LandMaterialButton, 1005);
        if (editor != nullptr)
            editor->Raise();
        EmbeddedArvelle::Pump(50);
        return editor;
    }

    static void Click(wxWindow* control)
    {
        ASSERT_NE(control, nullptr);
        ASSERT_TRUE(control->IsShownOnScreen());
        realpointer::ClickAt(realpointer::ScreenCentre(control));
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(50);
    }

    static std::string NameShown(const MUIMaterialTreePanel* panel)
    {
        std::string text;
        panel->GetNameEdit()->GetText(text);
        return text;
    }

    PlanetBody* planet = nullptr;
    Material* original = nullptr;
    std::size_t undoSteps = 0;
    std::vector<Plugged*> madeHere;
    std::vector<Plugged*> before;
};

// The side window's land material button opens the editor on the planet's
// material; its frame and stow titles name the planet, and a second
// request brings the same editor forward instead of opening another.
TEST_F(MaterialEditor, OpensOnThePlanetMaterialOnce)
{
    MUIMaterial* tree = PlanetTree(1);
    ASSERT_NE(tree, nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetMaterial(), tree);
    EXPECT_EQ(editor->GetRenderObject(), planet);
    EXPECT_EQ(editor->GetTreePanel()->GetMaterial(), tree);
    EXPECT_EQ(std::string(editor->GetTitleText().utf8_str()), "MATERIAL EDITOR [" + ToUpper(planet->Name()) + "]");
    EXPECT_EQ(editor->GetTitle(), "Test Tree [" + ToUpper(planet->Name()) + "]");
    EXPECT_EQ(NameShown(editor->GetTreePanel()), "Test Tree");

    EXPECT_TRUE(FocusRenderObjectMaterialEditor(planet, nullptr));
    OpenRenderObjectMaterialEditor(planet, nullptr);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(MaterialEditors().size(), 1u);
}

// A plain material in the slot is wrapped: the slot then holds a tree named
// after it whose first leaf it is.
TEST_F(MaterialEditor, PlainMaterialIsWrappedInATree)
{
    auto* rock = Make<StandardMaterial>(StandardMaterial::ID, "Rock");
    ASSERT_NE(rock, nullptr);
    RenderObject::SetMaterial(planet, rock);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    auto* tree = dynamic_cast<MUIMaterial*>(planet->GetMaterial());
    ASSERT_NE(tree, nullptr);
    madeHere.push_back(tree);
    EXPECT_EQ(tree->Name(), "Rock [Tree]");
    EXPECT_EQ(tree->GetMaterial(0), rock);
    EXPECT_EQ(tree->GetNumBlends(), 0);
    EXPECT_EQ(editor->GetMaterial(), tree);
    EXPECT_EQ(editor->GetTreePanel()->GetMaterial(), tree);
}

// A click on the free leaf slot adds a Maximum blend and a leaf; the blend
// stand's type list changes the blend's kind.
TEST_F(MaterialEditor, AddsABlendAndChangesItsType)
{
    MUIMaterial* tree = PlanetTree(0);
    ASSERT_NE(tree, nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    MUIMaterialTreePanel* panel = editor->GetTreePanel();
    EXPECT_FALSE(panel->GetBlendButton(0)->IsShown());
    ASSERT_TRUE(panel->GetLeafButton(1)->IsShown()) << "no free slot offered";

    Click(panel->GetLeafButton(1));
    ASSERT_EQ(tree->GetNumBlends(), 1);
    for (int k = 0; k < tree->GetNumMats(); ++k)
        madeHere.push_back(tree->GetMaterial(k));
    EXPECT_EQ(tree->GetBlend(0)->BlendType(), MaterialBlendType::Max);
    EXPECT_TRUE(panel->GetBlendButton(0)->IsShown());
    EXPECT_TRUE(panel->GetLeafList(1)->IsShown());
    EXPECT_TRUE(panel->GetLeafButton(2)->IsShown());

    Click(panel->GetBlendButton(0));
    ASSERT_EQ(panel->GetSelectedBlend(), 0);
    ASSERT_NE(panel->GetBlendStand(), nullptr);
    EXPECT_TRUE(panel->GetBlendStand()->IsShown());
    auto* types = dynamic_cast<VornListBox*>(panel->GetBlendStand()->GetControl(MUIKickStand::TypeList));
    ASSERT_NE(types, nullptr);
    int average = -1;
    for (int i = 0; i < types->GetCount(); ++i)
        if (types->GetItemText(i) == "Average")
            average = i;
    ASSERT_GE(average, 0);
    types->SetSelected(average, true);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(tree->GetBlend(0)->BlendType(), MaterialBlendType::Average);

    // A second click on the selected blend closes its stand.
    Click(panel->GetBlendButton(0));
    EXPECT_EQ(panel->GetSelectedBlend(), -1);
    EXPECT_FALSE(panel->GetBlendStand()->IsShown());
}

// A procedural blend's stand pushes the rows below it down once, by its own
// height, so the fourth leaf stays in the panel, and gives them back when it
// closes; binding another material (the tool-bar list) with a stand open
// leaves every row where the tree without a stand has it.
TEST_F(MaterialEditor, BlendStandMovesTheRowsBelowItOnceAndGivesThemBack)
{
    MUIMaterial* tree = PlanetTree(3);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->SetBlendNode(0, MaterialBlendType::Procedural));
    tree->RebuildTree();
    auto* other = Make<MUIMaterial>(MUIMaterial::ID, "Other Tree");
    ASSERT_NE(other, nullptr);
    other->AddFirstMaterial();
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(other->AddBlend(MaterialBlendType::Max));
    for (int k = 0; k < other->GetNumMats(); ++k)
        madeHere.push_back(other->GetMaterial(k));
    ASSERT_TRUE(other->SetBlendNode(0, MaterialBlendType::Procedural));
    other->RebuildTree();
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    MUIMaterialTreePanel* panel = editor->GetTreePanel();
    std::array<int, 5> start{};
    for (int k = 0; k < 5; ++k)
        start[static_cast<std::size_t>(k)] = panel->GetRow(k);
    const wxColour lines = SkinColour("mui_editor_fg");
    // The tree's line into the fourth leaf's blend, as the screen shows it.
    const auto lineShownAbove = [panel](int row) {
        EmbeddedArvelle::Pump(100);
        return imagepixels::PixelOf(imagepixels::ScreenImage(wxRect(panel->ClientToScreen(wxPoint(72, row - 2)),
                                                                    wxSize(1, 1))),
                                    0, 0);
    };
    const auto expectRowsAt = [panel, &start](int moved, const char* when) {
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(panel->GetRow(k), start[static_cast<std::size_t>(k)] + (k >= 2 ? moved : 0))
                << "row " << k << " " << when;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(panel->GetLeafList(k)->GetPosition().y, panel->GetRow(k + 1)) << "leaf " << k << " " << when;
    };

    Click(panel->GetBlendButton(0));
    ASSERT_EQ(panel->GetSelectedBlend(), 0);
    const int stand = panel->GetBlendStand()->GetHeight();
    EXPECT_EQ(stand, 120);
    expectRowsAt(stand, "under the open stand");
    EXPECT_LE(panel->GetLeafList(3)->GetRect().GetBottom(), panel->GetClientSize().y) << "the fourth leaf is hidden";
    EXPECT_EQ(lineShownAbove(panel->GetRow(4)), lines);

    Click(panel->GetBlendButton(0));
    EXPECT_EQ(panel->GetSelectedBlend(), -1);
    expectRowsAt(0, "after the stand closed");
    EXPECT_EQ(lineShownAbove(start[4]), lines);

    // The tool-bar list binds the other tree and then this one again, each
    // time while a stand is open.
    for (MUIMaterial* next : {other, tree})
    {
        Click(panel->GetBlendButton(0));
        ASSERT_EQ(panel->GetSelectedBlend(), 0);
        VornListBox* list = editor->GetListBox();
        int item = -1;
        for (int i = 0; i < list->GetCount(); ++i)
            if (list->GetItemData(i) == static_cast<Plugged*>(next))
                item = i;
        ASSERT_GE(item, 0);
        ChooseListItem(list, item);
        ASSERT_EQ(editor->GetMaterial(), next);
        EXPECT_EQ(panel->GetSelectedBlend(), -1);
        expectRowsAt(0, next == other ? "after binding another tree" : "after binding the tree again");
    }
    EXPECT_EQ(lineShownAbove(start[4]), lines);
}

// A leaf's pop-up menu takes the right button's release: the next left
// click on the leaf selects it instead of opening the menu again, and the
// add-leaf button that takes a removed leaf's place adds one at once.
TEST_F(MaterialEditor, LeafMenuLeavesTheLeafButtonsReadyForTheNextClick)
{
    MUIMaterial* tree = PlanetTree(1);
    ASSERT_NE(tree, nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    MUIMaterialTreePanel* panel = editor->GetTreePanel();
    // The first menu is closed unused, the second takes its second entry,
    // Remove.
    PopupMenuAnswers menus({{WXK_ESCAPE}, {WXK_HOME, WXK_DOWN, WXK_RETURN}});
    const auto rightClick = [&menus, editor](wxWindow* button) { RightClickThroughMenu(menus, button, editor); };

    rightClick(panel->GetLeafButton(0));
    ASSERT_EQ(menus.Opened(), 1u);
    Click(panel->GetLeafButton(0));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&menus] { return !menus.IsOpen(); }, EffectWaitMs));
    EXPECT_EQ(menus.Opened(), 1u) << "the left click opened the menu again";
    EXPECT_EQ(panel->GetSelectedLeaf(), 0);
    Click(panel->GetLeafButton(0));
    EXPECT_EQ(panel->GetSelectedLeaf(), -1);

    rightClick(panel->GetLeafButton(1));
    ASSERT_EQ(menus.Opened(), 2u);
    ASSERT_EQ(tree->GetNumMats(), 1) << "Remove was not chosen";
    ASSERT_TRUE(panel->GetLeafButton(1)->IsShown());
    Click(panel->GetLeafButton(1));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&menus] { return !menus.IsOpen(); }, EffectWaitMs));
    EXPECT_EQ(menus.Opened(), 2u);
    EXPECT_EQ(tree->GetNumBlends(), 1) << "the add-leaf button ignored the click";
    for (int k = 0; k < tree->GetNumMats(); ++k)
        madeHere.push_back(tree->GetMaterial(k));
}

// On the default land: a click on a leaf shows its parameters, its type
// stand and the leaf in the node preview; a second click clears them. The
// output preview shows the whole tree.
TEST_F(MaterialEditor, LeafSelectionShowsItsParameters)
{
    auto* land = dynamic_cast<MUIMaterial*>(original);
    ASSERT_NE(land, nullptr) << "the default land is no material tree";
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    MUIMaterialTreePanel* panel = editor->GetTreePanel();
    EXPECT_EQ(editor->GetOutputPreview()->GetMaterial(), land);
    Material* leaf = land->GetMaterial(0);
    ASSERT_NE(leaf, nullptr);

    Click(panel->GetLeafButton(0));
    EXPECT_EQ(panel->GetSelectedLeaf(), 0);
    EXPECT_EQ(editor->GetShownObject(), leaf);
    ASSERT_NE(editor->GetParamTree(), nullptr);
    EXPECT_TRUE(editor->GetParamTree()->IsShown());
    EXPECT_EQ(editor->GetNodePreview()->GetMaterial(), leaf);
    EXPECT_EQ(editor->PreviewSelection(), leaf);
    ASSERT_NE(panel->GetTypeStand(), nullptr);
    EXPECT_TRUE(panel->GetTypeStand()->IsShown());
    EXPECT_GT(panel->GetLeafList(1)->GetPosition().y, panel->GetLeafButton(0)->GetPosition().y + 25)
        << "the rows below the stand did not move down";

    Click(panel->GetLeafButton(0));
    EXPECT_EQ(panel->GetSelectedLeaf(), -1);
    EXPECT_EQ(editor->GetShownObject(), nullptr);
    EXPECT_EQ(editor->GetNodePreview()->GetMaterial(), nullptr);
    EXPECT_FALSE(panel->GetTypeStand()->IsShown());
}

// A procedural blend selected names its leaf in the name row; a name typed
// there renames the leaf.
TEST_F(MaterialEditor, NameTypedIntoTheNameRowRenamesTheBlendsLeaf)
{
    MUIMaterial* tree = PlanetTree(2);
    ASSERT_NE(tree, nullptr);
    ASSERT_TRUE(tree->SetBlendNode(0, MaterialBlendType::Procedural));
    tree->RebuildTree();
    auto* procedural = dynamic_cast<ProceduralMatBlend*>(tree->GetBlend(0));
    ASSERT_NE(procedural, nullptr);
    MUITextureLeaf* leaf = procedural->GetTree();
    ASSERT_NE(leaf, nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);

    Click(editor->GetTreePanel()->GetBlendButton(0));
    ASSERT_NE(editor->GetNameRow(), nullptr);
    realpointer::TypeInto(editor->GetNameRow()->GetBox(0), "Ridged Leaf");
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([leaf] { return leaf->GetName() == "Ridged Leaf"; }, EffectWaitMs));
}

// Remove takes a leaf out of the tree and undo puts it back; the last leaf
// cannot be removed.
TEST_F(MaterialEditor, RemovedLeafComesBackWithUndo)
{
    MUIMaterial* tree = PlanetTree(1);
    ASSERT_NE(tree, nullptr);
    Material* second = tree->GetMaterial(1);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    MUIMaterialTreePanel* panel = editor->GetTreePanel();

    EXPECT_TRUE(panel->RemoveLeaf(1));
    EXPECT_EQ(tree->GetNumBlends(), 0);
    EXPECT_EQ(tree->GetNumMats(), 1);
    EXPECT_TRUE(InWorld(second)) << "a removed leaf stays in the world";
    EXPECT_FALSE(panel->GetLeafList(1)->IsShown());

    ASSERT_TRUE(globalCore->Exchange().Undo());
    EXPECT_EQ(tree->GetNumBlends(), 1);
    EXPECT_EQ(tree->GetMaterial(1), second);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return panel->GetLeafList(1)->IsShown(); }, EffectWaitMs))
        << "the panel does not show the leaf given back";
    EXPECT_TRUE(panel->ShowsCurrentShape());

    // Down to one leaf, which stays.
    EXPECT_TRUE(panel->RemoveLeaf(1));
    const std::size_t steps = globalCore->Exchange().UndoCount();
    EXPECT_FALSE(panel->RemoveLeaf(0));
    EXPECT_EQ(tree->GetNumMats(), 1);
    EXPECT_NE(tree->GetMaterial(0), nullptr);
    EXPECT_EQ(globalCore->Exchange().UndoCount(), steps) << "a refused removal leaves no undo step";
}

// A tree of four leaves offers no free slot and refuses a fifth; its output
// buttons switch between the chain and the balanced layout.
TEST_F(MaterialEditor, FullTreeRefusesAFifthLeafAndSwitchesLayout)
{
    MUIMaterial* tree = PlanetTree(3);
    ASSERT_NE(tree, nullptr);
    ASSERT_EQ(tree->GetNumMats(), 4);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    MUIMaterialTreePanel* panel = editor->GetTreePanel();
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(panel->GetLeafList(k)->IsShown()) << k;
    EXPECT_FALSE(tree->AddBlend(MaterialBlendType::Max));
    EXPECT_EQ(tree->GetNumMats(), 4);

    const int leaf0Row = panel->GetLeafList(0)->GetPosition().y;
    Click(panel->GetOutputButton(true));
    EXPECT_TRUE(tree->IsBalanced());
    EXPECT_TRUE(panel->IsBalancedLayout());
    EXPECT_EQ(panel->GetLeafList(0)->GetPosition().y, panel->GetRow(0));
    EXPECT_LT(panel->GetLeafList(0)->GetPosition().y, leaf0Row);
    Click(panel->GetOutputButton(false));
    EXPECT_FALSE(tree->IsBalanced());
    EXPECT_EQ(panel->GetLeafList(0)->GetPosition().y, leaf0Row);
}

// A leaf's toggle switches its material off and on.
TEST_F(MaterialEditor, ToggleSwitchesALeafOff)
{
    MUIMaterial* tree = PlanetTree(1);
    ASSERT_NE(tree, nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    VornButtonToggle* toggle = editor->GetTreePanel()->GetLeafToggle(1);
    EXPECT_TRUE(toggle->GetOn());
    Click(toggle);
    EXPECT_FALSE(tree->GetMaterial(1)->IsActive());
    Click(toggle);
    EXPECT_TRUE(tree->GetMaterial(1)->IsActive());
}

// "None" in the tool-bar list empties the slot; the editor follows and
// shows that no material is assigned.
TEST_F(MaterialEditor, NoneInTheListEmptiesTheSlot)
{
    ASSERT_NE(PlanetTree(0), nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    VornListBox* list = editor->GetListBox();
    ASSERT_NE(list, nullptr);
    int none = -1;
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->GetItemText(i) == "None")
            none = i;
    ASSERT_GE(none, 0);
    list->SetSelected(none, true);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(planet->GetMaterial(), nullptr);
    EXPECT_EQ(editor->GetMaterial(), nullptr);
    EXPECT_EQ(NameShown(editor->GetTreePanel()), "No Material Assigned");
    EXPECT_FALSE(editor->GetTreePanel()->GetOutputButton(false)->IsShown());
}

// The panel draws its graph in the line colour on the editor ground.
TEST_F(MaterialEditor, PanelDrawsTheTreeLines)
{
    ASSERT_NE(PlanetTree(1), nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    MUIMaterialTreePanel* panel = editor->GetTreePanel();
    panel->Refresh();
    panel->Update();
    EmbeddedArvelle::Pump(50);
    const wxBitmap& picture = panel->GetPicture();
    ASSERT_TRUE(picture.IsOk());
    wxImage image = picture.ConvertToImage();
    const wxColour line = SkinColour("mui_editor_fg");
    const wxColour ground = SkinColour("mui_editor_bg");
    // The line down from the name to the output, and between blend and leaf.
    EXPECT_EQ(wxColour(image.GetRed(16, 60), image.GetGreen(16, 60), image.GetBlue(16, 60)), line);
    EXPECT_EQ(wxColour(image.GetRed(28, panel->GetRow(1) + 8), image.GetGreen(28, panel->GetRow(1) + 8),
                       image.GetBlue(28, panel->GetRow(1) + 8)),
              line);
    EXPECT_EQ(wxColour(image.GetRed(250, 380), image.GetGreen(250, 380), image.GetBlue(250, 380)), ground);
}

// Editing the planet's material for a texture leaf lays a leaf-masked layer
// over it once; the next request finds the same layer and its editor.
TEST_F(MaterialEditor, LeafEditsOneMaskedLayer)
{
    MUIMaterial* tree = PlanetTree(0);
    ASSERT_NE(tree, nullptr);
    auto* leaf = Make<MUITextureLeaf>(MUITextureLeaf::ID, "Patches");
    ASSERT_NE(leaf, nullptr);
    OpenRenderObjectMaterialEditor(planet, leaf);
    EmbeddedArvelle::Pump(50);
    ASSERT_EQ(MaterialEditors().size(), 1u);
    VornMUIMaterialEdit* editor = MaterialEditors().front();
    Material* layer = planet->GetMaterial();
    ASSERT_NE(layer, nullptr);
    madeHere.push_back(layer);
    EXPECT_EQ(layer->ObjectID(), MaskedMaterialLayer::ID);
    EXPECT_EQ(layer->GetSubPlug(MaskedMaterialLayer::BelowSlot), tree);
    EXPECT_EQ(editor->GetOwner(), layer);
    EXPECT_EQ(editor->GetSlot(), MaskedMaterialLayer::LayerSlot);
    EXPECT_EQ(editor->GetTexLeaf(), leaf);

    OpenRenderObjectMaterialEditor(planet, leaf);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(MaterialEditors().size(), 1u);
    EXPECT_EQ(planet->GetMaterial(), layer) << "a second layer was laid";
}

// The menu's New plugs a new tree in and the editor follows; Detach empties
// the slot again.
TEST_F(MaterialEditor, MenuMakesAndDetachesMaterials)
{
    ASSERT_NE(PlanetTree(0), nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    Choose(editor, 101);
    auto* made = dynamic_cast<MUIMaterial*>(planet->GetMaterial());
    ASSERT_NE(made, nullptr);
    madeHere.push_back(made);
    EXPECT_EQ(made->Name(), "New Material");
    EXPECT_EQ(editor->GetMaterial(), made);
    EXPECT_EQ(NameShown(editor->GetTreePanel()), "New Material");

    Choose(editor, 104);
    EXPECT_EQ(planet->GetMaterial(), nullptr);
    EXPECT_EQ(editor->GetMaterial(), nullptr);
    EXPECT_TRUE(InWorld(made)) << "detaching deletes nothing";

    // Delete takes the edited tree out of the world; the editor lets go.
    RenderObject::SetMaterial(planet, made);
    planet->NotifyUIObserversOfChange(-2, -1);
    ASSERT_EQ(editor->GetMaterial(), made);
    Choose(editor, 103);
    EXPECT_FALSE(InWorld(made));
    EXPECT_EQ(planet->GetMaterial(), nullptr);
    EXPECT_EQ(editor->GetMaterial(), nullptr);
    EXPECT_EQ(NameShown(editor->GetTreePanel()), "No Material Assigned");
}

// Save writes the edited tree as a material library item; Load plugs a copy
// in whose library body is the saved one.
TEST_F(MaterialEditor, SavedMaterialLoadsBackTheSame)
{
    MUIMaterial* tree = PlanetTree(2);
    ASSERT_NE(tree, nullptr);
    tree->SetTreeMode(false);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    const std::string saved = LibraryBody({tree});
    const std::string path = folder.File("material.pkz");
    SaveAs(editor, 105, path);
    LibraryInputHandler handler(path, LibraryTypeTag(5));
    ASSERT_TRUE(handler.HoldsRequestedKind()) << handler.GetFailure();
    LoadFrom(editor, 106, path);
    auto* loaded = dynamic_cast<MUIMaterial*>(planet->GetMaterial());
    ASSERT_NE(loaded, nullptr);
    EXPECT_NE(loaded, tree);
    madeHere.push_back(loaded);
    for (int k = 0; k < loaded->GetNumMats(); ++k)
        madeHere.push_back(loaded->GetMaterial(k));
    EXPECT_EQ(loaded->GetNumBlends(), 2);
    EXPECT_EQ(editor->GetMaterial(), loaded);
    EXPECT_EQ(LibraryBody({loaded}), saved);
    EXPECT_TRUE(Messages("Library Load Error").empty());
    EXPECT_TRUE(Messages("Library Save Error").empty());
}

// A material item holding no material is refused with the message and
// leaves the slot and the world as they were.
TEST_F(MaterialEditor, ItemWithoutAMaterialIsRefused)
{
    MUIMaterial* tree = PlanetTree(0);
    ASSERT_NE(tree, nullptr);
    auto* leaf = Make<MUITextureLeaf>(MUITextureLeaf::ID, "Not A Material");
    ASSERT_NE(leaf, nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    const std::string path = folder.File("wrong.pkz");
    ASSERT_EQ(LibraryItemFile::Save(path, 5, {leaf}, "wrong"), "");
    const int count = WorldCount();
    LoadFrom(editor, 106, path);
    ASSERT_EQ(Messages("Library Load Error").size(), 1u);
    EXPECT_EQ(Messages("Library Load Error").back(), "Sorry, that library doesn't contain a material.");
    EXPECT_EQ(WorldCount(), count);
    EXPECT_EQ(planet->GetMaterial(), tree);
    EXPECT_EQ(editor->GetMaterial(), tree);
}

// A tree deleted from outside leaves the editor showing no material.
TEST_F(MaterialEditor, TreeDeletedElsewhereIsLetGo)
{
    MUIMaterial* tree = PlanetTree(1);
    ASSERT_NE(tree, nullptr);
    VornMUIMaterialEdit* editor = OpenLandMaterial();
    ASSERT_NE(editor, nullptr);
    globalCore->Delete(tree);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(editor->GetMaterial(), nullptr);
    EXPECT_EQ(editor->GetTreePanel()->GetMaterial(), nullptr);
    EXPECT_EQ(NameShown(editor->GetTreePanel()), "No Material Assigned");
}

// An editor of a slot closes when the slot's owner is deleted.
TEST_F(MaterialEditor, ClosesWhenTheOwnerGoes)
{
    auto* layer = Make<Material>(MaskedMaterialLayer::ID, "Layer");
    ASSERT_NE(layer, nullptr);
    auto* editor = dynamic_cast<VornMUIMaterialEdit*>(hq->OpenEditor(1005, nullptr, -1, -1));
    ASSERT_NE(editor, nullptr);
    editor->EditMaterialSlot(layer, 1, nullptr);
    EXPECT_EQ(editor->GetOwner(), layer);
    EXPECT_EQ(NameShown(editor->GetTreePanel()), "No Material Assigned");
    EXPECT_NE(std::string(editor->GetTitleText().utf8_str()).find("MATERIAL EDITOR [LAYER:"), std::string::npos);
    EXPECT_TRUE(FocusMaterialEditor(layer, 1));
    EXPECT_FALSE(FocusMaterialEditor(layer, 0));
    globalCore->Delete(layer);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return MaterialEditors().empty(); }, EffectWaitMs));
}
} // namespace
