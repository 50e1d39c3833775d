/*
 * Runs a pop-up menu in a borderless frame that draws its rows itself. Rows come all at once
 * through Create, which measures the texts and then builds entries from their marker characters,
 * or one at a time through the Append methods. nextRow is one more than the number of rows;
 * together with lineHeight it gives a new row's top and the frame's height. Mouse events are
 * passed to the entries in frame coordinates, and an entry reports its own choice to its group.
 * Closing goes through the pop-up button, whose Reset hides the menu.
 */
#include "VornUI/VornMenu.h"

#include "VornUI/ToolkitGrab.h"
#include "VornUI/VornControl.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMenuBreakEntry.h"
#include "VornUI/VornMenuRadioEntry.h"
#include "VornUI/VornMenuTextEntry.h"
#include "VornUI/VornMenuTitleEntry.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(VornMenu, wxFrame)
    EVT_LEFT_DOWN(VornMenu::OnLeftDownHdlr)
    // The menu holds the pointer: a quick second press anywhere comes as a
    // double click on it, and is a press all the same.
    EVT_LEFT_DCLICK(VornMenu::OnLeftDownHdlr)
    EVT_LEFT_UP(VornMenu::OnLeftUpHdlr)
    EVT_MOTION(VornMenu::OnMouseMoveHdlr)
    EVT_PAINT(VornMenu::OnPaint)
    EVT_ERASE_BACKGROUND(VornMenu::OnEraseBackground)
    EVT_KILL_FOCUS(VornMenu::OnKillFocus)
    EVT_MOUSE_CAPTURE_LOST(VornMenu::OnCaptureLost)
    EVT_KEY_DOWN(VornMenu::OnKeyHdlr)
wxEND_EVENT_TABLE()

namespace
{
constexpr long MenuStyle = wxBORDER_NONE | wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxCLIP_CHILDREN
                           | wxSTAY_ON_TOP;
constexpr int ExtraWidth = 20;

wxSize MeasureText(wxWindow* window, const wxString& text)
{
    int w = 0;
    int h = 0;
    // Empty text has no height of its own, so "Ag" stands in for it; the width is still returned
    // as 0.
    window->GetTextExtent(text.empty() ? wxString("Ag") : text, &w, &h);
    return wxSize(text.empty() ? 0 : w, h);
}
} // namespace

VornMenu::VornMenu()
{
    Init();
}

VornMenu::VornMenu(std::vector<MENUITEM>& menuItems, const VornwxBitmapCache* cache, wxColour background,
                   wxColour selectedCol, wxColour heading, wxColour text, wxFont title, wxFont entry, int x,
                   int y, VornControlGroup* menuGroup, wxWindow* parent, int id, long style)
{
    Init();
    Create(menuItems, cache, background, selectedCol, heading, text, title, entry, x, y, menuGroup, parent, id,
           style);
}

VornMenu::VornMenu(const VornwxBitmapCache* cache, wxColour background, wxColour selectedCol, wxColour heading,
                   wxColour text, wxFont title, wxFont entry, int x, int y, VornControlGroup* menuGroup,
                   wxWindow* parent, int id, long)
    : wxFrame(parent, id, wxEmptyString, wxPoint(x, y), wxDefaultSize, MenuStyle)
{
    Init();
    // With this style the system paints no background, so OnDraw has to cover the whole client
    // area.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    TakeLooks(cache, background, selectedCol, heading, text, title, entry, menuGroup);
    SetFont(entryFont);
    // No row has been measured yet; the first append sets the line height.
    lineHeight = 0;
    nextRow = 1;
    const wxSize size = GetClientSize();
    frameWidth = size.x;
    frameHeight = size.y;
    Hide();
}

VornMenu::~VornMenu()
{
    // Both grabs are given up while the window and its entries still exist. Each call does nothing
    // if its grab is not held.
    JoinToolkitGrab(false);
    ReleaseCapture();
    entries.clear();
}

void VornMenu::Init()
{
    imageCache = nullptr;
    group = nullptr;
    popUpButton = nullptr;
}

void VornMenu::TakeLooks(const VornwxBitmapCache* cache, wxColour background, wxColour selectedCol,
                         wxColour heading, wxColour text, wxFont title, wxFont entry, VornControlGroup* menuGroup)
{
    group = menuGroup;
    // Only the pointer is kept, and radio entries receive the same one, so the cache must outlive
    // the menu.
    imageCache = cache;
    titleFont = title;
    entryFont = entry;
    backgroundColour = background;
    selectedColour = selectedCol;
    headingColour = heading;
    textColour = text;
    SetBackgroundColour(backgroundColour);
    SetForegroundColour(backgroundColour);
}

bool VornMenu::Create(std::vector<MENUITEM>& menuItems, const VornwxBitmapCache* cache, wxColour background,
                      wxColour selectedCol, wxColour heading, wxColour text, wxFont title, wxFont entry, int x,
                      int y, VornControlGroup* menuGroup, wxWindow* parent, int id, long)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    const bool made = wxFrame::Create(parent, id, wxEmptyString, wxPoint(x, y), wxDefaultSize, MenuStyle);
    if (!made)
        return false;
    Init();
    TakeLooks(cache, background, selectedCol, heading, text, title, entry, menuGroup);
    items = menuItems;
    // SetupMenu must come first: CreateEntries reads the frameWidth and lineHeight it works out.
    SetupMenu();
    CreateEntries();
    return true;
}

void VornMenu::SetupMenu()
{
    nextRow = static_cast<int>(items.size()) + 1;
    // The longest text by characters, the marker included; the first wins a tie.
    wxString longest;
    for (const MENUITEM& item : items)
        if (item.text.length() > longest.length())
            longest = item.text;
    SetFont(titleFont);
    const wxSize size = MeasureText(this, longest);
    lineHeight = size.y;
    // Each item gets a row, even one with empty text. Three items, a line height of 16 and a
    // longest text of 100 pixels give a frame of 120 by 48.
    SetFrameSize(size.x + ExtraWidth, lineHeight * static_cast<int>(items.size()));
    Hide();
    selected = 0;
}

// Turns each item's first character into an entry type and passes the rest as its text. Empty
// texts and unknown markers add no entry but still use up a row, so an index into entries can be
// smaller than the row number.
void VornMenu::CreateEntries()
{
    const int width = frameWidth;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const wxString& text = items[i].text;
        if (text.empty())
            continue;
        // The top follows the item index, not the entry count: item 2 at a line height of 16
        // starts at 32, even if item 1 made no entry.
        const int top = static_cast<int>(i) * lineHeight;
        const wxString rest = text.Mid(1);
        const wxUniChar marker = text[0];
        std::unique_ptr<VornMenuItem> entry;
        if (marker == '@')
        {
            // Titles and breaks get id -1 and no group, so they never report a choice.
            entry = std::make_unique<VornMenuTitleEntry>(this, -1, rest, 0, top, width, lineHeight, nullptr);
            entry->SetColours(headingColour, textColour, selectedColour);
            entry->SetFont(titleFont);
        }
        else if (marker == '%' || marker == '*' || marker == '-')
        {
            if (marker == '%')
                entry = std::make_unique<VornMenuTextEntry>(this, items[i].id, rest, 0, top, width, lineHeight, group);
            else if (marker == '*')
                entry = std::make_unique<VornMenuRadioEntry>(imageCache, this, items[i].id, rest, 0, top, width,
                                                             lineHeight, group);
            else
                entry = std::make_unique<VornMenuBreakEntry>(this, -1, 0, top, width, lineHeight, nullptr);
            entry->SetColours(backgroundColour, textColour, selectedColour);
            entry->SetFont(entryFont);
        }
        if (entry)
            entries.push_back(std::move(entry));
    }
}

void VornMenu::SetFrameSize(int w, int h)
{
    frameWidth = w;
    // An empty menu asks for 0 rows; the height is held at 1 so the frame never gets an empty
    // size.
    frameHeight = std::max(h, 1);
    SetClientSize(frameWidth, frameHeight);
}

void VornMenu::ResizeRows(int rows)
{
    SetFrameSize(frameWidth, rows * lineHeight);
}

// Takes over an entry already placed at row nextRow - 1. The increment comes last because callers
// use the old nextRow for both the frame height and the entry's top.
void VornMenu::Append(std::unique_ptr<VornMenuItem> entry, const wxFont& font, const wxColour& fill)
{
    entry->SetColours(fill, textColour, selectedColour);
    entry->SetFont(font);
    entries.push_back(std::move(entry));
    ++nextRow;
    Refresh(false);
}

void VornMenu::AppendSelectItem(wxString text, int id, VornControlGroup* entryGroup)
{
    SetFont(entryFont);
    // The line height only grows here, so a shorter text keeps the height reached before.
    lineHeight = std::max(lineHeight, MeasureText(this, text).y);
    if (entryGroup == nullptr)
        entryGroup = group;
    // nextRow already counts the row being added. With nextRow 3 and a line height of 16, the
    // frame becomes 48 high and the new entry starts at 32.
    ResizeRows(nextRow);
    Append(std::make_unique<VornMenuTextEntry>(this, id, text, 0, lineHeight * (nextRow - 1), frameWidth,
                                               lineHeight, entryGroup),
           entryFont, backgroundColour);
}

void VornMenu::AppendRadioItem(wxString text, int id, VornControlGroup* entryGroup)
{
    SetFont(entryFont);
    lineHeight = std::max(lineHeight, MeasureText(this, text).y);
    if (entryGroup == nullptr)
        entryGroup = group;
    ResizeRows(nextRow);
    Append(std::make_unique<VornMenuRadioEntry>(imageCache, this, id, text, 0, lineHeight * (nextRow - 1),
                                                frameWidth, lineHeight, entryGroup),
           entryFont, backgroundColour);
}

void VornMenu::AppendLineBreak()
{
    // A break has no text to measure, so as the first row it takes its height from the entry font.
    if (lineHeight <= 0)
    {
        SetFont(entryFont);
        lineHeight = MeasureText(this, wxEmptyString).y;
    }
    ResizeRows(nextRow);
    Append(std::make_unique<VornMenuBreakEntry>(this, -1, 0, lineHeight * (nextRow - 1), frameWidth,
                                                lineHeight, nullptr),
           entryFont, backgroundColour);
}

void VornMenu::RemoveAt(std::size_t pos)
{
    VornMenuItem* entry = entries[pos].get();
    // The entry leaves its group while it still exists, so the group is not left with a pointer to
    // a deleted control.
    if (entry->GetGroup() != nullptr)
        entry->GetGroup()->DeRegister(static_cast<unsigned>(entry->GetId()), false);
    // The rows below close up, or the shrunken frame would cut the last
    // ones off and leave a blank row where the entry stood.
    const int removedTop = entry->GetPosY();
    for (const auto& below : entries)
        if (below->GetPosY() > removedTop)
            below->SetPosition(below->GetPosX(), below->GetPosY() - lineHeight);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(pos));
    --nextRow;
    // After the decrement, nextRow - 1 is the number of rows left: three rows have nextRow 4,
    // which drops to 3 and leaves a frame two rows high.
    ResizeRows(nextRow - 1);
    Refresh(false);
}

void VornMenu::DeleteItemID(int id)
{
    // Searches from the end, so among entries with the same id the last one is deleted, while
    // FindItem returns the first.
    for (std::size_t i = entries.size(); i-- > 0;)
        if (entries[i]->GetId() == id)
        {
            RemoveAt(i);
            return;
        }
}

void VornMenu::DeleteItemPos(int pos)
{
    // A negative position becomes a huge unsigned value and fails the same test as one past the
    // end. Positions count entries, not rows.
    if (static_cast<unsigned>(pos) < entries.size())
        RemoveAt(static_cast<std::size_t>(pos));
}

void VornMenu::ClearAll()
{
    for (const auto& entry : entries)
        if (entry->GetGroup() != nullptr)
            entry->GetGroup()->DeRegister(static_cast<unsigned>(entry->GetId()), false);
    entries.clear();
    SetFrameSize(frameWidth, 1);
    // Back to the state of a menu without rows; lineHeight is kept for the next append.
    nextRow = 1;
    Refresh(false);
}

int VornMenu::FindItem(int id) const
{
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i]->GetId() == id)
            return static_cast<int>(i);
    return -1;
}

VornMenuItem* VornMenu::GetEntry(int pos) const
{
    return static_cast<unsigned>(pos) < entries.size() ? entries[static_cast<std::size_t>(pos)].get() : nullptr;
}

void VornMenu::SetItemText(int id, wxString text)
{
    const int pos = FindItem(id);
    if (pos < 0)
        return;
    entries[static_cast<std::size_t>(pos)]->SetText(text);
    Refresh(false);
}

// Works with ids, not positions. The old id is switched off before the new one is switched on, so
// choosing the current id again leaves it on.
void VornMenu::SetSelected(int id)
{
    if (group != nullptr)
    {
        group->SetOnControl(static_cast<unsigned>(selected), false, nullptr);
        group->SetOnControl(static_cast<unsigned>(id), true, nullptr);
    }
    selected = id;
}

bool VornMenu::Show(bool show)
{
    // Entries are reset on hiding as well as on showing, so no highlight from the last use
    // remains.
    OnShow();
    // The toolkit grab is given up before the frame hides and taken only after it shows, so it is
    // never held for a hidden menu by this method.
    if (!show)
        JoinToolkitGrab(false);
    const bool changed = wxFrame::Show(show);
    if (show)
    {
        JoinToolkitGrab(true);
        // While the menu holds the toolkit's grab, the toolkit hands every
        // key to the menu's frame, which drops it unless its drawing area
        // takes the focus: Escape could never close the menu.
        SetCanFocus(true);
        SetFocus();
    }
    return changed;
}

void VornMenu::JoinToolkitGrab(bool join)
{
    // The flag keeps joins and leaves in pairs: a second Show(true) does not grab twice, and
    // leaving without having joined does nothing.
    if (join == grabbed)
        return;
    ToolkitGrab(this, join);
    grabbed = join;
}

void VornMenu::OnShow()
{
    for (const auto& entry : entries)
        entry->Reset();
}

void VornMenu::TakePointer()
{
    CaptureMouse();
    pointerGrab.Hold();
}

// Does not change visibility and ignores its argument; it only lets go of the mouse. Show does the
// hiding.
void VornMenu::ShowMenu(bool)
{
    ReleaseCapture();
}

void VornMenu::ReleaseCapture()
{
    // wxWidgets requires the window to hold the capture when ReleaseMouse is called, hence the
    // test.
    if (HasCapture())
        ReleaseMouse();
}

void VornMenu::ResetButton()
{
    if (popUpButton != nullptr)
        popUpButton->Reset();
}

void VornMenu::OnLeftDown(int x, int y)
{
    const wxSize size(frameWidth, frameHeight);
    // With the mouse captured, presses outside the frame arrive here with coordinates beyond its
    // size, and they close the menu. The edge counts as inside: in a frame 120 wide, x = 120 keeps
    // it open and 121 closes it.
    if (x < 0 || x > size.x || y < 0 || y > size.y)
        ResetButton();
}

void VornMenu::OnLeftUp(int x, int y)
{
    const wxSize size(frameWidth, frameHeight);
    // Stricter than OnLeftDown: a release exactly on the edge chooses nothing.
    if (x <= 0 || x >= size.x || y <= 0 || y >= size.y)
        return;
    // Snapshot: a choice may make the receiver rebuild the menu.
    std::vector<VornMenuItem*> order;
    for (const auto& entry : entries)
        order.push_back(entry.get());
    // The loop must stop at the first entry that takes the release. Its handler may have deleted
    // the others, so the remaining pointers in the snapshot could be dangling.
    for (VornMenuItem* entry : order)
        if (entry->OnLeftUp(x, y))
            return;
}

void VornMenu::OnMouseMove(int x, int y)
{
    const wxSize size(frameWidth, frameHeight);
    if (x > 0 && x < size.x && y > 0 && y < size.y)
        for (const auto& entry : entries)
            entry->OnMouseMove(x, y);
    if (IsShown())
    {
        // Highlight changes are painted at once through a client DC instead of waiting for a paint
        // event.
        wxClientDC dc(this);
        OnDraw(&dc);
    }
}

void VornMenu::OnDraw(wxDC* dc)
{
    const wxSize size(frameWidth, frameHeight);
    if (dc == nullptr || size.x <= 0 || size.y <= 0)
        return;
    // Everything is composed in a bitmap and copied in one step, so a half-drawn menu never shows.
    wxBitmap bitmap(size.x, size.y);
    {
        wxMemoryDC memory(bitmap);
        // Rows without an entry show the menu's background.
        memory.SetBackground(wxBrush(backgroundColour, wxBRUSHSTYLE_SOLID));
        memory.Clear();
        for (const auto& entry : entries)
            entry->OnDraw(&memory);
    }
    // The first DC has gone out of scope by now, which frees the bitmap; wxWidgets allows a bitmap
    // in only one memory DC at a time.
    wxMemoryDC source;
    source.SelectObjectAsSource(bitmap);
    dc->Blit(0, 0, size.x, size.y, &source, 0, 0, wxCOPY, false);
}

void VornMenu::OnLeftDownHdlr(wxMouseEvent& event)
{
    OnLeftDown(event.GetX(), event.GetY());
}

void VornMenu::OnLeftUpHdlr(wxMouseEvent& event)
{
    OnLeftUp(event.GetX(), event.GetY());
}

void VornMenu::OnMouseMoveHdlr(wxMouseEvent& event)
{
    OnMouseMove(event.GetX(), event.GetY());
}

void VornMenu::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    OnDraw(&dc);
}

// Left empty on purpose: OnDraw fills the whole frame, and a separate erase would only add
// flicker.
void VornMenu::OnEraseBackground(wxEraseEvent&)
{
}

void VornMenu::OnKillFocus(wxFocusEvent&)
{
    // The mouse is released before the button is told, so other windows can receive it even when
    // no pop-up button is set.
    ReleaseCapture();
    ResetButton();
}

// Escape closes the menu without a choice; other keys go on as before.
void VornMenu::OnKeyHdlr(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_ESCAPE && IsShown())
        ResetButton();
    else
        event.Skip();
}

// Without the capture a press outside would go unseen: close as on a focus loss.
void VornMenu::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone at this point, so there is nothing to release first as
    // OnKillFocus does.
    ResetButton();
}
