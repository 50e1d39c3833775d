#include "TextWidgetTestSupport.h"
#include "ValueTestSupport.h"

#include "VornUI/ColumnEntry.h"
#include "VornUI/MonSizeChangeHint.h"
#include "VornUI/MonsterColumn.h"
#include "VornUI/MonsterScrollBar.h"
#include "VornUI/VornButtonToggle.h"
#include "VornUI/VornEdit.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornMonsterBox.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollWindow.h"
#include "VornUI/VornWindowKeyEvent.h"

#include <wx/dcmemory.h>
#include <wx/eventfilter.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

using namespace controltest;
using namespace valuetest;

namespace
{
const wxColour TableBack(30, 32, 36);
const wxColour FrameColour(150, 160, 175);
const wxColour RuleColour(80, 84, 92);
const wxColour TextColour(220, 222, 228);
const wxColour MarkColour(60, 100, 150);

// The table's owner as the program's list editors are: it keeps the
// current row, moves it on a cell's report or on Tab and Shift+Tab, and
// marks it through the cells' colours.
class RowKeeper : public VornControlGroup
{
public:
    using VornControlGroup::ControlSelected;

    void ControlSelected(unsigned id, VornControl* control) override
    {
        reports.push_back("selected:" + std::to_string(static_cast<int>(id)));
        if (table == nullptr)
            return;
        if (rebuildOnReport)
        {
            rebuildOnReport();
            return;
        }
        if (control != table)
        {
            int row = -1;
            int column = -1;
            table->FindRowColumn(control, row, column);
            if (row >= 0)
                Select(row);
            return;
        }
        const int rows = table->GetRowCount();
        if (id == static_cast<unsigned>(-1) && rows > 0)
            Select(std::min(current + 1, rows - 1));
        else if (id == static_cast<unsigned>(-2) && rows > 0)
            Select(std::max(current - 1, 0));
    }

    void Update(unsigned id, VornControl* source, VornControlHint* hint) override
    {
        if (dynamic_cast<MonSizeChangeHint*>(hint) != nullptr)
            reports.push_back("size:" + std::to_string(source == table ? table->GetHeight() : -1));
        if (auto* value = dynamic_cast<IntValChanged*>(hint))
            reports.push_back("int:" + std::to_string(value->value));
        VornControlGroup::Update(id, source, hint);
    }

    void Select(int row)
    {
        for (int r = 0; r < table->GetRowCount(); ++r)
            for (int c = 0; c < table->GetColumnCount(); ++c)
                table->GetRowColumnEntry(r, c)->backgroundColour = r == row ? MarkColour : TableBack;
        current = row;
    }

    // The item of the current row, through the row's line data.
    const std::string* Item() const { return static_cast<const std::string*>(table->GetLineData(current)); }

    VornMonsterBox* table = nullptr;
    int current = -1;
    std::vector<std::string> reports;
    // Set by tests whose owner re-sorts the rows while a cell reports.
    std::function<void()> rebuildOnReport;
};

class MonsterBoxTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        frame->SetSize(600, 600);
        toggles = MakeSkin({2, 3, 4, 5, 8, 9});
    }

    // A table of the size with its colours set; columns and rows are the
    // test's.
    VornMonsterBox* Table(int w, int h, VornControlGroup* group = nullptr, long style = 0)
    {
        std::string name = "objects";
        auto* table = new VornMonsterBox(nullptr, 10, 10, w, h, name, frame, -1, group, style);
        wxColour back = TableBack;
        wxColour edge = FrameColour;
        wxColour rule = RuleColour;
        table->SetColors(back, edge, rule);
        return table;
    }

    // A name column (100) and a centred check-box column (50), rows of
    // them, placed.
    VornMonsterBox* Filled(int rows, int h = 262, VornControlGroup* group = nullptr)
    {
        VornMonsterBox* table = Table(300, h, group);
        table->AddColumn("Name", TextColour, 100, false);
        table->AddColumn("On", TextColour, 50, true);
        for (int r = 0; r < rows; ++r)
        {
            table->AddEntry(0, "row " + std::to_string(r), TextColour, false);
            table->AddEntry(1, toggles.get(), r % 2 == 0);
        }
        table->SetSize(300, h);
        return table;
    }

    // Bitmaps need the GUI library: made in SetUp.
    std::unique_ptr<VornwxBitmapCache> toggles;
};

// Counts the paint events one window gets while it lives.
class PaintCount : public wxEventFilter
{
public:
    explicit PaintCount(wxWindow* w) : window(w) { wxEvtHandler::AddFilter(this); }
    ~PaintCount() override { wxEvtHandler::RemoveFilter(this); }
    PaintCount(const PaintCount&) = delete;
    PaintCount& operator=(const PaintCount&) = delete;
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT && event.GetEventObject() == window)
            ++count;
        return Event_Skip;
    }
    int count = 0;

private:
    wxWindow* window;
};

wxPoint PositionOf(VornControl* control)
{
    return control->GetPosition();
}
} // namespace

TEST_F(MonsterBoxTest, ColumnsRescaleFromTheirBaseWidthsAndCellsArePlacedByRow)
{
    VornMonsterBox* table = Table(300, 200);
    ASSERT_TRUE(table->GetRowPanel() != nullptr);
    EXPECT_EQ(table->GetTableName(), "objects");
    EXPECT_EQ(table->GetRowPanel()->GetPosition(), wxPoint(12, 40));
    EXPECT_EQ(table->GetRowPanel()->GetSize(), wxSize(250, 138));
    table->AddColumn("Name", TextColour, 100, false);
    table->AddColumn("Kind", TextColour, 50, true);
    table->AddEntry(0, "Moon", TextColour, false);
    table->AddEntry(1, "W", TextColour, true);
    table->AddEntry(0, "Sun", TextColour, false);
    table->AddEntry(1, toggles.get(), true);
    // Not placed, and without a control, until the next SetSize.
    EXPECT_EQ(table->GetRowColumnEntry(1, 0)->GetHeight(), -1);
    EXPECT_EQ(table->GetRowColumn(1, 0), nullptr);

    table->SetSize(450, 200);
    EXPECT_EQ(table->GetColumn(0)->width, 150);
    EXPECT_EQ(table->GetColumn(1)->width, 75);
    EXPECT_EQ(table->GetColumn(1)->x, 150);
    EXPECT_EQ(table->GetRowPanel()->GetSize(), wxSize(400, 138));
    ColumnEntry* sun = table->GetRowColumnEntry(1, 0);
    EXPECT_EQ(wxRect(sun->GetX(), sun->GetY(), sun->GetWidth(), sun->GetHeight()), wxRect(0, 15, 150, 15));
    EXPECT_EQ(table->GetRowColumn(1, 0)->GetRect(), wxRect(0, 15, 150, 14)) << "one pixel for the rule";
    // A centred text cell starts half its free width in; a toggle keeps
    // its own size, centred in the cell.
    VornControl* letter = table->GetRowColumn(0, 1);
    const int free = 75 - letter->GetTextExtent("W").x;
    EXPECT_EQ(letter->GetRect(), wxRect(150 + free / 2, 0, 75 - free / 2, 14));
    EXPECT_EQ(table->GetRowColumn(1, 1)->GetRect(),
              wxRect(150 + (75 - SkinWidth) / 2, 15 + (15 - SkinHeight) / 2, SkinWidth, SkinHeight));
    EXPECT_TRUE(static_cast<VornButtonToggle*>(table->GetRowColumn(1, 1))->GetOn());

    // A column added now sits right of the last one at its own width and is
    // rescaled by the next SetSize against the table's first width.
    table->AddColumn("Extra", TextColour, 60, false);
    EXPECT_EQ(table->GetColumn(2)->x, 225);
    EXPECT_EQ(table->GetColumn(2)->width, 60);
    table->SetSize(600, 200);
    EXPECT_EQ(table->GetColumn(2)->x, 300);
    EXPECT_EQ(table->GetColumn(2)->width, 120);

    // Rows are counted as cells over columns; scrolling counts the longest.
    table->AddEntry(0, "Star", TextColour, false);
    EXPECT_EQ(table->GetRowCount(), 1) << "2 + 3 + 0 cells over 3 columns";
    EXPECT_EQ(table->GetScrollRowCount(), 3);
}

TEST_F(MonsterBoxTest, ScrollBarShowsAndHidesAsRowsComeAndGo)
{
    // Room for rows: 262 - 61 = 201 pixels; three rows of 67 fill it exactly.
    VornMonsterBox* table = Table(300, 262);
    table->SetRowHeight(67);
    table->AddColumn("Name", TextColour, 100, false);
    for (int r = 0; r < 3; ++r)
        table->AddEntry(0, "row", TextColour, false);
    EXPECT_EQ(table->GetScrollBar(), nullptr);
    table->SetRowHeight(68);
    table->CheckForScroll();
    ASSERT_NE(table->GetScrollBar(), nullptr) << "one pixel more than the room";
    MonsterScrollBar* bar = table->GetScrollBar();
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(table->GetScrollHandler(), bar);
    EXPECT_NEAR(bar->GetFractionVal(), 201.0 / 204.0, 1e-9);

    bar->SetSliderVal(1.0, true);
    EXPECT_EQ(table->GetScrollOffset(), 3 * 68 - 200);
    ASSERT_TRUE(table->DeleteRow(2));
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(bar->GetSliderVal(), 0.0);
    EXPECT_EQ(table->GetScrollOffset(), 0);
    table->AddEntry(0, "again", TextColour, false);
    EXPECT_TRUE(bar->IsVisible());
    EXPECT_EQ(table->GetScrollBar(), bar) << "made once, then shown and hidden";

    // Clearing keeps the columns and their headings and hides the bar.
    table->ClearAll();
    EXPECT_FALSE(bar->IsVisible());
    EXPECT_EQ(table->GetColumnCount(), 1);
    EXPECT_NE(table->GetColumn(0)->heading, nullptr);
    EXPECT_EQ(table->GetRowCount(), 0);
    EXPECT_EQ(table->GetScrollRowCount(), 0);
}

TEST_F(MonsterBoxTest, ScrollingMovesTheCellsAndTheDrawnRows)
{
    ShowFrame();
    // 20 rows of 15 in a list 200 high: 100 pixels of travel.
    VornMonsterBox* table = Filled(20);
    ASSERT_EQ(table->GetListHeight(), 200);
    MonsterScrollBar* bar = table->GetScrollBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetPosition(), wxPoint(300 - 22, 0));
    EXPECT_EQ(bar->GetHeight(), 262);
    // Only the rows in view have their cells' controls.
    const auto cellAt = [table](int row) { return table->GetRowColumn(row, 0); };
    EXPECT_EQ(PositionOf(cellAt(3)).y, 45);
    EXPECT_EQ(cellAt(14), nullptr);

    table->SetScrollPos(1.0);
    EXPECT_EQ(table->GetScrollOffset(), 100);
    EXPECT_FLOAT_EQ(table->GetRowPanel()->GetDrawingOffset(), -100.0f);
    EXPECT_EQ(cellAt(3), nullptr) << "scrolled out of view";
    EXPECT_EQ(PositionOf(cellAt(10)).y, 150 - 100);
    EXPECT_EQ(PositionOf(cellAt(19)).y, 285 - 100);
    table->SetScrollPos(0.5);
    EXPECT_EQ(table->GetScrollOffset(), 50);
    EXPECT_EQ(PositionOf(cellAt(3)).y, -5);
    EXPECT_EQ(table->GetRowPanel()->GetChildren().size(), 2u * 14) << "rows 3 to 16";
    // Out of range clamps; not a number changes nothing.
    table->SetScrollPos(7.0);
    EXPECT_EQ(table->GetScrollOffset(), 100);
    table->SetScrollPos(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(table->GetScrollOffset(), 100);
    table->SetScrollPos(0.0);
    EXPECT_EQ(PositionOf(cellAt(3)).y, 45);

    // The wheel over the table steps the bar, which scrolls the rows.
    Wheel(table, -1);
    EXPECT_GT(bar->GetSliderVal(), 0.0);
    EXPECT_EQ(table->GetScrollOffset(), static_cast<int>(100 * bar->GetSliderVal()));
    // The bar's End key scrolls to the bottom.
    Key(bar, WXK_END);
    EXPECT_EQ(table->GetScrollOffset(), 100);
    EXPECT_EQ(PositionOf(cellAt(10)).y, 50);

    // A new size places the cells afresh and scrolls them back to the slider.
    table->SetSize(400, 262);
    EXPECT_EQ(table->GetScrollOffset(), 100);
    EXPECT_EQ(PositionOf(cellAt(10)).y, 50);
    EXPECT_EQ(bar->GetPosition(), wxPoint(400 - 22, 0));

    // The panel paints each cell's strip where its row now is: row 10
    // spans 150..164 unscrolled, 50..64 scrolled by 100. The toggle column
    // starts at 133 and its toggle at 154.
    table->GetRowColumnEntry(10, 1)->backgroundColour = MarkColour;
    wxBitmap strips(350, 200, 24);
    {
        wxMemoryDC dc(strips);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        for (int c = 0; c < table->GetColumnCount(); ++c)
            for (const auto& cell : table->GetColumn(c)->cells)
                cell->DrawBackground(&dc, table->GetRowPanel()->GetDrawingOffset());
    }
    wxMemoryDC readBack(strips);
    wxColour strip;
    readBack.GetPixel(140, 55, &strip);
    EXPECT_EQ(strip, MarkColour);
    readBack.GetPixel(140, 64, &strip);
    EXPECT_EQ(strip, RuleColour) << "the rule along the row's bottom";
    readBack.GetPixel(140, 70, &strip);
    EXPECT_EQ(strip, TableBack);
}

TEST_F(MonsterBoxTest, ClicksAndTabKeysMoveTheOwnersCurrentRow)
{
    RowKeeper keeper;
    VornMonsterBox* table = Filled(6, 262, &keeper);
    keeper.table = table;

    // A click on a text cell reports the cell's box; the owner finds its row.
    Press(table->GetRowColumn(4, 0));
    EXPECT_EQ(keeper.current, 4);
    EXPECT_EQ(table->GetRowColumnEntry(4, 1)->backgroundColour, MarkColour);
    EXPECT_EQ(table->GetRowColumnEntry(3, 1)->backgroundColour, TableBack);
    // A toggle cell reports its change and is found in its own column.
    auto* toggle = static_cast<VornButtonToggle*>(table->GetRowColumn(1, 1));
    int row = -1;
    int column = -1;
    table->FindRowColumn(toggle, row, column);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(column, 1);
    EXPECT_FALSE(toggle->GetOn());
    keeper.reports.clear();
    Click(toggle);
    EXPECT_TRUE(toggle->GetOn());
    EXPECT_EQ(keeper.current, 1);
    EXPECT_EQ(keeper.reports, (std::vector<std::string>{"selected:" + std::to_string(static_cast<int>(toggle->GetId())),
                                                       "int:1"}));
    table->FindRowColumn(table, row, column);
    EXPECT_EQ(row, -1) << "the table itself is no cell's control";
    EXPECT_EQ(column, -1);

    // Tab pressed in a cell climbs to the table: next row; Shift+Tab: the
    // previous one. Neither goes further up.
    bool frameSawKey = false;
    frame->Bind(VORN_EVT_KEY_PRESS, [&](VornWindowKeyEvent&) { frameSawKey = true; });
    keeper.reports.clear();
    Key(table->GetRowColumn(1, 0), WXK_TAB);
    Key(table->GetRowColumn(2, 0), WXK_TAB);
    EXPECT_EQ(keeper.current, 3);
    Key(table->GetRowColumn(3, 0), WXK_TAB, true);
    EXPECT_EQ(keeper.current, 2);
    Key(table, WXK_DOWN);
    EXPECT_EQ(keeper.current, 2) << "other keys are ignored";
    EXPECT_EQ(keeper.reports, (std::vector<std::string>{"selected:-1", "selected:-1", "selected:-2"}));
    EXPECT_FALSE(frameSawKey);

    // Without a group Tab reports nothing and does no harm.
    VornMonsterBox* loose = Filled(3);
    Key(loose->GetRowColumn(0, 0), WXK_TAB);
    EXPECT_EQ(keeper.reports.size(), 3u);
}

TEST_F(MonsterBoxTest, ReSortingKeepsTheSelectedItemThroughTheLineData)
{
    RowKeeper keeper;
    VornMonsterBox* table = Table(300, 262, &keeper);
    keeper.table = table;
    table->AddColumn("Name", TextColour, 200, false);
    std::vector<std::string> items = {"Moon", "Cloud", "Sea", "Atmosphere", "Sun"};
    for (std::string& item : items)
    {
        table->AddEntry(0, item, TextColour, false);
        table->AddLineData(&item);
    }
    table->SetSize(300, 262);
    Press(table->GetRowColumn(2, 0));
    ASSERT_NE(keeper.Item(), nullptr);
    EXPECT_EQ(*keeper.Item(), "Sea");

    // The owner re-sorts by name: it rebuilds the rows in the new order and
    // finds its item again among the line data.
    const std::string* chosen = keeper.Item();
    std::vector<std::string*> sorted;
    for (std::string& item : items)
        sorted.push_back(&item);
    std::sort(sorted.begin(), sorted.end(), [](const std::string* a, const std::string* b) { return *a < *b; });
    table->ClearAll();
    EXPECT_EQ(table->GetLineDataCount(), 0);
    for (std::string* item : sorted)
    {
        table->AddEntry(0, *item, TextColour, false);
        table->AddLineData(item);
    }
    table->SetSize(300, 262);
    for (int r = 0; r < table->GetRowCount(); ++r)
        if (table->GetLineData(r) == chosen)
            keeper.Select(r);
    EXPECT_EQ(keeper.current, 3) << "Atmosphere, Cloud, Moon, Sea, Sun";
    std::string shown;
    static_cast<VornEdit*>(table->GetRowColumn(3, 0))->GetText(shown);
    EXPECT_EQ(shown, "Sea");

    // Rows inserted and deleted carry their line data along with them.
    std::string comet = "Comet";
    ASSERT_TRUE(table->InsertEntry(0, 0, comet, TextColour, false));
    ASSERT_TRUE(table->InsertLineData(0, &comet));
    EXPECT_EQ(table->GetLineData(4), chosen);
    ASSERT_TRUE(table->DeleteRow(1));
    EXPECT_EQ(table->GetLineData(3), chosen);
    EXPECT_EQ(table->GetLineDataCount(), 5);
    // With no more line data than rows, a deleted row's entry stays.
    table->AddEntry(0, "Star", TextColour, false);
    ASSERT_TRUE(table->DeleteRow(0));
    EXPECT_EQ(table->GetLineDataCount(), 5);
    EXPECT_EQ(table->GetLineData(0), &comet);
}

TEST_F(MonsterBoxTest, RowsRebuiltWhileACellReportsTakeTheReportingCellWithThem)
{
    RowKeeper keeper;
    VornMonsterBox* table = Filled(4, 262, &keeper);
    keeper.table = table;
    int rebuilds = 0;
    keeper.rebuildOnReport = [&] {
        ++rebuilds;
        table->ClearAll();
        for (int r = 0; r < 4; ++r)
        {
            table->AddEntry(0, "again " + std::to_string(r), TextColour, false);
            table->AddEntry(1, toggles.get(), false);
        }
        table->SetSize(300, 262);
    };
    Press(table->GetRowColumn(2, 0));
    Click(table->GetRowColumn(1, 1));
    EXPECT_EQ(rebuilds, 2);
    EXPECT_EQ(table->GetRowCount(), 4);
}

TEST_F(MonsterBoxTest, GripDragsTheHeightWithinItsLimits)
{
    ShowFrame();
    RowKeeper keeper;
    VornMonsterBox* table = Filled(20, 262, &keeper);
    keeper.table = table;
    table->SetMaxSize(320);
    const int gripX = 300 - 16;

    // One pixel right of the grip starts nothing.
    PressAt(table, 300 - 10, 262 - 17);
    EXPECT_FALSE(table->IsDragging());
    PressAt(table, gripX, 262 - 17);
    EXPECT_TRUE(table->IsDragging());
    EXPECT_TRUE(table->IsMouseCaptive());
    keeper.reports.clear();
    MoveTo(table, gripX, 262 - 17 + 30);
    EXPECT_EQ(table->GetHeight(), 292);
    EXPECT_EQ(table->GetListHeight(), 230);
    EXPECT_EQ(table->GetRowPanel()->GetSize(), wxSize(250, 230));
    EXPECT_EQ(table->GetScrollBar()->GetHeight(), 230);
    EXPECT_EQ(keeper.reports, (std::vector<std::string>{"selected:" + std::to_string(static_cast<int>(table->GetId())),
                                                       "size:292"}));
    MoveTo(table, gripX, 2000);
    EXPECT_EQ(table->GetHeight(), 320) << "the maximum height";
    MoveTo(table, gripX, -2000);
    EXPECT_EQ(table->GetHeight(), 75) << "never below 75";
    EXPECT_EQ(table->GetRowColumn(0, 0)->GetRect().GetWidth(), 100) << "cells are not re-placed";
    ReleaseAt(table, gripX, -2000);
    EXPECT_FALSE(table->IsDragging());
    EXPECT_FALSE(table->IsMouseCaptive());
    MoveTo(table, gripX, 500);
    EXPECT_EQ(table->GetHeight(), 75);

    table->Resizable(false);
    PressAt(table, table->GetWidth() - 16, table->GetHeight() - 17);
    EXPECT_FALSE(table->IsDragging());
}

TEST_F(MonsterBoxTest, LostCaptureLeavesTheTableAndItsPartsIdle)
{
    ShowFrame();
    RowKeeper keeper;
    VornMonsterBox* table = Filled(20, 262, &keeper);
    keeper.table = table;

    PressAt(table, 300 - 16, 262 - 17);
    ASSERT_TRUE(table->IsDragging());
    LoseCapture(table);
    EXPECT_FALSE(table->IsDragging());
    EXPECT_FALSE(table->IsMouseCaptive());
    keeper.reports.clear();
    MoveTo(table, 300 - 16, 400);
    EXPECT_EQ(table->GetHeight(), 262);
    EXPECT_TRUE(keeper.reports.empty());

    // The scroll bar's tab drag ends the same way.
    MonsterScrollBar* bar = table->GetScrollBar();
    PressAt(bar, 5, bar->GetTabTop() + 3);
    ASSERT_TRUE(bar->IsDragging());
    LoseCapture(bar);
    EXPECT_FALSE(bar->IsDragging());
    EXPECT_FALSE(bar->GetMouseDown());
    const double value = bar->GetSliderVal();
    MoveTo(bar, 5, 200);
    EXPECT_EQ(bar->GetSliderVal(), value);
}

TEST_F(MonsterBoxTest, BadInputIsRefusedAndChangesNothing)
{
    std::string name = "t";
    VornMonsterBox unmade;
    EXPECT_FALSE(unmade.Create(nullptr, 0, 0, 0, 100, name, frame, -1, nullptr, 0));
    EXPECT_FALSE(unmade.Create(nullptr, 0, 0, 100, -5, name, frame, -1, nullptr, 0));
    EXPECT_FALSE(unmade.Create(nullptr, 0, 0, 100, 100, name, nullptr, -1, nullptr, 0));
    EXPECT_EQ(unmade.GetRowPanel(), nullptr);
    EXPECT_FALSE(unmade.AddColumn("x", TextColour, 10, false));
    EXPECT_FALSE(unmade.AddEntry(0, "x", TextColour, false));

    // An empty table answers as empty.
    VornMonsterBox* table = Table(300, 200);
    int row = 5;
    int column = 5;
    table->FindRowColumn(nullptr, row, column);
    EXPECT_EQ(row, -1);
    EXPECT_EQ(column, -1);
    EXPECT_EQ(table->GetRowCount(), 0);
    EXPECT_FALSE(table->DeleteRow(0));
    EXPECT_FALSE(table->AddEntry(0, "x", TextColour, false));
    EXPECT_FALSE(table->AddEntry(0, toggles.get(), true));
    EXPECT_EQ(table->GetRowColumn(0, 0), nullptr);
    table->ClearAll();
    EXPECT_EQ(table->GetScrollRowCount(), 0);

    // Columns and cells that do not exist.
    EXPECT_FALSE(table->AddColumn("x", TextColour, -1, false));
    EXPECT_FALSE(table->AddColumn(nullptr, 20, false));
    wxBitmap empty;
    EXPECT_FALSE(table->AddColumn(&empty, 20, false));
    EXPECT_EQ(table->GetColumnCount(), 0);
    ASSERT_TRUE(table->AddColumn("Name", TextColour, 100, false));
    ASSERT_TRUE(table->AddEntry(0, "a", TextColour, false));
    const struct
    {
        int row;
        int column;
    } outside[] = {{0, 1}, {0, -1}, {2, 0}, {-1, 0}, {99, 99}};
    for (const auto& at : outside)
    {
        SCOPED_TRACE(std::to_string(at.row) + "," + std::to_string(at.column));
        EXPECT_FALSE(table->InsertEntry(at.row, at.column, "x", TextColour, false));
        EXPECT_FALSE(table->InsertEntry(at.row, at.column, toggles.get(), true));
        EXPECT_EQ(table->GetRowColumn(at.row, at.column), nullptr);
        EXPECT_EQ(table->GetRowColumnEntry(at.row, at.column), nullptr);
    }
    EXPECT_FALSE(table->InsertEntry(0, 0, nullptr, true)) << "a toggle needs a skin";
    EXPECT_FALSE(table->DeleteRow(1));
    EXPECT_FALSE(table->DeleteRow(-1));
    EXPECT_FALSE(table->InsertLineData(1, nullptr));
    EXPECT_FALSE(table->InsertLineData(-1, nullptr));
    EXPECT_EQ(table->GetLineData(0), nullptr);
    EXPECT_EQ(table->GetLineData(-3), nullptr);
    EXPECT_EQ(table->GetRowCount(), 1);
    EXPECT_EQ(table->GetLineDataCount(), 0);
    EXPECT_EQ(table->AddButton(nullptr, 7, "tip", nullptr), nullptr);
    EXPECT_TRUE(table->GetButtons().empty());

    // Sizes below a pixel.
    table->SetSize(0, 100);
    table->SetSize(100, -4);
    EXPECT_EQ(table->GetSize(), wxSize(300, 200));
    table->SetRowHeight(0);
    table->SetRowHeight(-15);
    EXPECT_EQ(table->GetRowHeight(), 15);
    table->SetMaxSize(0);
    EXPECT_EQ(table->GetMaximumHeight(), VornMonsterBox::DefaultMaximumHeight);

    // A table too small for its frame still lays out and draws.
    table->SetSize(20, 30);
    EXPECT_EQ(table->GetRowPanel()->GetSize(), wxSize(1, 1));
    EXPECT_EQ(PaintedPixel(table, 5, 5, 20, 30), TableBack);
}

TEST_F(MonsterBoxTest, DrawsItsFrameHeadingsRulesAndButtons)
{
    VornMonsterBox* table = Filled(3);
    // Top line and the rules above and below the rows.
    EXPECT_EQ(PaintedPixel(table, 40, 0, 300, 262), FrameColour);
    EXPECT_EQ(PaintedPixel(table, 40, 35, 300, 262), RuleColour);
    EXPECT_EQ(PaintedPixel(table, 40, 200 + 44, 300, 262), RuleColour);
    // No scroll bar: the right edge is the table's own.
    EXPECT_EQ(PaintedPixel(table, 300 - 22, 100, 300, 262), FrameColour);
    // The heading "Name" is drawn in its column from (12, 12).
    bool text = false;
    for (int x = 12; x < 60 && !text; ++x)
        for (int y = 12; y < 30 && !text; ++y)
            text = PaintedPixel(table, x, y, 300, 262) != TableBack;
    EXPECT_TRUE(text);

    // Buttons sit under the list, each followed by a separator.
    std::unique_ptr<wxBitmap> separator(SolidBitmap(*wxRED, 4, 16));
    std::string name = "with buttons";
    auto* withButtons = new VornMonsterBox(separator.get(), 0, 0, 300, 200, name, frame, -1, nullptr, 0);
    auto skin = MakeFullSkin();
    // Gone before its local separator and skin, so no later paint reads them
    // freed.
    const std::unique_ptr<VornMonsterBox> ownsWithButtons(withButtons);
    VornPushButton* first = withButtons->AddButton(skin.get(), 31, "Delete object", nullptr);
    VornPushButton* second = withButtons->AddButton(skin.get(), 32, "Duplicate entry", nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetPosition(), wxPoint(4 + 38, 138 + 45));
    EXPECT_EQ(second->GetPosition(), wxPoint(4 + 42 + SkinWidth, 138 + 45));
    EXPECT_EQ(PaintedPixel(withButtons, 39, 190, 300, 200), *wxRED);
    EXPECT_EQ(PaintedPixel(withButtons, 4 + SkinWidth + 39, 190, 300, 200), *wxRED);
    withButtons->SetSize(300, 240);
    EXPECT_EQ(second->GetPosition(), wxPoint(4 + 42 + SkinWidth, 178 + 45));

    // The plain style draws no top line or right edge.
    name = "plain";
    auto* plain = new VornMonsterBox(nullptr, 0, 0, 300, 200, name, frame, -1, nullptr,
                                     VornMonsterBox::PlainFrameStyle);
    wxColour back = TableBack;
    wxColour edge = FrameColour;
    wxColour rule = RuleColour;
    plain->SetColors(back, edge, rule);
    EXPECT_EQ(PaintedPixel(plain, 40, 0, 300, 200), TableBack);
    EXPECT_EQ(PaintedPixel(plain, 300 - 22, 100, 300, 200), TableBack);
}

TEST_F(MonsterBoxTest, ScrollBarTopButtonContinuesTheFrameUnlessPlain)
{
    VornMonsterBox* framed = Filled(30);
    std::string name = "plain";
    auto* plain = new VornMonsterBox(nullptr, 0, 0, 300, 262, name, frame, -1, nullptr,
                                     VornMonsterBox::PlainFrameStyle);
    wxColour back = TableBack;
    wxColour edge = FrameColour;
    wxColour rule = RuleColour;
    plain->SetColors(back, edge, rule);
    plain->AddColumn("Name", TextColour, 100, false);
    for (int r = 0; r < 30; ++r)
        plain->AddEntry(0, "row", TextColour, false);
    ASSERT_NE(framed->GetScrollBar(), nullptr);
    ASSERT_NE(plain->GetScrollBar(), nullptr);
    // The standard top button draws its own rounded corner across its top;
    // the framed table's button leaves that to the table's corner and only
    // carries the edge on down its left column.
    auto marked = [](VornControl* button) {
        int count = 0;
        for (int x = 2; x <= 8; ++x)
            for (int y = 0; y <= 3; ++y)
                count += PaintedPixel(button, x, y, button->GetWidth(), button->GetHeight()) != TableBack;
        return count;
    };
    VornControl* framedButton = framed->GetScrollBar()->GetUpButton();
    EXPECT_EQ(marked(framedButton), 0);
    EXPECT_GT(marked(plain->GetScrollBar()->GetUpButton()), 0);
    EXPECT_EQ(PaintedPixel(framedButton, 0, 11, framedButton->GetWidth(), framedButton->GetHeight()), FrameColour);
}

// A table standing painted on the screen is not painted again until
// something asks for it. Its paint once refreshed its row panel, whose
// paint drew the table again, for ever: the render room, whose job table
// is always shown, repainted it with its panel and the frame at every block
// the renderer finished, and took twice as long to render as browse mode.
TEST_F(MonsterBoxTest, APaintedTableIsNotPaintedAgainUnasked)
{
    VornMonsterBox* table = Filled(3);
    ShowFrame();
    PaintCount painted(table);
    table->Refresh(false);
    ASSERT_TRUE(texttest::PumpUntil([&painted] { return painted.count > 0; }));
    // Watches for paints nobody asked for: nothing ends them early, so they
    // stay short.
    texttest::PumpUntil([] { return false; }, 200);
    painted.count = 0;
    texttest::PumpUntil([] { return false; }, 500);
    EXPECT_EQ(painted.count, 0) << "the table keeps painting itself";

    table->GetRowPanel()->Refresh(false);
    texttest::PumpUntil([] { return false; }, 300);
    const int afterRows = painted.count;
    EXPECT_LE(afterRows, 1) << "the rows' paint does not draw the table again and again";
    table->Refresh(false);
    EXPECT_TRUE(texttest::PumpUntil([&painted, afterRows] { return painted.count > afterRows; }));
}
