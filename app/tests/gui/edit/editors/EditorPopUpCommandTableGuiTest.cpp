// Every entry of the component editors' pop-up menus chosen with the real
// pointer, as the live editors list them, in one pass over the editors:
// each editor opened from its own button, each entry checked for what its
// handler does (a library file written, the library browser of the right
// kind shown, an object made or deleted), the world put back after.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CommandCrawl.h"
#include "CommandTable.h"
#include "ComponentEditorTest.h"
#include "EditorWorldCleanUp.h"
#include "VornCore/Environment.h"
#include "VornCore/POcean.h"
#include "VornCore/Satellite.h"
#include "VornTesting/ModalScript.h"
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
    TextureItems = 1,
    LandMaterialItems = 2,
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
    for (int i = 0; i < objects.Count(); ++i)
        if (const auto* object = dynamic_cast<const ParamObj*>(objects.GetAt(i)); object && !object->HasBaseState())
            return false;
    return true;
}

std::vector<SceneState> StateValues()
{
    std::vector<SceneState> values;
    globalCore->GetSceneStateValues(values);
    return values;
}

// The entries of an editor's pop-up menu, with the editor that offers them.
struct EditorPopUp
{
    const char* name;
    std::function<VornMUIBaseEditPanel*()> open;
    std::function<std::vector<CommandRow>(VornMUIBaseEditPanel*)> rows;
    // Puts back what the rows changed, when deleting what they made is not enough.
    std::function<void()> restore;
};

class EditorPopUpCommands : public ComponentEditorTest
{
protected:
    void SetUp() override
    {
        ComponentEditorTest::SetUp();
        if (HasFatalFailure())
            return;
        worldBefore = WorldObjectsNow();
    }

    void TearDown() override
    {
        if (stow != nullptr)
        {
            CloseEditors();
            Select(nullptr);
            DeleteNewestWorldObjectsNotIn(worldBefore);
        }
        ComponentEditorTest::TearDown();
    }

    void CloseEditors()
    {
        hq->CloseAllEditors();
        EmbeddedArvelle::PumpUntil([this] { return stow->GetOpenEditors().empty(); }, 3000);
    }

    // The editor opened by a click on a control of the top bar.
    VornMUIBaseEditPanel* OpenFromTop(unsigned control, int editorId)
    {
        realpointer::ClickOn(hq->GetTopWindow()->GetControl(control));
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
        Plugged* made = globalCore->Create(plugin);
        Select(made);
        realpointer::ClickOn(side->GetButton(kindButton));
        VornMUIBaseEditPanel* shown = nullptr;
        EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
            [&] {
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
        auto* kind = dynamic_cast<VornMUIObjectKindEdit*>(editor);
        return {
            Does(editor, VornMUIObjectKindEdit::CloneCommand, copies,
                 [this, kind] { original = kind->GetEditObject(); },
                 [this, kind] {
                     copy = kind->GetEditObject();
                     return copy != nullptr && copy != original && InWorld(copy) && InWorld(original);
                 }),
            Does(editor, VornMUIObjectKindEdit::DeleteCommand, "deletes the copy it edits", {},
                 [this, kind] { return kind->GetEditObject() == nullptr && !InWorld(copy) && InWorld(original); }),
        };
    }

    static std::string Key(const VornMUIBaseEditPanel* editor, int entry)
    {
        return commandcrawl::PopupKey(static_cast<int>(editor->GetMenuButton()->GetId()), entry);
    }

    // The entry saves into the library of that kind: the save dialog of
    // the kind asks where, and the file is written there.
    CommandRow Saves(VornMUIBaseEditPanel* editor, int entry, int library)
    {
        const std::string path = folder.File("crawl" + std::to_string(library) + "_" + std::to_string(entry) + ".pkz");
        return {Key(editor, entry) + ": saves a " + LibraryDisplayName(library),
                [this, editor, entry, path] {
                    std::filesystem::remove(path);
                    files = services.FileDialogs().size();
                    services.QueueFileChoice(path);
                    Choose(editor, entry);
                },
                [this, library, path] {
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
                    browsed = -1;
                    ModalScript script(InModalLoop<VornLibraryImport>, {[this] {
                                           VornLibraryImport* browser = InModalLoop<VornLibraryImport>();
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
                    if (before)
                        before();
                    Choose(editor, entry);
                },
                std::move(effect)};
    }

    std::vector<EditorPopUp> Editors();

    std::vector<Plugged*> worldBefore;
    std::size_t files = 0;
    int browsed = -1;
    std::size_t countBefore = 0;
    POcean* oceanBefore = nullptr;
    std::string seaName;
    Satellite* madeMoon = nullptr;
    Plugged* original = nullptr;
    std::string worldSnapshot;
    Plugged* copy = nullptr;
};

std::vector<EditorPopUp> EditorPopUpCommands::Editors()
{
    auto fromSide = [this](unsigned button, int editorId) {
        return [this, button, editorId]() -> VornMUIBaseEditPanel* {
            return OpenFromSide<VornMUIBaseEditPanel>(button, editorId);
        };
    };
    return {
        {"sky editor", fromSide(SideControls::SkyButton, 110),
         [this](VornMUIBaseEditPanel* editor) {
             auto* sky = dynamic_cast<VornMUISkyEdit*>(editor);
             return std::vector<CommandRow>{
                 Saves(editor, VornMUISkyEdit::SaveSkyCommand, SkyItems),
                 Loads(editor, VornMUISkyEdit::LoadSkyCommand, SkyItems),
                 Does(editor, VornMUISkyEdit::AddCloudLayerCommand, "adds an empty cloud layer to the tree",
                      [this, sky] { countBefore = sky->GetCloudBranches().size(); },
                      [this, sky] {
                          return sky->GetCloudBranches().size() == countBefore + 1 &&
                                 sky->GetCloudBranches().back()->GetLayer() == nullptr;
                      }),
                 Loads(editor, VornMUISkyEdit::LoadCloudLayersCommand, SkyItems),
             };
         },
         {}},
        {"water editor", fromSide(SideControls::WaterButton, 112),
         [this](VornMUIBaseEditPanel* editor) {
             return std::vector<CommandRow>{
                 Saves(editor, VornMUIWaterEdit::SaveCommand, OceanItems),
                 Loads(editor, VornMUIWaterEdit::LoadCommand, OceanItems),
                 Does(editor, VornMUIWaterEdit::DeleteCommand, "deletes the sea",
                      [this] {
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
             main->Undo();
             main->Undo();
             ASSERT_NE(globalCore->OceanObject(), nullptr);
             EXPECT_EQ(globalCore->OceanObject()->Name(), seaName);
             worldBefore = WorldObjectsNow();
         }},
        {"land editor", fromSide(SideControls::LandButton, 111),
         [this](VornMUIBaseEditPanel* editor) {
             return std::vector<CommandRow>{
                 Saves(editor, VornMUILandEdit::SaveMaterialCommand, LandMaterialItems),
                 Loads(editor, VornMUILandEdit::LoadMaterialCommand, LandMaterialItems),
                 Saves(editor, VornMUILandEdit::SaveTextureCommand, TextureItems),
                 Loads(editor, VornMUILandEdit::LoadTextureCommand, TextureItems),
             };
         },
         {}},
        {"sun editor", fromSide(SideControls::SunButton, 102),
         [this](VornMUIBaseEditPanel* editor) {
             return std::vector<CommandRow>{
                 Saves(editor, VornMUISunEdit::SaveCommand, SunItems),
                 Loads(editor, VornMUISunEdit::LoadCommand, SunItems),
             };
         },
         {}},
        // With a backdrop to save.
        {"stars editor",
         [open = fromSide(SideControls::StarsButton, 115)] {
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
        {"camera editor", [this] { return OpenFromTop(SideControls::CameraButton, 105); },
         [this](VornMUIBaseEditPanel* editor) {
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
        {"moon editor", fromSide(SideControls::MoonButton, 104),
         [this](VornMUIBaseEditPanel* editor) {
             auto* moons = dynamic_cast<VornMUIMoonEdit*>(editor);
             auto edits = [moons](unsigned id) {
                 return moons->GetEditObject() != nullptr && moons->GetEditObject()->ObjectID() == id;
             };
             return std::vector<CommandRow>{
                 Does(editor, VornMUIMoonEdit::NewMoonCommand, "makes a moon and edits it", {},
                      [this, moons, edits] {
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
        {"primitive editor", [this] { return OpenForNew(0x20001, SideControls::PrimitiveKindButton); },
         [this](VornMUIBaseEditPanel* editor) {
             std::vector<CommandRow> rows{Saves(editor, VornMUIPrimitiveEdit::SaveCommand, PrimitiveItems)};
             const std::vector<CommandRow> more = CopiesAndDeletes(editor, "clones the sphere and edits the clone");
             rows.insert(rows.end(), more.begin(), more.end());
             return rows;
         },
         {}},
        {"light editor", [this] { return OpenForNew(0x20020, SideControls::LightKindButton); },
         [this](VornMUIBaseEditPanel* editor) {
             return CopiesAndDeletes(editor, "duplicates the light and edits the copy");
         },
         {}},
        {"scene states editor", [this] { return OpenByCommand(CMD_STATES_EDITOR, VornMUIStateEdit::EditorId); },
         [this](VornMUIBaseEditPanel* editor) {
             return std::vector<CommandRow>{
                 Does(editor, VornMUIStateEdit::DefineBaseMenu, "gives every object its base state",
                      [this] {
                          worldSnapshot = globalCore->SaveSnapshot();
                          globalCore->SetModified(false);
                      },
                      [] { return EveryObjectHasItsBase() && globalCore->IsModified(); }),
                 {Key(editor, VornMUIStateEdit::AddStateMenu) + ": adds the state named in its dialog",
                  [editor] {
                      ModalScript script(NameDialogShown, {[] {
                                             VornTextEntryDialog* dialog = NameDialogShown();
                                             realpointer::TypeInto(dialog->GetEdit(), "Crawled");
                                             if (dialog->IsModal())
                                                 dialog->EndModal(wxID_CANCEL);
                                         }});
                      Choose(editor, VornMUIStateEdit::AddStateMenu);
                      EmbeddedArvelle::PumpUntil([] { return NameDialogShown() == nullptr; }, 10000);
                  },
                  [] {
                      const std::vector<SceneState> states = StateValues();
                      return states.size() == 1 && states[0].name == "Crawled";
                  }},
                 Does(editor, VornMUIStateEdit::RevertMenu, "sets every weight back to 0",
                      [] {
                          std::vector<SceneState> states = StateValues();
                          for (SceneState& state : states)
                              state.weight = 0.5;
                          globalCore->SetSceneStateValues(states);
                      },
                      [] {
                          const std::vector<SceneState> states = StateValues();
                          return !states.empty() && std::all_of(states.begin(), states.end(),
                                                                [](const SceneState& state) { return state.weight == 0.0; });
                      }),
             };
         },
         // The world as it was, without the state or the bases.
         [this] {
             CloseEditors();
             globalCore->RemoveSceneState("Crawled");
             EXPECT_EQ(globalCore->LoadSnapshot(worldSnapshot), 1) << globalCore->FileError();
             main->RefreshModeUI();
             worldBefore = WorldObjectsNow();
         }},
    };
}
} // namespace

// One pass over the editors: each pop-up entry the live editor offers has a
// row, and every row chosen with the real pointer has its effect.
TEST_F(EditorPopUpCommands, EveryPopUpEntryChosenForRealHasItsEffect)
{
    for (const EditorPopUp& popUp : Editors())
    {
        SCOPED_TRACE(popUp.name);
        VornMUIBaseEditPanel* editor = popUp.open();
        ASSERT_NE(editor, nullptr);
        ASSERT_NE(editor->GetMenuButton(), nullptr);
        std::set<std::string> offered = PopUpCommands(editor);
        std::cout << popUp.name << " pop-up: " << offered.size() << " entries offered\n";
        EXPECT_FALSE(offered.empty());
        const std::vector<CommandRow> rows = popUp.rows(editor);
        ExpectARowForEach(offered, rows);
        RunCommandRows(rows, [editor] { editor->Raise(); });
        if (popUp.restore)
            popUp.restore();
        CloseEditors();
    }
}
