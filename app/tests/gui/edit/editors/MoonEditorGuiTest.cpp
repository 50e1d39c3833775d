// The moon editor in the running program, in edit mode, under Xvfb: what it
// shows for the world's moons and rings, its ring and delete commands, a
// moon deleted with the edit-mode Delete key, and moons and rings saved to
// the library and loaded back through the import dialog.
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MoonEditorTest.h"
#include "VornCore/Camera.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalSteps.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornListBox.h"
#include "edit/binding/MUITreeBuilder.h"
#include "edit/editors/LibraryItemFile.h"
#include "shell/MainWindow.h"
#include "shell/VornLibraryImport.h"
#include "VornUI/VornPushButton.h"
#include "shell/DirectoryNavigator.h"

namespace
{
// Drives the moon editor by menu commands, keys and the pointer, then checks that the edited
// object, its tree, the list and the strip's buttons agree with the satellites in the world.
// Message boxes and file choosers are answered from queues in a recording service, so an answer
// has to be queued before the command that asks for it. The import dialog is a real modal window
// and is worked by steps prepared before the load command. Tests that loop over cases close the
// editor and delete their objects at the end of each round.
constexpr unsigned TorusId = 0x20011;

// Finds the import dialog among the top-level windows, and only while it is modal. Null therefore
// means both "not open yet" to the steps of a load and "closed again" to the check after it.
VornLibraryImport* OpenMoonImporter()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* importer = dynamic_cast<VornLibraryImport*>(window); importer != nullptr && importer->IsModal())
            return importer;
    return nullptr;
}

class MoonEditor : public MoonEditorTest
{
protected:
    // The list's texts; "-" for a line.
    std::vector<std::string> Items() const
    {
        VornListBox* box = editor->GetListBox();
        std::vector<std::string> items;
        for (int i = 0; i < box->GetCount(); ++i)
        {
            // Empty text alone does not make a line: the item must also carry no data. "None"
            // carries no data either but has text, so it is listed by its text.
            const std::string text = box->GetItemText(i);
            items.push_back(text.empty() && box->GetItemData(i) == nullptr ? "-" : text);
        }
        return items;
    }

    // The object the tree was built for, or null without a builder. Compared with GetEditObject(),
    // it shows whether the tree followed a change of selection.
    ParamObj* BoundTo() const
    {
        const MUITreeBuilder* builder = editor->GetTree().GetBuilder();
        return builder != nullptr ? builder->GetParamObj() : nullptr;
    }

    // Used as the parts of a moon in the delete test and as the wrong content of a moon item in
    // the last test.
    static Plugged* MakeTorus()
    {
        Plugged* torus = globalCore->Create(TorusId);
        EXPECT_NE(torus, nullptr);
        return torus;
    }

    // A load command, its import dialog answered with the file button,
    // as a user picks a file.
    void LoadFrom(const std::string& path, int command)
    {
        // Has to be queued first: the file button asks the service for a path while the command
        // below is still running.
        services.QueueFileChoice(path);
        const ModalSteps steps([] { return OpenMoonImporter(); },
                               {[] {
                                   realpointer::ClickAt(
                                       realpointer::ScreenCentre(OpenMoonImporter()->GetNavigator()->GetFileButton()));
                                   return true;
                               }});
        // The dialog runs inside this call, so the steps can be checked as soon as it returns,
        // without pumping events.
        editor->OnMenuCommand(command);
        EXPECT_TRUE(steps.Finished());
    }

    // Installed once the program runs: made with the fixture, the scope
    // would put back the services of a program not yet started.
    void SetUp() override
    {
        MoonEditorTest::SetUp();
        installed.emplace(services);
    }

    // Keeps its records for the whole test, so tests that loop compare with the count taken before
    // the command.
    RecordingUIServices services;
    // Declared after the services, so it is destroyed before them and they still exist when it
    // puts the old ones back. Being optional, it can stay empty until SetUp() fills it.
    std::optional<ScopedGlobalUIServices> installed;
};

TEST_F(MoonEditor, AWorldWithoutMoonsShowsNoneAndNoTree)
{
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Items(), std::vector<std::string>{"None"});
    // The row for "None" has null data, where the row of a satellite holds its pointer.
    EXPECT_EQ(editor->GetListBox()->GetItemData(0), nullptr);
    EXPECT_EQ(editor->GetEditObject(), nullptr);
    EXPECT_EQ(editor->GetTree().GetPanel(), nullptr);
    EXPECT_EQ(strip->ButtonCount(), 0);
    EXPECT_EQ(strip->GetSelectedIndex(), -1);
    EXPECT_EQ(editor->GetEditorID(), 104);

    // A new moon stands where the camera looks, and the editor shows it.
    editor->OnMenuCommand(VornMUIMoonEdit::NewMoonCommand);
    auto* moon = dynamic_cast<Moon*>(editor->GetEditObject());
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(strip->ButtonCount(), 1);
    const Camera* camera = globalCore->GetCurrentCamera();
    Vec3d towards = moon->Centre() - camera->Position();
    towards.Normalize();
    // The dot product of two unit vectors is the cosine of the angle between them. Cos 0.5 degrees
    // is about 0.99996, so a larger value puts the moon's centre within half a degree of the view
    // direction.
    EXPECT_GT(DotProd(towards, camera->GetDirection()), std::cos(0.5 * 3.141592653589793 / 180.0));
}

TEST_F(MoonEditor, StartsOnTheLastSatelliteAndTheRingCommandOnlySelectsTheRing)
{
    Moon* first = MakeMoon(4.0e8);
    first->SetName("Phobos");
    PRing* ring = MakeRing(1.0e7, 2.0e7);
    ring->SetName("Halo");
    Moon* last = MakeMoon(6.0e8);
    last->SetName("Deimos");
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(editor->GetEditObject(), last);
    EXPECT_EQ(BoundTo(), last);
    // The edited satellite comes first, then a line, then the others in the order they were made.
    EXPECT_EQ(Items(), (std::vector<std::string>{"Deimos", "-", "Phobos", "Halo"}));
    EXPECT_EQ(strip->ButtonCount(), 3);
    // Buttons keep the order of creation: Phobos 0, Halo 1, Deimos 2. The selection moves among
    // them, while the list is reordered.
    EXPECT_EQ(strip->GetSelectedIndex(), 2);

    // With a ring already in the world, the command must select that one; the count of three below
    // shows that none was added.
    editor->OnMenuCommand(VornMUIMoonEdit::RingCommand);
    EXPECT_EQ(editor->GetEditObject(), ring);
    EXPECT_EQ(BoundTo(), ring);
    EXPECT_EQ(MoonsAndRings().size(), 3u) << "no second ring";
    EXPECT_EQ(strip->ButtonCount(), 3);
    EXPECT_EQ(strip->GetSelectedIndex(), 1);
    EXPECT_EQ(Items(), (std::vector<std::string>{"Halo", "-", "Phobos", "Deimos"}));
}

TEST_F(MoonEditor, DeleteMoonTakesItsPartsOnlyWhenAskedTo)
{
    const struct
    {
        const char* answer;
        int button;
        // Whether the two parts should leave the world with the moon; the moon itself goes in both
        // cases.
        bool partsGo;
    } answers[] = {{"No", 1, false}, {"Yes", 0, true}};
    for (const auto& a : answers)
    {
        SCOPED_TRACE(a.answer);
        Moon* moon = MakeMoon(4.0e8);
        Plugged* body = MakeTorus();
        Plugged* light = MakeTorus();
        // Both parts must really be plugged in, or the check that they stay or go would say
        // nothing about the question asked.
        ASSERT_NE(moon->SetSubPlug(0, body), 0);
        ASSERT_NE(moon->SetSubPlug(1, light), 0);
        ASSERT_NE(Open(), nullptr);
        ASSERT_EQ(editor->GetEditObject(), moon);

        const std::size_t asked = services.Dialogs().size();
        // The index of the button that answers the question: 0 is "Yes", 1 is "No".
        services.QueueButton(a.button);
        editor->OnMenuCommand(VornMUIMoonEdit::DeleteCommand);
        ASSERT_EQ(services.Dialogs().size(), asked + 1);
        EXPECT_EQ(services.Dialogs().back().info.title, "Delete Moon");
        EXPECT_FALSE(InWorld(moon));
        EXPECT_EQ(InWorld(body), !a.partsGo);
        EXPECT_EQ(InWorld(light), !a.partsGo);
        EXPECT_EQ(editor->GetEditObject(), nullptr);
        EXPECT_EQ(strip->ButtonCount(), 0);
        EXPECT_EQ(Items(), std::vector<std::string>{"None"});
        Close();
        // After "No" the parts are still in the world and would be carried into the next round.
        // After "Yes" they are gone, so their pointers are looked up before they are used.
        for (Plugged* part : {body, light})
            if (InWorld(part))
                globalCore->Delete(part);
    }
}

TEST_F(MoonEditor, TheDeleteKeyElsewhereEmptiesTheEditorAndTakesTheButton)
{
    Moon* kept = MakeMoon(3.0e8);
    kept->SetName("Kept");
    Moon* moon = MakeMoon(4.0e8);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(editor->GetEditObject(), moon);
    // The key acts on the selection in the world, not on the editor, so the moon is selected there
    // first.
    Select(moon);
    // Answers the question that the key brings up.
    services.QueueButton(0);
    ASSERT_TRUE(Type(WXK_DELETE));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([moon] { return !InWorld(moon); }, EffectWaitMs));
    EXPECT_EQ(editor->GetEditObject(), nullptr);
    EXPECT_EQ(editor->GetTree().GetPanel(), nullptr);
    EXPECT_EQ(strip->ButtonCount(), 1);
    EXPECT_EQ(strip->FindButton(moon), nullptr);
    // The button of the other moon is still there, but the selection does not pass to it.
    EXPECT_EQ(strip->GetSelectedIndex(), -1);
    EXPECT_EQ(Items(), (std::vector<std::string>{"None", "-", "Kept"}));
}

TEST_F(MoonEditor, ASatelliteDeletedWithoutTheManagerLeavesTheStripToo)
{
    Moon* kept = MakeMoon(3.0e8);
    kept->SetName("Kept");
    PRing* ring = MakeRing(1.0e7, 2.0e7);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(editor->GetEditObject(), ring);
    // Goes straight to the core, with no command, key or question, so the editor has to learn of
    // it from the deletion itself.
    globalCore->Delete(ring);
    EXPECT_EQ(editor->GetEditObject(), nullptr);
    EXPECT_EQ(editor->GetTree().GetPanel(), nullptr);
    EXPECT_EQ(strip->FindButton(ring), nullptr);
    EXPECT_EQ(strip->ButtonCount(), 1);
    EXPECT_EQ(Items(), (std::vector<std::string>{"None", "-", "Kept"}));
    // The strip still works with what is left.
    Press(10, 40);
    Release();
    // The release fits the scale to the farthest satellite left, here the kept moon at 3.0e8.
    EXPECT_DOUBLE_EQ(strip->GetScale(), 3.0e8);
    // A moon the editor does not show, deleted the same way: a press where
    // its button stood must not reach it.
    globalCore->Delete(kept);
    // The farthest satellite stands at the right end of the strip, so the kept moon's button was
    // under this point.
    Press(strip->GetWidth() - 8, 40);
    Release();
    EXPECT_EQ(strip->ButtonCount(), 0);
    EXPECT_EQ(editor->GetEditObject(), nullptr);
}

TEST_F(MoonEditor, MoonsAndRingsSavedToTheLibraryLoadBackAsTheSameObjects)
{
    const struct
    {
        const char* name;
        bool ring;
        int libraryCode;
        int loadCommand;
    } kinds[] = {{"Selene", false, 6, VornMUIMoonEdit::LoadMoonCommand},
                 {"Halo", true, 11, VornMUIMoonEdit::LoadRingCommand}};
    for (const auto& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        // A new folder for each round, so that item.pkz of the moon cannot be taken for that of
        // the ring.
        ScratchFolder folder;
        Satellite* original = nullptr;
        if (kind.ring)
            original = MakeRing(2.0e7, 3.5e7);
        else
        {
            original = MakeMoon(7.5e7);
            // A value set after creation, which has to survive the save and the load.
            original->GetParam(0)->Set(2.5e6, globalCore->BaseFunContext());
        }
        original->SetName(kind.name);
        ASSERT_NE(Open(), nullptr);

        const std::string path = folder.File("item.pkz");
        const std::size_t asked = services.FileDialogs().size();
        services.QueueFileChoice(path);
        editor->OnMenuCommand(VornMUIMoonEdit::SaveCommand);
        ASSERT_EQ(services.FileDialogs().size(), asked + 1);
        EXPECT_EQ(services.FileDialogs().back().info.defaultFile, std::string(kind.name) + ".pkz");
        // The queue of dialogs has to stay empty through both rounds, so one error in the first
        // also fails the second.
        EXPECT_TRUE(services.Dialogs().empty()) << "no save error";
        ASSERT_TRUE(std::filesystem::exists(path));

        LoadFrom(path, kind.loadCommand);
        EXPECT_EQ(OpenMoonImporter(), nullptr);
        EXPECT_TRUE(services.Dialogs().empty()) << "no load error";
        const std::vector<Satellite*> satellites = MoonsAndRings();
        ASSERT_EQ(satellites.size(), 2u);
        // The loaded satellite is added after the original, so it is the last one.
        Satellite* loaded = satellites.back();
        EXPECT_NE(loaded, original);
        EXPECT_EQ(editor->GetEditObject(), loaded);
        EXPECT_EQ(strip->ButtonCount(), 2);
        EXPECT_NE(strip->FindButton(loaded), nullptr);
        std::string why;
        // Gives the bytes of an item without writing a file; an empty result means failure, with
        // the reason in the last argument.
        const std::string saved = LibraryItemFile::Contents(kind.libraryCode, {original}, kind.name, "", why);
        ASSERT_FALSE(saved.empty()) << why;
        // Type code, name and extra data are the same in both calls, so a difference could only
        // come from the objects.
        EXPECT_EQ(LibraryItemFile::Contents(kind.libraryCode, {loaded}, kind.name, "", why), saved);

        // The load is one undo step: Ctrl+Z takes the satellite out of the
        // world and the editor, Ctrl+Y brings it back.
        ASSERT_TRUE(Type('z', wxMOD_CONTROL));
        EXPECT_EQ(hq->GetMessageText(), std::string("Undo: ") + kind.name + " creation");
        EXPECT_EQ(MoonsAndRings(), std::vector<Satellite*>{original});
        EXPECT_EQ(strip->ButtonCount(), 1);
        ASSERT_TRUE(Type('y', wxMOD_CONTROL));
        ASSERT_EQ(MoonsAndRings().size(), 2u);
        // The satellite is fetched again after the redo; the pointer from before the undo is not
        // used any more.
        EXPECT_EQ(LibraryItemFile::Contents(kind.libraryCode, {MoonsAndRings().back()}, kind.name, "", why), saved);
        EXPECT_EQ(strip->ButtonCount(), 2);
        // Cleared so that the next round does not start with the text of this one.
        hq->SetMessageText("");
        Close();
        // Both satellites go, so that the next round again counts two after its load.
        for (Satellite* satellite : MoonsAndRings())
            globalCore->Delete(satellite);
    }
}

TEST_F(MoonEditor, ALibraryItemThatHoldsNoMoonAddsNothing)
{
    ScratchFolder folder;
    const std::string path = folder.File("torus.pkz");
    Plugged* torus = MakeTorus();
    // Code 6 is the one used for moons above, so the file is of the right kind and only the object
    // in it is wrong.
    ASSERT_EQ(LibraryItemFile::Save(path, 6, {torus}, "Not a moon"), "");
    // Removed before the world is counted, so that the count after the load shows only what the
    // load left behind.
    globalCore->Delete(torus);
    ASSERT_NE(Open(), nullptr);
    const int worldSize = globalCore->WorldObjects().Count();

    LoadFrom(path, VornMUIMoonEdit::LoadMoonCommand);
    ASSERT_EQ(services.Dialogs().size(), 1u);
    EXPECT_EQ(services.Dialogs()[0].info.title, "Library Load Error");
    EXPECT_EQ(globalCore->WorldObjects().Count(), worldSize) << "the refused item left nothing behind";
    EXPECT_TRUE(MoonsAndRings().empty());
    EXPECT_EQ(strip->ButtonCount(), 0);
}
} // namespace
