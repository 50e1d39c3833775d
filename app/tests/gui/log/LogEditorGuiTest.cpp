// The log editor in the running program, under Xvfb: opened from the
// Editors menu and by the top window's log command, entries added, picked
// with the real pointer, stepped through with Tab, renamed and described
// with the keyboard, deleted and duplicated with the table's buttons, the
// jump back to a logged place with and without the save question, and a
// logged movie played with the editor's own player after the same question.
#include "EditModeTest.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/uiaction.h>
#include <wx/utils.h>

#include "RealPointer.h"
#include "VornCore/Camera.h"
#include "VornCore/Param.h"
#include "VornCore/PlanetBody.h"
#include "VornOhNo/PathHelpers.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/MUITreeMonsterBox.h"
#include "VornUI/MUITreePopControl.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornMultiEdit.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornSliderC.h"
#include "browse/VornLogEntry.h"
#include "edit/panels/MUIMainWindowMenuCG.h"
#include "edit/panels/VornMUITopWindow.h"
#include "log/DetailsWidget.h"
#include "log/VornLogEditPreview.h"
#include "log/VornMUILogEdit.h"
#include "services/GlobalAssets.h"
#include "shell/ApplicationData.h"
#include "shell/VornThumbNailWindow.h"
#include "view/CameraPathRecorder.h"

using realpointer::ClickAt;
using realpointer::ScreenCentre;

namespace
{
constexpr const char* NoEntries = "No Log Entries to Display";
constexpr const char* NoneChosen = "No Log Entry Selected";

void ClickOn(const wxWindow* window) { ClickAt(ScreenCentre(window)); }

template <class Edit>
std::string Text(Edit* edit)
{
    std::string text;
    edit->GetText(text);
    return text;
}

FunContext* Ctx() { return globalCore->BaseFunContext(); }

Vec3d CameraPosition()
{
    Vec3d p;
    globalCore->GetCurrentCamera()->GetPosition(p, Ctx());
    return p;
}

// The camera somewhere else than where the entries were made.
void MoveCamera(double up)
{
    Camera* camera = globalCore->GetCurrentCamera();
    const Vec3d p = CameraPosition();
    camera->SetPosition(p + p / p.Length() * up, Ctx());
    camera->Invalidate();
}

// The application's log set aside for each test, an empty log to start
// with; a test that brought a logged planet back has the start-up planet
// loaded again, and every editor is closed at the end.
class LogEditor : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        savedLog = std::move(Log());
        Log().clear();
        busy = app->GetBusyCount();
        scoped.emplace(ui);
        main->GetFrame()->Raise();
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return hq->GetTopWindow()->IsShownOnScreen(); }, EffectWaitMs));
        set = true;
    }

    void TearDown() override
    {
        if (set)
        {
            app->StopPathPlayback();
            if (main->GetMode() != AM_MUI)
                main->SetMode(AM_MUI);
            hq->CloseEditorsExcept(nullptr);
            EmbeddedArvelle::Pump(30);
            EXPECT_EQ(app->GetBusyCount(), busy);
            if (restoredPlanet)
            {
                app->ClearPath();
                globalCore->SetModified(false);
                app->LoadPlanetFile(GetApplicationPath() + "/vorndata/default.pkx");
                app->SetPlanetFileName("");
                app->UpdateWindowTitle();
            }
            Log() = std::move(savedLog);
        }
        scoped.reset();
        EditModeTest::TearDown();
    }

    std::vector<std::unique_ptr<VornLogEntry>>& Log() { return app->GetApplicationData().LogEntries(); }

    VornMUILogEdit* Editor() const { return dynamic_cast<VornMUILogEdit*>(hq->FindEditor(VornMUILogEdit::EditorId)); }

    // The editor opened by the Editors menu's command, standing on the screen.
    VornMUILogEdit* OpenEditor()
    {
        main->PostCommand(CMD_LOG_EDITOR);
        EmbeddedArvelle::PumpUntil([this] { return Editor() != nullptr && Editor()->IsShownOnScreen(); }, 5000);
        VornMUILogEdit* editor = Editor();
        if (editor != nullptr)
        {
            editor->Raise();
            EmbeddedArvelle::Pump(50);
        }
        return editor;
    }

    // The editor open with that many place entries, the last selected.
    VornMUILogEdit* EditorWithEntries(int count)
    {
        VornMUILogEdit* editor = OpenEditor();
        if (editor == nullptr || editor->GetTable() == nullptr)
            return nullptr;
        for (int i = 0; i < count; ++i)
            editor->AddEntry(100);
        EmbeddedArvelle::Pump(30);
        return editor;
    }

    // The editor open with one movie entry selected: a flight of 1.5 s
    // coming down 900 units to the camera's place. The application keeps
    // no path afterwards and the camera is back where it was.
    VornMUILogEdit* EditorWithMovie()
    {
        Camera* camera = globalCore->GetCurrentCamera();
        const Vec3d start = CameraPosition();
        const Vec3d up = start / start.Length();
        CameraPathRecorder made(33);
        camera->SetPosition(start + up * 900.0, Ctx());
        camera->Invalidate();
        made.StartRecording();
        for (int i = 1; i < 10; ++i)
        {
            wxMilliSleep(40);
            camera->SetPosition(start + up * (900.0 - 100.0 * i), Ctx());
            camera->Invalidate();
            made.RecordSample(camera);
        }
        made.StopRecording();
        app->SetCameraPath(made);
        const bool timed = app->SetPathPlaybackDuration(1.5);
        camera->SetPosition(start, Ctx());
        camera->Invalidate();
        VornMUILogEdit* editor = OpenEditor();
        if (editor != nullptr && editor->GetTable() != nullptr)
            editor->AddEntry(VornLogEntry::MovieKind);
        app->ClearPath();
        return timed && editor != nullptr && editor->GetCurrentEntry() != nullptr ? editor : nullptr;
    }

    // A changed planet, the camera moved off and the time editor open; then
    // the button pressed and the save question answered with that button (a
    // save it asks for is cancelled). Answers where the camera was moved to.
    Vec3d PressOverAChangedPlanet(VornMUILogEdit* editor, wxWindow* button, int answer)
    {
        MoveCamera(300.0);
        EXPECT_NE(hq->OpenEditor(VornMUIHQ::TimeEditor, nullptr, -1, -1), nullptr);
        editor->Raise();
        EmbeddedArvelle::Pump(50);
        globalCore->SetModified(true);
        const Vec3d moved = CameraPosition();
        const std::size_t asked = ui.Dialogs().size();
        const std::string file = app->GetPlanetFileName();
        app->SetPlanetFileName("");
        ui.QueueButton(answer);
        if (answer == 0)
            ui.QueueFileCancel();
        ClickOn(button);
        const bool wasAsked = EmbeddedArvelle::PumpUntil([&] { return ui.Dialogs().size() > asked; }, EffectWaitMs);
        EmbeddedArvelle::Pump(100);
        app->SetPlanetFileName(file);
        EXPECT_TRUE(wasAsked);
        if (wasAsked)
        {
            EXPECT_EQ(ui.Dialogs().back().info.message,
                      "Do you wish to save the changes you have made to the current planet?");
            EXPECT_EQ(ui.Dialogs().back().info.title, "Warning");
        }
        return moved;
    }

    wxColour CellColour(VornMUILogEdit* editor, int row) const
    {
        return editor->GetTable()->GetRowColumnEntry(row, 0)->backgroundColour;
    }

    std::string CellText(VornMUILogEdit* editor, int row) const
    {
        auto* cell = dynamic_cast<VornEdit*>(editor->GetTable()->GetRowColumn(row, 0));
        return cell != nullptr ? Text(cell) : std::string();
    }

    // The movie controls shown and the jump button hidden, or the other way.
    void ExpectMovieControls(VornMUILogEdit* editor, bool movie, bool entry)
    {
        for (wxWindow* control : std::initializer_list<wxWindow*>{
                 editor->GetStartButton(), editor->GetPlayButton(), editor->GetEndButton(), editor->GetSlider(),
                 editor->GetField(VornMUILogEdit::DurationField), editor->GetField(VornMUILogEdit::PlayTimeField)})
            EXPECT_EQ(control->IsShown(), movie) << control->GetId();
        EXPECT_EQ(editor->GetJumpButton()->IsShown(), entry && !movie);
    }

    // No entry shown; the notice says whether the log has entries.
    void ExpectEmpty(VornMUILogEdit* editor, const char* notice = NoEntries)
    {
        EXPECT_EQ(editor->GetCurrentEntry(), nullptr);
        EXPECT_EQ(editor->GetSelectedRow(), -1);
        EXPECT_EQ(Text(editor->GetDetails()->GetTitleEdit()), "");
        EXPECT_FALSE(editor->GetDetails()->GetTitleEdit()->IsEditable());
        EXPECT_EQ(Text(editor->GetDetails()->GetDescriptionEdit()), notice);
        EXPECT_FALSE(editor->GetDetails()->GetDescriptionEdit()->IsEditable());
        EXPECT_FALSE(editor->GetThumbnail()->HasImage());
        EXPECT_EQ(editor->GetPreview()->GetMode(), VornLogEditPreview::NoEntry);
        ExpectMovieControls(editor, false, false);
    }

    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;
    bool restoredPlanet = false;

private:
    std::vector<std::unique_ptr<VornLogEntry>> savedLog;
    int busy = 0;
    bool set = false;
};
} // namespace

// The Editors menu opens an editor over an empty log: nothing to show, the
// description read-only with its notice, no buttons.
TEST_F(LogEditor, EmptyLogShowsNothing)
{
    ASSERT_TRUE(main->GetFrame()->GetMenuBar()->IsEnabled(CMD_LOG_EDITOR));
    VornMUILogEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetTable(), nullptr) << "a skin of the editor is missing";
    EXPECT_EQ(editor->GetTitle(), "Log Editor");
    EXPECT_FALSE(editor->IsParamEditor());
    EXPECT_EQ(editor->GetTable()->GetRowCount(), 0);
    EXPECT_TRUE(editor->GetEntriesRow()->GetExpanded());
    EXPECT_TRUE(editor->GetDetailsRow()->GetExpanded());
    EXPECT_TRUE(editor->GetDetails()->IsShown());
    // The table and the details share the body's height below 88 pixels,
    // each at least 160 high.
    const wxSize body = editor->GetBodyPanel()->GetClientSize();
    EXPECT_EQ(body.x, 500);
    const int share = std::max((body.y - 88) / 2, 160);
    EXPECT_EQ(editor->GetTable()->GetSize(), wxSize(500 - 165, share));
    EXPECT_EQ(editor->GetDetails()->GetSize(), wxSize(500 - 175, share));
    editor->SetBodySize(700, 600);
    ASSERT_TRUE(
        EmbeddedArvelle::PumpUntil([editor] { return editor->GetBodyPanel()->GetClientSize().x == 700; },
                                   EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    const int grown = editor->GetBodyPanel()->GetClientSize().y;
    ASSERT_GT(grown, 500);
    EXPECT_EQ(editor->GetTable()->GetSize(), wxSize(700 - 165, (grown - 88) / 2));
    EXPECT_EQ(editor->GetDetails()->GetSize(), wxSize(700 - 175, (grown - 88) / 2));
    ExpectEmpty(editor);
}

// The top window's log command opens the editor and logs the view: the new
// last row is selected in the highlight colour, titled "Untitled", its
// picture, time and place shown and the planet counts as changed. More
// entries move the selection; Tab and Shift+Tab wrap round; a real click
// picks a row; a column other than 0 changes nothing.
TEST_F(LogEditor, AddedEntriesAreSelectedAndSteppedThrough)
{
    globalCore->SetModified(false);
    VornPopUpButton* button = hq->GetTopWindow()->GetRenderMenuButton();
    VornMenu* menu = button->GetMenu();
    ClickOn(button);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
    const VornMenuItem* item = menu->GetEntry(menu->FindItem(MUIMainWindowMenuCG::LogEntryItem));
    ASSERT_NE(item, nullptr) << "the log command is offered";
    ClickAt(menu->ClientToScreen(
        wxPoint(item->GetPosX() + item->GetWidth() / 2, item->GetPosY() + item->GetHeight() / 2)));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !Log().empty(); }, EffectWaitMs));
    VornMUILogEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->GetTable(), nullptr);
    EXPECT_FALSE(app->IsBusy());

    const VornLogEntry& first = *Log()[0];
    EXPECT_EQ(first.kind, 100);
    EXPECT_EQ(app->GetApplicationData().TakeLogId(), first.id + 1);
    EXPECT_TRUE(globalCore->IsModified());
    EXPECT_EQ(editor->GetSelectedRow(), 0);
    EXPECT_EQ(editor->GetCurrentEntry(), &first);
    EXPECT_EQ(CellText(editor, 0), "Untitled");
    EXPECT_EQ(CellColour(editor, 0), SkinColour("blue"));
    EXPECT_EQ(Text(editor->GetDetails()->GetTitleEdit()), "Untitled");
    EXPECT_TRUE(editor->GetDetails()->GetTitleEdit()->IsEditable());
    EXPECT_EQ(Text(editor->GetDetails()->GetDescriptionEdit()), "Enter Description Here....");
    EXPECT_TRUE(editor->GetDetails()->GetDescriptionEdit()->IsEditable());
    ASSERT_NE(first.thumbnail, nullptr);
    EXPECT_EQ(first.thumbnail->GetSize(), wxSize(100, 100));
    EXPECT_TRUE(editor->GetThumbnail()->HasImage());
    EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::YearField)), first.yearText);
    EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::RotationField)), first.rotationText);
    EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::LatitudeField)), first.latitudeText);
    EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::LongitudeField)), first.longitudeText);
    EXPECT_EQ(editor->GetPreview()->GetMode(), VornLogEditPreview::PlaceEntry);
    ExpectMovieControls(editor, false, true);

    editor->AddEntry(100);
    editor->AddEntry(100);
    ASSERT_EQ(editor->GetTable()->GetRowCount(), 3);
    EXPECT_EQ(editor->GetSelectedRow(), 2);
    EXPECT_EQ(CellColour(editor, 0), SkinColour("mui_editor_bg"));
    EXPECT_EQ(CellColour(editor, 2), SkinColour("blue"));
    EXPECT_LT(Log()[1]->id, Log()[2]->id);

    VornMonsterBox* table = editor->GetTable();
    VornControlGroup* group = table->GetGroup();
    const auto tab = static_cast<unsigned>(-1);
    const auto backTab = static_cast<unsigned>(-2);
    group->ControlSelected(tab, table);
    EXPECT_EQ(editor->GetSelectedRow(), 0) << "Tab on the last row wraps to the first";
    group->ControlSelected(backTab, table);
    EXPECT_EQ(editor->GetSelectedRow(), 2) << "Shift+Tab on the first row wraps to the last";
    EXPECT_EQ(editor->GetCurrentEntry(), Log()[2].get());

    editor->SelectRow(1, 1);
    EXPECT_EQ(editor->GetSelectedRow(), 2) << "only column 0 selects";
    EmbeddedArvelle::Pump(30);
    ClickOn(table->GetRowColumn(1, 0));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSelectedRow() == 1; }, EffectWaitMs));
    EXPECT_EQ(editor->GetCurrentEntry(), Log()[1].get());
    EXPECT_EQ(CellColour(editor, 2), SkinColour("mui_editor_bg"));
}

// A title typed and committed reaches the entry and its cell at once; a
// description typed and left by picking another row is kept in the entry
// it was typed for; both come back with that row.
TEST_F(LogEditor, TypedTextsReachTheirEntry)
{
    VornMUILogEdit* editor = EditorWithEntries(2);
    ASSERT_NE(editor, nullptr);
    VornEdit* title = editor->GetDetails()->GetTitleEdit();
    VornMultiEdit* description = editor->GetDetails()->GetDescriptionEdit();
    ClickOn(editor->GetTable()->GetRowColumn(0, 0));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSelectedRow() == 0; }, EffectWaitMs));
    globalCore->SetModified(false);

    realpointer::TypeInto(title, "Summit");
    EXPECT_EQ(Log()[0]->title, "Summit");
    EXPECT_EQ(CellText(editor, 0), "Summit");
    EXPECT_EQ(CellText(editor, 1), "Untitled");
    EXPECT_TRUE(globalCore->IsModified()) << "the log of the planet file changed";

    ClickOn(description);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([description] { return wxWindow::FindFocus() == description; },
                                           EffectWaitMs));
    wxUIActionSimulator keys;
    keys.Char('a', wxMOD_CONTROL);
    keys.Text("windy ridge");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([description] { return Text(description) == "windy ridge"; }, EffectWaitMs));
    // The box still has the keyboard: the save question of a quit or an
    // open takes the text first, and so asks.
    globalCore->SetModified(false);
    const std::size_t asked = ui.Dialogs().size();
    ui.QueueButton(1);
    EXPECT_TRUE(app->OfferToSaveChanges());
    EXPECT_EQ(ui.Dialogs().size(), asked + 1) << "the typed description is a change of the planet file";
    EXPECT_EQ(Log()[0]->description, "windy ridge");
    ClickOn(editor->GetTable()->GetRowColumn(1, 0));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSelectedRow() == 1; }, EffectWaitMs));
    EXPECT_EQ(Log()[0]->description, "windy ridge");
    EXPECT_EQ(Log()[1]->description, "Enter Description Here....");
    EXPECT_EQ(Text(title), "Untitled");
    EXPECT_EQ(Text(description), "Enter Description Here....");

    editor->SelectRow(0, 0);
    EXPECT_EQ(Text(title), "Summit");
    EXPECT_EQ(Text(description), "windy ridge");
}

// Delete leaves no row selected and the preview empty; with nothing
// selected it does nothing. Duplicate appends a copy under the next id and
// selects it; Tab with nothing selected selects the first row.
TEST_F(LogEditor, DeleteAndDuplicateWithTheTableButtons)
{
    VornMUILogEdit* editor = EditorWithEntries(2);
    ASSERT_NE(editor, nullptr);
    const std::vector<VornPushButton*>& buttons = editor->GetTable()->GetButtons();
    ASSERT_EQ(buttons.size(), 2u);
    VornLogEntry* kept = Log()[0].get();
    kept->title = "Kept";

    globalCore->SetModified(false);
    ClickOn(buttons[0]);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Log().size() == 1; }, EffectWaitMs));
    EXPECT_EQ(Log()[0].get(), kept);
    EXPECT_EQ(editor->GetTable()->GetRowCount(), 1);
    EXPECT_TRUE(globalCore->IsModified());
    ExpectEmpty(editor, NoneChosen);

    globalCore->SetModified(false);
    editor->DeleteEntry();
    editor->DuplicateEntry();
    EXPECT_EQ(Log().size(), 1u) << "nothing selected: nothing deleted or copied";
    EXPECT_FALSE(globalCore->IsModified());

    editor->GetTable()->GetGroup()->ControlSelected(VornMonsterBox::NextRowId, editor->GetTable());
    EXPECT_EQ(editor->GetSelectedRow(), 0) << "Tab with nothing selected takes the first row";
    EmbeddedArvelle::Pump(30);
    ClickOn(buttons[1]);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return Log().size() == 2; }, EffectWaitMs));
    const VornLogEntry& copy = *Log()[1];
    EXPECT_GT(copy.id, kept->id);
    EXPECT_EQ(app->GetApplicationData().TakeLogId(), copy.id + 1);
    EXPECT_EQ(copy.title, "Kept");
    EXPECT_EQ(copy.snapshot, kept->snapshot);
    ASSERT_NE(copy.thumbnail, nullptr);
    EXPECT_NE(copy.thumbnail.get(), kept->thumbnail.get());
    EXPECT_EQ(editor->GetSelectedRow(), 1);
    EXPECT_EQ(CellText(editor, 1), "Kept");
    EXPECT_TRUE(globalCore->IsModified());

    // The last entry deleted leaves nothing to choose.
    for (const std::size_t left : {1u, 0u})
    {
        editor->SelectRow(0, 0);
        ClickOn(buttons[0]);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this, left] { return Log().size() == left; }, EffectWaitMs));
        ExpectEmpty(editor, left > 0 ? NoneChosen : NoEntries);
    }
}

// With unsaved changes the jump asks first: Cancel, or Yes with a save
// that did not happen, leaves the planet, its changed mark and the other
// editors as they were; No jumps and keeps the mark, as the log is still
// unsaved. With no unsaved changes it asks nothing, brings the logged place
// back, closes the other editors and leaves the planet unchanged.
TEST_F(LogEditor, JumpAsksAboutChangesAndBringsThePlaceBack)
{
    const Vec3d where = CameraPosition();
    VornMUILogEdit* editor = EditorWithEntries(1);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->GetJumpButton()->IsShown());

    struct Case
    {
        const char* what;
        int answer;
        bool jumps;
    };
    const Case cases[] = {
        {"Cancel changes nothing", 2, false},
        {"Yes with the save cancelled changes nothing", 0, false},
        {"No jumps without saving", 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        restoredPlanet = restoredPlanet || c.jumps;
        const Vec3d moved = PressOverAChangedPlanet(editor, editor->GetJumpButton(), c.answer);
        EXPECT_EQ((CameraPosition() - where).Length() < 1.0, c.jumps);
        if (!c.jumps)
        {
            EXPECT_LT((CameraPosition() - moved).Length(), 1e-6) << "the camera stays";
        }
        EXPECT_TRUE(globalCore->IsModified());
        EXPECT_EQ(hq->FindEditor(VornMUIHQ::TimeEditor) == nullptr, c.jumps) << "other editors close on a jump";
        EXPECT_EQ(app->GetBusyCount(), 0);
    }

    MoveCamera(300.0);
    ASSERT_NE(hq->OpenEditor(VornMUIHQ::TimeEditor, nullptr, -1, -1), nullptr);
    editor->Raise();
    EmbeddedArvelle::Pump(50);
    globalCore->SetModified(false);
    const std::size_t asked = ui.Dialogs().size();
    ClickOn(editor->GetJumpButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&] { return (CameraPosition() - where).Length() < 1.0; }, EffectWaitMs));
    EmbeddedArvelle::Pump(30);
    EXPECT_EQ(ui.Dialogs().size(), asked) << "an unchanged planet is not asked about";
    EXPECT_FALSE(globalCore->IsModified()) << "a jump alone does not mark the planet changed";
    EXPECT_EQ(hq->FindEditor(VornMUIHQ::TimeEditor), nullptr) << "the other editors closed";
    EXPECT_EQ(Editor(), editor);
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    EXPECT_EQ(app->GetBusyCount(), 0);
}

// A movie entry shows its duration, "0m 0s" and the player; go to start
// shows " 0m 00.0s". Play brings the entry's planet and path back and runs
// to the end, which releases the toggle; played again and stopped by the
// user, it stops. Play times read minutes and seconds.
TEST_F(LogEditor, MovieEntryPlaysWithTheEditorsPlayer)
{
    const Vec3d start = CameraPosition();
    const Vec3d up = start / start.Length();
    VornMUILogEdit* editor = EditorWithMovie();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(Log().size(), 1u);
    EXPECT_TRUE(Log()[0]->IsMovie());
    ExpectMovieControls(editor, true, true);
    EXPECT_EQ(editor->GetPreview()->GetMode(), VornLogEditPreview::MovieEntry);
    EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::DurationField)), " 0m 01.5s");
    EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::PlayTimeField)), "0m 0s");
    EmbeddedArvelle::Pump(30);

    // Playing replaces the world: nothing may keep pointing into the old one.
    ASSERT_NE(hq->OpenEditor(VornMUIHQ::TimeEditor, nullptr, -1, -1), nullptr);
    Select(globalCore->PlanetObject());
    editor->Raise();
    EmbeddedArvelle::Pump(50);
    restoredPlanet = true;
    // The new entry left the planet changed: No plays without saving.
    const std::size_t asked = ui.Dialogs().size();
    ui.QueueButton(1);
    ClickOn(editor->GetPlayButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsPlaying(); }, EffectWaitMs));
    EXPECT_EQ(ui.Dialogs().size(), asked + 1);
    EXPECT_EQ(hq->FindEditor(VornMUIHQ::TimeEditor), nullptr);
    EXPECT_EQ(GlobalAppState.selectedObject, nullptr);
    EXPECT_EQ(GlobalAppState.currentObject, nullptr);
    EXPECT_TRUE(hq->GetAnimationListeners().Contains(editor));
    EXPECT_TRUE(app->HasPath());
    EXPECT_DOUBLE_EQ(app->GetPathPlaybackDuration(), 1.5);
    EXPECT_TRUE(globalCore->IsModified()) << "the new entry is still unsaved after its planet came back";
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !app->IsPathPlaying(); }, EffectWaitMs));
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->GetPlayButton()->GetOn(); }, EffectWaitMs))
        << "the end of playback releases the toggle";
    EXPECT_FALSE(hq->GetAnimationListeners().Contains(editor));
    EXPECT_GT(editor->GetSlider()->GetValue(), 0.8);
    EXPECT_NEAR(DotProd(CameraPosition() - start, up), 0.0, 150.0) << "the flight came down";

    ClickOn(editor->GetStartButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSlider()->GetValue() == 0.0; }, EffectWaitMs));
    EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::PlayTimeField)), " 0m 00.0s");
    EXPECT_NEAR(app->GetPathTime(), 0.0, 1e-9);
    ClickOn(editor->GetEndButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSlider()->GetValue() == 1.0; }, EffectWaitMs));
    EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::PlayTimeField)), " 0m 01.5s");

    // Dragging the knob back to the middle seeks the path, and the time
    // shown follows it.
    VornSliderC* slider = editor->GetSlider();
    const wxPoint knob = slider->ClientToScreen(wxPoint(slider->GetCurPosition() + 6, slider->GetSize().y / 2));
    realpointer::PointerTo(knob);
    wxUIActionSimulator mouse;
    mouse.MouseDown();
    EmbeddedArvelle::Pump(30);
    for (int dx = 10; dx <= 60; dx += 10)
        realpointer::PointerTo(knob - wxPoint(dx, 0));
    mouse.MouseUp();
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([slider] { return slider->GetValue() < 0.9; }, EffectWaitMs));
    EXPECT_NEAR(app->GetPathTime(), 1.5 * slider->GetValue(), 1e-9);
    EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::PlayTimeField)), VornLogEntry::DurationText(app->GetPathTime()));

    ui.QueueButton(1);
    ClickOn(editor->GetPlayButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsPlaying(); }, EffectWaitMs));
    ClickOn(editor->GetPlayButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->IsPlaying(); }, EffectWaitMs));
    EXPECT_FALSE(app->IsPathPlaying());
    EXPECT_FALSE(editor->GetPlayButton()->GetOn());
    EXPECT_FALSE(hq->GetAnimationListeners().Contains(editor));

    struct Case
    {
        double seconds;
        const char* text;
    };
    for (const Case& c : {Case{75.3, " 1m 15.3s"}, Case{600.0, "10m 00.0s"}, Case{0.0, " 0m 00.0s"}})
    {
        editor->SetTime(c.seconds);
        EXPECT_EQ(Text(editor->GetField(VornMUILogEdit::PlayTimeField)), c.text) << c.seconds;
    }
}

// Play replaces the planet as a jump does, so a changed planet is asked
// about first. Cancel, or Yes with the save cancelled, keeps the planet,
// its changed mark and the other editors, and puts Play out; an unchanged
// planet plays without a question.
TEST_F(LogEditor, PlayAsksAboutChangesFirst)
{
    VornMUILogEdit* editor = EditorWithMovie();
    ASSERT_NE(editor, nullptr);

    struct Case
    {
        const char* what;
        int answer;
    };
    for (const Case& c : {Case{"Cancel", 2}, Case{"Yes with the save cancelled", 0}})
    {
        SCOPED_TRACE(c.what);
        const Vec3d moved = PressOverAChangedPlanet(editor, editor->GetPlayButton(), c.answer);
        EXPECT_FALSE(editor->IsPlaying());
        EXPECT_FALSE(app->IsPathPlaying());
        EXPECT_FALSE(editor->GetPlayButton()->GetOn()) << "Play goes out";
        EXPECT_FALSE(hq->GetAnimationListeners().Contains(editor));
        EXPECT_FALSE(app->HasPath()) << "the logged movie was not brought back";
        EXPECT_LT((CameraPosition() - moved).Length(), 1e-6) << "the camera stays";
        EXPECT_TRUE(globalCore->IsModified());
        EXPECT_NE(hq->FindEditor(VornMUIHQ::TimeEditor), nullptr) << "the other editors stay";
        EXPECT_EQ(app->GetBusyCount(), 0);
    }

    globalCore->SetModified(false);
    const std::size_t asked = ui.Dialogs().size();
    restoredPlanet = true;
    ClickOn(editor->GetPlayButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->IsPlaying(); }, EffectWaitMs));
    EXPECT_EQ(ui.Dialogs().size(), asked) << "an unchanged planet is not asked about";
    EXPECT_TRUE(app->HasPath());
    EXPECT_EQ(hq->FindEditor(VornMUIHQ::TimeEditor), nullptr);
    ClickOn(editor->GetPlayButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return !editor->IsPlaying(); }, EffectWaitMs));
    EXPECT_FALSE(app->IsPathPlaying());
}
