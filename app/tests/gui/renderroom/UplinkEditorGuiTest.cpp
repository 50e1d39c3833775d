// The render-queue editor in the running program, under Xvfb: jobs added
// from the top window's pop-up and from given settings, their names, frames
// and sizes, the Cubic VR box clicked for real, delete, duplicate, Tab
// through the table, the jump refused with Cancel and the tool button to
// the render room.
#include "EditModeTest.h"

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include "DialogDriving.h"
#include "RealPointer.h"
#include "VornCore/Param.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/RecordingUIServices.h"
#include "VornTesting/ScopedGlobalUIServices.h"
#include "VornUI/ColumnEntry.h"
#include "VornUI/MUITreeMonsterBox.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMenu.h"
#include "VornUI/VornMenuItem.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPopUpButton.h"
#include "VornUI/VornPushButton.h"
#include "edit/panels/MUIMainWindowMenuCG.h"
#include "edit/panels/MUIRenderMenuRadioCG.h"
#include "edit/panels/VornMUIEditStowPanel.h"
#include "edit/panels/VornMUITopWindow.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornMUIUplinkEdit.h"
#include "renderroom/VornMovieBranchNode.h"
#include "renderroom/VornRenderEntry.h"
#include "renderroom/VornRenderLBBranchNode.h"
#include "renderroom/VornUplinkEntry.h"
#include "shell/ApplicationData.h"
#include "shell/SettingsFile.h"
#include "VornUtil/UserFileFolder.h"
#include "VornUtil/VornInputStream.h"
#include "VornUtil/VornOutputStream.h"
#include "shell/VornThumbNailWindow.h"

namespace
{
void ClickOn(const wxWindow* window) { realpointer::ClickAt(realpointer::ScreenCentre(window)); }

// The thumbnail window as it paints itself.
wxImage PaintedThumbnail(VornThumbNailWindow* window)
{
    wxBitmap target(window->GetSize().x, window->GetSize().y, 24);
    wxMemoryDC dc(target);
    window->OnDraw(&dc);
    dc.SelectObject(wxNullBitmap);
    return target.ConvertToImage();
}

std::string CellText(VornMonsterBox* table, int row, int column)
{
    std::string text;
    if (auto* box = dynamic_cast<VornEdit*>(table->GetRowColumn(row, column)))
        box->GetText(text);
    return text;
}

// The application's queue set aside for each test (an empty queue to start
// with), its camera path's playback and the top window's render settings
// put back, and every editor closed at the end.
class UplinkEditor : public EditModeTest
{
protected:
    void SetUp() override
    {
        EditModeTest::SetUp();
        if (HasFatalFailure())
            return;
        savedJobs = std::move(Jobs());
        Jobs().clear();
        playback = app->GetPathPlaybackDuration();
        frameRate = app->GetPathFrameRate();
        userCount = app->GetSettings().renderSettings.size();
        settingBefore = app->GetRenderSettingId();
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
            if (main->GetMode() != AM_MUI)
                main->SetMode(AM_MUI);
            hq->CloseEditorsExcept(nullptr);
            EXPECT_EQ(app->GetBusyCount(), busy);
            Jobs() = std::move(savedJobs);
            app->SetPathPlaybackDuration(playback);
            app->GetCameraPath().SetFrameRate(frameRate);
            app->GetSettings().renderSettings.resize(userCount);
            hq->GetTopWindow()->RebuildRenderMenu(true);
            app->SelectRenderSetting(settingBefore);
        }
        scoped.reset();
        EditModeTest::TearDown();
    }

    std::vector<std::unique_ptr<VornUplinkEntry>>& Jobs() { return app->GetApplicationData().RenderJobs(); }

    VornMUIUplinkEdit* Editor() const
    {
        return dynamic_cast<VornMUIUplinkEdit*>(hq->FindEditor(VornMUIUplinkEdit::EditorId));
    }

    // The editor opened by the Editors menu's command, standing on the screen.
    VornMUIUplinkEdit* OpenEditor()
    {
        main->PostCommand(CMD_RENDER_QUEUE_EDITOR);
        EmbeddedArvelle::PumpUntil([this] { return Editor() != nullptr && Editor()->IsShownOnScreen(); }, 5000);
        VornMUIUplinkEdit* editor = Editor();
        if (editor != nullptr)
        {
            editor->Raise();
            EmbeddedArvelle::Pump(50);
        }
        return editor;
    }

    // A user setting of the quickest quality under that id, chosen in the
    // top window's pop-up.
    VornRenderEntry* ChooseUserSetting(int id, int width, int height)
    {
        auto entry = std::make_unique<VornRenderEntry>();
        entry->SetName("Queue test");
        entry->SetId(id);
        FunContext* ctx = globalCore->BaseFunContext();
        entry->GetParam(VornRenderEntry::AntialiasingParam)->Set(1, ctx);
        entry->Update(-1, ctx);
        entry->SetSize(width, height, false);
        app->GetSettings().renderSettings.push_back(std::move(entry));
        hq->GetTopWindow()->RebuildRenderMenu(true);
        hq->GetTopWindow()->GetRenderRadioGroup()->SetOnControl(static_cast<unsigned>(id), true, nullptr);
        return app->GetSettings().renderSettings.back().get();
    }

    // Clicks the entry of the top window's render pop-up with the pointer.
    void ChooseInRenderMenu(int id)
    {
        VornPopUpButton* button = hq->GetTopWindow()->GetRenderMenuButton();
        VornMenu* menu = button->GetMenu();
        ClickOn(button);
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return menu->IsShownOnScreen(); }, EffectWaitMs));
        const VornMenuItem* entry = menu->GetEntry(menu->FindItem(id));
        ASSERT_NE(entry, nullptr) << id;
        realpointer::ClickAt(menu->ClientToScreen(
            wxPoint(entry->GetPosX() + entry->GetWidth() / 2, entry->GetPosY() + entry->GetHeight() / 2)));
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([menu] { return !menu->IsShown(); }, EffectWaitMs));
    }

    RecordingUIServices ui;
    std::optional<ScopedGlobalUIServices> scoped;

private:
    std::vector<std::unique_ptr<VornUplinkEntry>> savedJobs;
    double playback = 0.0;
    int frameRate = 0;
    std::size_t userCount = 0;
    int settingBefore = -1;
    int busy = 0;
    bool set = false;
};
} // namespace

// The pop-up's "Add to Uplink Queue" opens the editor with a still job of
// the chosen setting: named by its id in the output folder, the row
// selected, its thumbnail grabbed from the view and the jump button shown.
TEST_F(UplinkEditor, TopWindowAddsAStillOfTheChosenSetting)
{
    ASSERT_EQ(Editor(), nullptr);
    ChooseUserSetting(951, 64, 48);
    globalCore->SetModified(false);
    ChooseInRenderMenu(MUIMainWindowMenuCG::UplinkEntryItem);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !Jobs().empty(); }, EffectWaitMs));
    VornMUIUplinkEdit* editor = Editor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt()) << "a skin of the editor is missing";
    EXPECT_FALSE(app->IsBusy());

    ASSERT_EQ(Jobs().size(), 1u);
    const VornUplinkEntry& job = *Jobs()[0];
    const std::string name = "Untitled" + std::to_string(job.GetId()) + ".png";
    EXPECT_EQ(job.GetKind(), VornUplinkEntry::Still);
    EXPECT_EQ(job.GetSourceSettingsId(), 951);
    EXPECT_EQ(job.GetFileName(), name);
    EXPECT_EQ(job.GetOutputTarget(), UserFileFolder::ForProgram().OutputFolder() + name);
    EXPECT_EQ(app->GetApplicationData().TakeRenderJobId(), job.GetId() + 1);
    EXPECT_EQ(job.GetWidth(), 64);
    EXPECT_EQ(job.GetHeight(), 48);
    ASSERT_NE(job.GetThumbnail(), nullptr);
    EXPECT_EQ(job.GetThumbnail()->GetSize(), wxSize(100, 100));
    EXPECT_TRUE(globalCore->IsModified());

    VornMonsterBox* table = editor->GetTable();
    ASSERT_EQ(table->GetRowCount(), 1);
    EXPECT_EQ(CellText(table, 0, UplinkJobTable::NameColumn), name);
    EXPECT_EQ(editor->GetSelectedRow(), 0);
    EXPECT_EQ(table->GetRowColumnEntry(0, UplinkJobTable::NameColumn)->backgroundColour,
              editor->GetJobTable()->GetSelection());
    EXPECT_TRUE(editor->GetThumbnail()->HasImage());
    const wxImage shown = PaintedThumbnail(editor->GetThumbnail());
    for (const wxPoint at : {wxPoint(5, 5), wxPoint(50, 50), wxPoint(95, 90)})
        EXPECT_EQ(wxColour(shown.GetRed(at.x, at.y), shown.GetGreen(at.x, at.y), shown.GetBlue(at.x, at.y)),
                  wxColour(job.GetThumbnail()->GetRed(at.x, at.y), job.GetThumbnail()->GetGreen(at.x, at.y),
                           job.GetThumbnail()->GetBlue(at.x, at.y)))
            << "the grabbed view at " << at.x << "," << at.y;
    EXPECT_TRUE(editor->GetJumpButton()->IsShown());
    EXPECT_EQ(editor->GetRenderBranch()->GetEntry(), Jobs()[0].get());
    EXPECT_TRUE(editor->GetQueueRow()->GetExpanded());
    EXPECT_EQ(editor->GetQueueRow()->GetHeight(), table->GetHeight() + 16);

    // A larger frame gives the table the body's width less the side room
    // and 0.4 of the height left over, within 160..300.
    editor->SetBodySize(700, 600);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetBodyPanel()->GetClientSize().x == 700; },
                                           EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    const wxSize body = editor->GetBodyPanel()->GetClientSize();
    ASSERT_GT(body.y, 500);
    const int height = static_cast<int>((body.y - 100) * 0.4);
    EXPECT_EQ(table->GetSize(), wxSize(700 - 170, height));
    EXPECT_EQ(editor->GetQueueRow()->GetHeight(), height + 16);
}

// A movie job runs frames 1 to the path's playback length and carries a
// copy of the camera path; Duplicate makes a queued copy under the next
// id; settings of width -1 give the 3-D view's size; Tab and Shift+Tab
// wrap round the table.
TEST_F(UplinkEditor, MovieFramesDuplicateAndTabbing)
{
    VornMUIUplinkEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    app->SetPathPlaybackDuration(10.0);
    app->GetCameraPath().SetFrameRate(30);
    VornRenderEntry settings;
    settings.SetSize(64, 48, false);
    editor->AddEntry(VornUplinkEntry::Movie, settings);
    ASSERT_EQ(Jobs().size(), 1u);
    VornUplinkEntry& movie = *Jobs()[0];
    EXPECT_EQ(movie.GetStartFrame(), 1);
    EXPECT_EQ(movie.GetEndFrame(), 300);
    EXPECT_DOUBLE_EQ(movie.GetCameraPath().GetPlaybackDuration(), 10.0);
    EXPECT_EQ(movie.GetWidth(), 64) << "a given size stays";
    const std::string ext = app->HasMovieWriter() ? ".mov" : ".png";
    EXPECT_EQ(movie.GetFileName(), "Untitled" + std::to_string(movie.GetId()) + ext);
    EXPECT_EQ(editor->GetMovieBranch()->GetEntry(), &movie);
    VornMonsterBox* table = editor->GetTable();
    EXPECT_FALSE(table->GetRowColumn(0, UplinkJobTable::CubicColumn)->GetEnabled()) << "no Cubic VR for a movie";

    movie.SetQueued(false);
    editor->DuplicateSelectedEntry();
    ASSERT_EQ(Jobs().size(), 2u);
    const VornUplinkEntry& copy = *Jobs()[1];
    EXPECT_EQ(copy.GetId(), movie.GetId() + 1);
    EXPECT_TRUE(copy.IsQueued());
    EXPECT_EQ(copy.GetEndFrame(), 300);
    EXPECT_EQ(copy.GetFileName(), "Untitled" + std::to_string(copy.GetId()) + ext);
    EXPECT_EQ(CellText(table, 1, UplinkJobTable::NameColumn), copy.GetFileName());
    EXPECT_EQ(editor->GetSelectedRow(), 1);

    VornRenderEntry viewSized;
    viewSized.SetSize(-1, -1, false);
    editor->AddEntry(VornUplinkEntry::Still, viewSized);
    ASSERT_EQ(Jobs().size(), 3u);
    const wxSize view = main->GetGLWindowSize();
    EXPECT_EQ(Jobs()[2]->GetWidth(), view.x) << "width -1: the 3-D view's size";
    EXPECT_EQ(Jobs()[2]->GetHeight(), view.y);
    EXPECT_EQ(editor->GetSelectedRow(), 2);

    VornControlGroup* group = table->GetGroup();
    const auto tab = static_cast<unsigned>(-1);
    const auto backTab = static_cast<unsigned>(-2);
    group->ControlSelected(tab, table);
    EXPECT_EQ(editor->GetSelectedRow(), 0) << "wraps after the last row";
    group->ControlSelected(backTab, table);
    EXPECT_EQ(editor->GetSelectedRow(), 2) << "wraps before the first row";
    EXPECT_EQ(table->GetRowColumnEntry(0, UplinkJobTable::NameColumn)->backgroundColour,
              editor->GetJobTable()->GetBackground());
}

// Clicking the Cubic VR box of a still makes it a square panorama (the
// job's own update ran) and, with a movie writer, renames it to .mov, path
// too; off again it is a .png still. Delete then clears the details.
TEST_F(UplinkEditor, CubicBoxRenamesAndDeleteClearsTheDetails)
{
    VornMUIUplinkEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    VornRenderEntry settings;
    settings.SetSize(80, 40, false);
    editor->AddEntry(VornUplinkEntry::Still, settings);
    ASSERT_EQ(Jobs().size(), 1u);
    VornUplinkEntry& job = *Jobs()[0];
    const std::string base = "Untitled" + std::to_string(job.GetId());
    VornMonsterBox* table = editor->GetTable();
    auto* cubic = dynamic_cast<VornButtonToggle*>(table->GetRowColumn(0, UplinkJobTable::CubicColumn));
    ASSERT_NE(cubic, nullptr);
    EmbeddedArvelle::Pump(50);

    globalCore->SetModified(false);
    ClickOn(cubic);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&job] { return job.GetKind() == VornUplinkEntry::CubicPanorama; },
                                           EffectWaitMs));
    EXPECT_TRUE(globalCore->IsModified()) << "the planet file keeps the job's kind";
    EXPECT_EQ(job.GetWidth(), job.GetHeight()) << "the panorama's update kept it square";
    const std::string panorama = app->HasMovieWriter() ? base + ".mov" : base + ".png";
    EXPECT_EQ(job.GetFileName(), panorama);
    EXPECT_EQ(job.GetOutputTarget(), UserFileFolder::ForProgram().OutputFolder() + panorama);
    EXPECT_EQ(CellText(table, 0, UplinkJobTable::NameColumn), panorama);
    EXPECT_EQ(job.GetImageHandler(), nullptr) << "the editor binds no writer";

    ClickOn(cubic);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&job] { return job.GetKind() == VornUplinkEntry::Still; }, EffectWaitMs));
    EXPECT_EQ(job.GetFileName(), base + ".png");

    auto* queued = dynamic_cast<VornButtonToggle*>(table->GetRowColumn(0, UplinkJobTable::QueuedColumn));
    ASSERT_NE(queued, nullptr);
    const bool wasQueued = job.IsQueued();
    globalCore->SetModified(false);
    ClickOn(queued);
    EXPECT_TRUE(EmbeddedArvelle::PumpUntil([&job, wasQueued] { return job.IsQueued() != wasQueued; }, EffectWaitMs));
    EXPECT_TRUE(globalCore->IsModified()) << "and whether it is queued";

    ASSERT_TRUE(editor->GetJumpButton()->IsShown());
    globalCore->SetModified(false);
    editor->DeleteSelectedEntry();
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(table->GetRowCount(), 0);
    EXPECT_EQ(editor->GetSelectedRow(), -1);
    EXPECT_FALSE(editor->GetThumbnail()->HasImage());
    EXPECT_FALSE(editor->GetJumpButton()->IsShown());
    EXPECT_EQ(editor->GetRenderBranch()->GetEntry(), nullptr);
    EXPECT_EQ(editor->GetMovieBranch()->GetEntry(), nullptr);
    EXPECT_TRUE(globalCore->IsModified());
    editor->DeleteSelectedEntry();
    EXPECT_TRUE(Jobs().empty()) << "nothing selected: nothing to delete";
}

// A job read from a planet file is shown when the editor opens; the Cubic
// VR box renames it inside the user's output folder, never where its stored
// path points, and the save icon's file choice gives it the chosen path.
TEST_F(UplinkEditor, AJobFromAPlanetFileStaysInTheOutputFolder)
{
    VornUplinkEntry made;
    made.SetSize(40, 40, true);
    made.SetFileName("far.png");
    made.SetOutputPath("/elsewhere/far.png");
    std::ostringstream bytes(std::ios::binary);
    VornOutputStream out(bytes);
    ASSERT_TRUE(made.Write(out));
    auto stored = std::make_unique<VornUplinkEntry>();
    std::istringstream back(bytes.str(), std::ios::binary);
    VornInputStream in(back);
    stored->ReadV3(in);
    stored->SetId(app->GetApplicationData().TakeRenderJobId());
    VornUplinkEntry& job = *stored;
    Jobs().push_back(std::move(stored));

    VornMUIUplinkEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    VornMonsterBox* table = editor->GetTable();
    ASSERT_EQ(table->GetRowCount(), 1);
    EXPECT_EQ(CellText(table, 0, UplinkJobTable::NameColumn), "far.png");
    EXPECT_EQ(editor->GetSelectedRow(), -1);
    EXPECT_FALSE(editor->GetJumpButton()->IsShown());

    ClickOn(table->GetRowColumn(0, UplinkJobTable::NameColumn));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([editor] { return editor->GetSelectedRow() == 0; }, EffectWaitMs));
    EXPECT_TRUE(editor->GetJumpButton()->IsShown());
    ClickOn(table->GetRowColumn(0, UplinkJobTable::CubicColumn));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([&job] { return job.GetKind() == VornUplinkEntry::CubicPanorama; },
                                           EffectWaitMs));
    const std::string name = app->HasMovieWriter() ? "far.mov" : "far.png";
    EXPECT_EQ(job.GetFileName(), name);
    EXPECT_EQ(job.GetOutputTarget(), UserFileFolder::ForProgram().OutputFolder() + name);

    const std::string chosen = "/chosen/by/the/user/near.png";
    ui.QueueFileChoice(chosen);
    ClickOn(table->GetRowColumn(0, UplinkJobTable::OutputColumn));
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !ui.FileDialogs().empty(); }, EffectWaitMs));
    EXPECT_EQ(ui.FileDialogs()[0].info.defaultFile, name);
    EXPECT_EQ(job.GetFileName(), "near.png");
    EXPECT_EQ(job.GetOutputTarget(), chosen);
    EXPECT_EQ(CellText(table, 0, UplinkJobTable::NameColumn), "near.png");
    EXPECT_FALSE(app->IsBusy());
}

// Jumping with unsaved changes asks first; Cancel, or Yes with a save that
// did not happen, leaves the planet, its changed flag and the other editors
// as they were.
TEST_F(UplinkEditor, JumpWithoutASaveLeavesEverything)
{
    VornMUIUplinkEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->IsBuilt());
    editor->AddEntry(VornUplinkEntry::Still, VornRenderEntry());
    ASSERT_TRUE(editor->GetJumpButton()->IsShown());
    ASSERT_NE(hq->OpenEditor(VornMUIHQ::TimeEditor, nullptr, -1, -1), nullptr);
    editor->Raise();
    EmbeddedArvelle::Pump(50);
    globalCore->SetModified(true);
    const std::string planet = globalCore->SaveSnapshot();

    ui.QueueButton(2);
    ClickOn(editor->GetJumpButton());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return !ui.Dialogs().empty(); }, EffectWaitMs));
    EmbeddedArvelle::Pump(50);
    ASSERT_EQ(ui.Dialogs().size(), 1u);
    EXPECT_EQ(ui.Dialogs()[0].info.message, "Do you wish to save the changes you have made to the current planet?");
    EXPECT_EQ(ui.Dialogs()[0].info.title, "Warning");
    EXPECT_TRUE(globalCore->IsModified());
    EXPECT_EQ(globalCore->SaveSnapshot(), planet);
    EXPECT_NE(hq->FindEditor(VornMUIHQ::TimeEditor), nullptr) << "no editor closed";
    EXPECT_EQ(Editor(), editor);

    // Yes with a save that does not happen (the planet has no file and the
    // file dialog is cancelled) keeps the planet too.
    const std::string file = app->GetPlanetFileName();
    app->SetPlanetFileName("");
    ui.QueueButton(0);
    ClickOn(editor->GetJumpButton());
    const bool asked = EmbeddedArvelle::PumpUntil([this] { return !ui.FileDialogs().empty(); }, EffectWaitMs);
    EmbeddedArvelle::Pump(50);
    app->SetPlanetFileName(file);
    ASSERT_TRUE(asked);
    EXPECT_EQ(ui.Dialogs().size(), 2u);
    EXPECT_TRUE(globalCore->IsModified());
    EXPECT_EQ(globalCore->SaveSnapshot(), planet);
    EXPECT_NE(hq->FindEditor(VornMUIHQ::TimeEditor), nullptr);
}

// The tool button closes every editor and goes to the render room.
TEST_F(UplinkEditor, ToolButtonGoesToTheRenderRoom)
{
    VornMUIUplinkEdit* editor = OpenEditor();
    ASSERT_NE(editor, nullptr);
    ASSERT_FALSE(editor->GetToolButtons().empty());
    ClickOn(editor->GetToolButtons().front());
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_RENDERROOM; }, EffectWaitMs));
    main->SetMode(AM_MUI);
    EmbeddedArvelle::Pump(30);
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(hq->GetEditStowPanel()->GetOpenEditors().empty());
}

// Without settings and with a selected setting that is gone, nothing is
// added, no editor opens and the program is not left busy.
TEST_F(UplinkEditor, AddingFromAVanishedSettingDoesNothing)
{
    ChooseUserSetting(952, 64, 48);
    app->GetSettings().renderSettings.pop_back();
    ASSERT_EQ(hq->GetTopWindow()->GetSelectedRenderSetting(), 952);
    const int busyBefore = app->GetBusyCount();
    hq->AddUplinkEntry(VornUplinkEntry::Still, nullptr);
    EXPECT_EQ(app->GetBusyCount(), busyBefore);
    EXPECT_FALSE(app->IsBusy());
    EXPECT_TRUE(Jobs().empty());
    EXPECT_EQ(Editor(), nullptr);
}
