// The texture editor's randomise strip in the running program, under Xvfb:
// the dice rolled with the real pointer on the terrain height's texture,
// the history walked with Undo and Redo, Commit and Discard, the menu
// refused while randomising, and a planet opened in the middle of a run.
#include "ComponentEditorTest.h"
#include "EditorWorldCleanUp.h"
#include "TreeBytes.h"

#include <set>
#include <string>
#include <vector>

#include "VornCore/Camera.h"
#include "VornCore/CentralExchange.h"
#include "VornCore/CoreRandom.h"
#include "VornCore/Function.h"
#include "VornCore/LeafFunctions.h"
#include "VornCore/MUITexture.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/TextureLeaf.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornUI/VornListBox.h"
#include "edit/binding/DeleteTexLeaf.h"
#include "materialeditors/MUIMaterialPreview.h"
#include "materialeditors/MUITextureTreePanel.h"
#include "materialeditors/RandomiseStripButtons.h"
#include "materialeditors/TextureEditorLinks.h"
#include "materialeditors/VornMUITextureEdit.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"

namespace
{
constexpr long Seed = 20261215;

class TextureRandomiseStrip : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        Remember();
    }

    void TearDown() override
    {
        ComponentEditorTest::TearDown();
        Height()->SetFunction(heightFunction);
        DeleteWorldObjectsNotIn(worldBefore, MUITexture::ID);
        std::vector<MUITextureFunction*> leaves;
        for (MUITextureFunction* leaf : globalCore->TextureLeaves())
            if (leavesBefore.count(leaf) == 0)
                leaves.push_back(leaf);
        for (MUITextureFunction* leaf : leaves)
            if (globalCore->TextureLeaves().Contains(leaf))
                DeleteTexLeaf(leaf);
        if (globalCore->Exchange().UndoCount() != undoSteps || globalCore->Exchange().CanRedo())
            globalCore->Exchange().Clear();
        planet->Update(-1, globalCore->BaseFunContext());
        // A rolled height lifts the camera over the new ground; the next
        // suites expect it, its clip planes and the flag as they were.
        if (camera == globalCore->GetCurrentCamera())
        {
            camera->SetPosition(cameraEye, globalCore->BaseFunContext());
            camera->SetRotation(cameraRotation);
            camera->Invalidate();
        }
        globalCore->UpdateClipPlanes();
        globalCore->SetModified(modifiedAtStart);
    }

    // The world as the test starts from, to put it back afterwards.
    void Remember()
    {
        planet = globalCore->PlanetObject();
        ASSERT_NE(planet, nullptr);
        heightFunction = Height()->GetFunction();
        modifiedAtStart = globalCore->IsModified();
        camera = globalCore->GetCurrentCamera();
        ASSERT_NE(camera, nullptr);
        camera->GetPosition(cameraEye, globalCore->BaseFunContext());
        cameraRotation = camera->GetRotation();
        undoSteps = globalCore->Exchange().UndoCount();
        leavesBefore = std::set<MUITextureFunction*>(globalCore->TextureLeaves().begin(),
                                                     globalCore->TextureLeaves().end());
        worldBefore.clear();
        for (int i = 0; Plugged* object = globalCore->WorldObjects().GetAt(i); ++i)
            worldBefore.insert(object);
    }

    static bool InWorld(Plugged* object) { return globalCore->WorldObjects().Contains(object); }

    Param* Height() const { return planet->GetParam(PlanetBody::HeightIndex); }

    VornMUITextureEdit* OpenOnHeight()
    {
        EXPECT_TRUE(OpenTextureEditor(Height(), nullptr, false, false));
        VornMUITextureEdit* editor = nullptr;
        EmbeddedArvelle::PumpUntil([&] {
            for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
                if (auto* open = dynamic_cast<VornMUITextureEdit*>(frame))
                    editor = open;
            return editor != nullptr && editor->IsShownOnScreen();
        }, 3000);
        EXPECT_NE(editor, nullptr);
        if (editor == nullptr)
            return nullptr;
        EmbeddedArvelle::PumpUntil([editor] { return editor->GetScreenPosition() == editor->GetPosition(); },
                                   2000);
        editor->Raise();
        EmbeddedArvelle::Pump(50);
        EXPECT_NE(editor->GetRandomiseStrip(), nullptr);
        return editor;
    }

    // A strip button pressed with the real pointer.
    static void Press(VornPushButton* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->IsShownOnScreen()) << button->GetToolTipText();
        realpointer::ClickAt(realpointer::ScreenCentre(button));
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(50);
    }

    static std::string Label(VornMUITextureEdit* editor) { return editor->GetListBox()->GetItemText(0); }

    static MUITexture* Shown(VornMUITextureEdit* editor) { return editor->GetTexture(); }

    PlanetBody* planet = nullptr;
    Function* heightFunction = nullptr;
    Camera* camera = nullptr;
    Vec3d cameraEye;
    Quaternion cameraRotation;
    bool modifiedAtStart = false;
    std::size_t undoSteps = 0;
    std::set<MUITextureFunction*> leavesBefore;
    std::set<Plugged*> worldBefore;
};
} // namespace

// Idle, only the dice show; the history buttons appear with the first roll
// and go with Commit. All sit where the strip's layout puts them from the
// tool-bar spot.
TEST_F(TextureRandomiseStrip, ButtonsSitAtTheToolBarSpotAndHistoryButtonsShowOnlyWhileRandomising)
{
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    wxWindow* parent = nullptr;
    int x = 0;
    int y = 0;
    ASSERT_TRUE(editor->GetToolBarSpot(parent, x, y));
    const int w = strip->GetAlter()->GetSize().GetWidth();
    const wxRect undo = strip->GetUndo()->GetRect();
    const wxRect commit = strip->GetCommit()->GetRect();
    const struct
    {
        VornPushButton* button;
        wxPoint at;
        const char* tip;
    } layout[] = {
        {strip->GetAlter(), wxPoint(x - 20, y + 2), "Alter Current Texture"},
        {strip->GetMakeNew(), wxPoint(x + w - 16, y + 2), "Make New Texture"},
        {strip->GetRedo(), wxPoint(x + 2 * w + 2, y + 5), "Redo"},
        {strip->GetUndo(), wxPoint(x + 2 * w + 1, y + 13), "Undo"},
        {strip->GetCommit(), wxPoint(undo.GetRight() + 1 + 10, y + 5), "Commit Current Texture"},
        {strip->GetDiscard(), wxPoint(commit.GetRight() + 1 + 4, y + 5), "Discard Randomize Changes"},
    };
    for (const auto& row : layout)
    {
        EXPECT_EQ(row.button->GetParent(), parent) << row.tip;
        EXPECT_EQ(row.button->GetPosition(), row.at) << row.tip;
        EXPECT_EQ(row.button->GetToolTipText(), row.tip);
    }
    const auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& row : layout)
            flags.push_back(row.button->IsShown());
        return flags;
    };
    EXPECT_EQ(shown(), std::vector<bool>({true, true, false, false, false, false}));
    vornsrand48(Seed);
    Press(strip->GetMakeNew());
    EXPECT_EQ(shown(), std::vector<bool>(6, true));
    Press(strip->GetCommit());
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(shown(), std::vector<bool>({true, true, false, false, false, false}));
}

// The first roll enters randomise mode: the list shows the label and is
// disabled. Undo connects the starting texture object itself, unchanged;
// Redo gives back the rolled tree byte for byte; Commit keeps it.
TEST_F(TextureRandomiseStrip, FirstRollThenUndoRedoAndCommit)
{
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    MUITexture* start = Shown(editor);
    ASSERT_NE(start, nullptr);
    const std::string startBytes = TreeBytes(start);
    ASSERT_FALSE(startBytes.empty());

    vornsrand48(Seed);
    Press(strip->GetMakeNew());
    ASSERT_TRUE(editor->IsRandomising());
    EXPECT_EQ(Label(editor), "Random Texture [2:2]");
    EXPECT_EQ(editor->GetListBox()->GetCount(), 1);
    EXPECT_FALSE(editor->GetListBox()->GetEnabled());
    MUITexture* rolled = Shown(editor);
    ASSERT_NE(rolled, nullptr);
    EXPECT_NE(rolled, start);
    EXPECT_EQ(Height()->GetFunction(), static_cast<Function*>(rolled));
    const std::string rolledBytes = TreeBytes(rolled);

    Press(strip->GetUndo());
    EXPECT_EQ(Label(editor), "Origional Texture [1:2]");
    EXPECT_EQ(Height()->GetFunction(), static_cast<Function*>(start));
    EXPECT_EQ(Shown(editor), start);
    EXPECT_EQ(TreeBytes(start), startBytes);
    EXPECT_FALSE(InWorld(rolled)) << "the rolled state left the world for its snapshot";

    Press(strip->GetRedo());
    EXPECT_EQ(Label(editor), "Random Texture [2:2]");
    ASSERT_NE(Shown(editor), nullptr);
    EXPECT_EQ(TreeBytes(Shown(editor)), rolledBytes);
    EXPECT_TRUE(InWorld(start)) << "redo leaves the starting texture as it is";

    // Undo and Redo at the ends do nothing.
    Press(strip->GetRedo());
    EXPECT_EQ(Label(editor), "Random Texture [2:2]");

    MUITexture* kept = Shown(editor);
    Press(strip->GetCommit());
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(editor->GetHistory().Count(), 0);
    EXPECT_TRUE(editor->GetListBox()->GetEnabled());
    EXPECT_EQ(Height()->GetFunction(), static_cast<Function*>(kept));
    EXPECT_EQ(TreeBytes(kept), rolledBytes);
    EXPECT_EQ(editor->GetListBox()->GetItemText(0), kept->Name()) << "the list names the textures again";
}

// Ten presses fill the history; later ones drop the oldest rolled state and
// keep the starting texture at entry 0. Going back three and rolling drops
// the redo states; the state kept by Commit is the one shown.
TEST_F(TextureRandomiseStrip, HistoryHoldsTenEntriesAndARollAfterUndoDropsRedoStates)
{
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    MUITexture* start = Shown(editor);
    vornsrand48(Seed);
    for (int i = 0; i < 10; ++i)
        Press(i % 3 == 2 ? strip->GetAlter() : strip->GetMakeNew());
    const RandomiseHistory& history = editor->GetHistory();
    EXPECT_EQ(history.Count(), 10);
    EXPECT_EQ(Label(editor), "Random Texture [10:10]");
    for (int i = 0; i < 9; ++i)
        Press(strip->GetUndo());
    EXPECT_EQ(Label(editor), "Origional Texture [1:10]");
    EXPECT_EQ(Height()->GetFunction(), static_cast<Function*>(start));
    for (int i = 0; i < 6; ++i)
        Press(strip->GetRedo());
    EXPECT_EQ(Label(editor), "Random Texture [7:10]");
    Press(strip->GetAlter());
    EXPECT_EQ(Label(editor), "Random Texture [8:8]");
    EXPECT_EQ(history.Count(), 8);

    const std::string shownBytes = TreeBytes(Shown(editor));
    Press(strip->GetCommit());
    EXPECT_EQ(TreeBytes(Height()->GetFunction()), shownBytes);
    EXPECT_TRUE(InWorld(start)) << "the starting texture stays, unconnected";
}

// Discard after several rolls deletes what they made, the copies of
// functions held by converted leaves included, and reconnects the starting
// texture: the world and the texture leaves are as before.
// Discard at the starting texture only leaves randomise mode.
TEST_F(TextureRandomiseStrip, DiscardPutsTheStartingTextureAndTheWorldBack)
{
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    MUITexture* start = Shown(editor);
    const std::string startBytes = TreeBytes(start);
    const int objects = WorldCount();
    const int leaves = globalCore->TextureLeaves().Count();

    vornsrand48(Seed);
    // The first alteration copies the starting texture, whose leaf holds
    // the planet's height function: the copy holds a copy of it.
    for (VornPushButton* button : {strip->GetAlter(), strip->GetMakeNew(), strip->GetAlter(), strip->GetMakeNew(),
                                   strip->GetUndo(), strip->GetUndo(), strip->GetAlter(), strip->GetAlter()})
        Press(button);
    EXPECT_GT(globalCore->TextureLeaves().Count(), leaves);
    Press(strip->GetDiscard());
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(Height()->GetFunction(), static_cast<Function*>(start));
    EXPECT_EQ(Shown(editor), start);
    EXPECT_EQ(TreeBytes(start), startBytes);
    EXPECT_EQ(WorldCount(), objects);
    EXPECT_EQ(globalCore->TextureLeaves().Count(), leaves);

    Press(strip->GetAlter());
    Press(strip->GetUndo());
    Press(strip->GetDiscard());
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(Height()->GetFunction(), static_cast<Function*>(start));
    EXPECT_EQ(WorldCount(), objects);
    EXPECT_EQ(globalCore->TextureLeaves().Count(), leaves);
}

// Rolls are written without undo records; a kept roll still has Open, New
// and quit offer to save the planet. Every press that connects another
// state marks it again, as after a save in the middle of a run.
TEST_F(TextureRandomiseStrip, RollsMarkThePlanetChanged)
{
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    globalCore->SetModified(false);
    vornsrand48(Seed);
    Press(strip->GetMakeNew());
    Press(strip->GetCommit());
    EXPECT_TRUE(globalCore->IsModified()) << "a kept roll";
    Press(strip->GetMakeNew());
    Press(strip->GetMakeNew());
    for (VornPushButton* button : {strip->GetUndo(), strip->GetRedo(), strip->GetAlter(), strip->GetDiscard()})
    {
        globalCore->SetModified(false);
        Press(button);
        EXPECT_TRUE(globalCore->IsModified()) << button->GetToolTipText();
    }
}

// The same seed rolls the same tree, and an alteration of the starting
// texture leaves the starting texture itself untouched.
TEST_F(TextureRandomiseStrip, SameSeedRollsTheSameTree)
{
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    MUITexture* start = Shown(editor);
    const std::string startBytes = TreeBytes(start);
    std::vector<std::string> rolls;
    for (int run = 0; run < 2; ++run)
    {
        vornsrand48(Seed);
        Press(strip->GetMakeNew());
        Press(strip->GetAlter());
        rolls.push_back(TreeBytes(Shown(editor)));
        Press(strip->GetDiscard());
    }
    EXPECT_FALSE(rolls[0].empty());
    EXPECT_EQ(rolls[0], rolls[1]);

    Press(strip->GetAlter());
    EXPECT_NE(Shown(editor), start);
    EXPECT_EQ(TreeBytes(start), startBytes);
    Press(strip->GetDiscard());
}

// While randomising, every menu command is refused with its message and
// changes nothing.
TEST_F(TextureRandomiseStrip, MenuIsRefusedWhileRandomising)
{
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    vornsrand48(Seed);
    Press(editor->GetRandomiseStrip()->GetMakeNew());
    Function* rolled = Height()->GetFunction();
    const int objects = WorldCount();
    Choose(editor, 101);
    EXPECT_EQ(Messages("Currently Randomizing"),
              std::vector<std::string>({"Cannot access the Menu while Randomizing."}));
    EXPECT_EQ(Height()->GetFunction(), rolled);
    EXPECT_EQ(WorldCount(), objects);
    EXPECT_TRUE(editor->IsRandomising());
    Press(editor->GetRandomiseStrip()->GetDiscard());
}

// The world replaced under an open editor that has history: before the old
// world goes the editor forgets the run and lets go of its texture, so
// presses meanwhile touch nothing, and it closes.
TEST_F(TextureRandomiseStrip, WorldReplacedWhileRandomisingLeavesNothingDangling)
{
    const std::string world = globalCore->SaveSnapshot();
    ASSERT_FALSE(world.empty());
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    vornsrand48(Seed);
    for (VornPushButton* button : {strip->GetMakeNew(), strip->GetAlter(), strip->GetUndo(), strip->GetMakeNew()})
        Press(button);
    ASSERT_TRUE(editor->IsRandomising());

    const wxWeakRef<VornMUIBaseEditPanel> alive(editor);
    ASSERT_EQ(globalCore->LoadSnapshot(world), 1) << globalCore->FileError();
    Remember();
    ASSERT_TRUE(alive) << "the editor closes through its event, after the load";
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(editor->GetTexture(), nullptr);
    EXPECT_EQ(editor->GetParam(), nullptr);
    EXPECT_EQ(editor->GetHistory().Count(), 0);
    EXPECT_TRUE(editor->GetStepLeaves().empty());
    EXPECT_TRUE(editor->GetStepTextures().empty());
    const int objects = WorldCount();
    const int leaves = globalCore->TextureLeaves().Count();
    editor->Discard();
    editor->Undo();
    editor->Redo();
    editor->Randomise(false);
    EXPECT_FALSE(editor->IsRandomising());
    EXPECT_EQ(WorldCount(), objects);
    EXPECT_EQ(globalCore->TextureLeaves().Count(), leaves);
    // The program's windows learn of the new world as a planet load tells them.
    GetVornApp()->GetMainWindow()->RefreshModeUI();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&alive] { return !alive; }, EffectWaitMs))
        << "the editor of the old planet's height stays open";
    EXPECT_EQ(WorldCount(), objects);
}

// A planet opened from a file while the strip has history: the editor of
// the old planet goes, and nothing of the run is left in the new world.
TEST_F(TextureRandomiseStrip, OpeningAPlanetWhileRandomisingClosesTheEditor)
{
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    vornsrand48(Seed);
    for (VornPushButton* button : {strip->GetAlter(), strip->GetMakeNew(), strip->GetUndo()})
        Press(button);
    const wxWeakRef<VornMUIBaseEditPanel> alive(editor);
    ASSERT_TRUE(GetVornApp()->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx"));
    Remember();
    const int objects = WorldCount();
    const int leaves = globalCore->TextureLeaves().Count();
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&alive] { return !alive; }, EffectWaitMs));
    EXPECT_TRUE(stow->GetOpenEditors().empty());
    EXPECT_EQ(WorldCount(), objects);
    EXPECT_EQ(globalCore->TextureLeaves().Count(), leaves);
}

// A starting texture whose leaf fractal is driven by a nested texture: an
// alteration copies the tree but shares the nested one, so the states the
// user throws away must not take it, nor its leaves, with them.
TEST_F(TextureRandomiseStrip, ThrownAwayStatesLeaveTheStartingTexturesNestedTreeAlone)
{
    auto* nested = dynamic_cast<MUITexture*>(globalCore->Create(MUITexture::ID));
    auto* tree = dynamic_cast<MUITexture*>(globalCore->Create(MUITexture::ID));
    ASSERT_NE(nested, nullptr);
    ASSERT_NE(tree, nullptr);
    nested->AddFirstTexture();
    tree->AddFirstTexture();
    auto* leaf = dynamic_cast<MUITextureLeaf*>(tree->GetLeaf(0));
    ASSERT_NE(leaf, nullptr);
    leaf->SetFractal(LeafFunctionIds::DriverFractal);
    ASSERT_NE(leaf->GetFractal(), nullptr);
    Param* size = leaf->GetFractal()->GetParam(1);
    ASSERT_NE(size, nullptr);
    size->SetFunction(nested);
    Height()->SetFunction(tree);
    MUITextureFunction* nestedLeaf = nested->GetLeaf(0);

    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(Shown(editor), tree);
    const std::string startBytes = TreeBytes(tree);
    const std::string nestedBytes = TreeBytes(nested);
    const int objects = WorldCount();
    const int leaves = globalCore->TextureLeaves().Count();
    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    vornsrand48(Seed);
    for (VornPushButton* button : {strip->GetAlter(), strip->GetMakeNew(), strip->GetAlter(), strip->GetUndo(),
                                   strip->GetUndo(), strip->GetRedo(), strip->GetDiscard()})
        Press(button);
    ASSERT_TRUE(InWorld(nested)) << "a thrown-away state deleted the starting texture's nested tree";
    EXPECT_TRUE(globalCore->TextureLeaves().Contains(nestedLeaf));
    EXPECT_EQ(size->GetFunction(), static_cast<Function*>(nested));
    EXPECT_EQ(Height()->GetFunction(), static_cast<Function*>(tree));
    EXPECT_EQ(TreeBytes(nested), nestedBytes);
    EXPECT_EQ(TreeBytes(tree), startBytes);
    EXPECT_EQ(WorldCount(), objects);
    EXPECT_EQ(globalCore->TextureLeaves().Count(), leaves);
}

// The texture on show deleted with the menu: the editor lets go of it while
// it is whole, before the parameter's watcher asks about it, and stays open
// on the bare parameter, with which the dice still roll.
TEST_F(TextureRandomiseStrip, DeletedTextureIsLetGoBeforeItDies)
{
    VornMUITextureEdit* editor = OpenOnHeight();
    ASSERT_NE(editor, nullptr);
    Choose(editor, 103);
    EXPECT_EQ(editor->GetTexture(), nullptr);
    EXPECT_EQ(Height()->GetFunction(), nullptr);
    EXPECT_EQ(editor->GetTreePanel()->GetTexture(), nullptr);
    EXPECT_EQ(editor->GetOutputPreview()->GetTexture(), nullptr);

    RandomiseStripButtons* strip = editor->GetRandomiseStrip();
    Press(strip->GetAlter());
    EXPECT_FALSE(editor->IsRandomising()) << "there is no texture to alter";
    vornsrand48(Seed);
    Press(strip->GetMakeNew());
    ASSERT_NE(editor->GetTexture(), nullptr);
    EXPECT_EQ(Height()->GetFunction(), static_cast<Function*>(editor->GetTexture()));
    Press(strip->GetDiscard());
    EXPECT_EQ(Height()->GetFunction(), nullptr);
    EXPECT_EQ(editor->GetTexture(), nullptr);
}
