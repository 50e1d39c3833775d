// The stars editor in the running program under Xvfb: the "Background
// Type" row chosen with the real pointer, which replaces the row itself
// once its handling has returned, and backdrops saved and loaded back
// through the library.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/weakref.h>

#include "SkyEditorsTest.h"
#include "VornCore/Param.h"
#include "VornCore/Plugin.h"
#include "VornTesting/EffectWait.h"
#include "VornUI/MUITreeSeperator.h"
#include "VornUI/VornBlobbyControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeNode.h"
#include "VornUI/VornTreeRootNode.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/LibraryItemFile.h"
#include "edit/editors/BackdropTypeLB.h"
#include "edit/editors/VornMUIStarsEdit.h"
#include "libraryfiles/LibraryHeaderFormat.h"
#include "libraryfiles/LibraryTypes.h"
#include "libraryfiles/ZlibCompress.h"
#include "VornUtil/VornOutputStream.h"

#include <sstream>

namespace
{
constexpr int StarsItem = 7;
constexpr unsigned NebulaId = 0x7e5a1;

// A second kind of backdrop; notes whether the backdrop it replaces was
// already gone when it was made.
class Nebula : public Backdrop
{
public:
    Nebula() { SetName("Nebula"); }
    unsigned ObjectID() const override { return NebulaId; }
    std::string TypeName() const override { return "Nebula"; }
};

// Offered as a backdrop only while a test of this suite runs: the registry
// keeps it for the rest of the process, and the suites after would find a
// third kind in the stars editor's list that the program has not.
class NebulaKind : public Plugin
{
public:
    unsigned ObjectID() override { return NebulaId; }
    OTYPE ObjectType() override { return offered ? OT_BACKDROP : OT_HIDDEN; }
    unsigned ObjectTypeFamily() override { return 0; }
    Plugged* Create() override
    {
        replacedStillThere = replaced != nullptr && globalCore->IsWorldObject(replaced);
        return new Nebula;
    }
    std::string Name() override { return "Nebula"; }

    static Plugged* replaced;
    static bool replacedStillThere;
    static bool offered;
};
Plugged* NebulaKind::replaced = nullptr;
bool NebulaKind::replacedStillThere = false;
bool NebulaKind::offered = false;

class StarsEditor : public SkyEditorsTest
{
protected:
    void SetUp() override
    {
        SkyEditorsTest::SetUp();
        if (HasFatalFailure())
            return;
        if (globalCore->Registry().GetByID(NebulaId) == nullptr)
            globalCore->Registry().Register(std::make_unique<NebulaKind>());
        NebulaKind::offered = true;
    }

    void TearDown() override
    {
        SkyEditorsTest::TearDown();
        NebulaKind::offered = false;
    }

    // The tree's rows, top to bottom, by what they are.
    static std::vector<std::string> Rows(VornMUIStarsEdit* editor)
    {
        std::vector<std::string> rows;
        VornTreeRootNode* root = editor->GetTreePanel()->GetTreeRoot();
        for (int i = 0; i < root->GetSize(); ++i)
        {
            VornMUIControl* control = root->GetAtPos(i)->GetVornMUIControl();
            if (dynamic_cast<VornBlobbyControl*>(control) != nullptr)
                rows.push_back("blob");
            else if (dynamic_cast<BackdropTypeLB*>(control) != nullptr)
                rows.push_back("type");
            else if (dynamic_cast<MUITreeSeperator*>(control) != nullptr)
                rows.push_back("separator");
            else if (dynamic_cast<VornTerminatorControl*>(control) != nullptr)
                rows.push_back("end");
            else
                rows.push_back("row");
        }
        return rows;
    }

    static BackdropTypeLB* TypeRow(VornMUIStarsEdit* editor)
    {
        return dynamic_cast<BackdropTypeLB*>(editor->GetTreePanel()->GetTreeRoot()->GetAtPos(1)->GetVornMUIControl());
    }

    // Chooses a type with the real pointer and waits for the rebuild.
    static void ChooseType(VornMUIStarsEdit* editor, int item)
    {
        BackdropTypeLB* row = TypeRow(editor);
        ASSERT_NE(row, nullptr);
        ChooseListItem(row->GetListBox(), item);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->IsRebuildPending(); }, EffectWaitMs));
    }

    static std::string Stars(const char* name, double density)
    {
        auto* made = Make<Backdrop>(Backdrop::ID, name);
        made->GetParam(0)->Set(density, globalCore->BaseFunContext());
        return LibraryBody({made});
    }
};
} // namespace

TEST_F(StarsEditor, WithoutABackdropTheTreeOffersTheKindsAndEndsAfterTheSeparator)
{
    auto* editor = Open<VornMUIStarsEdit>(115);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetTitle(), "None");
    EXPECT_EQ(Rows(editor), (std::vector<std::string>{"blob", "type", "separator", "end"}));
    VornListBox* list = TypeRow(editor)->GetListBox();
    EXPECT_EQ(Items(list), (std::vector<std::string>{"None", "", "Stars", "Nebula"}));
    EXPECT_EQ(list->GetSelected(), 0);
    EXPECT_EQ(editor->GetBuilder(), nullptr);
}

// Each choice rebuilds the tree, type row included, after the row's own
// handling: the row that took the click is still whole when it returns.
TEST_F(StarsEditor, ChoosingKindsCreatesReplacesAndDeletesTheBackdrop)
{
    auto* editor = Open<VornMUIStarsEdit>(115);
    ASSERT_NE(editor, nullptr);
    const wxWeakRef<wxWindow> firstRow(TypeRow(editor));

    ChooseType(editor, 2);
    Backdrop* stars = globalCore->GetBackdrop();
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->ObjectID(), Backdrop::ID);
    EXPECT_FALSE(firstRow) << "the old row is gone once the tree was rebuilt";
    const std::vector<std::string> rows = Rows(editor);
    ASSERT_GT(rows.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
              (std::vector<std::string>{"blob", "type", "separator", "row"}));
    EXPECT_EQ(rows.back(), "end");
    ASSERT_NE(editor->GetBuilder(), nullptr);
    EXPECT_EQ(editor->GetBuilder()->GetParamObj(), stars);
    EXPECT_TRUE(stars->CurrentlyRegistered(editor));
    EXPECT_EQ(editor->GetTitle(), "Stars");
    // The kind there is not offered again.
    EXPECT_EQ(Items(TypeRow(editor)->GetListBox()), (std::vector<std::string>{"Stars", "None", "", "Nebula"}));

    NebulaKind::replaced = stars;
    NebulaKind::replacedStillThere = true;
    ChooseType(editor, 3);
    EXPECT_FALSE(NebulaKind::replacedStillThere) << "the old backdrop goes before the new one is made";
    EXPECT_EQ(SkyObjects().size(), 1u) << "the old backdrop is gone";
    ASSERT_NE(globalCore->GetBackdrop(), nullptr);
    EXPECT_EQ(globalCore->GetBackdrop()->ObjectID(), NebulaId);
    EXPECT_EQ(editor->GetBuilder()->GetParamObj(), globalCore->GetBackdrop());
    NebulaKind::replaced = nullptr;

    // "None" as the drop-down hands it over: the row outlives its handling.
    Backdrop* nebula = globalCore->GetBackdrop();
    const wxWeakRef<wxWindow> row(TypeRow(editor));
    TypeRow(editor)->GetListBox()->SetSelected(1, true);
    EXPECT_TRUE(row) << "the row that took the choice was freed inside its handling";
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->IsRebuildPending(); }, EffectWaitMs));
    EXPECT_FALSE(row);
    EXPECT_EQ(globalCore->GetBackdrop(), nullptr);
    EXPECT_FALSE(globalCore->IsWorldObject(nebula));
    EXPECT_TRUE(SkyObjects().empty());
    EXPECT_EQ(Rows(editor), (std::vector<std::string>{"blob", "type", "separator", "end"}));
    EXPECT_EQ(editor->GetBuilder(), nullptr);
    EXPECT_EQ(editor->GetTitle(), "None");
}

// Save, delete, load: the backdrop comes back as it was saved.
TEST_F(StarsEditor, SavedBackdropLoadsBack)
{
    const std::string saved = Stars("Milky", 3.5);
    Backdrop* milky = globalCore->GetBackdrop();
    auto* editor = Open<VornMUIStarsEdit>(115);
    ASSERT_NE(editor, nullptr);
    const std::string path = folder.File("milky.pkz");
    SaveAs(editor, VornMUIStarsEdit::SaveCommand, path);
    ASSERT_EQ(services.FileDialogs().size(), 1u);
    EXPECT_EQ(services.FileDialogs()[0].info.defaultFile, "Milky.pkz");

    globalCore->Delete(milky);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->IsRebuildPending(); }, EffectWaitMs));
    EXPECT_EQ(editor->GetTitle(), "None");

    LoadFrom(editor, VornMUIStarsEdit::LoadCommand, path);
    EXPECT_TRUE(Messages("Library Load Error").empty());
    Backdrop* loaded = globalCore->GetBackdrop();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(LibraryBody({loaded}), saved);
    EXPECT_EQ(editor->GetTitle(), "Milky");
    EXPECT_EQ(editor->GetBuilder()->GetParamObj(), loaded);
    EXPECT_TRUE(loaded->CurrentlyRegistered(editor));
}

// An item holding a backdrop among other objects: only the backdrop is
// taken, in place of the one there, as one undo step.
TEST_F(StarsEditor, LoadedItemGivesOnlyItsBackdropInPlaceOfTheOldOne)
{
    const std::string path = folder.File("mixed.pkz");
    {
        Backdrop* sky = Make<Backdrop>(Backdrop::ID, "Deep Field");
        CloudLayer* stray = Make<CloudLayer>(CloudLayer::ID, "Stray");
        ASSERT_EQ(LibraryItemFile::Save(path, StarsItem, {sky, stray}, "mixed"), "");
        globalCore->Delete(sky);
        globalCore->Delete(stray);
    }
    Backdrop* old = Make<Backdrop>(Backdrop::ID, "Old Stars");
    auto* editor = Open<VornMUIStarsEdit>(115);
    ASSERT_NE(editor, nullptr);

    LoadFrom(editor, VornMUIStarsEdit::LoadCommand, path);
    EXPECT_FALSE(globalCore->IsWorldObject(old));
    ASSERT_NE(globalCore->GetBackdrop(), nullptr);
    EXPECT_EQ(globalCore->GetBackdrop()->Name(), "Deep Field");
    EXPECT_EQ(SkyObjects(), std::vector<Plugged*>{globalCore->GetBackdrop()}) << "the cloud layer is not taken";
    EXPECT_EQ(editor->GetTitle(), "Deep Field");

    // One undo step: Ctrl+Z puts the old backdrop back in its place and the
    // editor shows it; Ctrl+Y loads again.
    const auto shows = [this, editor](const std::string& name) {
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->IsRebuildPending(); }, EffectWaitMs));
        ASSERT_NE(globalCore->GetBackdrop(), nullptr);
        EXPECT_EQ(globalCore->GetBackdrop()->Name(), name);
        EXPECT_EQ(SkyObjects(), std::vector<Plugged*>{globalCore->GetBackdrop()});
        EXPECT_EQ(editor->GetTitle(), name);
        EXPECT_EQ(editor->GetBuilder()->GetParamObj(), globalCore->GetBackdrop());
    };
    ASSERT_TRUE(Type('z', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Undo: Old Stars replaced by Deep Field");
    shows("Old Stars");
    ASSERT_TRUE(Type('y', wxMOD_CONTROL));
    EXPECT_EQ(hq->GetMessageText(), "Redo: Old Stars replaced by Deep Field");
    shows("Deep Field");
    hq->SetMessageText("");
}

TEST_F(StarsEditor, UnreadableItemIsRefusedWithAMessageAndChangesNothing)
{
    std::ostringstream bytes;
    {
        VornOutputStream out(bytes);
        ASSERT_TRUE(WriteLibraryHeader(out, LibraryTypeTag(StarsItem), "broken", "", nullptr));
    }
    bytes << "not a backdrop";
    const std::string path = folder.Write("broken.pkz", ZlibCompress(bytes.str()));
    Backdrop* kept = Make<Backdrop>(Backdrop::ID, "Kept");
    auto* editor = Open<VornMUIStarsEdit>(115);
    ASSERT_NE(editor, nullptr);
    MUITreeBuilder* builder = editor->GetBuilder();

    LoadFrom(editor, VornMUIStarsEdit::LoadCommand, path);
    EXPECT_EQ(Messages("Library Load Error").size(), 1u);
    EXPECT_EQ(globalCore->GetBackdrop(), kept);
    EXPECT_EQ(editor->GetBuilder(), builder) << "the tree was not rebuilt";
    EXPECT_EQ(app->GetBusyCount(), 0);
    EXPECT_EQ(globalCore->IsLoading(), 0);
}
