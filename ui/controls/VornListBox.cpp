/*
 * Draws the closed list box and opens its drop-down on a click. The constructors that take a skin
 * and both Create overloads end in SetUp, which copies the skin, takes the size from the image
 * cache and makes the back buffer OnDraw paints into. SetSelected copies the chosen item's text
 * into shownText, and OnDraw works from that copy rather than from the items. Mouse entry and exit
 * flip mouseOver, which picks the background image. A press runs Refill, then hands over to
 * OpenDropDown.
 */
#include "VornUI/VornListBox.h"

#include "VornUI/LBDisplayCallback.h"
#include "VornUI/PrefixWidths.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornwxBitmapCache.h"

#include <wx/dcmemory.h>

wxBEGIN_EVENT_TABLE(VornListBox, VornControl)
    EVT_LEFT_DOWN(VornListBox::LocalLeftDown)
    // A click right after the list closed comes as a double click with no
    // press of its own: it must open the list again all the same.
    EVT_LEFT_DCLICK(VornListBox::LocalLeftDown)
    EVT_ENTER_WINDOW(VornListBox::LocalEnterWindow)
    EVT_LEAVE_WINDOW(VornListBox::LocalLeaveWindow)
wxEND_EVENT_TABLE()

namespace
{
// What a box built without a caller's font keeps.
wxFont DefaultListFont()
{
    return wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false, wxEmptyString);
}
} // namespace

VornListBox::VornListBox() = default;

VornListBox::VornListBox(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, wxFont& listFont, int id,
                         VornControlGroup* group, long style)
    : VornControl(x, y, parent, id, group, style)
{
    SetUp(listSkin, &listFont);
}

VornListBox::VornListBox(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, int id,
                         VornControlGroup* group, long style)
    : VornControl(x, y, parent, id, group, style)
{
    SetUp(listSkin, nullptr);
}

VornListBox::~VornListBox()
{
    // Closes the drop-down while the VornListBox part still exists; the base destructor's repeat
    // call then finds dropDown null and does nothing.
    HideExpandedBox();
}

void VornListBox::SetUp(VornListBoxInfo& listSkin, const wxFont* listFont)
{
    skin = listSkin;
    width = height = 0;
    if (skin.imageCache != nullptr)
        skin.imageCache->GetSize(width, height);
    VornWindow::SetSize(width, height);
    // A bitmap needs at least one pixel each way, so a skin without an image cache, whose size is
    // 0 by 0, still gets a valid 1 by 1 buffer.
    backBuffer = wxBitmap(std::max(width, 1), std::max(height, 1));
    // Without a caller's font the default is stored but not set on the window, and OnDraw then
    // draws no text.
    hasFont = listFont != nullptr;
    font = hasFont ? *listFont : DefaultListFont();
    if (hasFont)
        SetFont(font);
}

bool VornListBox::Create(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, wxFont& listFont, int id,
                         VornControlGroup* group, long style)
{
    return CreateWith(listSkin, x, y, parent, &listFont, id, group, style);
}

bool VornListBox::Create(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, int id,
                         VornControlGroup* group, long style)
{
    return CreateWith(listSkin, x, y, parent, nullptr, id, group, style);
}

// Resets the list state first, so the box starts with no items and no selection. The base Create
// must come before SetUp, which sizes the window and may set its font.
bool VornListBox::CreateWith(VornListBoxInfo& listSkin, int x, int y, wxWindow* parent, const wxFont* listFont,
                             int id, VornControlGroup* group, long style)
{
    shownText.clear();
    dropDown = nullptr;
    items.clear();
    selected = -1;
    mouseOver = false;
    const bool made = VornControl::Create(x, y, parent, id, group, style);
    SetUp(listSkin, listFont);
    return made;
}

// An index past the end is ignored, while a negative one clears the selection and the text. The
// group is told last, once the new selection is in place, even if the index did not change.
void VornListBox::SetSelected(int index, bool notify)
{
    if (index >= GetCount())
        return;
    selected = index < 0 ? -1 : index;
    shownText = index >= 0 ? GetItemText(index) : std::string();
    Refresh(false);
    if (GetGroup() != nullptr && notify)
        GetGroup()->ControlSelected(GetId(), this);
}

void VornListBox::OnItemTextChanged(int index)
{
    if (index == selected)
        Refresh(false);
}

// ClearAll calls this after the items are gone and selected is -1, so only the copied text is left
// to drop.
void VornListBox::OnCleared()
{
    shownText.clear();
    Refresh(false);
}

void VornListBox::OnDraw(wxDC* dc)
{
    if (!backBuffer.IsOk())
        return;
    wxMemoryDC memory(backBuffer);
    if (hasFont)
    {
        dc->SetFont(font);
        memory.SetFont(font);
    }
    const wxBitmap* image = nullptr;
    if (skin.imageCache != nullptr
        && skin.imageCache->GetImage(mouseOver ? VORNIMAGE_ON_MOUSE_OVER : VORNIMAGE_ON, image) && image != nullptr
        && image->IsOk())
    {
        wxMemoryDC source;
        source.SelectObjectAsSource(*image);
        memory.Blit(0, 0, width, height, &source, 0, 0, wxCOPY, false);
    }
    memory.SetTextForeground(skin.textColour);
    memory.SetBackgroundMode(wxTRANSPARENT);
    // Set after the background blit, so the image covers the whole control and only the text is
    // confined to the skin's text area.
    memory.SetClippingRegion(skin.textX, skin.textY, skin.textWidth, skin.textHeight);
    if (hasFont)
    {
        // Converting before the cut keeps it from falling inside a UTF-8 byte sequence.
        wxString shown = wxString::FromUTF8(shownText);
        // Drop characters from the end until the text fits, then mark the cut.
        const std::vector<int> widths = PrefixWidths(shown, font);
        // widths is indexed by prefix length, so it must hold length + 1 entries. With textX 4 and
        // textWidth 100, the loop stops at the longest prefix no wider than 92. The dots are not
        // measured; the clipping region bounds them.
        size_t keep = shown.length();
        while (keep > 0 && skin.textX + widths[keep] > skin.textWidth - 4)
            --keep;
        if (keep < shown.length())
            shown = shown.Left(keep) + "....";
        memory.DrawText(shown, skin.textX, skin.textY);
    }
    memory.DestroyClippingRegion();
    // A bitmap may be selected into only one memory DC at a time, so the buffer is released here
    // before source takes it.
    memory.SelectObject(wxNullBitmap);
    wxMemoryDC source;
    source.SelectObjectAsSource(backBuffer);
    dc->Blit(0, 0, width, height, &source, 0, 0, wxCOPY, false);
}

void VornListBox::LocalEnterWindow(wxMouseEvent&)
{
    if (!GetEnabled())
        return;
    mouseOver = true;
    Refresh(false);
}

void VornListBox::LocalLeaveWindow(wxMouseEvent&)
{
    if (!GetEnabled())
        return;
    mouseOver = false;
    Refresh(false);
}

void VornListBox::LocalLeftDown(wxMouseEvent&)
{
    if (!GetEnabled() || dropDown != nullptr)
        return;
    // The count is read only after Refill succeeds, so a list that is empty at that point does not
    // open.
    if (!Refill(displayCallback, this) || GetCount() == 0)
        return;
    OpenDropDown(this, width, font, hasFont);
}
