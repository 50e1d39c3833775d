// The texture editor in the running program, under Xvfb: opened from the
// side window on the planet's terrain height (the plain height function
// wrapped in a one-leaf texture, the ground unchanged), a second request
// bringing the same editor forward, leaves added with the real pointer up
// to the tree's limit, a leaf removed and given back by undo, "None" in the
// tool-bar list, titles, and the editor closing when its object goes.
#include "ComponentEditorTest.h"
#include "EditorWorldCleanUp.h"
#include "PopupMenuAnswers.h"

#include <set>
#include <string>
#include <vector>

#include "VornCore/CentralExchange.h"
#include "VornCore/Function.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/TextureBlends.h"
#include "VornCore/TextureLeaf.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornListBox.h"
#include "VornUtil/NameHelpers.h"
#include "edit/binding/DeleteTexLeaf.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "graph/VornPUIGraphEdit.h"
#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/MUITextureKickStand.h"
#include "materialeditors/MUITextureLeafKickStand.h"
#include "materialeditors/MUITextureTreePanel.h"
#include "materialeditors/TextureEditorLinks.h"
#include "materialeditors/VornMUITextureEdit.h"
#include "services/GlobalAssets.h"

namespace
{
constexpr unsigned MaximumBlendId = 0x1000A;
constexpr unsigned AddBlendId = 0x10003;
constexpr unsigned StandardMaterialId = 0x40002;

std::vector<Vec3d> SamplePoints(double radius)
{
    std::vector<Vec3d> points;
    for (const Vec3d& d : {Vec3d(1.0, 0.0, 0.0), Vec3d(0.3, -0.4, 0.87), Vec3d(-0.6, 0.2, -0.77)})
    {
        Vec3d p = d;
        p.Normalize();
        points.push_back(p * radius);
    }
    return points;
}

// The panel's off-screen picture as its last paint left it.
wxImage PanelPicture(MUITextureTreePanel* panel)
{
    panel->Refresh(false);
    panel->Update();
    EmbeddedArvelle::Pump(50);
    return panel->GetPicture().ConvertToImage();
}

// Whether something is drawn at the point: the ground shows elsewhere.
bool Drawn(const wxImage& picture, int x, int y)
{
    return wxColour(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y)) !=
           SkinColour("mui_editor_bg");
}

class TextureEditor : public ComponentEditorTest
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
        ASSERT_NE(heightFunction->ObjectID(), MUITexture::ID) << "the default planet's height is a plain function";
        undoSteps = globalCore->Exchange().UndoCount();
        for (MUITextureFunction* leaf : globalCore->TextureLeaves())
            leavesBefore.insert(leaf);
        for (int i = 0; Plugged* object = globalCore->WorldObjects().GetAt(i); ++i)
            worldBefore.insert(object);
    }

    void TearDown() override
    {
        ComponentEditorTest::TearDown();
        Height()->SetFunction(heightFunction);
        DeleteWorldObjectsNotIn(worldBefore, MUITexture::ID);
        if (globalCore->Exchange().UndoCount() != undoSteps || globalCore->Exchange().CanRedo())
            globalCore->Exchange().Clear();
        planet->Update(-1, globalCore->BaseFunContext());
        globalCore->UpdateClipPlanes();
    }

    Param* Height() const { return planet->GetParam(PlanetBody::HeightIndex); }

    std::vector<VornMUITextureEdit*> TextureEditors() const
    {
        std::vector<VornMUITextureEdit*> open;
        for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
            if (auto* editor = dynamic_cast<VornMUITextureEdit*>(frame))
                open.push_back(editor);
        return open;
    }

    // The editor on the terrain height, as the height row's texture choice
    // opens it; answers it once it stands on the screen.
    VornMUITextureEdit* OpenOnHeight()
    {
        EXPECT_TRUE(OpenTextureEditor(Height(), nullptr, false, false));
        VornMUITextureEdit* shown = nullptr;
        EmbeddedArvelle::PumpUntil([&] {
            const std::vector<VornMUITextureEdit*> open = TextureEditors();
            shown = open.empty() ? nullptr : open.front();
            return shown != nullptr && shown->IsShownOnScreen();
        }, 3000);
        EXPECT_NE(shown, nullptr);
        if (shown != nullptr)
            EmbeddedArvelle::PumpUntil([shown] { return shown->GetScreenPosition() == shown->GetPosition(); },
                                       EffectWaitMs);
        EmbeddedArvelle::Pump(50);
        return shown;
    }

    // The editor on the terrain height with its second leaf slot pressed:
    // the tree grows a blend and a new leaf.
    void OpenAndPressTheSecondLeafSlot()
    {
        editor = OpenOnHeight();
        ASSERT_NE(editor, nullptr);
        panel = editor->GetTreePanel();
        texture = editor->GetTexture();
        ASSERT_NE(texture, nullptr);
        ClickLeaf(panel, 1);
    }

    // A leaf button of the panel pressed with the real pointer.
    static void ClickLeaf(MUITextureTreePanel* tree, int k)
    {
        VornPushButton* button = tree->GetLeafButton(k);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsShownOnScreen()) << "leaf button " << k;
        realpointer::ClickAt(realpointer::ScreenCentre(button));
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(50);
    }

    PlanetBody* planet = nullptr;
    Function* heightFunction = nullptr;
    std::size_t undoSteps = 0;
    std::set<MUITextureFunction*> leavesBefore;
    std::set<Plugged*> worldBefore;
    VornMUITextureEdit* editor = nullptr;
    MUITextureTreePanel* panel = nullptr;
    MUITexture* texture = nullptr;
};

// Opened on the terrain height, the editor wraps the plain height function
// as the only leaf of a texture named like it, so the ground stays where it
// was; being the planet's height, its previews show their altitude range
// and the title names the height.
TEST_F(TextureEditor, PlainHeightFunctionBecomesTheOnlyLeafOfATexture)
{
    const std::vector<Vec3d> points = SamplePoints(planet->Radius());
    std::vector<double> before;
    for (const Vec3d& p : points)
        before.push_back(globalCore->PlanetHeight(p, 1.0));
    const std::string functionName = heightFunction->Name();

    editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    auto* texture = dynamic_cast<MUITexture*>(Height()->GetFunction());
    ASSERT_NE(texture, nullptr) << "the height is not driven by a texture";
    EXPECT_EQ(editor->GetTexture(), texture);
    EXPECT_EQ(texture->Name(), functionName);
    EXPECT_FALSE(texture->IsColor());
    ASSERT_EQ(texture->GetNumLeafs(), 1);
    auto* leaf = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(0));
    ASSERT_NE(leaf, nullptr);
    EXPECT_FALSE(leaf->IsProcedural());
    EXPECT_EQ(leaf->GetOutputFunction(), heightFunction);
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_DOUBLE_EQ(globalCore->PlanetHeight(points[i], 1.0), before[i]) << "point " << i;

    EXPECT_TRUE(editor->IsTerrain());
    EXPECT_TRUE(editor->IsTerrainPreview());
    EXPECT_TRUE(editor->GetOutputPreview()->IsRangeShown());
    EXPECT_TRUE(editor->GetNodePreview()->IsRangeShown());
    EXPECT_EQ(editor->GetOutputPreview()->GetTexture(), static_cast<ParamObj*>(texture));
    const std::string title = editor->GetTitleText().utf8_str().data();
    EXPECT_EQ(title, "Value Texture Editor [" + ToUpper(planet->Name()) + ":" + ToUpper(Height()->GetName()) + "]");
    EXPECT_EQ(editor->GetTitle(), functionName + " [" + ToUpper(planet->Name()) + ":" +
                                      ToUpper(Height()->GetName()) + "]");

    panel = editor->GetTreePanel();
    std::string shownName;
    panel->GetNameEdit()->GetText(shownName);
    EXPECT_EQ(shownName, functionName);
    EXPECT_TRUE(panel->GetLeafButton(0)->IsShown());
    EXPECT_EQ(panel->GetLeafButton(0)->GetImageCache(), SkinImages("mui_texture_f.sts"));
    EXPECT_TRUE(panel->GetLeafButton(1)->IsShown()) << "the free slot after the last leaf";
    EXPECT_FALSE(panel->GetBlendButton(0)->IsShown());

    // Without blends the output line runs along the first row to x = 81.
    const wxImage drawn = PanelPicture(panel);
    ASSERT_TRUE(drawn.IsOk());
    const int row = panel->GetRow(1) + 8;
    for (int x : {26, 33, 60, 81})
        EXPECT_TRUE(Drawn(drawn, x, row)) << "x " << x;
    EXPECT_FALSE(Drawn(drawn, 82, row));
    EXPECT_FALSE(Drawn(drawn, 30, row + 3));
    EXPECT_TRUE(Drawn(drawn, 16, 40)) << "the line down from the name";
}

// The side window's land texture button leads a plain height function to
// the graph editor and a textured height to the texture editor; pressing it
// again brings the same editor forward, and closing from elsewhere closes
// it.
TEST_F(TextureEditor, LandTextureButtonOpensTheTextureEditorOnceTheHeightIsATexture)
{
    ASSERT_NE(OpenFromSide<VornPUIGraphEdit>(MUIMainWindowCG::LandTextureButton, VornPUIGraphEdit::EditorId),
              nullptr);
    EXPECT_TRUE(TextureEditors().empty());
    stow->CloseAllEditors(nullptr);
    EmbeddedArvelle::Pump(30);
    ASSERT_NE(OpenOnHeight(), nullptr);
    stow->CloseAllEditors(nullptr);
    EmbeddedArvelle::PumpUntil([this] { return TextureEditors().empty(); }, 3000);

    auto* editor =
        OpenFromSide<VornMUITextureEdit>(MUIMainWindowCG::LandTextureButton, VornMUITextureEdit::EditorId);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetParam(), Height());
    EXPECT_TRUE(editor->IsTerrainPreview());
    realpointer::ClickAt(realpointer::ScreenCentre(side->GetButton(MUIMainWindowCG::LandTextureButton)));
    ASSERT_TRUE(HandleSentInput());
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(TextureEditors().size(), 1u);
    EXPECT_TRUE(FocusTextureEditor(Height(), nullptr));

    EXPECT_TRUE(CloseTextureEditor(Height(), nullptr));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return TextureEditors().empty(); }, EffectWaitMs));
    EXPECT_FALSE(FocusTextureEditor(Height(), nullptr));
}

// Each press of the free slot after the last leaf adds a Maximum blend with
// a new leaf, until the tree holds four leaves; then the layout buttons
// switch the three-blend tree between chain and balanced.
TEST_F(TextureEditor, FreeSlotAddsLeavesUpToFourAndTheLayoutSwitches)
{
    editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    panel = editor->GetTreePanel();
    texture = editor->GetTexture();
    ASSERT_NE(texture, nullptr);
    for (int n = 1; n <= 3; ++n)
    {
        ClickLeaf(panel, n);
        ASSERT_EQ(texture->GetNumBlends(), n);
        EXPECT_EQ(texture->GetBlend(n - 1)->GetBlendFunction()->ObjectID(), MaximumBlendId);
        EXPECT_TRUE(panel->GetBlendButton(n - 1)->IsShown());
        EXPECT_TRUE(panel->GetLeafToggle(n)->GetOn());
        EXPECT_EQ(panel->GetLeafButton(n)->GetImageCache(), SkinImages("mui_texture_t_off.sts"));
        if (n < 3)
        {
            EXPECT_EQ(panel->GetLeafButton(n + 1)->GetImageCache(), SkinImages("mui_texture_t_greyed.sts"));
        }
    }
    EXPECT_EQ(texture->GetNumLeafs(), 4);
    EXPECT_FALSE(texture->AddBlend(MaximumBlendId)) << "a fifth leaf";
    EXPECT_EQ(texture->GetNumBlends(), 3);

    VornPushButton* balancedOutput = panel->GetOutputButton(true);
    ASSERT_TRUE(balancedOutput->IsShownOnScreen());
    realpointer::ClickAt(realpointer::ScreenCentre(balancedOutput));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return texture->IsBalanced(); }, EffectWaitMs));
    EXPECT_TRUE(panel->IsBalancedLayout());
    EXPECT_EQ(panel->GetLeafButton(0)->GetPosition().y, panel->GetRow(0) - 1);
    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetOutputButton(false)));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !texture->IsBalanced(); }, EffectWaitMs));
    EXPECT_FALSE(panel->IsBalancedLayout());
    EXPECT_EQ(panel->GetLeafButton(0)->GetPosition().y, panel->GetRow(1) - 1);

    // The chain's lines at x 72 end one pixel below the next row.
    const wxImage drawn = PanelPicture(panel);
    ASSERT_TRUE(drawn.IsOk());
    for (int k = 1; k <= 2; ++k)
    {
        EXPECT_TRUE(Drawn(drawn, 72, panel->GetRow(k) + 16)) << "row " << k;
        EXPECT_TRUE(Drawn(drawn, 72, panel->GetRow(k + 1) + 1)) << "row " << k;
        EXPECT_FALSE(Drawn(drawn, 72, panel->GetRow(k + 1) + 2)) << "row " << k;
    }
}

// A name typed into the name row of a selected procedural leaf renames the
// leaf.
TEST_F(TextureEditor, NameTypedIntoTheNameRowRenamesTheLeaf)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPressTheSecondLeafSlot());
    auto* leaf = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(1));
    ASSERT_NE(leaf, nullptr);
    ASSERT_TRUE(leaf->IsProcedural());
    ClickLeaf(panel, 1);
    ASSERT_EQ(panel->GetSelectedLeaf(), 1);
    ASSERT_NE(editor->GetNameRow(), nullptr);

    realpointer::TypeInto(editor->GetNameRow()->GetBox(0), "Ridged Leaf");
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([leaf] { return leaf->GetName() == "Ridged Leaf"; }, EffectWaitMs));
}

// A blend pressed unfolds its stand; "Add" chosen there makes it an Add
// blend. A procedural leaf pressed unfolds its stand under it and names the
// leaf in the editor; a fractal chosen in the stand's list goes into the
// leaf, and the terrain height, which the leaf now adds to, changes.
TEST_F(TextureEditor, FractalChosenInTheLeafStandChangesTheHeight)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPressTheSecondLeafSlot());
    ASSERT_EQ(texture->GetNumBlends(), 1);
    const int rowBelow = panel->GetRow(3);

    realpointer::ClickAt(realpointer::ScreenCentre(panel->GetBlendButton(0)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return panel->GetSelectedBlend() == 0; }, EffectWaitMs));
    ASSERT_TRUE(panel->GetBlendStand()->IsShown());
    auto* types = dynamic_cast<VornListBox*>(panel->GetBlendStand()->GetControl(MUIKickStand::TypeList));
    ASSERT_NE(types, nullptr);
    int add = 0;
    while (add < types->GetCount() && types->GetItemText(add) != "Add")
        ++add;
    ASSERT_LT(add, types->GetCount());
    types->SetSelected(add, true);
    EmbeddedArvelle::Pump(50);
    ASSERT_EQ(texture->GetBlend(0)->GetBlendFunction()->ObjectID(), AddBlendId);

    auto* leaf = dynamic_cast<MUITextureLeaf*>(texture->GetLeaf(1));
    ASSERT_NE(leaf, nullptr);
    ASSERT_TRUE(leaf->IsProcedural());
    ClickLeaf(panel, 1);
    ASSERT_EQ(panel->GetSelectedLeaf(), 1);
    EXPECT_EQ(panel->GetSelectedBlend(), -1);
    EXPECT_FALSE(panel->GetBlendStand()->IsShown());
    MUITextureLeafKickStand* stand = panel->GetLeafStand();
    ASSERT_TRUE(stand->IsShown());
    EXPECT_EQ(panel->GetRow(3), rowBelow + stand->GetHeight()) << "the rows below the leaf make room";
    EXPECT_EQ(panel->GetLeafButton(1)->GetImageCache(), SkinImages("mui_texture_t_on.sts"));
    ASSERT_NE(editor->GetNameRow(), nullptr);
    std::string shownName;
    static_cast<VornStringVal*>(editor->GetNameRow())->GetValue(shownName);
    EXPECT_EQ(shownName, leaf->GetName());

    const std::vector<Vec3d> points = SamplePoints(planet->Radius());
    std::vector<double> before;
    for (const Vec3d& p : points)
        before.push_back(globalCore->PlanetHeight(p, 1.0));
    auto* fractals = dynamic_cast<VornListBoxCallback*>(stand->GetControl(MUIKickStand::FractalList));
    ASSERT_NE(fractals, nullptr);
    int item = 0;
    while (item < fractals->GetCount() && fractals->GetItemData(item) == nullptr)
        ++item;
    ASSERT_LT(item, fractals->GetCount()) << "no fractal offered";
    fractals->SetSelected(item, true);
    EmbeddedArvelle::Pump(50);
    ASSERT_NE(leaf->GetFractal(), nullptr);
    bool changed = false;
    for (std::size_t i = 0; i < points.size(); ++i)
        changed = changed || globalCore->PlanetHeight(points[i], 1.0) != before[i];
    EXPECT_TRUE(changed) << "the height does not follow the leaf's fractal";

    ClickLeaf(panel, 1);
    EXPECT_EQ(panel->GetSelectedLeaf(), -1);
    EXPECT_FALSE(stand->IsShown());
    EXPECT_EQ(panel->GetRow(3), rowBelow);
}

// "Convert To Function..." gives the slot a private converted copy while
// the procedural leaf stays in the world; pressing the converted leaf opens
// the graph editor on its slot. Choosing the procedural leaf back for the
// slot deletes the converted one.
TEST_F(TextureEditor, ConvertedLeafOpensTheGraphEditorAndGoesWhenReplaced)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPressTheSecondLeafSlot());
    MUITextureFunction* procedural = texture->GetLeaf(1);
    ASSERT_NE(procedural, nullptr);
    VornListBox* list = panel->GetLeafList(1);
    ASSERT_NE(list, nullptr);
    panel->FillLeafBox(list);
    ASSERT_GE(list->GetCount(), 2);
    EXPECT_EQ(list->GetItemText(0), procedural->GetName());
    ASSERT_EQ(list->GetItemText(1), "Convert To Function...");
    list->SetSelected(1, true);
    EmbeddedArvelle::Pump(50);
    MUITextureFunction* converted = texture->GetLeaf(1);
    ASSERT_NE(converted, procedural);
    ASSERT_NE(converted, nullptr);
    EXPECT_FALSE(converted->IsProcedural());
    EXPECT_TRUE(globalCore->TextureLeaves().Contains(procedural));
    EXPECT_EQ(panel->GetLeafButton(1)->GetImageCache(), SkinImages("mui_texture_f.sts"));
    EXPECT_EQ(list->GetItemText(0), "Function Graph");

    ClickLeaf(panel, 1);
    VornPUIGraphEdit* graph = nullptr;
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] {
        for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
            if (auto* open = dynamic_cast<VornPUIGraphEdit*>(frame))
                graph = open;
        return graph != nullptr;
    }, EffectWaitMs));
    EXPECT_EQ(graph->GetParamCallback().GetRequestedParam(), texture->LeafSlotParam(1));

    int back = 0;
    while (back < list->GetCount() && list->GetItemData(back) != procedural)
        ++back;
    ASSERT_LT(back, list->GetCount()) << "the procedural leaf is offered";
    list->SetSelected(back, true);
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(texture->GetLeaf(1), procedural);
    EXPECT_FALSE(InWorld(converted));
    EXPECT_EQ(panel->GetLeafButton(1)->GetImageCache(), SkinImages("mui_texture_t_off.sts"));
}

// Removing a leaf takes its slot out; undo gives the tree back its leaves
// in their slots. The last leaf cannot be removed, and nothing is recorded
// for the refusal.
TEST_F(TextureEditor, RemovedLeafComesBackWithUndoAndTheLastLeafStays)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPressTheSecondLeafSlot());
    ClickLeaf(panel, 2);
    ASSERT_EQ(texture->GetNumLeafs(), 3);
    std::vector<MUITextureFunction*> leaves;
    for (int k = 0; k < 3; ++k)
        leaves.push_back(texture->GetLeaf(k));

    const std::size_t steps = globalCore->Exchange().UndoCount();
    ASSERT_TRUE(panel->RemoveLeaf(1));
    ASSERT_EQ(texture->GetNumLeafs(), 2);
    EXPECT_EQ(texture->GetLeaf(0), leaves[0]);
    EXPECT_EQ(texture->GetLeaf(1), leaves[2]);
    EXPECT_FALSE(panel->GetLeafButton(3)->IsShown());
    EXPECT_TRUE(globalCore->TextureLeaves().Contains(leaves[1])) << "removing does not delete the leaf";
    ASSERT_EQ(globalCore->Exchange().UndoCount(), steps + 1);

    ASSERT_TRUE(globalCore->Exchange().Undo());
    EmbeddedArvelle::Pump(50);
    ASSERT_EQ(texture->GetNumLeafs(), 3);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(texture->GetLeaf(k), leaves[static_cast<std::size_t>(k)]) << "slot " << k;
    EXPECT_EQ(editor->GetTexture(), texture);

    ASSERT_TRUE(panel->RemoveLeaf(2));
    ASSERT_TRUE(panel->RemoveLeaf(1));
    const std::size_t before = globalCore->Exchange().UndoCount();
    EXPECT_FALSE(panel->RemoveLeaf(0));
    EXPECT_EQ(texture->GetNumLeafs(), 1);
    EXPECT_EQ(globalCore->Exchange().UndoCount(), before);
}

// A leaf removed through its pop-up menu leaves the add-leaf button in its
// place, under the pointer: the first left click there adds a leaf.
TEST_F(TextureEditor, AddLeafButtonInARemovedLeafsPlaceTakesTheFirstClick)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPressTheSecondLeafSlot());
    ASSERT_EQ(texture->GetNumLeafs(), 2);
    // The menu's second entry is Remove.
    PopupMenuAnswers menus({{WXK_HOME, WXK_DOWN, WXK_RETURN}});
    RightClickThroughMenu(menus, panel->GetLeafButton(1), editor);
    ASSERT_EQ(menus.Opened(), 1u);
    ASSERT_EQ(texture->GetNumLeafs(), 1) << "Remove was not chosen";
    ASSERT_EQ(panel->GetLeafButton(1)->GetImageCache(), SkinImages("mui_texture_t_greyed.sts"));

    ClickLeaf(panel, 1);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&menus] { return !menus.IsOpen(); }, EffectWaitMs));
    EXPECT_EQ(menus.Opened(), 1u) << "the left click opened a menu";
    EXPECT_EQ(texture->GetNumLeafs(), 2) << "the add-leaf button ignored the click";
}

// Deleting a leaf the edited tree uses takes its slot out of the tree; the
// only leaf of a tree is emptied from its slot instead, and the editor then
// offers the first leaf again.
TEST_F(TextureEditor, DeletedLeavesLeaveTheEditedTree)
{
    ASSERT_NO_FATAL_FAILURE(OpenAndPressTheSecondLeafSlot());
    ClickLeaf(panel, 2);
    ASSERT_EQ(texture->GetNumLeafs(), 3);
    MUITextureFunction* doomed = texture->GetLeaf(1);
    MUITextureFunction* kept = texture->GetLeaf(2);
    ASSERT_TRUE(DeleteTexLeaf(doomed));
    EmbeddedArvelle::Pump(50);
    EXPECT_FALSE(globalCore->TextureLeaves().Contains(doomed));
    ASSERT_EQ(texture->GetNumLeafs(), 2);
    EXPECT_EQ(texture->GetLeaf(1), kept);
    EXPECT_FALSE(panel->GetLeafToggle(2)->IsShown());

    auto* material = dynamic_cast<ParamObj*>(globalCore->Create(StandardMaterialId));
    ASSERT_NE(material, nullptr);
    ASSERT_TRUE(OpenTextureEditor(material->GetParam(2), nullptr, false, false));
    EmbeddedArvelle::Pump(50);
    ASSERT_EQ(TextureEditors().size(), 2u);
    VornMUITextureEdit* second = TextureEditors().back();
    second->OnMenuCommand(101);
    EmbeddedArvelle::Pump(50);
    MUITexture* fresh = second->GetTexture();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->GetLeaf(0), nullptr);
    second->Raise();
    EmbeddedArvelle::Pump(50);
    ClickLeaf(second->GetTreePanel(), 0);
    MUITextureFunction* only = fresh->GetLeaf(0);
    ASSERT_NE(only, nullptr) << "the first click makes the first leaf";
    ASSERT_TRUE(DeleteTexLeaf(only));
    EmbeddedArvelle::Pump(50);
    EXPECT_EQ(fresh->GetLeaf(0), nullptr);
    EXPECT_TRUE(second->GetTreePanel()->GetLeafButton(0)->IsShown());
    EXPECT_FALSE(second->GetTreePanel()->GetLeafToggle(0)->IsShown());
    globalCore->Delete(material);
}

// "None" in the tool-bar list disconnects the parameter; the watcher then
// leaves the editor on no texture.
TEST_F(TextureEditor, NoneInTheToolBarListDisconnectsTheParameter)
{
    editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    VornListBox* list = editor->GetListBox();
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->GetCount(), 2);
    EXPECT_EQ(list->GetItemText(0), editor->GetTexture()->Name());
    EXPECT_EQ(list->GetItemText(1), "None");
    list->SetSelected(1, true);
    EmbeddedArvelle::Pump(50);
    EXPECT_FALSE(Height()->HasFunction());
    EXPECT_EQ(editor->GetTexture(), nullptr);
    std::string shown;
    editor->GetTreePanel()->GetNameEdit()->GetText(shown);
    EXPECT_EQ(shown, "No Texture Assigned");
}

// Editors on a material's "Specular Power" and "Colour" close when the
// material is deleted; the colour parameter makes a "Color" editor and a
// colour texture, New Texture puts a new tree on the parameter.
TEST_F(TextureEditor, EditorClosesWhenItsObjectGoesAndColourParametersMakeColourTextures)
{
    auto* material = dynamic_cast<ParamObj*>(globalCore->Create(StandardMaterialId));
    ASSERT_NE(material, nullptr);
    ASSERT_TRUE(OpenTextureEditor(material->GetParam(2), nullptr, false, false));
    EmbeddedArvelle::Pump(50);
    ASSERT_EQ(TextureEditors().size(), 1u);
    VornMUITextureEdit* value = TextureEditors().front();
    EXPECT_FALSE(value->IsTerrain());
    EXPECT_FALSE(value->GetOutputPreview()->IsRangeShown());
    EXPECT_EQ(std::string(value->GetTitleText().utf8_str().data()).rfind("Value Texture Editor [", 0), 0u);

    ASSERT_TRUE(OpenTextureEditor(material->GetParam(0), nullptr, false, false));
    EmbeddedArvelle::Pump(50);
    ASSERT_EQ(TextureEditors().size(), 2u);
    VornMUITextureEdit* colour = TextureEditors().back();
    EXPECT_TRUE(colour->IsColour());
    EXPECT_EQ(std::string(colour->GetTitleText().utf8_str().data()).rfind("Color Texture Editor [", 0), 0u);
    colour->OnMenuCommand(101);
    EmbeddedArvelle::Pump(50);
    auto* made = dynamic_cast<MUITexture*>(material->GetParam(0)->GetFunction());
    ASSERT_NE(made, nullptr) << "New Texture";
    EXPECT_TRUE(made->IsColor());
    EXPECT_EQ(colour->GetTexture(), made);

    globalCore->Delete(material);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this] { return TextureEditors().empty(); }, EffectWaitMs));
}
} // namespace

// What the editor's Save writes, its Load reads back into the edited
// parameter, as one undo step: Ctrl+Z gives the parameter its texture
// back, Ctrl+Y the loaded one.
TEST_F(TextureEditor, SavedTextureLoadsBackIntoTheParameterAsOneStep)
{
    editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    Function* before = Height()->GetFunction();
    ASSERT_NE(before, nullptr);
    const std::string path = folder.File("texture.pkz");
    SaveAs(editor, VornMUITextureEdit::SaveTextureCommand, path);
    const std::size_t steps = globalCore->Exchange().UndoCount();
    LoadFrom(editor, VornMUITextureEdit::LoadTextureCommand, path);
    Function* loaded = Height()->GetFunction();
    ASSERT_NE(loaded, before);
    EXPECT_EQ(LibraryBody({loaded}), LibraryBody({before}));
    EXPECT_EQ(globalCore->Exchange().UndoCount(), steps + 1);

    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(Height()->GetFunction(), before);
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_NE(Height()->GetFunction(), before);
    EXPECT_EQ(LibraryBody({Height()->GetFunction()}), LibraryBody({before}));
    EXPECT_TRUE(Messages("Library Load Error").empty());
    EXPECT_TRUE(Messages("Library Save Error").empty());
}
