// The render room's job table driven with the real pointer and keyboard, and
// the job-table look it shares with the render-queue editor.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include <sys/inotify.h>
#include <unistd.h>

#include <wx/frame.h>
#include <wx/uiaction.h>

#include "ProgramTest.h"
#include "RealPointer.h"
#include "RenderRoomTest.h"
#include "VornTesting/EffectWait.h"
#include "VornTesting/SentInput.h"
#include "VornTesting/ImagePixels.h"

#include "VornUI/ColumnEntry.h"
#include "VornUI/MonsterColumn.h"
#include "VornUI/TextColumnHeading.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUtil/UserFileFolder.h"
#include "edit/editors/VornMUIGroupWindow.h"
#include "renderroom/UplinkJobTable.h"
#include "renderroom/VornMUIUplinkSettingsEdit.h"
#include "renderroom/VornUplinkEntry.h"
#include "services/GlobalAssets.h"
#include "services/LoadingScope.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/MenuCommands.h"
#include "shell/SettingsFile.h"
#include "shell/VornApp.h"

namespace
{
// Builds the job table on a bare frame instead of in the render room, so a test here calls
// UplinkJobTable directly and nothing selects or refills rows on its own.
class JobTableLook : public ProgramTest
{
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        // A fatal failure inside the base SetUp returns from that function alone, so it has to be
        // asked for here before the rest goes on to build windows.
        if (HasFatalFailure())
            return;
        const wxBitmap* bar = SkinPicture("mui_monster_button_bar.sts");
        ASSERT_NE(bar, nullptr);
        frame = new wxFrame(nullptr, wxID_ANY, "jobs", wxPoint(40, 40), wxSize(420, 220),
                            wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        std::string title = "Entries";
        grid = new VornMonsterBox(bar, 0, 0, 400, 200, title, frame, -1, nullptr, VornMonsterBox::PlainFrameStyle);
        look = std::make_unique<UplinkJobTable>(grid, *wxWHITE);
        ASSERT_TRUE(look->HasAllImages());
        // One width for each column, in column order: 20 + 40 + 172 + 60 + 30 + 30 = 352, which
        // leaves the whole row inside the 400 wide grid.
        look->AddColumns({20, 40, 172, 60, 30, 30});
    }

    void TearDown() override
    {
        // The look was made over the grid, so it goes first, while the grid still exists.
        look.reset();
        // The frame is still null when SetUp stopped early. Destroy on a top-level wx window puts
        // the deletion off until the event loop is idle, which is why the pump follows.
        if (frame != nullptr)
            frame->Destroy();
        EmbeddedArvelle::Pump(30);
    }

    // Gives null for a cell that holds no button, such as one in the name column, which holds an
    // edit. The tests use the result unchecked, so ask only for button columns of rows that have
    // their controls.
    VornButton* Box(int row, int column) const { return dynamic_cast<VornButton*>(grid->GetRowColumn(row, column)); }

    static std::unique_ptr<VornUplinkEntry> Job(int id, int kind, const std::string& name)
    {
        auto job = std::make_unique<VornUplinkEntry>();
        job->SetId(id);
        job->SetKind(kind);
        job->SetFileName(name);
        return job;
    }

    wxFrame* frame = nullptr;
    // Created with the frame as its parent window and not deleted by the fixture; it must not be
    // used once the frame is destroyed.
    VornMonsterBox* grid = nullptr;
    std::unique_ptr<UplinkJobTable> look;
};

using Table = UplinkJobTable;

// Writes a number with six decimals, the form the detail level edit is compared in: 0.5 becomes
// "0.500000". A text longer than 63 characters would be cut, not overrun the buffer.
std::string Fixed(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

// Drives the room's own table. Tests put jobs straight into the queue, call Refill to get rows for
// them, then act through real pointer and key input and compare the job, the cells and the detail
// edits.
class RenderRoomTable : public RenderRoomTest
{
protected:
    void SetUp() override
    {
        RenderRoomTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NE(room->GetTable(), nullptr) << "mui_monster_button_bar.sts";
        ASSERT_NE(room->GetJobTable(), nullptr);
        // Taken last, so the count exists only when the whole set-up succeeded; TearDown reads an
        // empty value as nothing to trim.
        userSettings = app->GetSettings().renderSettings.size();
    }

    // Drops the render settings a test appended and left behind, by popping from the back until
    // the count from SetUp is reached: with 2 before and 3 now, one goes. This works only for
    // entries added at the end. It reads the program's settings, so it runs ahead of the base
    // TearDown.
    void TearDown() override
    {
        if (userSettings)
        {
            auto& user = app->GetSettings().renderSettings;
            while (user.size() > *userSettings)
                user.pop_back();
        }
        RenderRoomTest::TearDown();
    }

    VornMonsterBox* Grid() const { return room->GetTable(); }
    VornControl* Cell(int row, int column) const { return Grid()->GetRowColumn(row, column); }
    VornButton* Box(int row, int column) const { return dynamic_cast<VornButton*>(Cell(row, column)); }
    const VornwxBitmapCache* Image(Table::Image which) const { return room->GetJobTable()->GetImage(which); }

    // Reads what the cell shows, not what the job holds. A cell without an edit control gives an
    // empty string too, so compare with a real name to prove that the row is there.
    std::string Name(int row) const
    {
        std::string text;
        if (auto* edit = dynamic_cast<VornEdit*>(Cell(row, Table::NameColumn)))
            edit->GetText(text);
        return text;
    }

    // An edit that does not exist reads as empty, the same as one that shows nothing. A test for
    // emptiness therefore means more after the same edit has been seen filled.
    std::string Detail(VornRRHQ::DetailEdit which) const
    {
        std::string text;
        if (VornEdit* edit = room->GetDetailEdit(which))
            edit->GetText(text);
        return text;
    }

    // True when every cell has the selection background and the four button columns carry their
    // "on" pictures. The kind column's picture is left out because it depends on the job, camera
    // or movie, and tests compare it themselves. The row must exist and have its button controls,
    // as nothing is checked for null.
    bool LooksSelected(int row) const
    {
        const UplinkJobTable* look = room->GetJobTable();
        for (int column = 0; column < Table::ColumnCount; ++column)
            if (Grid()->GetRowColumnEntry(row, column)->backgroundColour != look->GetSelection())
                return false;
        return Box(row, Table::QueuedColumn)->GetImageCache() == Image(Table::XMarkOn) &&
               Box(row, Table::CubicColumn)->GetImageCache() == Image(Table::XMarkOn) &&
               Box(row, Table::RenderedColumn)->GetImageCache() == Image(Table::TickOn) &&
               Box(row, Table::OutputColumn)->GetImageCache() == Image(Table::SaveIconOn);
    }

    // Not the negation of LooksSelected: a row left half repainted satisfies neither. The "off"
    // pictures speak of the selection and not of the box's state, so a queued and an unqueued job
    // are both expected to show XMarkOff here.
    bool LooksPlain(int row) const
    {
        const UplinkJobTable* look = room->GetJobTable();
        for (int column = 0; column < Table::ColumnCount; ++column)
            if (Grid()->GetRowColumnEntry(row, column)->backgroundColour != look->GetBackground())
                return false;
        return Box(row, Table::QueuedColumn)->GetImageCache() == Image(Table::XMarkOff) &&
               Box(row, Table::RenderedColumn)->GetImageCache() == Image(Table::TickOff) &&
               Box(row, Table::OutputColumn)->GetImageCache() == Image(Table::SaveIconOff);
    }

    // Needed after jobs are added to or changed in the queue directly, since the rows are made by
    // RebuildList. The pump lets the pending window events run before cells are read or clicked.
    void Refill()
    {
        room->RebuildList();
        EmbeddedArvelle::Pump(50);
    }

    // The cell is looked up at the moment of the click, so a control replaced by an earlier refill
    // is not reused. The assertion ends just this helper; the calling test carries on after a
    // failure.
    void Click(int row, int column)
    {
        realpointer::ClickAt(realpointer::ScreenCentre(Cell(row, column)));
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(80);
    }

    void DoubleClick(int row, int column)
    {
        // MouseDblClick acts wherever the pointer is, so the pointer has to be moved onto the cell
        // first.
        realpointer::PointerTo(realpointer::ScreenCentre(Cell(row, column)));
        wxUIActionSimulator().MouseDblClick();
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(150);
    }

    // Finds the table's button by its command id and clicks it with the real pointer. An unknown
    // id is recorded as a failure without stopping the test, and the early return keeps a found
    // button from reaching that failure.
    void Press(int id)
    {
        for (VornPushButton* button : Grid()->GetButtons())
            if (button->GetId() == static_cast<unsigned>(id))
            {
                realpointer::ClickAt(realpointer::ScreenCentre(button));
                ASSERT_TRUE(HandleSentInput());
                EmbeddedArvelle::Pump(80);
                return;
            }
        ADD_FAILURE() << "no table button " << id;
    }

    // Tab or Shift+Tab typed into the table.
    void Tab(bool shift)
    {
        Grid()->SetFocus();
        // A typed key goes to whichever window has the focus, and a focus change may take effect
        // only after events are handled. Typing before the grid has it would send the Tab
        // elsewhere.
        ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return wxWindow::FindFocus() == Grid(); }, EffectWaitMs));
        wxUIActionSimulator().Char(WXK_TAB, shift ? wxMOD_SHIFT : wxMOD_NONE);
        ASSERT_TRUE(HandleSentInput());
        EmbeddedArvelle::Pump(80);
    }

    // How many render settings the program held before the test; empty until SetUp has run to its
    // end.
    std::optional<std::size_t> userSettings;
};
} // namespace

TEST_F(JobTableLook, ColumnsRowsAndRenderedMark)
{
    ASSERT_EQ(grid->GetColumnCount(), UplinkJobTable::ColumnCount);
    const char* headings[] = {"", "", "Name", "Cubic VR", "", ""};
    for (int column = 0; column < UplinkJobTable::ColumnCount; ++column)
    {
        // The cast also proves the heading's type: a heading that is not a TextColumnHeading gives
        // null and stops the test before its text is read.
        const auto* heading = dynamic_cast<const TextColumnHeading*>(grid->GetColumn(column)->heading.get());
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->GetText(), headings[column]);
        EXPECT_TRUE(heading->HasFont());
        EXPECT_EQ(heading->IsCentred(), column != UplinkJobTable::NameColumn);
    }

    const auto still = Job(7, VornUplinkEntry::Still, "a.png");
    // 1 << 20 is 1048576, more than 16 bits can hold, so RowId below would not return it if the
    // row kept its id in a narrower type.
    const auto movie = Job(1 << 20, VornUplinkEntry::Movie, "b.mov");
    look->AppendRow(*still);
    look->AppendRow(*movie);
    // Laid out as the room does after filling it: the cells in view get
    // their controls.
    grid->SetSize(400, 200);
    EXPECT_EQ(look->RowId(0), 7);
    EXPECT_EQ(look->RowId(1), 1 << 20);
    // With two rows the valid indexes are 0 and 1; 2 is the first one past the end, and -1 the
    // first before the start. Both give -1 rather than another row's id.
    EXPECT_EQ(look->RowId(2), -1);
    EXPECT_EQ(look->RowId(-1), -1);

    look->SetName(1, "c.mov");
    std::string name;
    dynamic_cast<VornEdit*>(grid->GetRowColumn(1, UplinkJobTable::NameColumn))->GetText(name);
    EXPECT_EQ(name, "c.mov");

    // Selecting and then unselecting the same row shows that both the picture and the background
    // go back, not merely that they change once.
    look->ShowSelected(1, true);
    EXPECT_EQ(Box(1, UplinkJobTable::KindColumn)->GetImageCache(), look->GetImage(UplinkJobTable::MovieOn));
    EXPECT_EQ(grid->GetRowColumnEntry(1, UplinkJobTable::NameColumn)->backgroundColour, look->GetSelection());
    look->ShowSelected(1, false);
    EXPECT_EQ(Box(1, UplinkJobTable::KindColumn)->GetImageCache(), look->GetImage(UplinkJobTable::MovieOff));
    EXPECT_EQ(grid->GetRowColumnEntry(1, UplinkJobTable::NameColumn)->backgroundColour, look->GetBackground());

    // The queued box has to be on beforehand, or finding it off after MarkRendered would prove
    // nothing.
    ASSERT_TRUE(Box(0, UplinkJobTable::QueuedColumn)->GetOn());
    look->MarkRendered(0);
    EXPECT_TRUE(Box(0, UplinkJobTable::RenderedColumn)->GetOn());
    EXPECT_FALSE(Box(0, UplinkJobTable::QueuedColumn)->GetOn());
    EXPECT_FALSE(Box(0, UplinkJobTable::QueuedColumn)->GetEnabled());
    EXPECT_FALSE(Box(0, UplinkJobTable::CubicColumn)->GetEnabled());
    EXPECT_FALSE(Box(0, UplinkJobTable::OutputColumn)->GetEnabled());
    // Rows outside the table are left alone.
    look->ShowSelected(5, true);
    // No expectation follows these calls; the check is that they return without touching a row
    // that is not there.
    look->MarkRendered(5);
    look->SetName(-1, "x");
}

TEST_F(RenderRoomTable, FillingShowsEveryJobInQueueOrderWithItsStates)
{
    VornUplinkEntry* still = AddJob(VornUplinkEntry::Still, "still.png");
    VornUplinkEntry* movie = AddJob(VornUplinkEntry::Movie, "movie.png");
    VornUplinkEntry* cubic = AddJob(VornUplinkEntry::CubicPanorama, "cubic.png");
    // The states are set on the entry before Refill, because the boxes are compared with what the
    // job held when its row was filled.
    cubic->SetRendered(true);
    cubic->SetQueued(false);
    Refill();

    ASSERT_EQ(Grid()->GetRowCount(), 3);
    const VornUplinkEntry* jobs[] = {still, movie, cubic};
    for (int row = 0; row < 3; ++row)
    {
        SCOPED_TRACE(row);
        EXPECT_EQ(room->GetJobTable()->RowId(row), jobs[row]->GetId());
        EXPECT_EQ(Name(row), jobs[row]->GetFileName());
        EXPECT_EQ(Box(row, Table::QueuedColumn)->GetOn(), jobs[row]->IsQueued());
        // The comparison with cubic stands for the expected state: true for row 2 alone, the one
        // job that is a panorama and, in the next check, the one that is rendered.
        EXPECT_EQ(Box(row, Table::CubicColumn)->GetOn(), jobs[row] == cubic);
        EXPECT_EQ(Box(row, Table::RenderedColumn)->GetOn(), jobs[row] == cubic);
        EXPECT_FALSE(Box(row, Table::RenderedColumn)->GetEnabled());
        EXPECT_TRUE(LooksPlain(row));
        // Bound to the writer its extension names.
        EXPECT_NE(jobs[row]->GetImageHandler(), nullptr);
    }
    // Only the movie has a picture of its own. A cubic panorama shares the camera with a still,
    // and its Cubic VR box is what tells them apart.
    EXPECT_EQ(Box(0, Table::KindColumn)->GetImageCache(), Image(Table::CameraOff));
    EXPECT_EQ(Box(1, Table::KindColumn)->GetImageCache(), Image(Table::MovieOff));
    EXPECT_EQ(Box(2, Table::KindColumn)->GetImageCache(), Image(Table::CameraOff));
    EXPECT_TRUE(Box(0, Table::CubicColumn)->GetEnabled());
    EXPECT_FALSE(Box(1, Table::CubicColumn)->GetEnabled());
    // A rendered job's queued box, Cubic VR box and save icon are locked.
    for (const int column : {Table::QueuedColumn, Table::CubicColumn, Table::OutputColumn})
    {
        EXPECT_FALSE(Box(2, column)->GetEnabled()) << column;
        EXPECT_TRUE(Box(0, column)->GetEnabled()) << column;
    }
    EXPECT_EQ(room->GetJobTable()->RowId(3), -1);

    // The casts drop the fraction, as the expected size must: a panel of 1010 by 703 gives 343.4
    // by 562.4, so a table of 343 by 562.
    const wxSize panel = room->GetControlPanel()->GetClientSize();
    EXPECT_EQ(Grid()->GetSize(), wxSize(static_cast<int>(panel.x * 0.34), static_cast<int>(panel.y * 0.8)));
}

TEST_F(RenderRoomTable, ClickingARowSelectsItAndShowsItsJob)
{
    // The first preset is used unchecked, so the program must have at least one. Its id links the
    // first job to a settings name, while the -7 given to the movie is expected to match none and
    // read as "custom".
    const VornRenderEntry& preset = *app->GetRenderPresets().front();
    VornUplinkEntry* first = AddJob(VornUplinkEntry::Still, "first.png", 64, 40);
    first->SetSourceSettingsId(preset.GetId());
    VornUplinkEntry* movie = AddJob(VornUplinkEntry::Movie, "movie.png");
    movie->SetStartFrame(5);
    movie->SetEndFrame(125);
    movie->SetSourceSettingsId(-7);
    Refill();
    ASSERT_EQ(Grid()->GetRowCount(), 2);

    Click(0, Table::NameColumn);
    EXPECT_EQ(room->GetSelectedRow(), 0);
    EXPECT_TRUE(LooksSelected(0));
    EXPECT_EQ(Box(0, Table::KindColumn)->GetImageCache(), Image(Table::CameraOn));
    EXPECT_EQ(Detail(VornRRHQ::NameEdit), "first.png");
    EXPECT_EQ(Detail(VornRRHQ::SettingsEdit), preset.InstanceName());
    EXPECT_EQ(Detail(VornRRHQ::AntialiasEdit), std::to_string(first->GetAntialiasing()));
    // The edit shows the slider position that belongs to the job's geometry detail, not the stored
    // detail itself, so the value is converted before it is formatted.
    EXPECT_EQ(Detail(VornRRHQ::DetailLevelEdit), Fixed(VornRenderEntry::SliderFromDetail(first->GetGeometryDetail())));
    EXPECT_EQ(Detail(VornRRHQ::ShadowsEdit), first->GetShadows() != 0 ? "true" : "false");
    EXPECT_EQ(Detail(VornRRHQ::WidthEdit), "64");
    EXPECT_EQ(Detail(VornRRHQ::HeightEdit), "40");
    EXPECT_EQ(Detail(VornRRHQ::FrameCountEdit), "1");

    // The kind picture selects too, and stays a picture.
    Click(1, Table::KindColumn);
    EXPECT_EQ(room->GetSelectedRow(), 1);
    EXPECT_TRUE(LooksSelected(1));
    EXPECT_FALSE(Box(1, Table::KindColumn)->GetOn());
    EXPECT_EQ(Box(1, Table::KindColumn)->GetImageCache(), Image(Table::MovieOn));
    EXPECT_TRUE(LooksPlain(0));
    EXPECT_EQ(Box(0, Table::KindColumn)->GetImageCache(), Image(Table::CameraOff));
    EXPECT_EQ(Detail(VornRRHQ::NameEdit), "movie.png");
    EXPECT_EQ(Detail(VornRRHQ::SettingsEdit), "custom");
    // Frames 5 to 125, both rendered.
    EXPECT_EQ(Detail(VornRRHQ::FrameCountEdit), "121");
    // The end now lies before the start: 2 - 5 + 1 would be -2, and the count is expected to stay
    // at 1. The job is changed directly, so the room has to be told to show it again.
    movie->SetEndFrame(2);
    room->RefreshSelectedEntry();
    EXPECT_EQ(Detail(VornRRHQ::FrameCountEdit), "1");
}

// The table reads as a working table: rows tall enough for their names,
// names in the editors' text colour rather than a disabled grey; the
// details drop the render time and frame of another job; and the idle
// room's message line says "Ready" after a save and a mode switch, where
// those leave the status empty.
TEST_F(RenderRoomTable, NamesAreReadableAndTheDetailsAndMessageFollowTheRoom)
{
    AddJob(VornUplinkEntry::Still, "first.png");
    AddJob(VornUplinkEntry::Still, "gjpqy.png");
    Refill();
    VornControl* name = Cell(1, Table::NameColumn);
    ASSERT_NE(name, nullptr);
    // The second job's name is made of letters that reach below the line, so a row that is too low
    // would cut exactly these.
    EXPECT_GE(name->GetSize().y, name->GetCharHeight()) << "the letters' feet are cut";
    const wxColour text = SkinColour("mui_editor_fg");
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil(
        [&] {
            // The screen is read again at each try, since the text may not be painted yet. One
            // pixel within a distance of 12 is enough; the margin allows for smoothed letter edges
            // that blend with the background.
            const wxImage shown = imagepixels::ScreenImage(wxRect(name->GetScreenPosition(), name->GetSize()));
            for (int y = 0; y < shown.GetHeight(); ++y)
                for (int x = 0; x < shown.GetWidth(); ++x)
                    if (imagepixels::ColourDistance(imagepixels::PixelOf(shown, x, y), text) <= 12)
                        return true;
            return false;
        },
        EffectWaitMs))
        << "no letter of the name is drawn in the text colour";

    Click(0, Table::NameColumn);
    // Both values are given while row 0 is selected. Selecting row 1 has to clear them, while the
    // frame count stays filled because it comes from the job itself.
    room->SetRenderTime(65432);
    room->SetFrameCounter(3, 6);
    Click(1, Table::NameColumn);
    EXPECT_EQ(Detail(VornRRHQ::TimeEdit), "");
    EXPECT_EQ(Detail(VornRRHQ::FrameEdit), "");
    EXPECT_EQ(Detail(VornRRHQ::FrameCountEdit), "1");

    const auto message = [this] {
        std::string shown;
        room->GetMessageEdit()->GetText(shown);
        return shown;
    };
    const std::string file = app->GetPlanetFileName();
    // The save is pointed into the test's own folder and the program's file name is put back right
    // after, so the user's planet file is not written.
    app->SetPlanetFileName((folder / "saved.pkx").string());
    EXPECT_TRUE(app->SavePlanet());
    app->SetPlanetFileName(file);
    // The program's planet is not the one saved here: the fixture takes the
    // jobs back.
    globalCore->SetModified(true);
    EXPECT_EQ(message(), "Ready") << "after a save";
    // The command is posted, so the mode changes some time after this call returns; each switch is
    // waited for before the next is sent.
    main->PostCommand(CMD_BROWSE_MODE);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_BUI; }, EffectWaitMs));
    main->PostCommand(CMD_RENDER_ROOM);
    ASSERT_TRUE(EmbeddedArvelle::PumpUntil([this] { return main->GetMode() == AM_RENDERROOM; }, EffectWaitMs));
    EmbeddedArvelle::Pump(100);
    EXPECT_EQ(message(), "Ready") << "after a mode switch";
}

TEST_F(RenderRoomTable, SettingsNameTurnsCustomOnceItsSourceIsDeleted)
{
    // The entry is owned by the user's settings list after the push, and the job refers to it by
    // the id 4711 alone. Removing it therefore leaves the job valid but without a source to name.
    auto own = std::make_unique<VornRenderEntry>();
    own->SetId(4711);
    own->SetName("Poster");
    auto& user = app->GetSettings().renderSettings;
    user.push_back(std::move(own));
    AddJob(VornUplinkEntry::Still, "poster.png")->SetSourceSettingsId(4711);
    Refill();

    Click(0, Table::NameColumn);
    EXPECT_EQ(Detail(VornRRHQ::SettingsEdit), "Poster");
    // Takes off the entry pushed above, so TearDown finds the count it started with and pops
    // nothing more.
    user.pop_back();
    room->RefreshSelectedEntry();
    EXPECT_EQ(Detail(VornRRHQ::SettingsEdit), "custom");
}

TEST_F(RenderRoomTable, QueuedAndCubicBoxesChangeTheJob)
{
    VornUplinkEntry* still = AddJob(VornUplinkEntry::Still, "shot.png");
    VornUplinkEntry* movie = AddJob(VornUplinkEntry::Movie, "film.png");
    VornUplinkEntry* done = AddJob(VornUplinkEntry::Still, "done.png");
    done->SetRendered(true);
    done->SetQueued(false);
    Refill();
    // Row 0 is selected first so that the detail edits below speak of the job whose boxes are
    // clicked.
    Click(0, Table::NameColumn);

    // Each box is the user's say over a job the planet file keeps.
    globalCore->SetModified(false);
    // The flag was cleared just before, so finding it set shows that this click marked the planet
    // as changed.
    Click(0, Table::QueuedColumn);
    EXPECT_FALSE(still->IsQueued());
    EXPECT_TRUE(globalCore->IsModified());
    Click(0, Table::QueuedColumn);
    EXPECT_TRUE(still->IsQueued());

    globalCore->SetModified(false);
    Click(0, Table::CubicColumn);
    EXPECT_EQ(still->GetKind(), VornUplinkEntry::CubicPanorama);
    EXPECT_TRUE(globalCore->IsModified());
    // A cubic panorama counts one frame for each of the cube's six faces; as a still the same job
    // goes back to 1.
    EXPECT_EQ(Detail(VornRRHQ::FrameCountEdit), "6");
    // The extension follows the kind: a panorama becomes a .mov when the program has a movie
    // writer and stays .png otherwise. The stem "shot" and the folder are kept, and the job must
    // have a writer again after the change.
    const std::string extension = app->HasMovieWriter() ? ".mov" : ".png";
    EXPECT_EQ(still->GetFileName(), "shot" + extension);
    EXPECT_EQ(Name(0), "shot" + extension);
    EXPECT_EQ(still->GetOutputPath(), (folder / ("shot" + extension)).string());
    EXPECT_NE(still->GetImageHandler(), nullptr);
    Click(0, Table::CubicColumn);
    EXPECT_EQ(still->GetKind(), VornUplinkEntry::Still);
    EXPECT_EQ(still->GetFileName(), "shot.png");
    EXPECT_EQ(Detail(VornRRHQ::FrameCountEdit), "1");

    // Locked cells do nothing.
    Click(1, Table::CubicColumn);
    EXPECT_EQ(movie->GetKind(), VornUplinkEntry::Movie);
    Click(2, Table::QueuedColumn);
    EXPECT_FALSE(done->IsQueued());
    Click(2, Table::OutputColumn);
    // The save icon of the rendered job was clicked just above; a locked icon must not even ask
    // for a file.
    EXPECT_TRUE(ui.FileDialogs().empty());
}

TEST_F(RenderRoomTable, SaveIconChoosesTheOutputFile)
{
    VornUplinkEntry* job = AddJob(VornUplinkEntry::Still, "shot.png");
    Refill();
    const std::string chosen = (folder / "chosen.bmp").string();

    // The answer is queued before the click, because the click itself opens the file dialog that
    // consumes it. Cancelling must leave the job's name as it was.
    ui.QueueFileCancel();
    Click(0, Table::OutputColumn);
    ASSERT_EQ(ui.FileDialogs().size(), 1u);
    EXPECT_EQ(ui.FileDialogs()[0].info.defaultFile, "shot.png");
    EXPECT_EQ(job->GetFileName(), "shot.png");

    ui.QueueFileChoice(chosen);
    Click(0, Table::OutputColumn);
    EXPECT_EQ(job->GetFileName(), "chosen.bmp");
    EXPECT_EQ(job->GetOutputPath(), chosen);
    EXPECT_EQ(Name(0), "chosen.bmp");
    EXPECT_NE(job->GetImageHandler(), nullptr);
    // The save icon acts as a push and does not stay switched on after the choice.
    EXPECT_FALSE(Box(0, Table::OutputColumn)->GetOn());
}

TEST_F(RenderRoomTable, TabAndShiftTabWalkTheRowsAround)
{
    for (const char* name : {"a.png", "b.png", "c.png"})
        AddJob(VornUplinkEntry::Still, name);
    Refill();
    // The walk below starts from no selection, which is -1.
    ASSERT_EQ(room->GetSelectedRow(), -1);

    // Shift+Tab with nothing selected takes the last row.
    const std::pair<bool, int> steps[] = {{true, 2}, {false, 0}, {false, 1}, {false, 2}, {false, 0}, {true, 2}, {true, 1}};
    // The expected rows wrap at both ends: from none, Shift+Tab gives 2, Tab goes on to 0, 1, 2
    // and round to 0, and Shift+Tab then steps back to 2 and 1. Each step starts from the row
    // before it, so a wrong row ends the test.
    for (const auto& [shift, row] : steps)
    {
        Tab(shift);
        ASSERT_EQ(room->GetSelectedRow(), row) << (shift ? "Shift+Tab" : "Tab");
        EXPECT_TRUE(LooksSelected(row));
        EXPECT_EQ(Detail(VornRRHQ::NameEdit), Name(row));
    }
    EXPECT_TRUE(LooksPlain(0));
    EXPECT_TRUE(LooksPlain(2));
}

TEST_F(RenderRoomTable, EmptyQueueIgnoresKeysAndButtons)
{
    Refill();
    ASSERT_EQ(Grid()->GetRowCount(), 0);
    Tab(false);
    Tab(true);
    // There is no row to act on, and the checks below want neither a new job nor a changed
    // selection from these two buttons.
    Press(VornRRHQ::DuplicateId);
    Press(VornRRHQ::DeleteId);
    EXPECT_EQ(room->GetSelectedRow(), -1);
    EXPECT_EQ(Grid()->GetRowCount(), 0);
    EXPECT_TRUE(Jobs().empty());
}

TEST_F(RenderRoomTable, DuplicateIsAFreshQueuedJobInTheOutputFolder)
{
    struct Case
    {
        int kind;
        bool movieWriterGivesMov;
    };
    for (const Case& c : {Case{VornUplinkEntry::Still, false}, Case{VornUplinkEntry::CubicPanorama, true},
                          Case{VornUplinkEntry::Movie, true}})
    {
        SCOPED_TRACE(c.kind);
        // Each kind starts from an empty queue, so the source is row 0 and its copy row 1. The
        // selection and rows of the previous round last until Refill.
        Jobs().clear();
        VornUplinkEntry* source = AddJob(c.kind, "source.png");
        // The source is rendered and not queued, the opposite of what the copy must be, so a copy
        // that merely took over these states would fail.
        source->SetRendered(true);
        source->SetQueued(false);
        Refill();
        globalCore->SetModified(false);
        Click(0, Table::NameColumn);

        Press(VornRRHQ::DuplicateId);
        ASSERT_EQ(Jobs().size(), 2u);
        // Refers to the job itself, which the queue holds by pointer, so a later growth of the
        // queue would not move it.
        const VornUplinkEntry& copy = *Jobs().back();
        EXPECT_EQ(copy.GetId(), source->GetId() + 1);
        // The name is built from the copy's id: a source with id 7 gives a copy with id 8, named
        // "Untitled8.png" for a still, or "Untitled8.mov" for the other two kinds when there is a
        // movie writer.
        const std::string name = "Untitled" + std::to_string(copy.GetId()) +
                                 (c.movieWriterGivesMov && app->HasMovieWriter() ? ".mov" : ".png");
        EXPECT_EQ(copy.GetFileName(), name);
        // The copy goes to the program's output folder and not to the one its source writes to.
        // The folder's text is joined directly to the name, so it has to end in a separator.
        EXPECT_EQ(copy.GetOutputPath(), UserFileFolder::ForProgram().OutputFolder() + name);
        EXPECT_EQ(copy.GetKind(), c.kind);
        EXPECT_TRUE(copy.IsQueued());
        EXPECT_FALSE(copy.IsRendered());
        EXPECT_NE(copy.GetImageHandler(), nullptr);
        EXPECT_TRUE(globalCore->IsModified());

        ASSERT_EQ(Grid()->GetRowCount(), 2);
        EXPECT_EQ(room->GetJobTable()->RowId(1), copy.GetId());
        EXPECT_EQ(Name(1), name);
        EXPECT_EQ(room->GetSelectedRow(), 1);
        EXPECT_TRUE(LooksSelected(1));
        EXPECT_TRUE(LooksPlain(0));
        EXPECT_TRUE(Box(1, Table::QueuedColumn)->GetOn());
        EXPECT_TRUE(Box(1, Table::QueuedColumn)->GetEnabled());
        EXPECT_FALSE(Box(1, Table::RenderedColumn)->GetOn());
        EXPECT_EQ(Detail(VornRRHQ::NameEdit), name);
    }
}

// Job ids start at 1 again when a planet is opened, so its jobs may hold the
// names of the ids that follow theirs: the copy takes a name no job has.
TEST_F(RenderRoomTable, DuplicateTakesANameNoJobOfTheQueueHas)
{
    for (int i = 0; i < 3; ++i)
        AddJob(VornUplinkEntry::Still, "job.png");
    // With ids 5, 6 and 7 the jobs become Untitled6, Untitled7 and Untitled8. The copy gets id 8,
    // finds Untitled8.png taken by the third job and has to move on to Untitled9.png, its id plus
    // one.
    for (const auto& job : Jobs())
        job->SetFileName("Untitled" + std::to_string(job->GetId() + 1) + ".png");
    Refill();
    Click(0, Table::NameColumn);
    Press(VornRRHQ::DuplicateId);
    ASSERT_EQ(Jobs().size(), 4u);
    const VornUplinkEntry& copy = *Jobs().back();
    EXPECT_EQ(copy.GetId(), Jobs()[2]->GetId() + 1);
    EXPECT_EQ(copy.GetFileName(), "Untitled" + std::to_string(copy.GetId() + 1) + ".png");
    EXPECT_EQ(Name(3), copy.GetFileName());
}

TEST_F(RenderRoomTable, DeleteRemovesTheSelectedJobOnce)
{
    AddJob(VornUplinkEntry::Still, "gone.png");
    // The id is kept rather than the pointer, so the remaining job can be recognised without
    // relying on its place in the queue.
    const int kept = AddJob(VornUplinkEntry::Still, "kept.png")->GetId();
    Refill();
    globalCore->SetModified(false);

    // Without a selection the button must neither remove a job nor mark the planet as changed.
    Press(VornRRHQ::DeleteId);
    EXPECT_EQ(Jobs().size(), 2u) << "nothing selected";
    EXPECT_FALSE(globalCore->IsModified());

    Click(0, Table::NameColumn);
    Press(VornRRHQ::DeleteId);
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Jobs()[0]->GetId(), kept);
    ASSERT_EQ(Grid()->GetRowCount(), 1);
    EXPECT_EQ(room->GetJobTable()->RowId(0), kept);
    EXPECT_EQ(Name(0), "kept.png");
    EXPECT_EQ(room->GetSelectedRow(), -1);
    EXPECT_TRUE(globalCore->IsModified());

    // The first deletion also dropped the selection, so pressing again must not take the row that
    // moved up into its place.
    Press(VornRRHQ::DeleteId);
    EXPECT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Grid()->GetRowCount(), 1);
}

// The details never show a job that has left the queue: not after another
// planet's queue replaced it, nor after the shown job was deleted.
TEST_F(RenderRoomTable, DetailsEmptyOnceTheShownJobHasLeftTheQueue)
{
    // Walks through all the detail edits by number, so an edit added to the enumeration before
    // DetailEditCount is covered as well. Each failure names its edit and the others are still
    // checked.
    const auto expectEmpty = [this] {
        for (int which = 0; which < VornRRHQ::DetailEditCount; ++which)
            EXPECT_EQ(Detail(static_cast<VornRRHQ::DetailEdit>(which)), "") << which;
    };
    AddJob(VornUplinkEntry::Still, "old.png");
    Refill();
    Click(0, Table::NameColumn);
    room->SetRenderTime(65432);
    ASSERT_EQ(Detail(VornRRHQ::NameEdit), "old.png");
    // Proves that the time was showing, so that its emptiness later means it was cleared.
    ASSERT_NE(Detail(VornRRHQ::TimeEdit), "");

    // Opening a planet brings its own queue, then refreshes the modes.
    Jobs().clear();
    AddJob(VornUplinkEntry::Still, "new.png");
    // The old job is already destroyed at this point while the room still has its row selected.
    // The refresh has to refill the table from the new queue and drop that selection without
    // reading the old job.
    main->RefreshModeUI();
    EmbeddedArvelle::Pump(50);
    ASSERT_EQ(Name(0), "new.png");
    EXPECT_EQ(room->GetSelectedRow(), -1);
    expectEmpty();

    Click(0, Table::NameColumn);
    ASSERT_EQ(Detail(VornRRHQ::NameEdit), "new.png");
    Press(VornRRHQ::DeleteId);
    ASSERT_TRUE(Jobs().empty());
    expectEmpty();
}

TEST_F(RenderRoomTable, DoubleClickOpensTheJobSettingsButNotOnTheQueuedBox)
{
    AddJob(VornUplinkEntry::Still, "one.png");
    VornUplinkEntry* second = AddJob(VornUplinkEntry::Still, "two.png");
    Refill();

    // Done first, while no editor exists yet: a null editor afterwards shows that this double
    // click opened none.
    DoubleClick(1, Table::QueuedColumn);
    EXPECT_EQ(room->GetJobEditor(), nullptr);

    DoubleClick(1, Table::NameColumn);
    VornMUIUplinkSettingsEdit* editor = room->GetJobEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->IsShown());
    EXPECT_EQ(editor->GetShownJob(), second);
    // Both sides are pointers, so this asks for the very writer the job uses and not an equal one.
    // The checks after each change read the job's writer anew, because it may have been replaced.
    EXPECT_EQ(editor->GetShownHandler(), second->GetImageHandler());

    // A new output file or kind gives the job a new writer: the editor shows
    // that one, never the one deleted.
    ui.QueueFileChoice((folder / "other.png").string());
    Click(1, Table::OutputColumn);
    ASSERT_EQ(second->GetFileName(), "other.png");
    EXPECT_EQ(editor->GetShownJob(), second);
    EXPECT_EQ(editor->GetShownHandler(), second->GetImageHandler());
    Click(1, Table::CubicColumn);
    ASSERT_EQ(second->GetKind(), VornUplinkEntry::CubicPanorama);
    EXPECT_EQ(editor->GetShownJob(), second);
    EXPECT_EQ(editor->GetShownHandler(), second->GetImageHandler());

    // Deleting the shown job leaves the editor holding nothing of it.
    Click(1, Table::NameColumn);
    // The queue owned the job, so second must not be used from here on. The editor window itself
    // stays the same object and is merely emptied.
    Press(VornRRHQ::DeleteId);
    ASSERT_EQ(room->GetJobEditor(), editor);
    EXPECT_EQ(editor->GetShownJob(), nullptr);
    EXPECT_EQ(editor->GetShownHandler(), nullptr);
}

// Jobs read from a planet file write into the user's output folder, which
// is found by making a file there. A queue as long as a file holds once made
// and removed that file for every job, twice, and the room took seconds to
// fill: the folder is found once for the whole queue.
TEST_F(RenderRoomTable, FillingFindsTheOutputFolderOnceForTheWholeQueue)
{
    // This local name hides the fixture's own folder: the files to be counted appear in the
    // program's output folder.
    const std::string folder = UserFileFolder::ForProgram().OutputFolder();
    ASSERT_FALSE(folder.empty());
    // Fills the room with the given number of jobs and returns how many files were created in the
    // output folder meanwhile. Anything else creating a file there at that moment would be counted
    // too.
    const auto filesMadeFilling = [this, &folder](int jobs) {
        Jobs().clear();
        {
            // Lives in a block of its own, so the loading state covers the making of the jobs and
            // has ended before Refill.
            const LoadingScope asRead;
            for (int i = 0; i < jobs; ++i)
            {
                auto job = std::make_unique<VornUplinkEntry>();
                job->SetId(app->GetApplicationData().TakeRenderJobId());
                job->SetFileName("read" + std::to_string(i) + ".png");
                Jobs().push_back(std::move(job));
            }
        }
        // The watch is set before filling, and the kernel keeps the events until they are read
        // afterwards. Non-blocking mode matters: once the events are used up, read returns -1 and
        // ends the loop, where a blocking read would wait for ever.
        const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        EXPECT_GE(watch, 0);
        EXPECT_GE(::inotify_add_watch(watch, folder.c_str(), IN_CREATE), 0);
        Refill();
        int made = 0;
        alignas(inotify_event) char events[4096];
        for (ssize_t got = 0; (got = ::read(watch, events, sizeof events)) > 0;)
            for (char* at = events; at < events + got;)
            {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                made += (event->mask & IN_CREATE) != 0 ? 1 : 0;
                // Events vary in length: the header is followed by len bytes that hold the file's
                // name with its padding. A 16 byte header with a len of 16 moves on by 32; a fixed
                // step would land inside the name.
                at += sizeof(inotify_event) + event->len;
            }
        ::close(watch);
        EXPECT_EQ(Grid()->GetRowCount(), jobs);
        return made;
    };
    const int forTwo = filesMadeFilling(2);
    // None is allowed as well as one, since the folder may be known without making a file.
    EXPECT_LE(forTwo, 1);
    // Twenty times as many jobs must cost the same number of files; making one for each job would
    // give at least 40 here.
    EXPECT_EQ(filesMadeFilling(40), forTwo);
}
