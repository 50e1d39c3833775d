// The sky and sky Scatterfall editors in the running program under Xvfb:
// the atmosphere and cloud-layer branches chosen with the real pointer, a
// cloud branch deleting itself from its own list, and skies and cloud
// layers saved and loaded back through the library.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/display.h>
#include <wx/weakref.h>

#include "RepaintWait.h"
#include "SkyEditorsTest.h"
#include "VornCore/HelperObject.h"
#include "VornCore/Light.h"
#include "VornCore/Param.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/VornBranchToggleButton.h"
#include "VornUI/VornMUIBranchControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMUIControlNode.h"
#include "VornUI/VornTreeNode.h"
#include "VornUI/VornTreeRootScrollControl.h"
#include "VornUI/VornTreeRootNode.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/LibraryItemFile.h"
#include "edit/editors/SkyEditAtmosLBBranch.h"
#include "edit/editors/SkyEditCloudLBBranch.h"
#include "edit/editors/SkyEditSFLBBranch.h"
#include "edit/editors/VornMUISkyEdit.h"
#include "edit/editors/VornMUISkySFEdit.h"
#include "libraryfiles/ZlibCompress.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"
#include "VornUtil/VornOutputStream.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"

#include <sstream>

namespace
{
constexpr int SkyItem = 10;

class SkyEditor : public SkyEditorsTest
{
protected:
    static double Altitude(const CloudLayer* layer)
    {
        return layer->GetParam(0)->GetDouble(globalCore->BaseFunContext());
    }

    static std::vector<std::string> BranchTitles(const VornMUISkyEdit* editor)
    {
        std::vector<std::string> titles;
        for (SkyEditCloudLBBranch* branch : editor->GetCloudBranches())
            titles.push_back(branch->GetLayer() != nullptr ? branch->GetLayer()->Name() : "empty");
        return titles;
    }
};

// Every shown window of the rows that holds no other: the boxes, wheels and
// buttons a user reaches.
void CollectRowParts(wxWindow* window, std::vector<wxWindow*>& parts)
{
    if (!window->IsShown())
        return;
    if (window->GetChildren().empty())
        parts.push_back(window);
    for (wxWindow* child : window->GetChildren())
        CollectRowParts(child, parts);
}
} // namespace

TEST_F(SkyEditor, AtmosphereBranchCreatesAndDeletesTheAtmosphereByItsList)
{
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTitle(), "Sky Editor");
    SkyEditAtmosLBBranch* branch = editor->GetAtmosphereBranch();
    VornListBox* list = branch->GetListBox();
    EXPECT_EQ(Items(list), (std::vector<std::string>{"None", "", "Atmosphere"}));
    EXPECT_TRUE(branch->GetNull());
    EXPECT_EQ(branch->GetBuilder(), nullptr);

    ChooseListItem(list, 2);
    Atmosphere* made = globalCore->GetAtmosphere();
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(branch->GetNull());
    ASSERT_NE(branch->GetBuilder(), nullptr);
    EXPECT_EQ(branch->GetBuilder()->GetParamObj(), made);
    // The kind of the atmosphere there is no longer offered.
    EXPECT_EQ(Items(list), (std::vector<std::string>{"Atmosphere", "None"}));

    made->SetName("Thin Air");
    ChooseListItem(list, 1);
    EXPECT_EQ(globalCore->GetAtmosphere(), nullptr);
    EXPECT_FALSE(globalCore->IsWorldObject(made));
    EXPECT_TRUE(branch->GetNull());
    EXPECT_EQ(branch->GetBuilder(), nullptr);

    // Each choice is one undo step: Ctrl+Z brings the atmosphere back, in
    // the editor too, and takes back its creation; Ctrl+Y redoes both.
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Thin Air deletion");
    ASSERT_NE(globalCore->GetAtmosphere(), nullptr);
    EXPECT_EQ(globalCore->GetAtmosphere()->Name(), "Thin Air");
    ASSERT_NE(editor->GetAtmosphereBranch()->GetBuilder(), nullptr);
    EXPECT_EQ(editor->GetAtmosphereBranch()->GetBuilder()->GetParamObj(), globalCore->GetAtmosphere());
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(globalCore->GetAtmosphere(), nullptr);
    EXPECT_TRUE(editor->GetAtmosphereBranch()->GetNull());
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(globalCore->GetAtmosphere(), nullptr);
    EXPECT_TRUE(editor->GetAtmosphereBranch()->GetNull());
    hq->SetMessageText("");
}

// At every size the frame takes, the tree fills the body: a layer added
// with the real pointer shows its rows on the screen, at a size that holds
// them without the scroll bar, and lies where it can be seen, above the sea.
TEST_F(SkyEditor, TreeFillsTheEditorAtEverySizeAndANewLayerShowsAboveTheSea)
{
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);
    VornMainMUITreeControl* panel = editor->GetTreePanel();
    wxWindow* body = editor->GetBodyPanel();
    const auto rowsView = [panel] { return panel->GetTreeRoot()->GetVornMUIControl(); };
    EXPECT_EQ(rowsView()->GetSize().y, body->GetSize().y) << "as opened";
    ChooseMenuEntry(editor->GetMenuButton(), VornMUISkyEdit::AddCloudLayerCommand);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetCloudBranches().size() == 1; }, EffectWaitMs));
    SkyEditCloudLBBranch* branch = editor->GetCloudBranches()[0];
    ChooseListItem(branch->GetListBox(), 4);
    CloudLayer* layer = branch->GetLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_GT(Altitude(layer), globalCore->SeaLevel() + 1000.0) << "the new layer lies under the sea";
    ASSERT_NE(branch->GetBuilder(), nullptr);
    const std::vector<MUITreeBuilder::ParamRow> rows = branch->GetBuilder()->GetParamRows();
    ASSERT_EQ(rows.size(), 3u);
    realpointer::ClickAt(
        realpointer::ScreenCentre(static_cast<VornMUIBranchControl*>(branch->GetVornMUIControl())->GetToggle()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([branch] { return branch->IsExpanded(); }, EffectWaitMs));

    const struct
    {
        wxSize bodySize;
        bool holdsEveryRow;
    } sizes[] = {{{560, 460}, true}, {{460, 120}, false}, {{700, 520}, true}};
    for (const auto& size : sizes)
    {
        SCOPED_TRACE(testing::Message() << "body " << size.bodySize.x << " x " << size.bodySize.y);
        editor->SetBodySize(size.bodySize);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
            [editor, size] { return editor->GetClientSize().x == size.bodySize.x; }, EffectWaitMs));
        // The frame's new size reaches the body, the tree and its scroll bar
        // over a few passes of the event loop.
        EmbeddedArvelle::PumpUntil(
            [&] {
                return panel->GetSize().y == body->GetSize().y && rowsView()->GetSize().y == body->GetSize().y &&
                       panel->GetScrollBar()->IsShown() == !size.holdsEveryRow;
            },
            3000);
        EXPECT_EQ(panel->GetSize().y, body->GetSize().y);
        EXPECT_EQ(rowsView()->GetSize().y, body->GetSize().y) << "the rows are drawn into a view of another height";
        EXPECT_EQ(panel->GetScrollBar()->IsShown(), !size.holdsEveryRow);
        if (!size.holdsEveryRow)
            continue;
        ASSERT_TRUE(WaitForRepaint(*panel));
        const wxRect view = rowsView()->GetScreenRect().Intersect(body->GetScreenRect());
        for (const MUITreeBuilder::ParamRow& row : rows)
        {
            const wxRect shown = row.node->GetVornMUIControl()->GetScreenRect();
            if (!view.Contains(shown))
            {
                ADD_FAILURE() << row.param->GetName() << " lies outside the view";
                continue;
            }
            // The row is painted there: not only the tree's background.
            const wxImage shot = imagepixels::ScreenImage(shown);
            const wxColour background = CtoWxC(panel->GetBackgroundCol());
            int painted = 0;
            for (int y = 0; y < shot.GetHeight(); ++y)
                for (int x = 0; x < shot.GetWidth(); ++x)
                    painted += imagepixels::ColourDistance(imagepixels::PixelOf(shot, x, y), background) > 30 ? 1 : 0;
            EXPECT_GT(painted, 20) << row.param->GetName() << " is not drawn";
        }
    }
}

// Rows added with the real pointer make the frame taller, so they are on the
// screen without scrolling; it stays inside the display's work area, even
// from near its bottom, and a frame the user made larger keeps its size when
// the rows go again.
TEST_F(SkyEditor, ANewLayersRowsGrowTheFrameWithinTheWorkArea)
{
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);
    VornMainMUITreeControl* panel = editor->GetTreePanel();
    const wxRect area = wxDisplay(0u).GetClientArea();
    const wxRect opened = editor->GetRect();
    editor->Move(opened.x, area.GetBottom() - opened.height - 20);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetScreenPosition() == editor->GetPosition(); },
                                           EffectWaitMs));
    EmbeddedArvelle::Pump(50);

    ChooseMenuEntry(editor->GetMenuButton(), VornMUISkyEdit::AddCloudLayerCommand);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetCloudBranches().size() == 1; }, EffectWaitMs));
    SkyEditCloudLBBranch* branch = editor->GetCloudBranches()[0];
    ChooseListItem(branch->GetListBox(), 4);
    ASSERT_NE(branch->GetBuilder(), nullptr);
    auto* header = static_cast<VornMUIBranchControl*>(branch->GetVornMUIControl());
    realpointer::ClickAt(realpointer::ScreenCentre(header->GetToggle()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([branch] { return branch->IsExpanded(); }, EffectWaitMs));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([panel] { return !panel->GetScrollBar()->IsShown(); }, EffectWaitMs))
        << "the new rows are reached only by scrolling";
    EmbeddedArvelle::Pump(100);

    const wxRect grown = editor->GetScreenRect();
    EXPECT_GT(grown.height, opened.height);
    EXPECT_EQ(grown.width, opened.width);
    EXPECT_TRUE(area.Contains(grown)) << "the frame leaves the work area";
    const wxRect body = editor->GetBodyPanel()->GetScreenRect();
    for (const MUITreeBuilder::ParamRow& row : branch->GetBuilder()->GetParamRows())
        EXPECT_TRUE(body.Contains(row.node->GetVornMUIControl()->GetScreenRect()))
            << row.param->GetName() << " is not on the screen";

    // Made larger by the user, the frame keeps its size when the rows close.
    editor->SetSize(editor->GetSize() + wxSize(0, 60));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor, grown] { return editor->GetSize().y == grown.height + 60; },
                                           EffectWaitMs))
        << editor->GetSize().y << " after " << grown.height;
    realpointer::ClickAt(realpointer::ScreenCentre(header->GetToggle()));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([branch] { return !branch->IsExpanded(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(editor->GetSize().y, grown.height + 60);
}

// The other editors built on a parameter tree: after the frame is resized,
// each tree draws its rows into the height it was given.
TEST_F(SkyEditor, EveryEditorsTreeFollowsTheFramesSize)
{
    for (const int id : {101, 102, 105, 113, 115})
    {
        SCOPED_TRACE(testing::Message() << "editor " << id);
        auto* editor = Open<VornMUIBaseEditPanel>(id);
        ASSERT_NE(editor, nullptr);
        editor->SetBodySize(620, 480);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetClientSize().x == 620; }, EffectWaitMs));
        std::vector<VornMainMUITreeControl*> trees;
        for (wxWindow* child : editor->GetBodyPanel()->GetChildren())
            if (auto* tree = dynamic_cast<VornMainMUITreeControl*>(child))
                trees.push_back(tree);
        ASSERT_FALSE(trees.empty());
        // The new size reaches each tree and its rows over a few passes of the event loop.
        EmbeddedArvelle::PumpUntil(
            [&trees] {
                return std::all_of(trees.begin(), trees.end(), [](VornMainMUITreeControl* tree) {
                    return tree->GetSize().y > 300 &&
                           tree->GetTreeRoot()->GetVornMUIControl()->GetSize().y == tree->GetSize().y;
                });
            },
            3000);
        for (VornMainMUITreeControl* tree : trees)
        {
            EXPECT_GT(tree->GetSize().y, 300);
            EXPECT_EQ(tree->GetTreeRoot()->GetVornMUIControl()->GetSize().y, tree->GetSize().y);
        }
        stow->CloseAllEditors(nullptr);
        EmbeddedArvelle::Pump(30);
    }
}

// At the size each editor opens with, every row's last box lies inside the
// frame, also where a label moves the rows' values right (the sun's third
// Direction box and its Offset row were past the frame's edge).
TEST_F(SkyEditor, EveryEditorsRowsLieInsideItsFrameAtTheDefaultSize)
{
    Make<Atmosphere>(Atmosphere::ID, "Air");
    Make<CloudLayer>(CloudLayer::ID, "Layer");
    const auto rowsInside = [](VornMUIBaseEditPanel* editor) {
        EmbeddedArvelle::Pump(100);
        wxWindow* body = editor->GetBodyPanel();
        const wxRect inside(body->GetScreenPosition(), body->GetSize());
        int parts = 0;
        for (wxWindow* child : body->GetChildren())
        {
            auto* tree = dynamic_cast<VornMainMUITreeControl*>(child);
            if (tree == nullptr)
                continue;
            std::vector<wxWindow*> found;
            CollectRowParts(tree->GetTreeRoot()->GetVornMUIControl(), found);
            for (wxWindow* part : found)
            {
                const wxRect at = part->GetScreenRect();
                EXPECT_LE(at.GetRight(), inside.GetRight())
                    << "a box reaches " << at.GetRight() - inside.GetRight() << " px past the frame";
                EXPECT_GE(at.x, inside.x);
            }
            parts += static_cast<int>(found.size());
        }
        EXPECT_GT(parts, 0);
    };
    for (const int id : {101, 102, 105, 110, 111, 112, 113, 115})
    {
        SCOPED_TRACE(testing::Message() << "editor " << id);
        auto* editor = Open<VornMUIBaseEditPanel>(id);
        ASSERT_NE(editor, nullptr);
        rowsInside(editor);
        stow->CloseAllEditors(nullptr);
        EmbeddedArvelle::Pump(30);
    }
    // The editors an object opens in (by its kind, or the generic one), for
    // the lights of the world.
    const TList<Light*>& lights = globalCore->Lights();
    for (int i = 0; i < lights.Count(); ++i)
    {
        SCOPED_TRACE(lights.GetAt(i)->Name());
        VornMUIBaseEditPanel* editor = stow->OpenEditorFor(lights.GetAt(i));
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, EffectWaitMs));
        rowsInside(editor);
        stow->CloseAllEditors(nullptr);
        EmbeddedArvelle::Pump(30);
    }
}

// Through the editor's own menu with the real pointer.
TEST_F(SkyEditor, AddingACloudLayerTwiceLeavesOneEmptyBranchUntilItsKindIsChosen)
{
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);
    ChooseMenuEntry(editor->GetMenuButton(), VornMUISkyEdit::AddCloudLayerCommand);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetCloudBranches().size() == 1; }, EffectWaitMs));
    ChooseMenuEntry(editor->GetMenuButton(), VornMUISkyEdit::AddCloudLayerCommand);
    EmbeddedArvelle::Pump(100);
    ASSERT_EQ(editor->GetCloudBranches().size(), 1u);
    SkyEditCloudLBBranch* branch = editor->GetCloudBranches()[0];
    EXPECT_EQ(branch->GetLayer(), nullptr);
    VornListBox* list = branch->GetListBox();
    EXPECT_EQ(Items(list), (std::vector<std::string>{"None", "Delete", "Load...", "", "Cloud Layer"}));

    ChooseListItem(list, 4);
    ASSERT_EQ(globalCore->CloudLayers().Count(), 1);
    EXPECT_EQ(branch->GetLayer(), globalCore->CloudLayers().GetAt(0));
    ASSERT_NE(branch->GetBuilder(), nullptr);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"Cloud Layer", "Delete", "Load...", "Save..."}));

    // With a kind chosen the next one may be added.
    editor->OnMenuCommand(VornMUISkyEdit::AddCloudLayerCommand);
    EXPECT_EQ(BranchTitles(editor), (std::vector<std::string>{"Cloud Layer", "empty"}));
}

// The branch is taken out of the tree from inside its own list's handling
// and freed only at the next command, so the handling never runs on in a
// freed branch.
TEST_F(SkyEditor, DeleteTakesTheBranchAndItsLayerAwayAtOnceAndFreesTheBranchLater)
{
    CloudLayer* high = Make<CloudLayer>(CloudLayer::ID, "High");
    CloudLayer* low = Make<CloudLayer>(CloudLayer::ID, "Low");
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);
    // The last of the world's list first.
    ASSERT_EQ(BranchTitles(editor), (std::vector<std::string>{"Low", "High"}));
    SkyEditCloudLBBranch* branch = editor->GetCloudBranches()[0];
    const wxWeakRef<wxWindow> header(branch->GetVornMUIControl());

    ChooseListItem(branch->GetListBox(), 1);
    EXPECT_FALSE(globalCore->IsWorldObject(low));
    EXPECT_TRUE(globalCore->IsWorldObject(high));
    EXPECT_EQ(BranchTitles(editor), std::vector<std::string>{"High"});
    int at = -1;
    EXPECT_FALSE(editor->GetTreeNode()->GetNodePos(branch, at));
    EXPECT_EQ(editor->RetiredBranchCount(), 1);
    ASSERT_TRUE(header);
    EXPECT_FALSE(header->IsShown());

    EmbeddedArvelle::Pump(100);
    editor->OnMenuCommand(VornMUISkyEdit::AddCloudLayerCommand);
    EXPECT_EQ(editor->RetiredBranchCount(), 0);
    EXPECT_FALSE(header);

    // The deletion is one undo step: the layer comes back with its branch.
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Low deletion");
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"High", "Low"}));
    EXPECT_EQ(BranchTitles(editor), (std::vector<std::string>{"Low", "High"}));
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(LayerNames(), std::vector<std::string>{"High"});
    EXPECT_EQ(BranchTitles(editor), std::vector<std::string>{"High"});
    hq->SetMessageText("");
}

// Save, then a different sky, then load: the saved sky comes back as it
// was and nothing of the other stays.
TEST_F(SkyEditor, SavedSkyLoadsBackInPlaceOfTheSkyThere)
{
    Atmosphere* air = Make<Atmosphere>(Atmosphere::ID, "Saved Air");
    air->GetParam(1)->Set(2.5, globalCore->BaseFunContext());
    CloudLayer* high = Make<CloudLayer>(CloudLayer::ID, "High");
    high->GetParam(0)->Set(9000.0, globalCore->BaseFunContext());
    CloudLayer* low = Make<CloudLayer>(CloudLayer::ID, "Low");
    const std::string saved = LibraryBody({air, high, low});
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);
    const std::string path = folder.File("saved sky.pkz");
    SaveAs(editor, VornMUISkyEdit::SaveSkyCommand, path);
    ASSERT_EQ(services.FileDialogs().size(), 1u);
    EXPECT_EQ(services.FileDialogs()[0].info.defaultFile, "Saved Air.pkz");
    EXPECT_TRUE(services.Dialogs().empty()) << "no save error";

    for (Plugged* object : std::vector<Plugged*>{air, high, low})
        globalCore->Delete(object);
    Atmosphere* other = Make<Atmosphere>(Atmosphere::ID, "Other Air");
    for (const char* name : {"One", "Two", "Three"})
        Make<CloudLayer>(CloudLayer::ID, name);
    stow->CloseAllEditors(nullptr);
    editor = Open<VornMUISkyEdit>(110);
    ASSERT_EQ(editor->GetCloudBranches().size(), 3u);

    LoadFrom(editor, VornMUISkyEdit::LoadSkyCommand, path);
    EXPECT_TRUE(Messages("Library Load Error").empty());
    EXPECT_FALSE(globalCore->IsWorldObject(other));
    ASSERT_NE(globalCore->GetAtmosphere(), nullptr);
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"High", "Low"}));
    EXPECT_EQ(SkyObjects().size(), 3u) << "only the loaded sky is left";
    CloudLayer* loadedHigh = globalCore->CloudLayers().GetAt(0);
    EXPECT_DOUBLE_EQ(Altitude(loadedHigh), 9000.0);
    EXPECT_EQ(LibraryBody({globalCore->GetAtmosphere(), loadedHigh, globalCore->CloudLayers().GetAt(1)}),
              saved);
    // The tree follows the new sky.
    EXPECT_EQ(BranchTitles(editor), (std::vector<std::string>{"Low", "High"}));
    EXPECT_EQ(editor->GetAtmosphereBranch()->GetBuilder()->GetParamObj(), globalCore->GetAtmosphere());
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_EQ(globalCore->IsLoading(), 0);

    // One undo step: Ctrl+Z brings back the sky that was there, in the
    // editor too; Ctrl+Y loads again.
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Other Air, One, Two, Three replaced by Saved Air, High, Low");
    ASSERT_NE(globalCore->GetAtmosphere(), nullptr);
    EXPECT_EQ(globalCore->GetAtmosphere()->Name(), "Other Air");
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_EQ(SkyObjects().size(), 4u);
    EXPECT_EQ(BranchTitles(editor), (std::vector<std::string>{"Three", "Two", "One"}));
    EXPECT_EQ(editor->GetAtmosphereBranch()->GetBuilder()->GetParamObj(), globalCore->GetAtmosphere());
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    ASSERT_NE(globalCore->GetAtmosphere(), nullptr);
    EXPECT_EQ(globalCore->GetAtmosphere()->Name(), "Saved Air");
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"High", "Low"}));
    EXPECT_EQ(SkyObjects().size(), 3u);
    EXPECT_EQ(BranchTitles(editor), (std::vector<std::string>{"Low", "High"}));
    hq->SetMessageText("");
}

TEST_F(SkyEditor, LoadedCloudLayersJoinTheLayersThere)
{
    Atmosphere* air = Make<Atmosphere>(Atmosphere::ID, "Kept Air");
    const std::string path = folder.File("two layers.pkz");
    {
        Atmosphere* otherAir = Make<Atmosphere>(Atmosphere::ID, "Other Air");
        CloudLayer* a = Make<CloudLayer>(CloudLayer::ID, "A");
        CloudLayer* b = Make<CloudLayer>(CloudLayer::ID, "B");
        ASSERT_EQ(LibraryItemFile::Save(path, SkyItem, {otherAir, a, b}, "two layers"), "");
        for (Plugged* object : std::vector<Plugged*>{otherAir, a, b})
            globalCore->Delete(object);
    }
    Make<CloudLayer>(CloudLayer::ID, "Existing");
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);

    LoadFrom(editor, VornMUISkyEdit::LoadCloudLayersCommand, path);
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"Existing", "A", "B"}));
    EXPECT_EQ(globalCore->GetAtmosphere(), air);
    EXPECT_EQ(SkyObjects().size(), 4u) << "the item's atmosphere is not taken";
    EXPECT_EQ(BranchTitles(editor), (std::vector<std::string>{"B", "A", "Existing"}));

    // One undo step takes both loaded layers out again.
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(LayerNames(), std::vector<std::string>{"Existing"});
    EXPECT_EQ(BranchTitles(editor), std::vector<std::string>{"Existing"});
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(LayerNames(), (std::vector<std::string>{"Existing", "A", "B"}));
    EXPECT_EQ(BranchTitles(editor), (std::vector<std::string>{"B", "A", "Existing"}));
    EXPECT_EQ(globalCore->GetAtmosphere(), air);
}

// A cloud branch's own "Save..." and, in a new branch, "Load...".
TEST_F(SkyEditor, CloudLayerSavedFromItsBranchLoadsIntoAnEmptyBranch)
{
    CloudLayer* cirrus = Make<CloudLayer>(CloudLayer::ID, "Cirrus");
    cirrus->GetParam(1)->Set(0.125, globalCore->BaseFunContext());
    const std::string saved = LibraryBody({cirrus});
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);
    const std::string path = folder.File("cirrus.pkz");
    services.QueueFileChoice(path);
    ChooseListItem(editor->GetCloudBranches()[0]->GetListBox(), 3);
    ASSERT_EQ(services.FileDialogs().size(), 1u);
    EXPECT_EQ(editor->GetCloudBranches()[0]->GetListBox()->GetSelected(), 0);

    globalCore->Delete(cirrus);
    editor->OnMenuCommand(VornMUISkyEdit::AddCloudLayerCommand);
    SkyEditCloudLBBranch* empty = editor->GetCloudBranches().back();
    ASSERT_EQ(empty->GetLayer(), nullptr);
    {
        const ModalSteps steps(OpenBrowser, {ModalSteps::Do([path] { OpenBrowser()->ChooseFile(path); })});
        ChooseListItem(empty->GetListBox(), 2);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&steps] { return steps.Finished(); }, EffectWaitMs));
    }
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([empty] { return empty->GetLayer() != nullptr; }, EffectWaitMs));
    EXPECT_EQ(LayerNames(), std::vector<std::string>{"Cirrus"});
    EXPECT_EQ(LibraryBody({empty->GetLayer()}), saved);
    EXPECT_EQ(Items(empty->GetListBox()).front(), "Cirrus");
    EXPECT_EQ(empty->GetBuilder()->GetParamObj(), empty->GetLayer());

    // Loaded over a layer, the load is one undo step that brings it back.
    empty->GetLayer()->SetName("Stratus");
    {
        const ModalSteps steps(OpenBrowser, {ModalSteps::Do([path] { OpenBrowser()->ChooseFile(path); })});
        ChooseListItem(empty->GetListBox(), 2);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&steps] { return steps.Finished(); }, EffectWaitMs));
    }
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([] { return LayerNames() == std::vector<std::string>{"Cirrus"}; },
                                           EffectWaitMs));
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Stratus replaced by Cirrus");
    EXPECT_EQ(LayerNames(), std::vector<std::string>{"Stratus"});
    EXPECT_EQ(BranchTitles(editor), std::vector<std::string>{"Stratus"});
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(LayerNames(), std::vector<std::string>{"Cirrus"});
    EXPECT_EQ(BranchTitles(editor), std::vector<std::string>{"Cirrus"});
    EXPECT_EQ(LibraryBody({globalCore->CloudLayers().GetAt(0)}), saved);
    hq->SetMessageText("");
}

// A sky item whose body cannot be read: the error is told and the sky and
// its tree stay as they were.
TEST_F(SkyEditor, UnreadableSkyIsRefusedWithAMessageAndChangesNothing)
{
    Atmosphere* air = Make<Atmosphere>(Atmosphere::ID, "Air");
    Make<CloudLayer>(CloudLayer::ID, "Layer");
    std::ostringstream bytes;
    {
        VornOutputStream out(bytes);
        ASSERT_TRUE(WriteLibraryHeader(out, LibraryTypeTag(SkyItem), "broken", "", nullptr));
    }
    bytes << "no objects here at all";
    const std::string path = folder.Write("broken.pkz", ZlibCompress(bytes.str()));
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);
    SkyEditCloudLBBranch* branch = editor->GetCloudBranches()[0];

    LoadFrom(editor, VornMUISkyEdit::LoadSkyCommand, path);
    EXPECT_EQ(Messages("Library Load Error"),
              std::vector<std::string>{"Sorry, that library doesn't contain a Atmosphere."});
    EXPECT_EQ(globalCore->GetAtmosphere(), air);
    EXPECT_EQ(LayerNames(), std::vector<std::string>{"Layer"});
    EXPECT_EQ(editor->GetCloudBranches(), std::vector<SkyEditCloudLBBranch*>{branch});
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_EQ(globalCore->IsLoading(), 0);
}

// A cloud-layer item that holds something else: refused with a message,
// and what it held does not stay in the world.
TEST_F(SkyEditor, CloudBranchRefusesAnItemWithoutACloudLayer)
{
    const std::string path = folder.File("not clouds.pkz");
    {
        auto* stars = Make<Backdrop>(Backdrop::ID, "Stars");
        ASSERT_EQ(LibraryItemFile::Save(path, 12, {stars}, "not clouds"), "");
        globalCore->Delete(stars);
    }
    auto* editor = Open<VornMUISkyEdit>(110);
    ASSERT_NE(editor, nullptr);
    editor->OnMenuCommand(VornMUISkyEdit::AddCloudLayerCommand);
    SkyEditCloudLBBranch* empty = editor->GetCloudBranches().back();
    {
        const ModalSteps steps(OpenBrowser, {ModalSteps::Do([path] { OpenBrowser()->ChooseFile(path); })});
        ChooseListItem(empty->GetListBox(), 2);
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&steps] { return steps.Finished(); }, EffectWaitMs));
    }
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !Messages("Library Load Error").empty(); }, EffectWaitMs));
    EXPECT_EQ(Messages("Library Load Error"),
              std::vector<std::string>{"Sorry, that library item holds Stars, not Cloud Layer."});
    EXPECT_TRUE(SkyObjects().empty());
    EXPECT_EQ(empty->GetLayer(), nullptr);
    EXPECT_EQ(app->GetBusyCount(), 0);
}

// The Scatterfall area selected when the editor opens names it; every layer
// shows only the parameters that accept a function, with no list to choose.
TEST_F(SkyEditor, SkyScatterfallEditorShowsEachLayerThroughTheSelectedArea)
{
    CloudLayer* high = Make<CloudLayer>(CloudLayer::ID, "High");
    Make<CloudLayer>(CloudLayer::ID, "Low");
    auto* area = Make<HelperObject>(CircleScatterfall::ID, "Meadow");
    ASSERT_NE(area, nullptr);

    auto* none = Open<VornMUISkySFEdit>(113);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetTitle(), "None");
    EXPECT_EQ(none->GetScatterfall(), nullptr);
    stow->CloseAllEditors(nullptr);

    Select(area);
    auto* editor = Open<VornMUISkySFEdit>(113);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTitle(), "Meadow");
    ASSERT_EQ(editor->GetBranches().size(), 2u);
    SkyEditSFLBBranch* last = editor->GetBranches()[1];
    EXPECT_EQ(last->GetLayer(), high);
    EXPECT_FALSE(last->GetListBox()->IsShown());
    EXPECT_EQ(Items(last->GetListBox()), std::vector<std::string>{"Cloud Layer"});
    ASSERT_NE(last->GetBuilder(), nullptr);
    int accepting = 0;
    for (int i = 0; i < high->NumParams(); ++i)
        accepting += high->GetParam(i)->AcceptsFunction() != 0 ? 1 : 0;
    EXPECT_EQ(static_cast<int>(last->GetBuilder()->GetParamRows().size()), accepting);
    for (const MUITreeBuilder::ParamRow& row : last->GetBuilder()->GetParamRows())
        EXPECT_NE(row.param->AcceptsFunction(), 0) << row.param->GetName();
    // The selection moving on does not move the editor; the area going
    // leaves it without one.
    Select(nullptr);
    EXPECT_EQ(editor->GetTitle(), "Meadow");
    globalCore->Delete(area);
    EXPECT_EQ(editor->GetTitle(), "None");
}
