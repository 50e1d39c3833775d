// The edit screen's "Revert to last save..." and "Planet Info" commands in
// the running program under Xvfb: revert asks before it throws changes away
// and reads the saved planet again; the planet information dialog, driven
// with the real pointer and keyboard, adds an entry to the author text,
// which marks the planet changed and is saved with it.
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <wx/datetime.h>
#include <wx/uiaction.h>

#include "EditModeTest.h"
#include "RealPointer.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ModalScript.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/ScratchFolder.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornTextPushButton.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "libraryfiles/FileContents.h"
#include "shell/ApplicationData.h"
#include "shell/VornPlanetInfoDialog.h"

namespace
{
// Reads parameter 0 of the planet in memory, not of a file, so after ChangeRadius it gives the
// changed value. It gives the saved one again only once a load has replaced the planet, which is
// what the revert test waits for.
double SavedPlanetRadius()
{
    return globalCore->PlanetObject()->GetParam(0)->GetDouble(globalCore->BaseFunContext());
}

// Searches the top-level windows on every call, so no pointer outlives the dialog. The IsModal
// test passes over a dialog that has ended its modal run but still awaits deletion; null therefore
// means the dialog is closed.
VornPlanetInfoDialog* ShownPlanetInfo()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* dialog = dynamic_cast<VornPlanetInfoDialog*>(window); dialog != nullptr && dialog->IsModal())
            return dialog;
    return nullptr;
}

class PlanetCommands : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        installed = std::make_unique<ScopedGlobalUIServices>(ui);
        // Kept for TearDown, because the tests overwrite the author text of the running program.
        author = app->GetApplicationData().Author();
    }

    void TearDown() override
    {
        installed.reset();
        if (app != nullptr)
        {
            // The default planet is put back under an empty file name, so the next test starts
            // with a planet that counts as never saved.
            globalCore->SetModified(false);
            app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx");
            app->SetPlanetFileName("");
            app->UpdateWindowTitle();
            // Must follow the load, which replaces the author text with the one stored in the
            // file.
            app->GetApplicationData().SetAuthor(author);
        }
        EditModeTest::TearDown();
        if (app != nullptr)
            globalCore->SetModified(false);
    }

    // A copy of the default planet, opened by the open command.
    std::string OpenCopy(const std::string& name)
    {
        // Working on a scratch copy keeps CMD_SAVE from writing over the default planet.
        std::string bytes;
        EXPECT_TRUE(ReadFileContents(GetApplicationPath() + "/vorndata/default.pkx", 1 << 24, bytes));
        const std::string path = scratch.Write(name, bytes);
        // Queued before the command, since the file dialog asks for its answer while the command
        // runs.
        ui.QueueFileChoice(path);
        Command(CMD_OPEN_PLANET);
        EXPECT_EQ(app->GetPlanetFileName(), path);
        return path;
    }

    // The command is handled while the events are pumped. A failed ASSERT here leaves only this
    // helper, and the calling test goes on.
    void Command(int id)
    {
        ASSERT_TRUE(main->PostCommand(id));
        EmbeddedArvelle::Pump(50);
    }

    static void ChangeRadius(double radius)
    {
        globalCore->PlanetObject()->GetParam(0)->Set(radius, globalCore->BaseFunContext());
        // Set explicitly, so the tests don't depend on the parameter marking the planet as
        // changed.
        globalCore->SetModified(true);
    }

    RecordingUIServices ui;
    // Declared after ui and so destroyed before it, as it refers to ui.
    std::unique_ptr<ScopedGlobalUIServices> installed;
    ScratchFolder scratch;
    std::string author;
};

template <class Box>
std::string TextIn(Box* box)
{
    std::string text;
    box->GetText(text);
    return text;
}
} // namespace

// No keeps the changes; Yes closes the editors and reads the file again.
// A planet that was never saved has nothing to go back to.
TEST_F(PlanetCommands, RevertAsksThenReadsTheSavedPlanetAgain)
{
    OpenCopy("Revert.pkx");
    const double saved = SavedPlanetRadius();
    ASSERT_FALSE(globalCore->IsModified());
    ChangeRadius(saved + 123000.0);
    // Gives the revert an open editor to close.
    main->OpenStateEditor();
    ASSERT_FALSE(hq->GetEditStowPanel()->GetOpenEditors().empty());

    // Button 1 is No and button 0 is Yes.
    ui.QueueButton(1);
    Command(CMD_REVERT);
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "ALERT!");
    EXPECT_EQ(ui.Dialogs()[0].info.message,
              "Do you wish to throw away the changes you have made since the planet was last saved?");
    EXPECT_DOUBLE_EQ(SavedPlanetRadius(), saved + 123000.0) << "No keeps the changes";
    EXPECT_TRUE(globalCore->IsModified());

    ui.QueueButton(0);
    Command(CMD_REVERT);
    // The exact comparison holds because both values come from reading the same file, with no
    // arithmetic between. The wait allows for a reload that outlasts the pumping in Command.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([saved] { return SavedPlanetRadius() == saved; }, EffectWaitMs));
    // The record of dialogs is cumulative: one from the No round and one from this round, so the
    // revert asked nothing further.
    EXPECT_EQ(ui.Dialogs().size(), 2u);
    EXPECT_FALSE(globalCore->IsModified());
    EXPECT_TRUE(hq->GetEditStowPanel()->GetOpenEditors().empty()) << "the editors close first";
    EXPECT_EQ(main->GetFrame()->GetTitle(), "Arvelle - [Revert.pkx]");
    EXPECT_EQ(app->GetBusyCount(), 0);

    // With no file name the planet counts as unsaved, although Revert.pkx still exists on disk.
    app->SetPlanetFileName("");
    ChangeRadius(saved + 5000.0);
    Command(CMD_REVERT);
    ASSERT_EQ(ui.Dialogs().size(), 3u);
    EXPECT_EQ(ui.Dialogs()[2].info.message,
              "This planet has not been saved to a file yet, so there is no saved planet to go back to.");
    EXPECT_DOUBLE_EQ(SavedPlanetRadius(), saved + 5000.0);
    EXPECT_TRUE(globalCore->IsModified());
}

// An entry typed and committed in the dialog joins the author text, marks
// the planet changed and comes back from the saved file.
TEST_F(PlanetCommands, PlanetInfoAddsACommittedEntryToTheSavedAuthorText)
{
    const std::string path = OpenCopy("Info.pkx");
    // Set after OpenCopy, because loading would replace it. The closing newline lets the new entry
    // start on its own line.
    app->GetApplicationData().SetAuthor("First author\n");
    const std::string today = wxDateTime::Now().FormatISODate().utf8_string();
    std::string logShown;
    // Answers the WARNING that comes up when OK commits the entry.
    ui.QueueButton(0);
    {
        // Has to exist before the command, which stays inside the dialog's modal loop while the
        // steps run. OK commits the entry but leaves the dialog open, so a last step clicks
        // Cancel, which closes it without undoing the commit.
        ModalScript script(ShownPlanetInfo,
                           {[&] {
                                VornPlanetInfoDialog* dialog = ShownPlanetInfo();
                                // Read before anything is typed, so it holds the text the dialog
                                // opened with.
                                logShown = TextIn(dialog->GetLogBox());
                                dialog->Raise();
                                realpointer::TypeInto(dialog->GetAuthorField(), "Ann");
                                realpointer::TypeInto(dialog->GetPlanetField(), "Gaia");
                            },
                            [&] {
                                VornMultiEdit* comments = ShownPlanetInfo()->GetCommentsBox();
                                realpointer::ClickAt(realpointer::ScreenCentre(comments));
                                // Simulated keys go to whichever window has the focus, so typing
                                // waits for the comments box to get it.
                                EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
                                    [comments] { return wxWindow::FindFocus() == comments; }, EffectWaitMs));
                                wxUIActionSimulator().Text("Mountains");
                                // The letters arrive as separate events; clicking OK before the
                                // last one could commit a shortened comment.
                                EXPECT_TRUE(EmbeddedArvelle::PumpUntil(
                                    [comments] { return TextIn(comments) == "Mountains"; }, EffectWaitMs));
                            },
                            [] { realpointer::ClickOn(ShownPlanetInfo()->GetOkButton()); },
                            [] { realpointer::ClickOn(ShownPlanetInfo()->GetCancelButton()); }});
        Command(CMD_PLANET_INFO);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([] { return ShownPlanetInfo() == nullptr; }, EffectWaitMs));
        EXPECT_FALSE(script.TimedOutOnce());
    }
    EXPECT_EQ(logShown, "First author\n") << "the dialog shows the planet's author text";
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.title, "WARNING");
    // The entry is appended to the old text and closed by a rule of 70 dashes. The uneven spacing
    // around the colons is part of the expected text.
    const std::string expected = "First author\nAuthor Name:Ann\nPlanet Name :Gaia\nDate :" + today +
                                 "\nComments :\nMountains\n" + std::string(70, '-') + "\n";
    EXPECT_EQ(app->GetApplicationData().Author(), expected);
    EXPECT_TRUE(globalCore->IsModified());

    Command(CMD_SAVE);
    EXPECT_FALSE(globalCore->IsModified());
    // Emptied so that a match after the load can only come from the saved file.
    app->GetApplicationData().SetAuthor("");
    ASSERT_TRUE(app->LoadPlanetFile(path));
    EXPECT_EQ(app->GetApplicationData().Author(), expected);
}
