/*
 * Scans a folder for library files, sorts them and draws them as a scrolling grid that answers the
 * mouse. SetDirectory drops the old listing, keeps the files whose extension and header fit, then
 * sorts, updates the scroll bar and asks for a redraw. No layout is stored: drawing, hit testing
 * and the scroll range work it out from the client width, the view mode and the entry count.
 * Selection and hover are indexes into the entries, so code that reorders or empties the entries
 * must reset them. Clicks go through Select, which tells the owner.
 */
#include "shell/FileBrowser.h"

#include "shell/FileBrowserOwner.h"
#include "shell/FileBrowserSB.h"
#include "services/GlobalAssets.h"
#include "libraryfiles/LibraryInputHandler.h"
#include "libraryfiles/LibraryTypes.h"
#include "shell/NullPreviewImage.h"

#include "VornOhNo/PathHelpers.h"
#include "VornOhNo/UIFileDialogInfo.h"
#include "VornUI/AssetManager.h"
#include "VornUI/RasterConvert.h"
#include "VornUI/TextFitting.h"
#include "VornUtil/Color.h"
#include "VornUtil/NameHelpers.h"

#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/log.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace
{
// Where a cell's icon and name sit inside it.
constexpr int IconLeft = 25;
constexpr int IconTop = 10;
constexpr int NameTop = 64;
constexpr int NameMargin = 5;

bool IsRegularFile(const std::string& path)
{
    // With an error code the test answers false for a file that cannot be examined, instead of
    // throwing in the middle of a scan.
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::u8path(path), error);
}
} // namespace

FileBrowserOwner::~FileBrowserOwner() = default;

wxBEGIN_EVENT_TABLE(FileBrowser, VornWindow)
    EVT_LEFT_DOWN(FileBrowser::OnLeftDown)
    EVT_LEFT_UP(FileBrowser::OnLeftUp)
    EVT_LEFT_DCLICK(FileBrowser::OnLeftDClick)
    EVT_MOTION(FileBrowser::OnMotion)
    EVT_LEAVE_WINDOW(FileBrowser::OnEnterLeave)
    EVT_ENTER_WINDOW(FileBrowser::OnEnterLeave)
    EVT_ERASE_BACKGROUND(FileBrowser::OnEraseBackground)
wxEND_EVENT_TABLE()

FileBrowser::FileBrowser(int typeCode, wxWindow* parent, FileBrowserOwner* owner, int x, int y,
                         const Color& backgroundColour)
    : VornWindow(x, y, 10, 10, parent, -1, 0), background(CtoWxC(backgroundColour)), typeCode(typeCode),
      owner(owner)
{
    if (!GlobalAssetManager.GetColour("blue", highlight))
        highlight = wxColour(50, 90, 200);
}

FileBrowser::~FileBrowser() = default;

void FileBrowser::SetScrollBar(FileBrowserSB* bar)
{
    // The link is made in both directions: the browser reads the slider and sets its size, and the
    // bar learns which browser it scrolls. Without a bar the grid stays at offset 0.
    scrollBar = bar;
    if (bar != nullptr)
        bar->SetBrowser(this);
    RegisterScrollHandler(bar);
}

// The path is taken by value because it is changed here, and because Clear empties
// currentDirectory, which a caller may have passed in through GetDirectory.
void FileBrowser::SetDirectory(std::string path)
{
    EnsureCorrectPlatformPath(path);
    if (VornPathsEqual(path, currentDirectory))
        return;
    Clear();
    EnsureEndingSlash(path);
    if (!VornDirExist(path))
    {
        // The grid is already empty here, but the bar and the window still show the old listing
        // until both are updated.
        UpdateScrollBar();
        Refresh(false);
        return;
    }
    // Set only for a folder that exists. After a missing one it stays empty, so asking for that
    // path again looks at the disk again.
    currentDirectory = path;
    const UIFileDialogInfo info = LibraryLoadDialogInfo(typeCode);
    {
        // An unreadable folder lists nothing; the GUI library must not pop
        // up its own error box for it.
        wxLogNull quiet;
        wxDir folder(wxString::FromUTF8(path));
        wxString name;
        // Without wxDIR_DIRS the scan leaves out subfolders; hidden files are included.
        bool more = folder.IsOpened() && folder.GetFirst(&name, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        while (more)
        {
            const std::string file = name.utf8_str().data();
            std::string extension = file;
            StripToExtension(extension);
            // Devices and pipes would block the header read.
            if (ContainsExtention(info.types, extension) && IsRegularFile(path + file))
            {
                // The entries of a listing share one icon store. An entry whose header does not
                // fit is dropped at the end of this block and never reaches the list.
                auto entry = std::make_unique<FileBrowserEntry>(&iconStore);
                if (LoadEntry(*entry, path + file))
                    entries.push_back(std::move(entry));
            }
            more = folder.GetNext(&name);
        }
    }
    Sort();
    UpdateScrollBar();
    Refresh(false);
}

bool FileBrowser::LoadEntry(FileBrowserEntry& entry, const std::string& fullPath) const
{
    // The handler is given the browser's own tag, but TagFitsCode makes the final choice, since a
    // file of the paired type is listed too.
    const std::string wanted = LibraryTypeTag(typeCode);
    const LibraryInputHandler handler(fullPath, wanted);
    if (!handler.IsHeaderValid())
        return false;
    if (!TagFitsCode(handler.GetTypeTag(), typeCode))
        return false;
    entry.SetPath(fullPath);
    entry.SetDescription(handler.GetDescription());
    entry.SetTitle(handler.GetTitle());
    if (handler.GetPreview() != nullptr)
        entry.SetPreview(handler.GetPreview());
    else
    {
        const wxImage placeholder = NullPreviewImage();
        entry.SetPreview(&placeholder);
    }
    return true;
}

bool FileBrowser::TagFitsCode(const std::string& tag, int code)
{
    // Material and ocean libraries serve each other's browsers.
    return tag == LibraryTypeTag(code) || (code == 5 && tag == LibraryTypeTag(13)) ||
           (code == 13 && tag == LibraryTypeTag(5));
}

void FileBrowser::SetViewMode(int mode)
{
    if (mode == viewMode)
        return;
    viewMode = mode;
    // The order does not change, so the selected index stays right; only the cell height and with
    // it the content height may differ.
    UpdateScrollBar();
    Refresh(false);
}

void FileBrowser::SetSortMode(int mode)
{
    if (mode == sortMode)
        return;
    sortMode = mode;
    // The selection is the file being previewed: it follows its file to the
    // new place, so OK accepts the file the user sees.
    const FileBrowserEntry* selected = GetEntry(selectedIndex);
    Sort();
    selectedIndex = -1;
    for (int i = 0; i < GetCount(); ++i)
        if (entries[i].get() == selected)
            selectedIndex = i;
    // The old index may now belong to another file; the next mouse move finds the right cell.
    hoverIndex = -1;
    UpdateScrollBar();
    Refresh(false);
}

// Works on keys made beforehand, so each file's time is read from the disk once and not at every
// comparison. The entries are moved out and back, which leaves null pointers in the vector in
// between. Equal keys keep their earlier order.
void FileBrowser::Sort()
{
    struct Keyed
    {
        long time;
        std::string name;
        std::unique_ptr<FileBrowserEntry> entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    for (auto& entry : entries)
    {
        const std::string path = entry->GetFullPath();
        // The time is read only when sorting by it. The name key is the whole path in lower case;
        // as the files share one folder, the file name decides.
        keyed.push_back({sortMode == 0 ? GetFileModificationTime(path) : 0L, ToLower(path), std::move(entry)});
    }
    if (sortMode == 0)
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.time > b.time; });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.name < b.name; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        entries[i] = std::move(keyed[i].entry);
}

void FileBrowser::Select(int index)
{
    // Clicking the selected cell again does not notify the owner a second time.
    if (index == selectedIndex)
        return;
    // Stored before the owner is called, so an owner that asks for GetSelectedPath gets the new
    // file. An index outside the list clears the owner's selection, and GetEntry answers null for
    // it.
    selectedIndex = index;
    if (owner != nullptr)
    {
        if (FileBrowserEntry* entry = index >= 0 && index < GetCount() ? entries[index].get() : nullptr)
            owner->SetSelection(entry);
        else
            owner->ClearSelection(true);
    }
    Refresh(false);
}

std::string FileBrowser::GetSelectedPath() const
{
    const FileBrowserEntry* entry = GetEntry(selectedIndex);
    return entry != nullptr ? entry->GetFullPath() : std::string();
}

const FileBrowserEntry* FileBrowser::GetEntry(int index) const
{
    return index >= 0 && index < GetCount() ? entries[index].get() : nullptr;
}

void FileBrowser::Clear()
{
    currentDirectory.clear();
    selectedIndex = -1;
    hoverIndex = -1;
    // The indexes are reset and the entries go before the icon store they were made with is
    // emptied.
    entries.clear();
    iconStore.ClearAll();
    // A new listing starts at its top.
    if (scrollBar != nullptr)
        scrollBar->SetSliderVal(0.0, false);
    if (owner != nullptr && owner->IsShowingPreview())
        owner->ClearSelection(true);
}

void FileBrowser::SetSizeAndLayout(int w, int h)
{
    VornWindow::SetSize(w, h);
    UpdateScrollBar();
    Refresh(false);
}

// Made afresh from the present client width, so a resize needs no layout step of its own.
FileBrowserGrid FileBrowser::Grid() const
{
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    return FileBrowserGrid(w, viewMode);
}

int FileBrowser::ContentHeight() const { return Grid().ContentHeight(GetCount()); }

void FileBrowser::UpdateScrollBar()
{
    if (scrollBar == nullptr)
        return;
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    const int content = ContentHeight();
    if (content < h)
    {
        scrollBar->Hide();
        return;
    }
    // The visible share of the content: a window 300 high over 1200 of content gives 0.25. Content
    // exactly as high as the window still shows the bar, with 1.0.
    scrollBar->SetFractionVal(static_cast<double>(h) / content);
    scrollBar->Show();
}

int FileBrowser::ScrollOffset() const
{
    if (scrollBar == nullptr)
        return 0;
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    return FileBrowserGrid::ScrollOffset(scrollBar->IsVisible(), scrollBar->GetSliderVal(), ContentHeight(), h);
}

// Adds the scroll offset that CellRect takes away: at offset 120, client y 30 is content y 150.
// The two must stay opposites, or clicks land on other cells than those drawn.
int FileBrowser::HitTest(int x, int y) const { return Grid().HitTest(x, y + ScrollOffset(), GetCount()); }

wxRect FileBrowser::CellRect(int index) const
{
    const FileBrowserGrid grid = Grid();
    return wxRect(grid.CellX(index), grid.CellY(index) - ScrollOffset(), FileBrowserGrid::CellWidth,
                  grid.CellHeight());
}

void FileBrowser::OnDraw(wxDC* dc)
{
    int w = 0;
    int h = 0;
    GetClientSize(w, h);
    if (w <= 0 || h <= 0)
        return;
    // The bitmap is kept between paints and replaced only when the window size changes. Drawing
    // there and copying once avoids flicker.
    if (!offscreen || offscreen->GetWidth() != w || offscreen->GetHeight() != h)
        offscreen = std::make_unique<wxBitmap>(w, h);
    wxMemoryDC memory(*offscreen);
    memory.SetPen(wxPen(background, 1, wxPENSTYLE_SOLID));
    memory.SetBrush(wxBrush(background, wxBRUSHSTYLE_SOLID));
    memory.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
    memory.Clear();
    wxFont font;
    if (GlobalAssetManager.GetFont("mui_dialogimportlist_font", font))
        memory.SetFont(font);
    wxColour text(230, 232, 236);
    GlobalAssetManager.GetColour("TextEditTitleCol", text);
    memory.SetTextForeground(text);
    const FileBrowserGrid grid(w, viewMode);
    const int offset = ScrollOffset();
    const int cellHeight = grid.CellHeight();
    for (int i = 0; i < GetCount(); ++i)
    {
        const int top = grid.CellY(i) - offset;
        const int bottom = top + cellHeight;
        // True when the top edge, the bottom edge or neither but the middle lies in view. With h =
        // 300, a cell from -40 to 60 is drawn and one from 300 to 400 is skipped.
        const bool seen = (top > 0 && top < h) || (bottom > 0 && bottom < h) || (top <= 0 && bottom >= h);
        if (seen)
            DrawItem(memory, i, grid.CellX(i), top, FileBrowserGrid::CellWidth, cellHeight);
    }
    dc->Blit(0, 0, w, h, &memory, 0, 0, wxCOPY, false);
}

void FileBrowser::DrawItem(wxDC& dc, int index, int x, int y, int w, int h) const
{
    const FileBrowserEntry& entry = *entries[index];
    // Saved and put back below, so one cell's highlight does not carry over to the next.
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    if (index == selectedIndex)
    {
        dc.SetPen(wxPen(highlight, 1, wxPENSTYLE_SOLID));
        dc.SetBrush(wxBrush(highlight, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(x, y, w, h);
    }
    else if (index == hoverIndex)
    {
        // Drawn as four lines, since a rectangle would also be filled with the current brush. A
        // selected cell gets no hover frame.
        dc.SetPen(wxPen(highlight, 1, wxPENSTYLE_SOLID));
        dc.DrawLine(x, y, x + w - 1, y);
        dc.DrawLine(x + w - 1, y, x + w - 1, y + h - 1);
        dc.DrawLine(x + w - 1, y + h - 1, x, y + h - 1);
        dc.DrawLine(x, y + h - 1, x, y);
    }
    dc.SetPen(pen);
    dc.SetBrush(brush);
    const int textWidth = w - 2 * NameMargin;
    const wxString name = wxString::FromUTF8(UIClipText(entry.GetFileName(), dc.GetFont(), textWidth));
    if (viewMode == 1)
    {
        dc.DrawText(name, x + NameMargin, y + 2);
        return;
    }
    const WallpaperImageInfo<wxBitmap>& icon = entry.GetIconPlace();
    if (icon.bitmap != nullptr && icon.bitmap->IsOk())
    {
        wxMemoryDC source;
        // Selecting as source only reads the bitmap. The icon is one part of it, so its own x and
        // y are used for the copy.
        source.SelectObjectAsSource(*icon.bitmap);
        dc.Blit(x + IconLeft, y + IconTop, icon.width, icon.height, &source, icon.x, icon.y, wxCOPY, false);
    }
    const int measured = dc.GetTextExtent(name).x;
    // Centres the clipped name: in a cell 100 wide the text area is 90, and a name of 40 starts at
    // x + 5 + 25.
    dc.DrawText(name, x + NameMargin + static_cast<int>(textWidth * 0.5 - measured * 0.5), y + NameTop);
}

void FileBrowser::OnLeftDown(wxMouseEvent& event) { Select(HitTest(event.GetX(), event.GetY())); }

void FileBrowser::OnLeftUp(wxMouseEvent&) {}

void FileBrowser::OnLeftDClick(wxMouseEvent& event)
{
    const int index = HitTest(event.GetX(), event.GetY());
    // Selects first, so the owner has the file before it is told to accept. A double click beside
    // the cells only clears the selection.
    Select(index);
    if (index != -1 && owner != nullptr)
        owner->AcceptSelection();
}

void FileBrowser::OnMotion(wxMouseEvent& event)
{
    const int index = HitTest(event.GetX(), event.GetY());
    // Repaints only when the mouse reaches another cell, not at every move.
    if (index == hoverIndex)
        return;
    hoverIndex = index;
    Refresh(false);
}

// Serves both events; after entering, the first move sets the hover again.
void FileBrowser::OnEnterLeave(wxMouseEvent&)
{
    const bool wasHovering = hoverIndex != -1;
    hoverIndex = -1;
    if (wasHovering)
        Refresh(false);
}

// The event is not skipped, so the toolkit does not erase the window first; OnDraw covers the
// whole client area itself.
void FileBrowser::OnEraseBackground(wxEraseEvent& event) { OnEraseHook(event); }
