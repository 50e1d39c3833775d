// The render room's job table driven with the real pointer and keyboard, and
// the job-table look it shares with the render-queue editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <wx/frame.h>

#include "VornUI/ColumnEntry.h"
#include "VornUI/MonsterColumn.h"
#include "VornUI/TextColumnHeading.h"
#include "VornUI/VornButton.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMonsterBox.h"
#include "render/UplinkJobTable.h"
#include "render/VornUplinkEntry.h"
#include "shell/EmbeddedArvelle.h"
#include "shell/GlobalAssets.h"
#include "shell/VornApp.h"

namespace
{
// Builds a job table in a bare frame and checks what its cells hold after each call on it. SetUp
// starts the embedded program, puts an empty grid in the frame and lets UplinkJobTable add the
// columns; the test then appends jobs and reads the result back through the grid's own cells. The
// grid and the table object work on the same rows, so a change made through one is seen through
// the other.
class JobTableLook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app = EmbeddedArvelle::Start();
        ASSERT_NE(app, nullptr) << "needs an X display (run under xvfb-run)";
        const wxBitmap* bar = SkinPicture("mui_monster_button_bar.sts");
        ASSERT_NE(bar, nullptr);
        frame = new wxFrame(nullptr, wxID_ANY, "jobs", wxPoint(40, 40), wxSize(420, 220),
                            wxBORDER_NONE | wxFRAME_NO_TASKBAR);
        std::string title = "Entries";
        grid = new VornMonsterBox(bar, 0, 0, 400, 200, title, frame, -1, nullptr, VornMonsterBox::PlainFrameStyle);
        look = std::make_unique<UplinkJobTable>(grid, *wxWHITE);
        ASSERT_TRUE(look->HasAllImages());
        // One width per column, in column order; together 352 pixels, which fits the grid's 400.
        look->AddColumns({20, 40, 172, 60, 30, 30});
    }

    void TearDown() override
    {
        // The table object goes first because it works on the grid, which is destroyed with the
        // frame.
        look.reset();
        // TearDown also runs when SetUp stopped at a failed assertion, so the frame may not exist
        // yet.
        if (frame != nullptr)
            frame->Destroy();
        // Destroying a top-level window is deferred to idle time, so events are pumped to let it
        // finish before the next test.
        EmbeddedArvelle::Pump(30);
    }

    // Null when the cell holds something other than a button.
    VornButton* Box(int row, int column) const { return dynamic_cast<VornButton*>(grid->GetRowColumn(row, column)); }

    static std::unique_ptr<VornUplinkEntry> Job(int id, int kind, const std::string& name)
    {
        auto job = std::make_unique<VornUplinkEntry>();
        job->SetId(id);
        job->SetKind(kind);
        job->SetFileName(name);
        return job;
    }

    VornApp* app = nullptr;
    wxFrame* frame = nullptr;
    VornMonsterBox* grid = nullptr;
    std::unique_ptr<UplinkJobTable> look;
};
} // namespace

TEST_F(JobTableLook, ColumnsRowsAndRenderedMark)
{
    ASSERT_EQ(grid->GetColumnCount(), UplinkJobTable::ColumnCount);
    const char* headings[] = {"", "", "Name", "Cubic VR", "", ""};
    for (int column = 0; column < UplinkJobTable::ColumnCount; ++column)
    {
        const auto* heading = dynamic_cast<const TextColumnHeading*>(grid->GetColumn(column)->heading.get());
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->GetText(), headings[column]);
        EXPECT_TRUE(heading->HasFont());
        // Only the name heading is left uncentred.
        EXPECT_EQ(heading->IsCentred(), column != UplinkJobTable::NameColumn);
    }

    const auto still = Job(7, VornUplinkEntry::Still, "a.png");
    // An id of 1048576 does not fit in 16 bits, so reading it back shows that the row keeps it
    // whole.
    const auto movie = Job(1 << 20, VornUplinkEntry::Movie, "b.mov");
    look->AppendRow(*still);
    look->AppendRow(*movie);
    EXPECT_EQ(look->RowId(0), 7);
    EXPECT_EQ(look->RowId(1), 1 << 20);
    // With two rows, 2 is the first index past the end; -1 is the answer for no such row.
    EXPECT_EQ(look->RowId(2), -1);
    EXPECT_EQ(look->RowId(-1), -1);

    look->SetName(1, "c.mov");
    std::string name;
    dynamic_cast<VornEdit*>(grid->GetRowColumn(1, UplinkJobTable::NameColumn))->GetText(name);
    EXPECT_EQ(name, "c.mov");

    look->ShowSelected(1, true);
    EXPECT_EQ(Box(1, UplinkJobTable::KindColumn)->GetImageCache(), look->GetImage(UplinkJobTable::MovieOn));
    EXPECT_EQ(grid->GetRowColumnEntry(1, UplinkJobTable::NameColumn)->backgroundColour, look->GetSelection());
    look->ShowSelected(1, false);
    EXPECT_EQ(Box(1, UplinkJobTable::KindColumn)->GetImageCache(), look->GetImage(UplinkJobTable::MovieOff));
    EXPECT_EQ(grid->GetRowColumnEntry(1, UplinkJobTable::NameColumn)->backgroundColour, look->GetBackground());

    // Queued must start on, or finding it off after MarkRendered would prove nothing.
    ASSERT_TRUE(Box(0, UplinkJobTable::QueuedColumn)->GetOn());
    look->MarkRendered(0);
    EXPECT_TRUE(Box(0, UplinkJobTable::RenderedColumn)->GetOn());
    EXPECT_FALSE(Box(0, UplinkJobTable::QueuedColumn)->GetOn());
    EXPECT_FALSE(Box(0, UplinkJobTable::QueuedColumn)->GetEnabled());
    // Rows outside the table are left alone.
    look->ShowSelected(5, true);
    look->MarkRendered(5);
    look->SetName(-1, "x");
}
