/*
 * Draws and runs a scrollable table, with headings above, rows in a child panel and push buttons
 * below. Columns own their cells, and a separate list of plain pointers names the cells that have
 * a control now; a cell must leave that list before it is freed. Adding or deleting cells changes
 * the row count, which decides whether the scroll bar is needed. Scrolling and resizing set a new
 * offset, from which the rows in view are worked out again. Columns, cells and buttons are refused
 * until Create has succeeded.
 */
#include "VornUI/VornMonsterBox.h"

#include "VornUI/BitmapColumnHeading.h"
#include "VornUI/CheckBoxColumnEntry.h"
#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/MonSizeChangeHint.h"
#include "VornUI/MonsterColumn.h"
#include "VornUI/MonsterScrollBar.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/StaticTextColumnEntry.h"
#include "VornUI/TextColumnHeading.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornPushButton.h"
#include "VornUI/VornScrollWindow.h"
#include "VornUI/VornWindowKeyEvent.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace
{
// The heading strip's origin, the row panel's place and the margins the
// frame keeps around it.
constexpr int HeadingX = 12;
constexpr int HeadingY = 12;
constexpr int PanelX = 12;
constexpr int PanelY = 40;
constexpr int PanelWidthMargin = 50;
// Buttons and separators sit this far below the top of the list height.
constexpr int ButtonRowOffset = 45;
constexpr int ButtonLeft = 38;
constexpr int CornerSize = 11;

// Window sizes never go below a pixel: -1 would mean "keep".
int AtLeastOne(int size)
{
    return std::max(1, size);
}

wxImage Mirrored(wxImage& source, bool (*flip)(Filter&, Filter&))
{
    wxImage result;
    auto target = CreateFilter(result);
    auto from = CreateFilter(source);
    flip(*target, *from);
    return result;
}
} // namespace

wxBEGIN_EVENT_TABLE(VornMonsterBox, VornControl)
    EVT_VORN_KEY_PRESS(VornMonsterBox::LocalCharDown)
    EVT_VORN_KEY_RELEASE(VornMonsterBox::LocalCharUp)
    EVT_LEFT_DOWN(VornMonsterBox::LocalLeftDown)
    EVT_LEFT_UP(VornMonsterBox::LocalLeftUp)
    EVT_LEFT_DCLICK(VornMonsterBox::LocalLeftDClick)
    EVT_MOTION(VornMonsterBox::LocalMotion)
wxEND_EVENT_TABLE()

VornMonsterBox::VornMonsterBox()
{
    Init();
}

VornMonsterBox::VornMonsterBox(const wxBitmap* separatorBitmap, int x, int y, int w, int h, std::string& tableName,
                               wxWindow* parent, int id, VornControlGroup* group, long style)
{
    Init();
    Create(separatorBitmap, x, y, w, h, tableName, parent, id, group, style);
}

VornMonsterBox::~VornMonsterBox()
{
    RemoveScrollHandler();
    // The panel is a child window that the base class destroys only later, so it has to forget the
    // table before the cells go.
    if (rowPanel != nullptr)
        rowPanel->SetTable(nullptr);
    // The cells delete their controls, children of the row panel.
    shown.clear();
    columns.clear();
}

// Runs from the constructors and again inside Create. It leaves the colours and the row panel
// alone: colours set before Create survive, and the panel pointer still tells whether the table
// was already made.
void VornMonsterBox::Init()
{
    columns.clear();
    name = "no name";
    separator = nullptr;
    rowHeight = DefaultRowHeight;
    dragging = false;
    scrollBar = nullptr;
    rowCount = 0;
    resizable = true;
    scrollOffset = 0;
    topCorner.reset();
    bottomCorner.reset();
    maximumHeight = DefaultMaximumHeight;
}

bool VornMonsterBox::Create(const wxBitmap* separatorBitmap, int x, int y, int w, int h, std::string& tableName,
                            wxWindow* parent, int id, VornControlGroup* group, long style)
{
    // An existing panel marks a finished table, so a second Create is refused and changes nothing.
    if (parent == nullptr || w < 1 || h < 1 || rowPanel != nullptr)
        return false;
    if (!VornControl::Create(x, y, w, h, parent, id, group, wxWANTS_CHARS))
        return false;
    Init();
    name = tableName;
    backBuffer = std::make_unique<wxBitmap>(w, h);
    width = baseWidth = w;
    height = h;
    listHeight = h - FrameHeight;
    separator = separatorBitmap;
    rowPanel = new VornScrollWindow(PanelX, PanelY, AtLeastOne(w - PanelWidthMargin), AtLeastOne(listHeight), this,
                                    -1, this);
    rowPanel->SetBgColour(backgroundColour);
    rowHeight = DefaultRowHeight;
    plainFrame = (style & PlainFrameStyle) != 0;
    scrollHighlight = Color(1.0, 1.0, 1.0);
    return true;
}

void VornMonsterBox::SetSize(int w, int h)
{
    if (w < 1 || h < 1 || rowPanel == nullptr)
        return;
    VornWindow::SetSize(w, h);
    backBuffer = std::make_unique<wxBitmap>(w, h);
    int left = 0;
    for (const auto& column : columns)
    {
        column->x = left;
        // Scaled from the base width and not from the last one, so repeated resizing does not pile
        // up rounding. A column of 101 in a table made 400 wide becomes 101 * 600 / 400 = 151 at
        // width 600. The long long keeps the product from overflowing.
        column->width = static_cast<int>(static_cast<long long>(column->baseWidth) * w / baseWidth);
        for (std::size_t r = 0; r < column->cells.size(); ++r)
            column->cells[r]->SetRect(column->x, static_cast<int>(r) * rowHeight, column->width, rowHeight,
                                      scrollOffset);
        left += column->width;
    }
    width = w;
    height = h;
    listHeight = h - FrameHeight;
    rowPanel->SetSize(AtLeastOne(w - PanelWidthMargin), AtLeastOne(listHeight));
    if (scrollBar != nullptr)
    {
        scrollBar->SetWindowPos(w - 22, 0, scrollBar->GetWidth(), h);
        // The slider's fraction is kept, and the pixel offset is worked out anew for the changed
        // list height.
        SetScrollPos(scrollBar->GetSliderVal());
    }
    PlaceButtons();
    CheckForScroll();
    ShowRowsInView();
    Refresh(false);
}

void VornMonsterBox::SetColors(wxColour& background, wxColour& frame, wxColour& line)
{
    backgroundColour = background;
    frameColour = frame;
    lineColour = line;
    separatorColour = line;
    if (rowPanel != nullptr)
        rowPanel->SetBgColour(background);
}

void VornMonsterBox::SetSepColour(wxColour& colour)
{
    separatorColour = colour;
}

// Values below one are ignored, because RowsInView divides by the row height. Create puts the
// default back, so a different height has to be set after it.
void VornMonsterBox::SetRowHeight(int newHeight)
{
    if (newHeight >= 1)
        rowHeight = newHeight;
}

void VornMonsterBox::SetMaxSize(int newHeight)
{
    if (newHeight >= 1)
        maximumHeight = newHeight;
}

// Shared first step of the AddColumn overloads. Columns lie side by side: after widths 100 and 60
// the next one starts at 160. The returned pointer stays valid when more columns follow, because
// the vector holds owning pointers and not the columns themselves.
MonsterColumn* VornMonsterBox::AppendColumn(int columnWidth)
{
    if (columnWidth < 0 || rowPanel == nullptr)
        return nullptr;
    const int left = columns.empty() ? 0 : columns.back()->x + columns.back()->width;
    columns.push_back(std::make_unique<MonsterColumn>(this, left, columnWidth));
    return columns.back().get();
}

bool VornMonsterBox::AddColumn(const std::string& text, const wxColour& colour, int columnWidth, bool centred)
{
    MonsterColumn* column = AppendColumn(columnWidth);
    if (column == nullptr)
        return false;
    column->heading = std::make_unique<TextColumnHeading>(column, text, colour, centred);
    return true;
}

bool VornMonsterBox::AddColumn(const std::string& text, const wxColour& colour, const wxFont& font,
                               int columnWidth, bool centred)
{
    MonsterColumn* column = AppendColumn(columnWidth);
    if (column == nullptr)
        return false;
    column->heading = std::make_unique<TextColumnHeading>(column, text, colour, font, centred);
    return true;
}

bool VornMonsterBox::AddColumn(const wxBitmap* bitmap, int columnWidth, bool centred)
{
    // The bitmap is checked before AppendColumn, so a bad one does not leave a column without a
    // heading behind.
    if (bitmap == nullptr || !bitmap->IsOk())
        return false;
    MonsterColumn* column = AppendColumn(columnWidth);
    if (column == nullptr)
        return false;
    column->heading = std::make_unique<BitmapColumnHeading>(column, bitmap, centred);
    return true;
}

MonsterColumn* VornMonsterBox::GetColumn(int column) const
{
    return ColumnAt(column);
}

MonsterColumn* VornMonsterBox::ColumnAt(int column) const
{
    if (column < 0 || column >= GetColumnCount())
        return nullptr;
    return columns[static_cast<std::size_t>(column)].get();
}

// Both InsertEntry overloads end here after checking column and row. Nothing is checked again, so
// a new caller has to make the same tests. The column takes ownership of the cell.
bool VornMonsterBox::InsertCell(int row, int column, std::unique_ptr<ColumnEntry> cell)
{
    MonsterColumn* target = ColumnAt(column);
    target->cells.insert(target->cells.begin() + row, std::move(cell));
    AfterNewCell(column);
    return true;
}

// The count follows the longest column, so a row filled column by column counts from its first
// cell: with three full rows, the first cell of the fourth makes it 4 and the others leave it
// there.
void VornMonsterBox::AfterNewCell(int column)
{
    rowCount = std::max(rowCount, static_cast<int>(ColumnAt(column)->cells.size()));
    CheckForScroll();
}

bool VornMonsterBox::AddEntry(int column, const std::string& text, const wxColour& textColour, bool centred)
{
    const MonsterColumn* target = ColumnAt(column);
    return target != nullptr && InsertEntry(static_cast<int>(target->cells.size()), column, text, textColour, centred);
}

bool VornMonsterBox::InsertEntry(int row, int column, const std::string& text, const wxColour& textColour,
                                 bool centred)
{
    MonsterColumn* target = ColumnAt(column);
    // A row equal to the cell count is allowed and means append; anything beyond would leave a
    // hole.
    if (target == nullptr || rowPanel == nullptr || row < 0 || row > static_cast<int>(target->cells.size()))
        return false;
    return InsertCell(row, column, std::make_unique<StaticTextColumnEntry>(target, text, textColour, centred));
}

bool VornMonsterBox::AddEntry(int column, const VornwxBitmapCache* cache, bool on)
{
    const MonsterColumn* target = ColumnAt(column);
    return target != nullptr && InsertEntry(static_cast<int>(target->cells.size()), column, cache, on);
}

bool VornMonsterBox::InsertEntry(int row, int column, const VornwxBitmapCache* cache, bool on)
{
    MonsterColumn* target = ColumnAt(column);
    if (target == nullptr || rowPanel == nullptr || cache == nullptr || row < 0
        || row > static_cast<int>(target->cells.size()))
        return false;
    return InsertCell(row, column, std::make_unique<CheckBoxColumnEntry>(target, cache, on));
}

bool VornMonsterBox::DeleteRow(int row)
{
    // The longest column sets the limit, so a row that only some columns have can still be
    // deleted. With no columns the limit is 0 and the call returns before columns.front() is used.
    int longest = 0;
    for (const auto& column : columns)
        longest = std::max(longest, static_cast<int>(column->cells.size()));
    if (row < 0 || row >= longest)
        return false;
    // Columns shorter than the row have nothing there to delete.
    for (const auto& column : columns)
        if (row < static_cast<int>(column->cells.size()))
        {
            const auto cell = column->cells.begin() + row;
            // ShowRowsInView later calls DropControl through this list, so the pointer has to
            // leave it before the cell is freed.
            shown.erase(std::remove(shown.begin(), shown.end(), cell->get()), shown.end());
            column->cells.erase(cell);
        }
    const int firstCount = static_cast<int>(columns.front()->cells.size());
    // An entry goes only when there are more of them than cells left in the first column. With
    // three rows and three entries, two cells remain, 2 < 3 holds, and the entry at the row is
    // erased.
    if (firstCount < static_cast<int>(lineData.size()) && row < static_cast<int>(lineData.size()))
        lineData.erase(lineData.begin() + row);
    rowCount = firstCount;
    CheckForScroll();
    ShowRowsInView();
    Refresh(false);
    return true;
}

void VornMonsterBox::ClearAll()
{
    shown.clear();
    for (const auto& column : columns)
        column->cells.clear();
    lineData.clear();
    rowCount = 0;
    CheckForScroll();
}

// Averages the cells over the columns and rounds down, so a last row that is only partly filled
// does not count: columns of 3 and 2 cells give 5 / 2 = 2.
int VornMonsterBox::GetRowCount() const
{
    if (columns.empty())
        return 0;
    std::size_t cells = 0;
    for (const auto& column : columns)
        cells += column->cells.size();
    return static_cast<int>(cells / columns.size());
}

ColumnEntry* VornMonsterBox::GetRowColumnEntry(int row, int column) const
{
    const MonsterColumn* target = ColumnAt(column);
    if (target == nullptr || row < 0 || row >= static_cast<int>(target->cells.size()))
        return nullptr;
    return target->cells[static_cast<std::size_t>(row)].get();
}

// Null for a bad position, and also for a cell out of view, since ShowRowsInView drops the
// controls of rows that leave.
VornControl* VornMonsterBox::GetRowColumn(int row, int column) const
{
    ColumnEntry* cell = GetRowColumnEntry(row, column);
    return cell != nullptr ? cell->GetControl() : nullptr;
}

void VornMonsterBox::FindRowColumn(VornControl* control, int& row, int& column) const
{
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c]->cells.size(); ++r)
            if (columns[c]->cells[r]->HoldsControl(control))
            {
                row = static_cast<int>(r);
                column = static_cast<int>(c);
                return;
            }
    row = -1;
    column = -1;
}

// The table keeps the bare pointer; DeleteRow and ClearAll forget it without freeing anything.
void VornMonsterBox::AddLineData(void* data)
{
    lineData.push_back(data);
}

bool VornMonsterBox::InsertLineData(int row, void* data)
{
    if (row < 0 || row > static_cast<int>(lineData.size()))
        return false;
    lineData.insert(lineData.begin() + row, data);
    return true;
}

void* VornMonsterBox::GetLineData(int row) const
{
    if (row < 0 || row >= static_cast<int>(lineData.size()))
        return nullptr;
    return lineData[static_cast<std::size_t>(row)];
}

VornPushButton* VornMonsterBox::AddButton(const VornwxBitmapCache* cache, int id, const std::string& toolTip,
                                          VornControlGroup* group)
{
    if (cache == nullptr || rowPanel == nullptr)
        return nullptr;
    // A table without a separator bitmap lays its buttons out edge to edge.
    const int s = separator != nullptr && separator->IsOk() ? separator->GetWidth() : 0;
    // Each button leaves one separator width free before it. With a separator of 4 the first
    // button sits at 4 + 38 = 42; if it is 30 wide, the next sits at 4 + 42 + 30 = 76.
    int x = s + ButtonLeft;
    if (!buttons.empty())
        x = s + buttons.back()->GetPosX() + buttons.back()->GetWidth();
    auto* button = new VornPushButton(cache, 0, 0, this, id, group, 0);
    button->SetWindowPos(x, listHeight + ButtonRowOffset, -1, -1);
    button->Show();
    button->SetToolTip(toolTip);
    buttons.push_back(button);
    return button;
}

void VornMonsterBox::PlaceButtons()
{
    for (VornPushButton* button : buttons)
        button->SetWindowPos(button->GetPosX(), listHeight + ButtonRowOffset, -1, -1);
}

// Made on first need and then kept: CheckForScroll only hides and shows it. The destructor takes
// back the handler registered here.
void VornMonsterBox::MakeScrollBar()
{
    scrollBar = new MonsterScrollBar(this, plainFrame);
    scrollBar->Create(frameColour, backgroundColour, CtoWxC(scrollHighlight), width - 11, 0, height, this, -1,
                      nullptr, 0);
    scrollBar->Show();
    RegisterScrollHandler(scrollBar);
}

void VornMonsterBox::CheckForScroll()
{
    if (rowPanel == nullptr)
        return;
    const long long content = static_cast<long long>(rowCount) * rowHeight;
    const int room = height - FrameHeight + 1;
    if (content > room)
    {
        if (scrollBar == nullptr)
            MakeScrollBar();
        else if (!scrollBar->IsVisible())
        {
            ScrollToTop();
            scrollBar->Show();
        }
    }
    else if (scrollBar != nullptr)
    {
        // Rows that fit again must not stay scrolled out of sight, so the offset returns to 0
        // before the bar hides.
        ScrollToTop();
        scrollBar->Hide();
    }
    if (scrollBar != nullptr)
        scrollBar->SetFractionVal(content > 0 ? static_cast<double>(room) / static_cast<double>(content) : 1.0);
    Refresh(false);
}

// The cell controls move back with the drawn rows, so both agree again.
void VornMonsterBox::ScrollToTop()
{
    scrollBar->SetSliderVal(0.0, false);
    SetScrollPos(0.0);
}

void VornMonsterBox::SetScrollPos(double fraction)
{
    // std::clamp would let a NaN through, and converting that to int is undefined.
    if (std::isnan(fraction))
        return;
    fraction = std::clamp(fraction, 0.0, 1.0);
    // Travel is the part of the rows that does not fit in the list. 20 rows of 20 over a list of
    // 150 leave 250, so a fraction of 0.5 gives an offset of 125.
    const long long travel = static_cast<long long>(rowCount) * rowHeight - listHeight;
    // Rows that fit have nowhere to scroll to.
    const int offset = travel > 0 ? static_cast<int>(static_cast<double>(travel) * fraction) : 0;
    scrollOffset = offset;
    if (rowPanel == nullptr)
        return;
    rowPanel->SetDrawingOffset(static_cast<float>(-offset));
    ShowRowsInView();
    rowPanel->Refresh(false);
}

// Moves the list by the least that shows the whole row, and not at all if it is already in view.
// With 20 rows of 20, a list of 150 and offset 0, row 9 spans 180 to 200: the offset becomes 200 -
// 150 = 50, the fraction 50.5 / 250 = 0.202, and SetScrollPos truncates 50.5 back to 50.
void VornMonsterBox::ScrollRowIntoView(int row)
{
    const long long travel = static_cast<long long>(rowCount) * rowHeight - listHeight;
    if (row < 0 || row >= rowCount || travel <= 0)
        return;
    const long long top = static_cast<long long>(row) * rowHeight;
    long long offset = scrollOffset;
    if (top < offset)
        offset = top;
    else if (top + rowHeight > offset + listHeight)
        offset = top + rowHeight - listHeight;
    else
        return;
    // Half a pixel on, so the offset truncated from the fraction is whole.
    const double fraction = std::min(1.0, (static_cast<double>(offset) + 0.5) / static_cast<double>(travel));
    if (scrollBar != nullptr)
        scrollBar->SetSliderVal(fraction, false);
    SetScrollPos(fraction);
}

// A half-open range, first included and last excluded, limited to the longest column. At offset 50
// with rows of 20 and a list of 150, first is 50 / 20 = 2 and last is 200 / 20 + 1 = 11. The extra
// one covers a row cut off at the bottom edge.
std::pair<int, int> VornMonsterBox::RowsInView() const
{
    const int first = scrollOffset / rowHeight;
    const int last = (scrollOffset + std::max(listHeight, 0)) / rowHeight + 1;
    int longest = 0;
    for (const auto& column : columns)
        longest = std::max(longest, static_cast<int>(column->cells.size()));
    return {std::min(first, longest), std::min(last, longest)};
}

// Only the cells in view have a control: made as their rows come into
// view, dropped as they leave it, so scrolling costs the rows shown.
void VornMonsterBox::ShowRowsInView()
{
    if (rowPanel == nullptr)
        return;
    const auto [first, last] = RowsInView();
    std::vector<ColumnEntry*> inView;
    for (const auto& column : columns)
    {
        const int end = std::min(last, static_cast<int>(column->cells.size()));
        for (int r = first; r < end; ++r)
        {
            ColumnEntry* cell = column->cells[static_cast<std::size_t>(r)].get();
            cell->SetRect(column->x, r * rowHeight, column->width, rowHeight, scrollOffset);
            inView.push_back(cell);
        }
    }
    // Controls of rows that left are dropped before new ones are made. The pointers in the old
    // list must still be alive here, which is why DeleteRow and ClearAll take theirs out.
    for (ColumnEntry* cell : shown)
        if (std::find(inView.begin(), inView.end(), cell) == inView.end())
            cell->DropControl();
    for (ColumnEntry* cell : inView)
        cell->ShowControl(scrollOffset);
    shown = std::move(inView);
}

void VornMonsterBox::MakeCorners()
{
    if (topCorner)
        return;
    wxImage corner(CornerSize, CornerSize);
    ClearwxImage(corner, WxCtoC(backgroundColour));
    {
        auto smooth = AntiAlias(CreateFilter(corner));
        DrawArc(*smooth, 0, 0, CornerSize - 1, CornerSize - 1, WxCtoCA(frameColour));
    }
    topCorner = std::make_unique<wxBitmap>(corner);
    wxImage mirrored = Mirrored(corner, &FlipHoz);
    bottomCorner = std::make_unique<wxBitmap>(Mirrored(mirrored, &FlipVert));
}

void VornMonsterBox::DrawFrame(wxDC& dc)
{
    dc.DrawLine(0, 0, width - 24, 0);
    MakeCorners();
    // Drawn opaque over the end of the top line. At width 200 it covers x 168 to 178, and the
    // right edge runs down at 178, so curve and edge meet.
    dc.DrawBitmap(*topCorner, width - 32, 0, false);
    if (scrollBar == nullptr || !scrollBar->IsVisible())
    {
        dc.DrawLine(width - 22, CornerSize, width - 22, height - CornerSize);
        dc.DrawBitmap(*bottomCorner, width - 22, height - CornerSize, false);
    }
}

void VornMonsterBox::DrawButtonSeparators(wxDC& dc)
{
    if (buttons.empty() || separator == nullptr || !separator->IsOk())
        return;
    const int y = listHeight + ButtonRowOffset;
    const int s = separator->GetWidth();
    // Follows the spacing of AddButton: a separator of 4 and a first button of 30 put the
    // separators at 38 and 72, just before the buttons at 42 and 76.
    dc.DrawBitmap(*separator, ButtonLeft, y, false);
    int x = s;
    for (const VornPushButton* button : buttons)
    {
        x += button->GetWidth();
        dc.DrawBitmap(*separator, x + ButtonLeft, y, false);
        x += s;
    }
}

void VornMonsterBox::DrawRules(wxDC& dc)
{
    const int bottom = listHeight + 44;
    dc.SetPen(wxPen(separatorColour, 1));
    dc.DrawLine(12, 35, width - 38, 35);
    dc.DrawLine(12, 35, 9, 38);
    dc.DrawLine(width - 38, 35, width - 35, 38);
    dc.DrawLine(12, bottom, width - 38, bottom);
    dc.DrawLine(12, bottom, 9, bottom - 3);
    dc.DrawLine(width - 38, bottom, width - 35, bottom - 3);
}

void VornMonsterBox::OnDraw(wxDC* dc)
{
    if (!backBuffer || !backBuffer->IsOk())
        return;
    {
        // The block ends this DC before the buffer is drawn below: a bitmap must not be drawn
        // while it is still selected into a memory DC.
        wxMemoryDC memory(*backBuffer);
        memory.SetBackground(wxBrush(backgroundColour, wxBRUSHSTYLE_SOLID));
        memory.Clear();
        memory.SetPen(wxPen(frameColour, 1, wxPENSTYLE_SOLID));
        if (!plainFrame)
            DrawFrame(memory);
        memory.SetFont(GetFont());
        // Headings draw from their own zero point. The origin goes back to 0 afterwards, because
        // separators and rules use window coordinates.
        memory.SetDeviceOrigin(HeadingX, HeadingY);
        for (const auto& column : columns)
            if (column->heading)
                column->heading->Draw(&memory);
        memory.SetDeviceOrigin(0, 0);
        DrawButtonSeparators(memory);
        DrawRules(memory);
    }
    // The row panel draws itself: refreshing it here made every paint of
    // the table ask for the next one.
    dc->DrawBitmap(*backBuffer, 0, 0, false);
}

// Both edges count as inside. At 300 by 200 the grip covers x 279 to 289 and y 178 to 188.
bool VornMonsterBox::InGrip(int x, int y) const
{
    return width - 21 <= x && x <= width - 11 && height - 22 <= y && y <= height - 12;
}

void VornMonsterBox::LocalLeftDown(wxMouseEvent& event)
{
    if (!resizable || !InGrip(event.GetX(), event.GetY()))
        return;
    dragging = true;
    CaptureMouse();
    lastDragY = event.GetY();
}

void VornMonsterBox::LocalMotion(wxMouseEvent& event)
{
    if (!dragging)
        return;
    const int y = event.GetY();
    int newHeight = height + (y - lastDragY);
    lastDragY = y;
    newHeight = std::max(newHeight, GripMinimumHeight);
    height = std::min(newHeight, maximumHeight);
    FollowHeight();
    VornControlGroup* group = GetGroup();
    if (group != nullptr)
    {
        // The group's handlers may destroy this table. The watch tells, and once it has expired no
        // member may be touched, not even for the next call.
        const auto alive = Watch();
        group->ControlSelected(GetId(), this);
        if (alive.expired())
            return;
        MonSizeChangeHint hint;
        group->Update(0, this, &hint);
        if (alive.expired())
            return;
    }
    Refresh(false);
}

// Cells keep their places and columns their widths: only the height moves.
void VornMonsterBox::FollowHeight()
{
    VornWindow::SetSize(-1, height);
    backBuffer = std::make_unique<wxBitmap>(width, height);
    listHeight = height - FrameHeight;
    rowPanel->SetSize(AtLeastOne(width - PanelWidthMargin), AtLeastOne(listHeight));
    // May make, show or hide the bar for the new height, so it comes before the slider is read.
    CheckForScroll();
    if (scrollBar != nullptr)
    {
        scrollBar->SetSize(-1, AtLeastOne(listHeight));
        SetScrollPos(scrollBar->GetSliderVal());
    }
    ShowRowsInView();
    PlaceButtons();
}

void VornMonsterBox::LocalLeftUp(wxMouseEvent&)
{
    EndDrag();
}

void VornMonsterBox::EndDrag()
{
    dragging = false;
    ReleaseMouse();
}

// The capture is already gone when this arrives, so the drag just ends; ReleaseMouse would give up
// a capture no longer held.
void VornMonsterBox::OnCaptureLost()
{
    dragging = false;
    VornControl::OnCaptureLost();
}

void VornMonsterBox::LocalLeftDClick(wxMouseEvent&)
{
}

// Tab and Shift+Tab reach the group as row ids in place of the table's own id. Without a group
// they do nothing.
void VornMonsterBox::LocalCharDown(VornWindowKeyEvent& event)
{
    VornControlGroup* group = GetGroup();
    if (event.GetKeyCode() == WXK_TAB && group != nullptr)
        group->ControlSelected(event.ShiftDown() ? PreviousRowId : NextRowId, this);
}

void VornMonsterBox::LocalCharUp(VornWindowKeyEvent&)
{
}
