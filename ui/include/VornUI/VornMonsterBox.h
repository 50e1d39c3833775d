#pragma once

#include "VornUI/VornControl.h"
#include "VornUtil/Color.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

class ColumnEntry;
class MonsterScrollBar;
class VornPushButton;
class VornScrollWindow;
class VornWindowKeyEvent;
class VornwxBitmapCache;
class wxFont;
struct MonsterColumn;

// The skinned table: a strip of column headings, a panel of rows whose
// cells are small controls (read-only text boxes or toggles), a scroll bar
// shown only while the rows overflow, an optional row of push buttons
// under the table and a resize grip by the bottom-right corner.
//
// The table keeps no selection: every cell control registers in the
// table's group under an id the GUI library assigns and reports there as
// it always does; the group's owner finds the cell with FindRowColumn and
// marks its current row through the cells' colours. Only the cells of the
// rows in view have a control, so a table of very many rows opens and
// scrolls at the cost of the rows it shows; the cells keep what their
// controls show. Tab in the table asks
// the group for the next row (ControlSelected with NextRowId), Shift+Tab
// for the previous one (PreviousRowId).
//
// Indices out of range, missing skins and sizes below one pixel are
// refused: the call changes nothing and answers false or null.
class VornMonsterBox : public VornControl
{
public:
    // Creation style bit: no top line, corners or right edge, and the
    // scroll bar keeps its standard button images.
    static constexpr long PlainFrameStyle = 4;
    static constexpr int DefaultRowHeight = 15;
    // The heading strip and frame take this much of the height.
    static constexpr int FrameHeight = 62;
    // The grip never makes the table lower than this.
    static constexpr int GripMinimumHeight = 75;
    static constexpr int DefaultMaximumHeight = 9999;
    static constexpr unsigned NextRowId = static_cast<unsigned>(-1);
    static constexpr unsigned PreviousRowId = static_cast<unsigned>(-2);

    VornMonsterBox();
    VornMonsterBox(const wxBitmap* separator, int x, int y, int w, int h, std::string& name, wxWindow* parent,
                   int id, VornControlGroup* group, long style);
    ~VornMonsterBox() override;

    using VornControl::Create;
    // False, with nothing made, without a parent or for a size below 1.
    virtual bool Create(const wxBitmap* separator, int x, int y, int w, int h, std::string& name,
                        wxWindow* parent, int id, VornControlGroup* group, long style);

    void OnDraw(wxDC* dc) override;

    // Resizes and re-lays-out everything: columns rescaled from their base
    // widths, every cell placed, the scroll bar and buttons moved.
    using VornControl::SetSize;
    void SetSize(int w, int h);
    void SetColors(wxColour& background, wxColour& frame, wxColour& line);
    void SetSepColour(wxColour& colour);
    // The scroll bar's mouse-over colour, for a bar made from now on.
    void SetScrollHighlight(const Color& colour) { scrollHighlight = colour; }
    const Color& GetScrollHighlight() const { return scrollHighlight; }
    // Takes effect at the next SetSize; below 1 is refused.
    void SetRowHeight(int height);
    int GetRowHeight() const { return rowHeight; }
    void Resizable(bool on) { resizable = on; }
    bool IsResizable() const { return resizable; }
    // The grip's limit; below 1 is refused.
    using VornControl::SetMaxSize;
    void SetMaxSize(int height);
    int GetMaximumHeight() const { return maximumHeight; }

    // Each appends a column at the right of the last one. A negative width
    // or a null bitmap is refused.
    bool AddColumn(const std::string& text, const wxColour& colour, int width, bool centred);
    bool AddColumn(const std::string& text, const wxColour& colour, const wxFont& font, int width, bool centred);
    bool AddColumn(const wxBitmap* bitmap, int width, bool centred);
    int GetColumnCount() const { return static_cast<int>(columns.size()); }
    MonsterColumn* GetColumn(int column) const;

    // A new cell is not placed, and has no control, until the next SetSize
    // or scroll. The column must
    // exist; an insertion row may be one past the column's last cell; a
    // toggle needs a skin.
    bool AddEntry(int column, const std::string& text, const wxColour& textColour, bool centred);
    bool InsertEntry(int row, int column, const std::string& text, const wxColour& textColour, bool centred);
    bool AddEntry(int column, const VornwxBitmapCache* cache, bool on);
    bool InsertEntry(int row, int column, const VornwxBitmapCache* cache, bool on);
    bool DeleteRow(int row);
    void ClearAll();
    // All cells over the number of columns; 0 without columns.
    int GetRowCount() const;
    // The row count the scrolling uses: the longest column seen.
    int GetScrollRowCount() const { return rowCount; }
    // Null for a cell that does not exist or whose row is out of view.
    VornControl* GetRowColumn(int row, int column) const;
    ColumnEntry* GetRowColumnEntry(int row, int column) const;
    // -1, -1 for a control that is no cell's.
    void FindRowColumn(VornControl* control, int& row, int& column) const;

    // One untyped pointer per row for the owner; never dereferenced here.
    void AddLineData(void* data);
    bool InsertLineData(int row, void* data);
    // Null for a row without data.
    void* GetLineData(int row) const;
    int GetLineDataCount() const { return static_cast<int>(lineData.size()); }

    // A push button under the table; null, with nothing made, without a skin.
    VornPushButton* AddButton(const VornwxBitmapCache* cache, int id, const std::string& toolTip,
                              VornControlGroup* group);
    const std::vector<VornPushButton*>& GetButtons() const { return buttons; }

    // Scrolls the rows to the fraction (0 top, 1 bottom) of their travel;
    // clamped, and not a number is refused.
    using VornControl::SetScrollPos;
    void SetScrollPos(double fraction);
    // Creates, shows or hides the scroll bar as the rows overflow or fit.
    void CheckForScroll();
    int GetScrollOffset() const { return scrollOffset; }
    // The rows in view, first and one past the last.
    std::pair<int, int> RowsInView() const;
    // Scrolls the least that brings the whole row into view; nothing when
    // it is in view or does not exist.
    void ScrollRowIntoView(int row);

    const std::string& GetTableName() const { return name; }
    int GetListHeight() const { return listHeight; }
    VornScrollWindow* GetRowPanel() const { return rowPanel; }
    // Null until the rows first overflow.
    MonsterScrollBar* GetScrollBar() const { return scrollBar; }
    bool IsDragging() const { return dragging; }
    const wxColour& GetTableBackground() const { return backgroundColour; }
    const wxColour& GetFrameColour() const { return frameColour; }
    const wxColour& GetLineColour() const { return lineColour; }
    const wxColour& GetSepColour() const { return separatorColour; }

protected:
    void OnCaptureLost() override;

private:
    void Init();
    MonsterColumn* AppendColumn(int width);
    MonsterColumn* ColumnAt(int column) const;
    bool InsertCell(int row, int column, std::unique_ptr<ColumnEntry> cell);
    void AfterNewCell(int column);
    // The back buffer, row panel, scroll bar and buttons follow the height.
    void FollowHeight();
    void PlaceButtons();
    void MakeScrollBar();
    void ShowRowsInView();
    void ScrollToTop();
    void MakeCorners();
    void DrawFrame(wxDC& dc);
    void DrawButtonSeparators(wxDC& dc);
    void DrawRules(wxDC& dc);
    bool InGrip(int x, int y) const;
    void EndDrag();

    void LocalCharDown(VornWindowKeyEvent& event);
    void LocalCharUp(VornWindowKeyEvent& event);
    void LocalLeftDown(wxMouseEvent& event);
    void LocalLeftUp(wxMouseEvent& event);
    void LocalLeftDClick(wxMouseEvent& event);
    void LocalMotion(wxMouseEvent& event);

    Color scrollHighlight{1.0, 1.0, 1.0};
    std::vector<std::unique_ptr<MonsterColumn>> columns;
    // Child windows of the table.
    std::vector<VornPushButton*> buttons;
    std::vector<void*> lineData;
    // The cells whose rows are in view, each with its control.
    std::vector<ColumnEntry*> shown;
    std::string name = "no name";
    int width = 0;
    int height = 0;
    int listHeight = 0;
    int rowHeight = DefaultRowHeight;
    int baseWidth = 0;
    std::unique_ptr<wxBitmap> backBuffer;
    wxColour backgroundColour{*wxWHITE};
    wxColour frameColour{*wxBLACK};
    wxColour lineColour{*wxLIGHT_GREY};
    wxColour separatorColour{*wxLIGHT_GREY};
    const wxBitmap* separator = nullptr;
    // Child windows of the table.
    VornScrollWindow* rowPanel = nullptr;
    MonsterScrollBar* scrollBar = nullptr;
    int rowCount = 0;
    bool dragging = false;
    int lastDragY = 0;
    bool resizable = true;
    int scrollOffset = 0;
    int maximumHeight = DefaultMaximumHeight;
    std::unique_ptr<wxBitmap> topCorner;
    std::unique_ptr<wxBitmap> bottomCorner;
    bool plainFrame = false;

    wxDECLARE_EVENT_TABLE();
};
