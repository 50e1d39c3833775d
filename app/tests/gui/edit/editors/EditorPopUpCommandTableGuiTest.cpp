// Every entry of the editors' pop-up menus chosen with the real pointer, as
// the live editors list them, in one pass over every editor the edit mode
// can open: each editor opened as a user opens it, each entry checked for
// what its handler does (a library file written, the library browser of the
// right kind or a dialog shown, an object made or deleted, a job queued),
// the world put back after.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandCrawl.h"
#include "CommandTable.h"
#include "ComponentEditorTest.h"
#include "EditorWorldCleanUp.h"
#include "HeightRowGraphEditor.h"
#include "StraightCameraPath.h"
#include "VornCore/Camera.h"
#include "VornCore/Environment.h"
#include "VornCore/Function.h"
#include "VornCore/Material.h"
#include "VornCore/MUITexture.h"
#include "VornCore/POcean.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornCore/Plugin.h"
#include "VornCore/Satellite.h"
#include "VornTesting/ModalScript.h"
#include "edit/editors/VornMUISFEdit.h"
#include "edit/panels/EditorCatalogue.h"
#include "graph/PUIFunctionGraphPanel.h"
#include "graph/PUIGraphNode.h"
#include "graph/VornMUICreateBox.h"
#include "graph/VornMUISelectionBox.h"
#include "graph/VornPUIGraphEdit.h"
#include "log/VornMUIMovieEdit.h"
#include "materialeditors/NodeJanitorDialog.h"
#include "materialeditors/TextureEditorLinks.h"
#include "materialeditors/VornMUIMaterialEdit.h"
#include "materialeditors/VornMUITextureEdit.h"
#include "renderroom/VornUplinkEntry.h"
#include "browse/VornLogEntry.h"
#include "shell/ApplicationData.h"
#include "terraindialogs/VornMUITerrainExport.h"
#include "terraindialogs/VornMUITerrainImport.h"
#include "view/CameraPathRecorder.h"
#include "edit/editors/SkyEditCloudLBBranch.h"
#include "edit/editors/VornMUICameraEdit.h"
#include "edit/editors/VornMUILandEdit.h"
#include "edit/editors/VornMUIMoonEdit.h"
#include "edit/editors/VornMUIObjectKindEdit.h"
#include "edit/editors/VornMUIPrimitiveEdit.h"
#include "edit/editors/VornMUISkyEdit.h"
#include "edit/editors/VornMUIStarsEdit.h"
#include "edit/editors/VornMUISunEdit.h"
#include "edit/editors/VornMUIWaterEdit.h"
#include "edit/panels/MUIMainWindowCG.h"
#include "edit/panels/VornMUITopWindow.h"
#include "sceneeditors/VornMUIStateEdit.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "shell/VornLibraryImport.h"
#include "shell/VornTextEntryDialog.h"

namespace
{
using SideControls = MUIMainWindowCG;

// The library kinds the editors save and load, as their files name them.
enum PopUpLibrary
{
    // These values are compared with the type code of the library browser and passed to
    // LibraryDisplayName, so they cannot be renumbered here alone.
    TextureItems = 1,
    LandMaterialItems = 2,
    ValueTextureItems = 3,
    MaterialItems = 5,
    SatelliteItems = 6,
    StarsItems = 7,
    SunItems = 8,
    PrimitiveItems = 9,
    SkyItems = 10,
    RingItems = 11,
    OceanItems = 13
};

// The name dialog in its modal loop, or null.
VornTextEntryDialog* NameDialogShown() { return InModalLoop<VornTextEntryDialog>(); }

// Every world object that keeps parameters has its base state.
bool EveryObjectHasItsBase()
{
    const TList<Plugged*>& objects = globalCore->WorldObjects();
    // Objects that are not a ParamObj are passed over, and a world without any ParamObj counts as
    // complete.
    for (int i = 0; i < objects.Count(); ++i)
        if (const auto* object = dynamic_cast<const ParamObj*>(objects.GetAt(i)); object && !object->HasBaseState())
            return false;
    return true;
}

std::vector<SceneState> StateValues()
{
    // The caller gets a list of its own. Changing a weight in it does nothing to the world until
    // the list goes back through SetSceneStateValues.
    std::vector<SceneState> values;
    globalCore->GetSceneStateValues(values);
    return values;
}

// The editors edit mode can open, as the catalogue lists them: those of
// one at a time and those of the world's objects.
std::vector<int> EditorIdsOfTheProgram()
{
    // The scan runs from 100 up to, but not including, twice the id of the first object editor. An
    // editor given an id outside that range would need this range widened before the pass could
    // visit it.
    std::vector<int> ids;
    for (int id = 100; id < 2 * EditorCatalogue::FirstObjectEditor; ++id)
        if (EditorCatalogue::IsBuilt(id) && EditorCatalogue::CanOpen(id))
            ids.push_back(id);
    return ids;
}

// The entries of an editor's pop-up menu, with the editor that offers them.
struct EditorPopUp
{
    // The members are used in a fixed order: open, then rows with the editor that open returned,
    // then restore once the rows have run. The functions hold a pointer to the test fixture, so an
    // entry must not outlive it.
    int editorId;
    const char* name;
    std::function<VornMUIBaseEditPanel*()> open;
    // Called only after the editor is open, because the rows keep pointers to the live editor and
    // take the id of its menu button for their names.
    std::function<std::vector<CommandRow>(VornMUIBaseEditPanel*)> rows;
    // Puts back what the rows changed, when deleting what they made is not enough.
    std::function<void()> restore;
};

// The rows of an editor are steps of one sequence and not separate tests. What an early row notes
// in a member here, a later row reads, so rows cannot be reordered, left out or run alone without
// checking which members they share.
class EditorPopUpCommands : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        // The world is noted twice: as pointers, to find and delete what was added, and as names,
        // to compare at the end even when the objects themselves have been replaced.
        worldBefore = WorldObjectsNow();
        worldAtStart = WorldKinds();
    }

    void TearDown() override
    {
        // TearDown runs even when SetUp stopped early. A null stow means that there are no editors
        // to close and no world to put back.
        if (stow != nullptr)
        {
            // Editors are closed and the selection is dropped before the objects go, so that
            // neither still refers to an object while it is being deleted.
            CloseEditors();
            Select(nullptr);
            DeleteNewestWorldObjectsNotIn(worldBefore);
            EXPECT_EQ(WorldKinds(), worldAtStart) << "the test left the world changed";
        }
        ComponentEditorTest::TearDown();
    }

    static std::vector<std::string> WorldKinds()
    {
        std::vector<std::string> kinds;
        for (const Plugged* object : WorldObjectsNow())
            kinds.push_back(object->TypeName() + " " + object->Name());
        // Sorting makes the comparison ignore the order of the objects in the world. Two objects
        // of the same kind and name stay two entries, so a lost or added duplicate still shows.
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }

    void CloseEditors()
    {
        hq->CloseAllEditors();
        // The result of the wait is not checked: if an editor stays open, the caller goes on once
        // the limit has passed.
        EmbeddedArvelle::PumpUntil([this] { return stow->GetOpenEditors().empty(); }, 3000);
    }

    // The editor opened by a click on a control of the top bar.
    VornMUIBaseEditPanel* OpenFromTop(unsigned control, int editorId)
    {
        realpointer::ClickOn(hq->GetTopWindow()->GetControl(control));
        // An EXPECT and not an ASSERT, because GoogleTest's ASSERT can be used only in functions
        // that return nothing. The editor may therefore still be null below, and the test itself
        // stops on that.
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil([this, editorId] { return hq->FindEditor(editorId) != nullptr; },
                                               EffectWaitMs));
        VornMUIBaseEditPanel* editor = hq->FindEditor(editorId);
        if (editor != nullptr)
            EXPECT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, EffectWaitMs));
        EmbeddedArvelle::Pump(50);
        return editor;
    }

    // The editor the Editors menu's command opens.
    VornMUIBaseEditPanel* OpenByCommand(int command, int editorId)
    {
        // The command is posted, not carried out in this call, so the editor is looked up afresh
        // at each poll until it exists and is on screen.
        main->PostCommand(command);
        EmbeddedArvelle::PumpUntil(
            [this, editorId] { return hq->FindEditor(editorId) != nullptr && hq->FindEditor(editorId)->IsShownOnScreen(); },
            5000);
        VornMUIBaseEditPanel* editor = hq->FindEditor(editorId);
        EmbeddedArvelle::Pump(50);
        return editor;
    }

    // A new object of the plug-in, selected, and the editor its side
    // window group's kind button opens for it.
    VornMUIBaseEditPanel* OpenForNew(unsigned plugin, unsigned kindButton)
    {
        // The new object is not in worldBefore, so the clean-up after the editor's rows deletes it
        // if the rows have left it in the world.
        Plugged* made = globalCore->Create(plugin);
        Select(made);
        realpointer::ClickOn(side->GetButton(kindButton));
        VornMUIBaseEditPanel* shown = nullptr;
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] {
                // The editor is recognised by the object it shows, so one that is open for another
                // object is not taken for it.
                for (VornMUIBaseEditPanel* editor : stow->GetOpenEditors())
                    if (ShownBy(editor) == made && editor->IsShownOnScreen())
                        shown = editor;
                return shown != nullptr;
            },
            EffectWaitMs));
        EmbeddedArvelle::Pump(50);
        return shown;
    }

    // The object editor's copy and deletion of what it edits.
    std::vector<CommandRow> CopiesAndDeletes(VornMUIBaseEditPanel* editor, const char* copies)
    {
        // Both rows rely on this cast, so the helper is for editors that derive from
        // VornMUIObjectKindEdit. They must run in this order: the deletion has no preparation of
        // its own and checks the two objects the first row noted.
        auto* kind = dynamic_cast<VornMUIObjectKindEdit*>(editor);
        return {
            Does(editor, VornMUIObjectKindEdit::CloneCommand, copies,
                 [this, kind] { original = kind->GetEditObject(); },
                 [this, kind] {
                     // The check also records what the editor now shows. The deletion row reads
                     // that to tell the copy, which must go, from the original, which must stay.
                     copy = kind->GetEditObject();
                     return copy != nullptr && copy != original && InWorld(copy) && InWorld(original);
                 }),
            Does(editor, VornMUIObjectKindEdit::DeleteCommand, "deletes the copy it edits", {},
                 [this, kind] { return kind->GetEditObject() == nullptr && !InWorld(copy) && InWorld(original); }),
        };
    }

    static std::string Key(const VornMUIBaseEditPanel* editor, int entry)
    {
        // The id of the menu button is part of the key, so the same entry number in two editors
        // gives two keys as long as their buttons have different ids.
        return commandcrawl::PopupKey(static_cast<int>(editor->GetMenuButton()->GetId()), entry);
    }

    // The entry saves into the library of that kind: the save dialog of
    // the kind asks where, and the file is written there.
    CommandRow Saves(VornMUIBaseEditPanel* editor, int entry, int library)
    {
        // The name is built from the library and the entry, so saves of different kinds get
        // different files. The material editor's save, entry 105 into library 5, writes
        // crawl5_105.pkz.
        const std::string path = folder.File("crawl" + std::to_string(library) + "_" + std::to_string(entry) + ".pkz");
        return {Key(editor, entry) + ": saves a " + LibraryDisplayName(library),
                [this, editor, entry, path] {
                    // Any file of that name is removed first, so that finding it afterwards proves
                    // this save wrote it. Removing a file that does not exist is not an error.
                    std::filesystem::remove(path);
                    files = services.FileDialogs().size();
                    // The answer has to be queued before the entry is chosen, since the save
                    // dialog asks for it while the entry's handler runs.
                    services.QueueFileChoice(path);
                    Choose(editor, entry);
                },
                [this, library, path] {
                    // Exactly one file dialog more than before, with the title of the right kind,
                    // and the file in place. An entry that saved into another kind's library would
                    // fail on the title.
                    return services.FileDialogs().size() == files + 1 &&
                           services.FileDialogs().back().info.title ==
                               "Save " + LibraryDisplayName(library) + " To Library" &&
                           std::filesystem::exists(path);
                }};
    }

    // The entry shows the library browser of that kind; its Cancel button
    // closes it.
    CommandRow Loads(VornMUIBaseEditPanel* editor, int entry, int library)
    {
        return {Key(editor, entry) + ": browses the " + LibraryDisplayName(library) + " library",
                [this, editor, entry] {
                    // No library kind is -1, so the wait below can tell a browser that never
                    // appeared from one that was read.
                    browsed = -1;
                    // The script is set up before the entry is chosen, because the browser runs a
                    // modal loop of its own and must be answered from inside it. It stays in scope
                    // until the wait below has ended.
                    ModalScript script(InModalLoop<VornLibraryImport>, {[this] {
                                           VornLibraryImport* browser = InModalLoop<VornLibraryImport>();
                                           // The type code is read before the click on Cancel,
                                           // while the browser still exists.
                                           browsed = browser->GetTypeCode();
                                           realpointer::ClickOn(browser->GetCancelButton());
                                       }});
                    Choose(editor, entry);
                    EmbeddedArvelle::PumpUntil(
                        [this] { return browsed != -1 && InModalLoop<VornLibraryImport>() == nullptr; }, 10000);
                },
                [this, library] { return browsed == library && InModalLoop<VornLibraryImport>() == nullptr; }};
    }

    static CommandRow Does(VornMUIBaseEditPanel* editor, int entry, const std::string& what, std::function<void()> before,
                    std::function<bool()> effect)
    {
        return {Key(editor, entry) + ": " + what,
                [editor, entry, before = std::move(before)] {
                    // The preparation runs right before the entry is chosen, not when the table is
                    // built, so it sees what the earlier rows left behind. An empty function means
                    // there is nothing to prepare.
                    if (before)
                        before();
                    Choose(editor, entry);
                },
                std::move(effect)};
    }

    // The entry shows a modal dialog of that class; it is cancelled.
    template <class Dialog>
    CommandRow ShowsDialog(VornMUIBaseEditPanel* editor, int entry, const std::string& what)
    {
        return {Key(editor, entry) + ": " + what,
                [this, editor, entry] {
                    // Cleared for each row, since several rows share the flag; a value left from
                    // an earlier dialog would let this row pass without one.
                    shownModal = false;
                    ModalScript script(InModalLoop<Dialog>, {[this] {
                                           Dialog* dialog = InModalLoop<Dialog>();
                                           // The flag is set before the dialog ends, so the wait
                                           // can ask for both: the dialog was there, and it is
                                           // gone. Ending it with the cancel code spares the row
                                           // from finding a button in each class of dialog.
                                           shownModal = true;
                                           dialog->EndModal(wxID_CANCEL);
                                       }});
                    Choose(editor, entry);
                    EmbeddedArvelle::PumpUntil([this] { return shownModal && InModalLoop<Dialog>() == nullptr; },
                                               EffectWaitMs);
                },
                [this] { return shownModal && InModalLoop<Dialog>() == nullptr; }};
    }

    // An editor without rows, opened as the edit mode opens its id: on the
    // first of the world's objects it edits, if it edits objects.
    VornMUIBaseEditPanel* OpenById(int editorId)
    {
        Plugged* object = nullptr;
        const TList<Plugged*>& world = globalCore->WorldObjects();
        // The search stops at the first match and does not run at all for ids below
        // FirstObjectEditor. Cameras are passed over even when their editor id would match.
        for (int i = 0; i < world.Count() && object == nullptr && editorId >= EditorCatalogue::FirstObjectEditor; ++i)
            if (world.GetAt(i)->ObjectID() != Camera::ID && EditorCatalogue::EditorIdFor(world.GetAt(i)) == editorId)
                object = world.GetAt(i);
        // With no matching object the editor is asked for by its id alone. The result may be null,
        // which the test reports as an editor that does not open without an object of its kind.
        VornMUIBaseEditPanel* editor =
            object != nullptr ? hq->OpenEditorFor(object) : hq->OpenEditor(editorId, nullptr, -1, -1);
        if (editor != nullptr)
            EmbeddedArvelle::PumpUntil([editor] { return editor->IsShownOnScreen(); }, 3000);
        EmbeddedArvelle::Pump(50);
        return editor;
    }

    // Looked up anew at each call, so that a check reads the parameter of the present planet and
    // not one kept from earlier.
    Param* Height() const { return globalCore->PlanetObject()->GetParam(PlanetBody::HeightIndex); }

    // A curve function new in the world.
    static Function* NewCurve()
    {
        // The plug-in is found by its name in the registry. The result is null when no plug-in
        // called "Curve" yields a Function, and the caller asserts on that.
        const Devidarezid& registry = globalCore->Registry();
        for (int i = 0; i < registry.NumPlugins(); ++i)
            if (registry.GetByIndex(i)->Name() == "Curve")
                if (auto* curve = dynamic_cast<Function*>(registry.GetByIndex(i)->Create()))
                {
                    // Added to the world so that the graph editor's commands can delete the curve
                    // or keep it. Not being in worldBefore, it is removed by the clean-up if it is
                    // still there.
                    globalCore->Add(curve);
                    return curve;
                }
        return nullptr;
    }

    // The graph editor on the planet's height, from the land editor's height row.
    VornPUIGraphEdit* OpenGraphOnHeight()
    {
        // Two editors are opened: the land editor first, then the graph editor from its height
        // row. The clean-up closes both, since it closes every open editor.
        return OpenGraphFromHeightRow(OpenFromSide<VornMUILandEdit>(SideControls::LandButton, 111), *stow);
    }

    // The texture editor on the planet's height, as its row opens it.
    VornMUITextureEdit* OpenTextureOnHeight()
    {
        // Noted before the editor opens, because the rows replace and delete what is plugged in
        // here. The restore step puts this function back.
        heightFunction = Height()->GetFunction();
        OpenTextureEditor(Height(), nullptr, false, false);
        VornMUITextureEdit* shown = nullptr;
        EmbeddedArvelle::PumpUntil([&] {
            // OpenTextureEditor hands back no editor that is used here, so the list of open ones
            // is searched by class. The result stays null if none turns up in time.
            for (VornMUIBaseEditPanel* frame : stow->GetOpenEditors())
                if (auto* texture = dynamic_cast<VornMUITextureEdit*>(frame))
                    shown = texture;
            return shown != nullptr && shown->IsShownOnScreen();
        }, 3000);
        EmbeddedArvelle::Pump(50);
        return shown;
    }

    std::vector<EditorPopUp> Editors();

    // Objects compared by pointer. Where a restore step replaces objects, the list has to be taken
    // again, or the replacements would look like something the rows had made.
    std::vector<Plugged*> worldBefore;
    // The world's objects by kind and name: a restored snapshot makes new ones.
    std::vector<std::string> worldAtStart;
    // The number of file dialogs seen before a save, so that the save can be shown to have opened
    // exactly one.
    std::size_t files = 0;
    int browsed = -1;
    // Shared by the cloud layer and camera rows. The camera's deletion row sets no count of its
    // own and uses the one taken before the duplication.
    std::size_t countBefore = 0;
    // Kept for comparing addresses once the sea has been deleted. The name is copied to seaName
    // beforehand, so the check after the undo need not go through this pointer.
    POcean* oceanBefore = nullptr;
    std::string seaName;
    Satellite* madeMoon = nullptr;
    // What a row started from; copy is what it made. Several editors reuse the pair, and each sets
    // it before reading it.
    Plugged* original = nullptr;
    std::string worldSnapshot;
    Plugged* copy = nullptr;
    bool shownModal = false;
    std::size_t logBefore = 0;
    std::size_t jobsBefore = 0;
    // Empty until the movie editor is opened. That editor's restore step reads it without a test,
    // so it must run only after its open step.
    std::optional<CameraPathRecorder> pathBefore;
    // The planet's material before the material editor opens, and the last one its rows plugged
    // in; the rows tell new from old by comparing the two.
    Material* landMaterial = nullptr;
    Material* made = nullptr;
    Function* heightFunction = nullptr;
    Function* curve = nullptr;
};

std::vector<EditorPopUp> EditorPopUpCommands::Editors()
{
    // The inner function is called long after this one has returned, so it takes the button and
    // the id by value.
    auto fromSide = [this](unsigned button, int editorId) {
        return [this, button, editorId]() -> VornMUIBaseEditPanel* {
            return OpenFromSide<VornMUIBaseEditPanel>(button, editorId);
        };
    };
    // The scene states editor comes last. Its restore step loads a snapshot, which puts new
    // objects in place of those the pointers noted by earlier entries refer to, and by then those
    // entries have finished with them.
    return {
        {110, "sky editor", fromSide(SideControls::SkyButton, 110),
         [this](VornMUIBaseEditPanel* editor) {
             auto* sky = dynamic_cast<VornMUISkyEdit*>(editor);
             return std::vector<CommandRow>{
                 Saves(editor, VornMUISkyEdit::SaveSkyCommand, SkyItems),
                 Loads(editor, VornMUISkyEdit::LoadSkyCommand, SkyItems),
                 Does(editor, VornMUISkyEdit::AddCloudLayerCommand, "adds an empty cloud layer to the tree",
                      [this, sky] { countBefore = sky->GetCloudBranches().size(); },
                      [this, sky] {
                          // One branch more than before, and the last one has no layer yet, so an
                          // entry that loaded a finished layer would not pass.
                          return sky->GetCloudBranches().size() == countBefore + 1 &&
                                 sky->GetCloudBranches().back()->GetLayer() == nullptr;
                      }),
                 Loads(editor, VornMUISkyEdit::LoadCloudLayersCommand, SkyItems),
             };
         },
         {}},
        {112, "water editor", fromSide(SideControls::WaterButton, 112),
         [this](VornMUIBaseEditPanel* editor) {
             // The deletion needs the planet's sea, and the new sea needs the old one gone, so
             // these two rows come last and in this order. The restore step counts on exactly
             // these two changes being the latest ones to undo.
             return std::vector<CommandRow>{
                 Saves(editor, VornMUIWaterEdit::SaveCommand, OceanItems),
                 Loads(editor, VornMUIWaterEdit::LoadCommand, OceanItems),
                 Does(editor, VornMUIWaterEdit::DeleteCommand, "deletes the sea",
                      [this] {
                          // The planet must have a sea at this point, since its name is read
                          // straight away.
                          oceanBefore = globalCore->OceanObject();
                          seaName = oceanBefore->Name();
                      },
                      [] { return globalCore->OceanObject() == nullptr; }),
                 Does(editor, VornMUIWaterEdit::NewCommand, "makes a new sea", {},
                      [this] {
                          return globalCore->OceanObject() != nullptr && globalCore->OceanObject() != oceanBefore;
                      }),
             };
         },
         // The new sea and the deletion undone: the planet's sea is back, as
         // an object of its own, so it stays when the test cleans up.
         [this] {
             // The first undo takes back the new sea and the second the deletion, the reverse of
             // the order in which the rows made the changes.
             main->Undo();
             main->Undo();
             // This ASSERT leaves the restore function only. It keeps the next line from reading
             // the name of a sea that is not there.
             ASSERT_NE(globalCore->OceanObject(), nullptr);
             EXPECT_EQ(globalCore->OceanObject()->Name(), seaName);
             worldBefore = WorldObjectsNow();
         }},
        {111, "land editor", fromSide(SideControls::LandButton, 111),
         [this](VornMUIBaseEditPanel* editor) {
             // One menu serves two libraries here, so each pair of rows names its own kind; an
             // entry wired to the other library would fail.
             return std::vector<CommandRow>{
                 Saves(editor, VornMUILandEdit::SaveMaterialCommand, LandMaterialItems),
                 Loads(editor, VornMUILandEdit::LoadMaterialCommand, LandMaterialItems),
                 Saves(editor, VornMUILandEdit::SaveTextureCommand, TextureItems),
                 Loads(editor, VornMUILandEdit::LoadTextureCommand, TextureItems),
             };
         },
         {}},
        {102, "sun editor", fromSide(SideControls::SunButton, 102),
         [this](VornMUIBaseEditPanel* editor) {
             return std::vector<CommandRow>{
                 Saves(editor, VornMUISunEdit::SaveCommand, SunItems),
                 Loads(editor, VornMUISunEdit::LoadCommand, SunItems),
             };
         },
         {}},
        // With a backdrop to save.
        {115, "stars editor",
         [open = fromSide(SideControls::StarsButton, 115)] {
             // Made before the editor opens, so that the save entry has something to write. A
             // backdrop made here is not in worldBefore, so the clean-up takes it away again.
             if (globalCore->GetBackdrop() == nullptr)
                 globalCore->Create(Backdrop::ID);
             return open();
         },
         [this](VornMUIBaseEditPanel* editor) {
             return std::vector<CommandRow>{
                 Saves(editor, VornMUIStarsEdit::SaveCommand, StarsItems),
                 Loads(editor, VornMUIStarsEdit::LoadCommand, StarsItems),
             };
         },
         {}},
        {105, "camera editor", [this] { return OpenFromTop(SideControls::CameraButton, 105); },
         [this](VornMUIBaseEditPanel* editor) {
             // The two rows form a round trip. With one camera at first, the duplicate makes two,
             // and the deletion must bring the count back to the 1 noted before the first row.
             return std::vector<CommandRow>{
                 Does(editor, VornMUICameraEdit::DuplicateCommand, "duplicates the camera",
                      [this] { countBefore = static_cast<std::size_t>(globalCore->Cameras().Count()); },
                      [this] { return static_cast<std::size_t>(globalCore->Cameras().Count()) == countBefore + 1; }),
                 // The copy is the one edited; the one the view uses stays.
                 Does(editor, VornMUICameraEdit::DeleteCommand, "deletes the copy", {},
                      [this] { return static_cast<std::size_t>(globalCore->Cameras().Count()) == countBefore; }),
             };
         },
         {}},
        {104, "moon editor", fromSide(SideControls::MoonButton, 104),
         [this](VornMUIBaseEditPanel* editor) {
             auto* moons = dynamic_cast<VornMUIMoonEdit*>(editor);
             // Tells a moon from a ring by the object's id, since this one editor edits both. With
             // no object being edited the answer is false.
             auto edits = [moons](unsigned id) {
                 return moons->GetEditObject() != nullptr && moons->GetEditObject()->ObjectID() == id;
             };
             // The order decides what is being edited. The save entry appears twice: after the new
             // moon it must write a satellite, and after the ring entry it must write a ring. The
             // deletion between them removes the moon that the first row noted.
             return std::vector<CommandRow>{
                 Does(editor, VornMUIMoonEdit::NewMoonCommand, "makes a moon and edits it", {},
                      [this, moons, edits] {
                          // Noted for the deletion row. Requiring that the moon is absent from
                          // worldBefore rules out an entry that merely switches to a moon the
                          // world already had.
                          madeMoon = moons->GetEditObject();
                          return edits(Moon::ID) && InWorld(madeMoon) &&
                                 std::find(worldBefore.begin(), worldBefore.end(), madeMoon) == worldBefore.end();
                      }),
                 Saves(editor, VornMUIMoonEdit::SaveCommand, SatelliteItems),
                 // Its body and light go with it (the question's default).
                 Does(editor, VornMUIMoonEdit::DeleteCommand, "deletes the edited moon", {},
                      [this, moons] { return moons->GetEditObject() == nullptr && !InWorld(madeMoon); }),
                 Does(editor, VornMUIMoonEdit::RingCommand, "edits the planet's ring, made when it has none", {},
                      [edits] { return edits(PRing::ID); }),
                 Saves(editor, VornMUIMoonEdit::SaveCommand, RingItems),
                 Loads(editor, VornMUIMoonEdit::LoadMoonCommand, SatelliteItems),
                 Loads(editor, VornMUIMoonEdit::LoadRingCommand, RingItems),
             };
         },
         {}},
        {1001, "primitive editor", [this] { return OpenForNew(0x20001, SideControls::PrimitiveKindButton); },
         [this](VornMUIBaseEditPanel* editor) {
             // The save runs first, while the sphere made for this editor is the object being
             // edited. The shared rows then clone it and delete the clone, which leaves the sphere
             // for the clean-up.
             std::vector<CommandRow> rows{Saves(editor, VornMUIPrimitiveEdit::SaveCommand, PrimitiveItems)};
             const std::vector<CommandRow> more = CopiesAndDeletes(editor, "clones the sphere and edits the clone");
             rows.insert(rows.end(), more.begin(), more.end());
             return rows;
         },
         {}},
        {1004, "light editor", [this] { return OpenForNew(0x20020, SideControls::LightKindButton); },
         [this](VornMUIBaseEditPanel* editor) {
             return CopiesAndDeletes(editor, "duplicates the light and edits the copy");
         },
         {}},
        {1006, "Scatterfall editor", [this] { return OpenForNew(0x20013, SideControls::SFKindButton); },
         [this](VornMUIBaseEditPanel* editor) {
             // Both dialogs are cancelled as soon as they have been seen, so these rows export and
             // import nothing and leave the area as it was for the cloning row.
             std::vector<CommandRow> rows{
                 ShowsDialog<VornMUITerrainExport>(editor, VornMUISFEdit::ExportTerrainCommand,
                                                   "asks where to export the area's terrain"),
                 ShowsDialog<VornMUITerrainImport>(editor, VornMUISFEdit::ImportTerrainCommand,
                                                   "asks what terrain to import into the area"),
             };
             const std::vector<CommandRow> more = CopiesAndDeletes(editor, "clones the area and edits the clone");
             rows.insert(rows.end(), more.begin(), more.end());
             return rows;
         },
         {}},
        {VornMUIMovieEdit::EditorId, "movie editor",
         [this] {
             // The queue, the log and the camera path are noted before the straight path replaces
             // the program's own. They are not world objects, so the clean-up of the world would
             // not bring them back.
             logBefore = app->GetApplicationData().LogEntries().size();
             jobsBefore = app->GetApplicationData().RenderJobs().size();
             pathBefore = app->GetCameraPath();
             SetStraightCameraPath(*app);
             return OpenByCommand(CMD_MOVIE_EDITOR, VornMUIMovieEdit::EditorId);
         },
         [this](VornMUIBaseEditPanel* editor) {
             return std::vector<CommandRow>{
                 Does(editor, VornMUIMovieEdit::QueueMovieCommand, "queues the path as a movie job", {},
                      [this] {
                          // The new job is looked for at the end of the queue and must be a movie;
                          // one job more of another kind does not pass.
                          const auto& jobs = app->GetApplicationData().RenderJobs();
                          return jobs.size() == jobsBefore + 1 && jobs.back()->GetKind() == VornUplinkEntry::Movie;
                      }),
                 Does(editor, VornMUIMovieEdit::LogMovieCommand, "logs the path as a movie", {},
                      [this] {
                          const auto& log = app->GetApplicationData().LogEntries();
                          return log.size() == logBefore + 1 && log.back()->IsMovie();
                      }),
             };
         },
         // The queue, the log and the path as they were.
         [this] {
             // The editor is closed first, so that it is no longer open on the path and the lists
             // while they are cut back.
             CloseEditors();
             auto& log = app->GetApplicationData().LogEntries();
             // Cuts off what was added at the end. The smaller of the two sizes is taken so that
             // the list can shrink but never be padded: 3 entries with 2 before become 2, while 1
             // entry stays 1.
             log.resize(std::min(log.size(), logBefore));
             auto& jobs = app->GetApplicationData().RenderJobs();
             jobs.resize(std::min(jobs.size(), jobsBefore));
             app->SetCameraPath(*pathBefore);
         }},
        {1005, "material editor",
         [this] {
             // Read before the editor opens. The rows compare against it, and the restore step
             // plugs it back in.
             landMaterial = globalCore->PlanetObject()->GetMaterial();
             return OpenFromSide<VornMUIBaseEditPanel>(SideControls::LandMaterialButton, 1005);
         },
         [this](VornMUIBaseEditPanel* editor) {
             auto* materials = dynamic_cast<VornMUIMaterialEdit*>(editor);
             // Passes when the editor shows a material that is not the planet's first one, is in
             // the world and sits in the planet's slot. It also records that material in made for
             // the rows that follow.
             const auto plugsNew = [this, materials] {
                 made = materials->GetMaterial();
                 return made != nullptr && made != landMaterial && InWorld(made) &&
                        globalCore->PlanetObject()->GetMaterial() == made;
             };
             // Followed through: the first 101 plugs in a new material A. 102 notes A as the
             // original and plugs in its copy B. 103 deletes B and must leave A alone. The second
             // 101 is there to fill the empty slot again with C, so that 104 has something to take
             // out while C stays in the world.
             return std::vector<CommandRow>{
                 Saves(editor, 105, MaterialItems),
                 Loads(editor, 106, MaterialItems),
                 Does(editor, 101, "plugs a new material into the slot", {}, plugsNew),
                 Does(editor, 102, "plugs a copy of the material into the slot",
                      [this] { original = made; }, [plugsNew, this] { return plugsNew() && made != original; }),
                 Does(editor, 103, "deletes the material and empties the slot", {},
                      [this, materials] {
                          return materials->GetMaterial() == nullptr && !InWorld(made) && InWorld(original);
                      }),
                 Does(editor, 101, "plugs a new material into the slot", {}, plugsNew),
                 Does(editor, 104, "empties the slot, the material kept", {},
                      [this, materials] {
                          return materials->GetMaterial() == nullptr && InWorld(made) &&
                                 globalCore->PlanetObject()->GetMaterial() != made;
                      }),
                 ShowsDialog<NodeJanitorDialog>(editor, 107,
                                                "shows the unused nodes to clean up"),
             };
         },
         // The planet's own material back in its slot.
         [this] {
             CloseEditors();
             // The planet gets its own material back before the clean-up deletes those the rows
             // left in the world, which are not in worldBefore.
             RenderObject::SetMaterial(globalCore->PlanetObject(), landMaterial);
         }},
        {VornMUITextureEdit::EditorId, "texture editor", [this] { return OpenTextureOnHeight(); },
         [this](VornMUIBaseEditPanel* editor) {
             auto* textures = dynamic_cast<VornMUITextureEdit*>(editor);
             const auto plugsNew = [this, textures] {
                 original = made != nullptr ? nullptr : original;
                 copy = textures->GetTexture();
                 return copy != nullptr && InWorld(copy) && Height()->GetFunction() == copy;
             };
             // The rows follow one another: a new texture is plugged in, saved and then copied,
             // the copy is deleted, and another new one fills the row so that 104 has something to
             // take off. The last texture stays in the world until the clean-up deletes it.
             return std::vector<CommandRow>{
                 Does(editor, 101, "plugs a new texture into the row", {}, plugsNew),
                 Saves(editor, VornMUITextureEdit::SaveTextureCommand, ValueTextureItems),
                 Loads(editor, VornMUITextureEdit::LoadTextureCommand, ValueTextureItems),
                 Does(editor, 102, "plugs a copy of the texture into the row", [this] { original = copy; },
                      [plugsNew, this] {
                          Plugged* was = original;
                          return plugsNew() && copy != was && InWorld(was);
                      }),
                 Does(editor, 103, "deletes the texture", [this] { original = copy; },
                      [this] { return !InWorld(original) && Height()->GetFunction() != original; }),
                 Does(editor, 101, "plugs a new texture into the row", {}, plugsNew),
                 Does(editor, 104, "takes the texture off the row, keeping it", [this] { original = copy; },
                      [this] { return !Height()->HasFunction() && InWorld(original); }),
                 ShowsDialog<NodeJanitorDialog>(editor, 107, "shows the unused nodes to clean up"),
             };
         },
         // The planet's height function back on its row.
         [this] {
             CloseEditors();
             // Put back before the clean-up deletes the textures the rows left in the world. The
             // planet's own function is in worldBefore and so is kept.
             Height()->SetFunction(heightFunction);
         }},
        {1008, "function graph editor", [this] { return OpenGraphOnHeight(); },
         [this](VornMUIBaseEditPanel* editor) {
             auto* graph = dynamic_cast<VornPUIGraphEdit*>(editor);
             PUIFunctionGraphPanel* panel = graph->GetGraphPanel();
             // A new curve, shown in the graph and selected.
             const auto shownAndSelected = [this, panel] {
                 // Each of the two rows that use this gets a curve of its own, since the first of
                 // them deletes the one it was given.
                 curve = NewCurve();
                 // This ASSERT returns from the preparation alone, so no null curve reaches the
                 // panel.
                 ASSERT_NE(curve, nullptr);
                 panel->AddNewFunction(curve);
             };
             // The layout row first moves the node that stands for no function to (5000, 5000). A
             // new layout must then place it at some other x; without the move, a graph already
             // laid out could show no difference.
             return std::vector<CommandRow>{
                 ShowsDialog<VornMUICreateBox>(editor, 101, "asks what kind of node to create"),
                 ShowsDialog<VornMUISelectionBox>(editor, 102, "asks which of the world's functions to show"),
                 Does(editor, 103, "deletes the selected node's function", shownAndSelected,
                      [this, panel] { return !InWorld(curve) && panel->FindNode(curve) == nullptr; }),
                 Does(editor, 104, "takes the selected node out of the graph, keeping its function", shownAndSelected,
                      [this, panel] { return InWorld(curve) && panel->FindNode(curve) == nullptr; }),
                 Does(editor, 105, "lays the graph out again",
                      [panel] { panel->FindNode(nullptr)->SetPosition(5000, 5000); },
                      [panel] { return panel->FindNode(nullptr)->X() != 5000; }),
                 ShowsDialog<NodeJanitorDialog>(editor, 106,
                                                "shows the unused nodes to clean up"),
             };
         },
         {}},
        {VornMUIStateEdit::EditorId, "scene states editor", [this] { return OpenByCommand(CMD_STATES_EDITOR, VornMUIStateEdit::EditorId); },
         [this](VornMUIBaseEditPanel* editor) {
             // The rows build on each other: the revert needs the state that the second row adds,
             // and the snapshot taken in the first row is what the restore step loads.
             return std::vector<CommandRow>{
                 Does(editor, VornMUIStateEdit::DefineBaseMenu, "gives every object its base state",
                      [this] {
                          // Taken before the first change, so that it holds neither the base
                          // states nor the added state.
                          worldSnapshot = globalCore->SaveSnapshot();
                          // Cleared so that the mark found afterwards must come from the entry.
                          // Without this, changes made by earlier editors could already have set
                          // it.
                          globalCore->SetModified(false);
                      },
                      [] { return EveryObjectHasItsBase() && globalCore->IsModified(); }),
                 {Key(editor, VornMUIStateEdit::AddStateMenu) + ": adds the state named in its dialog",
                  [editor] {
                      // The script must be in place before the entry is chosen, since the dialog
                      // holds the program in a modal loop until it is answered.
                      ModalScript script(NameDialogShown, {[] {
                                             VornTextEntryDialog* dialog = NameDialogShown();
                                             realpointer::TypeInto(dialog->GetEdit(), "Crawled");
                                             // If typing the name has not closed the dialog, it is
                                             // cancelled here. The pass can then go on, and the
                                             // row's own check decides whether the state was
                                             // added.
                                             if (dialog->IsModal())
                                                 dialog->EndModal(wxID_CANCEL);
                                         }});
                      Choose(editor, VornMUIStateEdit::AddStateMenu);
                      EmbeddedArvelle::PumpUntil([] { return NameDialogShown() == nullptr; }, 10000);
                  },
                  [] {
                      // Exactly one state is expected, so the world must have had none before this
                      // row.
                      const std::vector<SceneState> states = StateValues();
                      return states.size() == 1 && states[0].name == "Crawled";
                  }},
                 Does(editor, VornMUIStateEdit::RevertMenu, "sets every weight back to 0",
                      [] {
                          // Every weight is raised to 0.5 first. A weight that was already 0 would
                          // look the same after the entry whether it had worked or not.
                          std::vector<SceneState> states = StateValues();
                          for (SceneState& state : states)
                              state.weight = 0.5;
                          globalCore->SetSceneStateValues(states);
                      },
                      [] {
                          // The list must not be empty, because all_of is true for an empty list
                          // and the check would then pass with no state at all.
                          const std::vector<SceneState> states = StateValues();
                          return !states.empty() && std::all_of(states.begin(), states.end(),
                                                                [](const SceneState& state) { return state.weight == 0.0; });
                      }),
             };
         },
         // The world as it was, without the state or the bases.
         [this] {
             CloseEditors();
             // The state is removed by name before the snapshot is loaded, as the last row leaves
             // it in place with its weight at 0.
             globalCore->RemoveSceneState("Crawled");
             EXPECT_EQ(globalCore->LoadSnapshot(worldSnapshot), 1) << globalCore->FileError();
             main->RefreshModeUI();
             // Loading the snapshot makes new objects, so the old pointers no longer match.
             // Without a fresh list the clean-up would take the restored world for something the
             // rows had made and delete it.
             worldBefore = WorldObjectsNow();
         }},
    };
}
} // namespace

// One pass over the editors: each editor the edit mode can open is
// visited; each pop-up entry it offers has a row, and every row chosen with
// the real pointer has its effect. An editor with pop-up entries and no rows
// fails, so an editor added later joins the table.
TEST_F(EditorPopUpCommands, EveryPopUpEntryChosenForRealHasItsEffect)
{
    // Building the table opens nothing; the editors are opened and their rows built one at a time
    // in the loop.
    const std::vector<EditorPopUp> table = Editors();
    // The ids visited with rows, so that the second loop can pass over them.
    std::set<int> tabled;
    for (const EditorPopUp& popUp : table)
        tabled.insert(popUp.editorId);
    for (const EditorPopUp& popUp : table)
    {
        SCOPED_TRACE(popUp.name);
        // A null editor stops the whole test at the next line, because everything that follows
        // goes through this pointer.
        VornMUIBaseEditPanel* editor = popUp.open();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->GetMenuButton(), nullptr);
        // Read from the live menu before any row has run. The table is then held against it, so an
        // entry missing from the table is reported even if every row works.
        std::set<std::string> offered = PopUpCommands(editor);
        std::cout << popUp.name << " (" << popUp.editorId << ") pop-up: " << offered.size() << " entries offered\n";
        EXPECT_FALSE(offered.empty());
        const std::vector<CommandRow> rows = popUp.rows(editor);
        ExpectARowForEach(offered, rows);
        // The editor is brought to the front through this callback. It has to stay open while its
        // rows run, since the callback and the rows hold a plain pointer to it.
        RunCommandRows(rows, [editor] { editor->Raise(); });
        // The editor's own restore runs before the general clean-up, because it may plug back what
        // the planet had or take worldBefore again, and the deletion below depends on both.
        if (popUp.restore)
            popUp.restore();
        // What the rows made goes before the next editor: a later restore
        // (the states editor's snapshot) would keep it as the world's own.
        CloseEditors();
        // Nothing may stay selected while the objects made for this editor are deleted.
        Select(nullptr);
        DeleteNewestWorldObjectsNotIn(worldBefore);
    }
    // The rest of the catalogue is opened as well, to show that those editors offer no entries. A
    // new editor with a pop-up menu fails here until it gets an entry in the table.
    for (const int id : EditorIdsOfTheProgram())
    {
        if (tabled.count(id) != 0)
            continue;
        VornMUIBaseEditPanel* editor = OpenById(id);
        // An editor that did not open and one without a menu button both count as offering
        // nothing, so neither fails the checks below.
        const std::set<std::string> offered =
            editor != nullptr && editor->GetMenuButton() != nullptr ? PopUpCommands(editor) : std::set<std::string>{};
        std::cout << "editor " << id << (editor == nullptr ? " does not open without an object of its kind"
                                                           : " pop-up: " + std::to_string(offered.size()) + " entries")
                  << "\n";
        EXPECT_TRUE(offered.empty()) << "editor " << id << " offers a pop-up menu with no rows";
        // Given no rows at all, this counts whatever was offered as lacking one, in addition to
        // the check above.
        ExpectARowForEach(offered, {});
        CloseEditors();
    }
}
