// The preferences dialog inside the running program under Xvfb: rows that
// come and go with their check boxes, the tempfile name checks, OK and Cancel
// on the preferences, the precision and the file, and the edit mode's
// editors after a mode change, all driven with the real pointer and keyboard.
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogDriving.h"
#include "EditPanelsTest.h"
#include "RealPointer.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/ImagePixels.h"
#include "VornTesting/ModalScript.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornTesting/SentInput.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeEditBase.h"
#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeSlider.h"
#include "VornUI/MUITreeSubButtonToggle.h"
#include "VornUI/MUITreeSubEditBox.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/MUITreeThumbWheel.h"
#include "VornUI/VornLeafNode.h"
#include "VornUI/VornMUIControl.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornTreeRootNode.h"
#include "VornUtil/UserFileFolder.h"
#include "edit/binding/MUITreeDirText.h"
#include "services/GlobalAssets.h"
#include "shell/MenuCommands.h"
#include "VornUI/VornPopUpButton.h"
#include "services/PreferenceValues.h"
#include "shell/PreferencesFile.h"
#include "random/RandomSpread.h"
#include "shell/VornMUIPrefDialog.h"
#include "services/VornUserPreferences.h"

namespace
{
using realpointer::ClickAt;
using realpointer::ScreenCentre;
using realpointer::TypeInto;

// The user's preferences, the precision and the file as a test found them,
// given back at its end; messages go to a recorder meanwhile.
class PreferencesKept
{
public:
    // The preferences and the precision are copied while the members are built, before a test can
    // change them; the file's text is read last, in the body.
    PreferencesKept() : precision(VornMUIControl::GetGlobalPrecisionString()) { ReadPreferencesText(text); }
    // The body runs before the members are destroyed, so the recorder is still installed while the
    // old values and the file's text are put back.
    ~PreferencesKept()
    {
        GlobalUserPreferences = preferences;
        VornMUIControl::SetGlobalPrecisionString(precision);
        WritePreferencesText(text);
    }
    PreferencesKept(const PreferencesKept&) = delete;
    PreferencesKept& operator=(const PreferencesKept&) = delete;

    const VornUserPreferences preferences = GlobalUserPreferences;
    const std::string precision;
    std::string text;
    RecordingUIServices services;
    // Declared after the recorder it refers to, so it is destroyed first and the recorder outlives
    // its installation.
    ScopedGlobalUIServices installed{services};
};

// The preferences dialog the command made, while it is up.
VornMUIPrefDialog* ShownPreferences()
{
    // Destroy() on a top-level window puts the deletion off until the event loop is idle, so a
    // dialog that has ended can still be in this list. The IsBeingDeleted() test makes such a
    // dialog count as gone, which the waits for its end depend on.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* found = dynamic_cast<VornMUIPrefDialog*>(window))
            if (!found->IsBeingDeleted())
                return found;
    return nullptr;
}

// Empty lines in the middle are kept, but a closing newline adds none: "a\n\nb\n" gives "a", ""
// and "b".
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The dialog as the preferences command builds it, shown without its modal
// loop so the test can look at it between events.
class PreferencesDialogDriver
{
protected:
    void OpenOn(wxWindow* parent)
    {
        // Stored before the contents are built, so that Close() can still destroy the dialog if
        // building fails. A failed assertion here leaves this method only, and the calling test
        // runs on.
        dialog = new VornMUIPrefDialog;
        ASSERT_TRUE(dialog->BuildContents(parent));
        ShowWithoutModalLoop(dialog);
    }
    void Close()
    {
        // Does nothing to a dialog already closed, so a test may close its dialog early and
        // TearDown may call this again. The pump afterwards gives the delayed deletion time to
        // happen.
        if (dialog != nullptr)
            dialog->Destroy();
        dialog = nullptr;
        EmbeddedArvelle::Pump(50);
    }

    // Tree position of a row, -1 while it is taken out.
    int IndexOf(const VornMUIControl* row) const
    {
        return TreeRowIndex(dialog->GetTreePanel(), row);
    }
    static int ValueOf(MUITreeCheckBox* box)
    {
        int value = -1;
        box->GetValue(value);
        return value;
    }
    // Flips the box rather than setting it, so the result depends on the value before: a second
    // call on the same box undoes the first. It returns once the value has changed, so the next
    // step sees the new state.
    static void Tick(MUITreeCheckBox* box)
    {
        const int before = ValueOf(box);
        ClickAt(ScreenCentre(box->GetToggle()));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([box, before] { return ValueOf(box) != before; }, EffectWaitMs));
    }
    static std::string TextOf(VornStringVal* row)
    {
        std::string text;
        row->GetValue(text);
        return text;
    }
    bool Ok() { return PressAnswer(dialog, dialog->GetOkButton(), 1); }
    bool Cancel() { return PressAnswer(dialog, dialog->GetCancelButton(), 0); }
    // OK pressed and refused: the dialog stays open.
    void OkRefused()
    {
        // A marker that differs from the 1 and 0 that go with OK and Cancel. If it is still there
        // after the click, the click did not end the dialog with an answer.
        dialog->SetReturnCode(-5);
        ClickAt(ScreenCentre(dialog->GetOkButton()));
        ASSERT_TRUE(HandleSentInput());
        // A refusal leaves no change to wait for, so the events get a fixed time in which a
        // wrongly accepted OK would show.
        EmbeddedArvelle::Pump(200);
        EXPECT_EQ(dialog->GetReturnCode(), -5);
    }

    // Null while no dialog is open. The window is released through Destroy() in Close(), not with
    // delete.
    VornMUIPrefDialog* dialog = nullptr;
};

class PreferencesDialog : public BrowseModeTest, public PreferencesDialogDriver
{
protected:
    void SetUp() override
    {
        BrowseModeTest::SetUp();
        // Taken after the base has set up, so the copies hold the state the test itself starts
        // from.
        kept = std::make_unique<PreferencesKept>();
    }
    void TearDown() override
    {
        // The dialog goes first, while the recorder still takes messages; then the reset gives
        // back the preferences, the precision and the file.
        Close();
        kept.reset();
    }
    void Open() { OpenOn(main->GetFrame()); }
    // The list grows over the whole test and is not emptied when a dialog is closed, so the counts
    // compared with it are totals.
    const std::vector<RecordingUIServices::DialogCall>& Messages() const { return kept->services.Dialogs(); }

    std::unique_ptr<PreferencesKept> kept;
};
} // namespace

TEST_F(PreferencesDialog, DependentRowsComeAndGoDirectlyBelowTheirCheckBoxes)
{
    // Set before the dialog is opened, since it takes its starting values from these. With all
    // three off, the dependent rows start outside the tree.
    GlobalUserPreferences.wantToolTips = false;
    GlobalUserPreferences.wantTempFile = false;
    GlobalUserPreferences.wantDiffLibHome = false;
    Open();
    EXPECT_EQ(IndexOf(dialog->GetDelayRow()), -1);
    EXPECT_EQ(IndexOf(dialog->GetTempFileNameRow()), -1);
    EXPECT_EQ(IndexOf(dialog->GetLibraryDirRow()), -1);

    // Each tick, in this order, with where the three rows then are.
    struct Step
    {
        MUITreeCheckBox* box;
        // Expected tree positions after the tick, with -1 for a row that is out.
        int delay, name, directory;
    };
    // With no dependent rows the tool tip box is at 0, the tempfile box at 2 and the library box
    // at 4. The folder row thus first appears at 5; the name row enters at 3 and pushes it to 6;
    // the delay row enters at 1 and pushes them to 4 and 7. The last two ticks take the name row
    // and then the delay row out, and the folder row goes back to 6 and then 5.
    const Step steps[] = {
        {dialog->GetCustomLibraryRow(), -1, -1, 5},
        {dialog->GetTempFileRow(), -1, 3, 6},
        {dialog->GetToolTipsRow(), 1, 4, 7},
        {dialog->GetTempFileRow(), 1, -1, 6},
        {dialog->GetToolTipsRow(), -1, -1, 5},
    };
    for (const Step& step : steps)
    {
        Tick(step.box);
        EXPECT_EQ(IndexOf(dialog->GetDelayRow()), step.delay);
        EXPECT_EQ(IndexOf(dialog->GetTempFileNameRow()), step.name);
        EXPECT_EQ(IndexOf(dialog->GetLibraryDirRow()), step.directory);
    }
    EXPECT_EQ(IndexOf(dialog->GetCustomLibraryRow()), 4);
    EXPECT_FALSE(dialog->GetDelayRow()->IsShown()) << "a row taken out is hidden";
    EXPECT_TRUE(dialog->GetLibraryDirRow()->IsShown());
}

// Read off the screen: the decoration picture sits on the tree, centred near
// x 221, and the tree's empty part shows the tree's skin colour.
TEST_F(PreferencesDialog, DrawsThePictureAboveATreeInItsSkinColours)
{
    Open();
    // The pixels are read from the screen, so the dialog needs time to be painted first.
    EmbeddedArvelle::Pump(200);
    const wxBitmap* picture = SkinPicture("mui_dialog_bobbly.sts");
    ASSERT_NE(picture, nullptr);
    const wxImage art = picture->ConvertToImage();
    // Puts the picture's bottom edge at y 70 whatever its height. A picture 100 wide and 40 high
    // would start at x 220 - 49 = 171 and y 30, with its middle at x 221.
    const wxPoint corner(220 - static_cast<int>(0.5 * art.GetWidth() - 1), 70 - art.GetHeight());
    const wxPoint middle(art.GetWidth() / 2, art.GetHeight() / 2);
    const wxImage screen = imagepixels::ScreenImage(wxRect(dialog->ClientToScreen(corner), picture->GetSize()));
    // Only the middle pixel is compared, and a small colour difference is allowed.
    EXPECT_LT(imagepixels::ColourDistance(imagepixels::PixelOf(screen, middle), imagepixels::PixelOf(art, middle)), 8);

    VornMainMUITreeControl* tree = dialog->GetTreePanel();
    const wxRect shown = tree->GetScreenRect();
    // A patch of 10 by 10 pixels near the bottom right corner, clear of the tree's edges; it shows
    // the background only as long as no row reaches down there.
    const wxImage below = imagepixels::ScreenImage(wxRect(shown.GetRight() - 30, shown.GetBottom() - 30, 10, 10));
    EXPECT_LT(imagepixels::ColourDistance(imagepixels::PixelOf(below, 5, 5), SkinColour("mui_curveedit_tree_bg")), 8);
}

TEST_F(PreferencesDialog, TempfileNameIsCheckedBeforeOkCloses)
{
    GlobalUserPreferences.wantTempFile = true;
    GlobalUserPreferences.tempFileName = "~tempvorn.pkx";
    Open();
    MUITreeSubEditBox* box = dialog->GetTempFileNameRow()->GetBox(0);

    TypeInto(box, "");
    OkRefused();
    // Asserted rather than expected, because the next lines index the first message.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].info.title, "Tempfile Name Empty");
    EXPECT_EQ(Messages()[0].info.message, "You must supply a filename for the TempFile");

    // A path is cut to its file name on the first OK, which stays open; the
    // box still has the keyboard from the typing.
    TypeInto(box, "/tmp/work/Saved.pkx");
    OkRefused();
    EXPECT_EQ(TextOf(dialog->GetTempFileNameRow()), "Saved.pkx");
    EXPECT_EQ(GlobalUserPreferences.tempFileName, "~tempvorn.pkx") << "nothing taken yet";
    // The name is now a plain file name, so the second OK has nothing to cut and closes the
    // dialog.
    ASSERT_TRUE(Ok());
    EXPECT_EQ(GlobalUserPreferences.tempFileName, "Saved.pkx");
    // Still the one message from the empty name: cutting the path is done without telling the
    // user.
    EXPECT_EQ(Messages().size(), 1u);
}

TEST_F(PreferencesDialog, EmptyTempfileNameWithTheTempfileOffBecomesTheDefault)
{
    GlobalUserPreferences.wantTempFile = true;
    GlobalUserPreferences.tempFileName = "mine.pkx";
    Open();
    // The box is emptied before the tempfile is ticked off, because that tick takes the name row
    // out of the tree and the pointer could no longer reach it.
    TypeInto(dialog->GetTempFileNameRow()->GetBox(0), "");
    Tick(dialog->GetTempFileRow());
    ASSERT_TRUE(Ok());
    EXPECT_FALSE(GlobalUserPreferences.wantTempFile);
    EXPECT_EQ(GlobalUserPreferences.tempFileName, "~tempvorn.pkx");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PreferencesDialog, LibraryFolderChangesAskForARestartEvenForCaseOnly)
{
    struct Case
    {
        const char* typed;
        std::size_t messages;
    };
    // The first case types the stored folder again and must give no message; the second differs in
    // one letter's case and must give one. The counts are totals over both passes, which works
    // because the first adds none.
    for (const Case& c : {Case{"/tmp/Libraries", 0}, Case{"/tmp/libraries", 1}})
    {
        // Set again on each pass, since the OK of the pass before has stored its own folder with a
        // slash at the end.
        GlobalUserPreferences.wantDiffLibHome = true;
        GlobalUserPreferences.diffLibHome = "/tmp/Libraries";
        Open();
        TypeInto(dialog->GetLibraryDirRow()->GetBox(0), c.typed);
        ASSERT_TRUE(Ok());
        ASSERT_EQ(Messages().size(), c.messages) << c.typed;
        if (c.messages > 0)
        {
            EXPECT_EQ(Messages()[0].info.title, "Library Root Directory Change");
            EXPECT_EQ(Messages()[0].info.message, "This change will take effect the next time you start Arvelle");
        }
        EXPECT_EQ(GlobalUserPreferences.diffLibHome, std::string(c.typed) + "/") << "kept as a folder";
        // Each pass opens a new dialog and overwrites the pointer, so the old one has to be
        // destroyed first.
        Close();
    }
}

TEST_F(PreferencesDialog, CancelChangesNothing)
{
    const std::string precision = VornMUIControl::GetGlobalPrecisionString();
    std::string fileBefore;
    ASSERT_TRUE(ReadPreferencesText(fileBefore));
    const VornUserPreferences before = GlobalUserPreferences;
    Open();
    Tick(dialog->GetToolTipsRow());
    Tick(dialog->GetInvertMouseRow());
    TypeInto(dialog->GetPrecisionRow()->GetEditBox(), "2");
    // Entry 0 is the simple mode and entry 1 the other, so this picks the one not in force and
    // gives Cancel a real change to drop.
    ChooseListItem(dialog->GetModeRow()->GetListBox(), before.muiSimpleMode ? 1 : 0);
    ASSERT_TRUE(Cancel());

    EXPECT_EQ(GlobalUserPreferences.wantToolTips, before.wantToolTips);
    EXPECT_EQ(GlobalUserPreferences.invertMouse, before.invertMouse);
    EXPECT_EQ(GlobalUserPreferences.muiSimpleMode, before.muiSimpleMode);
    EXPECT_EQ(VornMUIControl::GetGlobalPrecisionString(), precision);
    std::string fileAfter;
    ASSERT_TRUE(ReadPreferencesText(fileAfter));
    EXPECT_EQ(fileAfter, fileBefore);
}

// OK takes the values at once and rewrites the file in place: a fresh read
// of it, as at the next start, finds them, with the user's comment and the
// order of the lines kept.
TEST_F(PreferencesDialog, OkTakesEffectAtOnceAndAfterARestart)
{
    // Holds a comment, an empty line and two settings, so the test can tell values changed in
    // place from a file written anew.
    ASSERT_TRUE(WritePreferencesText("# my own notes\ntooltipdelay 700\n\ninvertmouse false\n"));
    // The delay row is in the tree only while tool tips are wanted, and the test types into it.
    GlobalUserPreferences.wantToolTips = true;
    GlobalUserPreferences.invertMouse = false;
    Open();
    TypeInto(dialog->GetDelayRow()->GetEditBox(), "250");
    TypeInto(dialog->GetPrecisionRow()->GetEditBox(), "3");
    Tick(dialog->GetInvertMouseRow());
    ASSERT_TRUE(Ok());

    EXPECT_EQ(GlobalUserPreferences.toolTipDelay, 250);
    EXPECT_TRUE(GlobalUserPreferences.invertMouse);
    EXPECT_EQ(VornMUIControl::GetGlobalPrecisionString(), MakePrecisionFormat(3));

    std::string text;
    ASSERT_TRUE(ReadPreferencesText(text));
    const std::vector<std::string> lines = Lines(text);
    // OK may add lines for settings the file did not have, so only the first four are compared and
    // more may follow.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
              (std::vector<std::string>{"# my own notes", "tooltipdelay 250", "", "invertmouse true"}));
    // The precision is global and not a member of the preferences object. Without this change the
    // last check would pass on the 3 that OK has already set, even if loading the text did
    // nothing.
    VornMUIControl::SetGlobalPrecisionString(MakePrecisionFormat(6));
    VornUserPreferences restarted;
    restarted.LoadFromText(text);
    EXPECT_EQ(restarted.toolTipDelay, 250);
    EXPECT_TRUE(restarted.invertMouse);
    EXPECT_EQ(VornMUIControl::GetGlobalPrecisionString(), MakePrecisionFormat(3));
}

// The randomizers size their fractals by the scale as soon as OK applies it.
TEST_F(PreferencesDialog, OkGivesTheRandomizersTheNewScale)
{
    // The kept state does not include the scale, so this test puts it back itself at the end.
    const double before = GetRandomizeScale();
    Open();
    TypeInto(dialog->GetRandomizerScaleRow()->GetEditBox(), "123456");
    ASSERT_TRUE(Ok());
    EXPECT_EQ(GetRandomizeScale(), 123456.0);
    // Compared exactly, not within a tolerance: 123456 gives about 26748.8.
    EXPECT_EQ(GetReducedRandomizeScale(), 0.21666666666666667 * 123456.0);
    SetRandomizeScale(before);
}

// With the program's folder gone the file cannot be written: the user is told
// once, the dialog closes and the values stay in memory for the next opening.
TEST_F(PreferencesDialog, AFileThatCannotBeWrittenIsToldOnceAndTheValuesStay)
{
    std::string folder = UserFileFolder::ForProgram().ReadPath("Preferences.txt");
    // Cuts the path at its last slash, so "/a/b/Preferences.txt" becomes "/a/b". The new name
    // stays in the same parent folder, which keeps the rename a simple one.
    folder.resize(folder.rfind('/'));
    const std::string away = folder + ".away";
    ASSERT_EQ(std::rename(folder.c_str(), away.c_str()), 0);
    GlobalUserPreferences.invertMouse = false;
    Open();
    Tick(dialog->GetInvertMouseRow());
    // The answers are kept and checked only after the folder is back under its name. An assertion
    // here could leave the test early with the folder still moved away.
    const bool firstOk = Ok();
    Close();
    Open();
    const int shown = ValueOf(dialog->GetInvertMouseRow());
    // This OK fails to write the file as well, but must not add a second message.
    const bool secondOk = Ok();
    ASSERT_EQ(std::rename(away.c_str(), folder.c_str()), 0);
    EXPECT_TRUE(firstOk);
    EXPECT_TRUE(secondOk);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(GlobalUserPreferences.invertMouse);
    ASSERT_EQ(Messages().size(), 1u) << "told once";
    EXPECT_EQ(Messages()[0].info.title, "Preferences");
    EXPECT_NE(Messages()[0].info.message.find("Preferences.txt"), std::string::npos);
}

// The browse file menu's "Preferences...." entry, chosen with the real
// pointer, runs the dialog; Cancel ends it.
TEST_F(PreferencesDialog, TheBrowseFileMenuOpensIt)
{
    bool seen = false;
    const auto shown = ShownPreferences;
    // Set up before the menu entry is chosen, because the command stays inside the dialog's modal
    // loop until the dialog ends; the steps run in that loop, and the last one ends it.
    ModalScript script(shown, {[&] { seen = shown()->IsModal(); },
                               [&] { ClickAt(ScreenCentre(shown()->GetCancelButton())); }});
    ChooseMenuEntry(browse->GetFileMenuButton(), 112);
    // No dialog is up before the command runs either, so the wait also asks that the first step
    // has seen one.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return seen && shown() == nullptr; }, EffectWaitMs));
    EXPECT_FALSE(script.TimedOutOnce());
    EXPECT_EQ(app->GetBusyCount(), 0);
}

namespace
{
class PreferencesInEditMode : public EditPanelsTest, public PreferencesDialogDriver
{
protected:
    void SetUp() override
    {
        EditPanelsTest::SetUp();
        // After a fatal failure in the base nothing is kept. TearDown still runs then, and copes
        // with a null dialog, a null stow and a null kept.
        if (HasFatalFailure())
            return;
        kept = std::make_unique<PreferencesKept>();
        // A known starting mode for the tests, set after the copy was taken so that the user's own
        // mode comes back.
        GlobalUserPreferences.muiSimpleMode = true;
    }
    void TearDown() override
    {
        // The dialog and the editors go while the program is still up, then the user's state
        // returns, and the base is torn down last.
        Close();
        if (stow != nullptr)
            stow->CloseAllEditors(nullptr);
        kept.reset();
        EditPanelsTest::TearDown();
    }
    static VornMUIPrefDialog* Shown() { return ShownPreferences(); }

    std::unique_ptr<PreferencesKept> kept;
};
} // namespace

TEST_F(PreferencesInEditMode, AModeChangeClosesTheParameterEditorsOnlyWhenItSticks)
{
    struct Case
    {
        // The list entries chosen one after the other before OK.
        std::vector<int> choices;
        bool closes;
    };
    // Choosing 1 and then 0 ends on the simple mode again, so OK finds no change and the editor
    // stays. Choosing 1 alone leaves the simple mode and closes it. The order matters: the first
    // case leaves the mode and the open editor as the second needs them.
    for (const Case& c : {Case{{1, 0}, false}, Case{{1}, true}})
    {
        // Opens an editor on the first pass; on the second the one that stayed open is used again.
        if (stow->GetOpenEditors().empty())
        {
            ASSERT_NE(stow->OpenEditor(105, nullptr, -1, -1), nullptr);
        }
        ASSERT_EQ(stow->GetOpenEditors().size(), 1u);
        OpenOn(main->GetFrame());
        for (const int choice : c.choices)
            ChooseListItem(dialog->GetModeRow()->GetListBox(), choice);
        ASSERT_TRUE(Ok());
        // The number of choices, 2 or 1, tells in a failure which case it was.
        EXPECT_EQ(stow->GetOpenEditors().empty(), c.closes) << c.choices.size();
        EXPECT_EQ(GlobalUserPreferences.muiSimpleMode, !c.closes);
        Close();
    }
}

// The Preferences command runs the dialog modally inside the busy state and
// destroys it when it ends.
TEST_F(PreferencesInEditMode, TheCommandRunsTheDialogBusyAndDestroysIt)
{
    const int busyBefore = app->GetBusyCount();
    bool modal = false;
    // Starts at the outside count, so the later check for a higher one fails if the step that
    // reads it never ran.
    int busyInside = busyBefore;
    wxString title;
    ModalScript script([] { return Shown(); }, {[&] {
                                                    modal = Shown()->IsModal();
                                                    busyInside = app->GetBusyCount();
                                                    title = Shown()->GetTitleText();
                                                },
                                                [] { ClickAt(ScreenCentre(Shown()->GetCancelButton())); }});
    main->PostCommand(CMD_PREFERENCES);
    // The modal flag keeps the wait from ending before the dialog has come up, when there is none
    // to find either.
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return modal && Shown() == nullptr; }, EffectWaitMs));
    EXPECT_FALSE(script.TimedOutOnce());
    EXPECT_EQ(title, "Arvelle Preferences");
    EXPECT_GT(busyInside, busyBefore);
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
}
