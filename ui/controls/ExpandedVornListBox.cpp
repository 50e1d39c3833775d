/*
 * Shows the open part of a list box: a borderless frame that lists the owner's items, moves a
 * highlight with the pointer and the keys, and hands the owner the item finally chosen. Open shows
 * the frame and takes the focus, the toolkit's grab and the mouse capture; Close gives them back,
 * tells the owner if asked to, and destroys the frame. Items, skin and selection are read from the
 * owner, so a null owner marks a closed list and the input handlers then do nothing. Draw renders
 * highlighted and scrollOffset through a back buffer.
 */
#include "VornUI/ExpandedVornListBox.h"

#include "VornOhNo/ErrorReports.h"
#include "VornUI/ExpandedListScrollBar.h"
#include "VornUI/ToolkitGrab.h"
#include "VornUI/Utf8Positions.h"
#include "VornUI/VornListBoxCallback.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/utils.h>

#include <algorithm>

wxBEGIN_EVENT_TABLE(ExpandedVornListBox, wxFrame)
    EVT_LEFT_DOWN(ExpandedVornListBox::OnLeftDown)
    // The list holds the pointer: a quick second press anywhere comes as a
    // double click on it, and is a press all the same.
    EVT_LEFT_DCLICK(ExpandedVornListBox::OnLeftDown)
    EVT_LEFT_UP(ExpandedVornListBox::OnLeftUp)
    EVT_MOTION(ExpandedVornListBox::OnMotion)
    EVT_LEAVE_WINDOW(ExpandedVornListBox::OnLeave)
    EVT_MOUSEWHEEL(ExpandedVornListBox::OnWheel)
    EVT_KILL_FOCUS(ExpandedVornListBox::OnKillFocus)
    EVT_PAINT(ExpandedVornListBox::OnPaint)
    EVT_ERASE_BACKGROUND(ExpandedVornListBox::OnEraseBackground)
    EVT_CHAR(ExpandedVornListBox::OnChar)
    EVT_TIMER(ExpandedVornListBox::TypeAheadTimerId, ExpandedVornListBox::OnTypeAheadTimer)
    EVT_MOUSE_CAPTURE_LOST(ExpandedVornListBox::OnCaptureLost)
wxEND_EVENT_TABLE()

namespace
{
// There is no native border: Draw paints the one-pixel line itself, and that line at top and
// bottom is the 2 that the height sums add or take away.
constexpr long DropDownStyle = wxBORDER_NONE | wxFRAME_TOOL_WINDOW | wxFRAME_NO_TASKBAR | wxCLIP_CHILDREN
                               | wxSTAY_ON_TOP;
} // namespace

// The height given includes the frame's line, so 100 leaves a visibleHeight of 98. scrollOffset is
// the y of the first item and goes negative as the list scrolls down. listOwner must not be null:
// it is read already in the initialisers.
ExpandedVornListBox::ExpandedVornListBox(VornListBoxCallback* listOwner, wxWindow* parent,
                                         const wxFont* listFont, bool withFont, int x, int y,
                                         int frameWidth, int frameHeight, int initialOffset)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxPoint(x, y), wxSize(frameWidth, frameHeight),
              DropDownStyle),
      width(frameWidth), visibleHeight(frameHeight - 2), owner(listOwner), scrollOffset(initialOffset),
      highlighted(listOwner->GetSelected()), hasFont(withFont)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetClientSize(frameWidth, frameHeight);
    // Summed here once, before UpdateScrollBar needs it for the thumb's size and position.
    for (const auto& item : owner->Items())
        totalHeight += item->GetHeight();
    const VornListBoxInfo& skin = owner->GetSkin();
    backgroundColour = skin.dropBackgroundColour;
    textColour = skin.textColour;
    highlightTextColour = skin.highlightTextColour;
    if (listFont != nullptr)
        font = *listFont;
    typeAheadTimer.SetOwner(this, TypeAheadTimerId);
    // A bitmap needs at least one pixel each way, hence the lower bound of 1.
    backBuffer = wxBitmap(std::max(frameWidth, 1), std::max(frameHeight, 1));
    // The first call also creates the scroll bar, so the colours and the total height must be set
    // by now.
    UpdateScrollBar();
    BringHighlightIntoView();
    Refresh(false);
}

// Gives back whatever is still held if the frame dies without passing through Close, which clears
// both flags and so leaves nothing to do here.
ExpandedVornListBox::~ExpandedVornListBox()
{
    if (grabbed)
        ToolkitGrab(this, false);
    if (captured && HasCapture())
        ReleaseMouse();
    captured = false;
}

void ExpandedVornListBox::Open()
{
    Show(true);
    // GTK forgets the size given at creation for a frame without
    // decorations: give it again once the frame exists on the display.
    SetSize(wxSize(width, visibleHeight + 2));
    Raise();
    // Under the toolkit's grab every key goes to this frame, which drops it
    // unless its drawing area can hold the focus: Escape and the arrows
    // would never reach the list.
    SetCanFocus(true);
    SetFocus();
    // The flag records the grab so that it is released once, by Close or else by the destructor.
    ToolkitGrab(this, true);
    grabbed = true;
    // Held for the whole life of the list: a press anywhere outside it then
    // reaches the list and closes it, whatever the window manager does with
    // the keyboard focus.
    if (!HasCapture())
    {
        CaptureMouse();
        // Hold tries the pointer grab again until the server takes it, but gives up unless the
        // window is shown and has the capture, so it must follow both Show and CaptureMouse.
        pointerGrab.Hold();
        captured = true;
    }
}

// Closes without a word to the owner, for when it must not be called back.
void ExpandedVornListBox::Dismiss()
{
    owner = nullptr;
    Close(false);
}

// Hides wxWindow::Close, whose bool means something else: here it says whether the owner hears of
// the closing. Choosing an item is left to the caller, which must copy owner and highlighted
// beforehand if it needs them.
void ExpandedVornListBox::Close(bool notifyOwner)
{
    VornListBoxCallback* listOwner = owner;
    // Cleared before anything else, because showing the owner or hiding this frame can move the
    // focus; OnKillFocus then finds no owner and does not close a second time.
    owner = nullptr;
    if (notifyOwner && listOwner != nullptr)
    {
        // The owner's pointer is cleared only if it still names this list, so a newer one stays
        // registered.
        if (listOwner->GetDropDown() == this)
            listOwner->SetDropDown(nullptr);
        listOwner->Show(true);
        listOwner->OnDropDownClosed();
    }
    typeAheadTimer.Stop();
    if (grabbed)
        ToolkitGrab(this, false);
    grabbed = false;
    Hide();
    // wxWidgets asserts when a window releases a capture it does not have, so the flag alone is
    // not enough.
    if (captured && HasCapture())
        ReleaseMouse();
    captured = false;
    // A top-level window is deleted later, from idle time, so the event handler that called Close
    // can still finish.
    Destroy();
}

// Distance from the top of the first item, before scrolling: with heights of 20, item 3 starts at
// 60. An index past the end gives the full height. The owner must be set.
int ExpandedVornListBox::ItemTop(int index) const
{
    int top = 0;
    const auto& items = owner->Items();
    for (int i = 0; i < index && i < static_cast<int>(items.size()); ++i)
        top += items[static_cast<size_t>(i)]->GetHeight();
    return top;
}

void ExpandedVornListBox::UpdateScrollBar()
{
    if (!scrollBar)
    {
        scrollBar = std::make_unique<ExpandedListScrollBar>(textColour, backgroundColour, highlightTextColour,
                                                            width - 13, 2, visibleHeight - 2);
        scrollBar->SetWindow(this);
    }
    // This test also keeps the divisor below above 2. With totalHeight 300, visibleHeight 100 and
    // scrollOffset -50, the position is 50 / 200 = 0.25 and the thumb ratio 1/3.
    if (totalHeight - 2 > visibleHeight)
    {
        scrollBar->SetPosition(-static_cast<double>(scrollOffset) / (totalHeight - visibleHeight));
        scrollBar->SetVisible(true);
        scrollBar->SetThumbRatio(static_cast<double>(visibleHeight) / totalHeight);
    }
    else
    {
        scrollBar->SetPosition(0.0);
        scrollBar->SetVisible(false);
    }
}

void ExpandedVornListBox::BringHighlightIntoView()
{
    if (owner == nullptr)
        return;
    const auto& items = owner->Items();
    const int count = static_cast<int>(items.size());
    const bool any = highlighted >= 0 && highlighted < count;
    // top and bottom are where the highlighted item lies in the window now, scrolling included.
    int top = scrollOffset + (any ? ItemTop(highlighted) : 0);
    int bottom = top + (any ? items[static_cast<size_t>(highlighted)]->GetHeight() : 0);
    if (top < 0)
    {
        int next = any ? highlighted + 1 : 0;
        if (next < count)
        {
            do
            {
                const int h = items[static_cast<size_t>(next)]->GetHeight();
                scrollOffset += h;
                top += h;
                ++next;
            } while (next < count && top <= 0);
        }
        UpdateScrollBar();
    }
    // Items show from y 1 (under the frame's line) to visibleHeight + 1: a
    // list that fits never scrolls, whichever item is highlighted.
    else if (bottom > visibleHeight + 1)
    {
        // Scrolls by the heights of the items before the highlighted one until its bottom clears
        // the edge. With heights of 20, visibleHeight 98, offset 0 and item 5 highlighted, bottom
        // goes 120, 100, 80 and the offset ends at -40.
        for (int before = (any ? highlighted : count) - 1; before >= 0 && bottom >= visibleHeight - 1; --before)
        {
            const int h = items[static_cast<size_t>(before)]->GetHeight();
            scrollOffset -= h;
            bottom -= h;
        }
        UpdateScrollBar();
    }
}

// Paints everything into the back buffer and copies it over in one go, so half-drawn states never
// reach the screen. Serves both OnPaint and RedrawNow.
void ExpandedVornListBox::Draw(wxDC& dc)
{
    if (owner == nullptr || !backBuffer.IsOk())
        return;
    const VornListBoxInfo& skin = owner->GetSkin();
    // The size asked for: a window manager may not have granted it yet.
    const int clientWidth = width;
    const int clientHeight = visibleHeight + 2;
    wxMemoryDC memory(backBuffer);
    memory.SetTextBackground(skin.dropBackgroundColour);
    memory.SetTextForeground(skin.textColour);
    memory.SetBackgroundMode(wxTRANSPARENT);
    memory.SetBackground(wxBrush(skin.dropBackgroundColour, wxBRUSHSTYLE_SOLID));
    memory.Clear();
    if (hasFont && font.IsOk())
        memory.SetFont(font);
    const wxPen linePen(skin.textColour, 1, wxPENSTYLE_SOLID);
    memory.SetPen(linePen);
    memory.SetBrush(*wxTRANSPARENT_BRUSH);
    memory.DrawRectangle(0, 0, clientWidth, clientHeight);
    const wxBitmap* dot = skin.selDot != nullptr && skin.selDot->IsOk() ? skin.selDot : nullptr;
    const int dotWidth = dot != nullptr ? dot->GetWidth() : 0;
    // Inside the frame lines, left of the scroll bar's column.
    memory.SetClippingRegion(1, 1, clientWidth - ExpandedListScrollBar::Width, visibleHeight);
    const auto& items = owner->Items();
    const int selected = owner->GetSelected();
    int y = scrollOffset;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
    {
        VornListBoxElement& item = *items[static_cast<size_t>(i)];
        const int h = item.GetHeight();
        // Items wholly outside the visible part are skipped, but y still advances past them below.
        if (y >= -h - 1 && y <= visibleHeight)
        {
            if (i == highlighted)
            {
                memory.SetTextForeground(skin.highlightTextColour);
                memory.SetPen(*wxTRANSPARENT_PEN);
                memory.SetBrush(wxBrush(skin.highlightColour, wxBRUSHSTYLE_SOLID));
                // The bar starts right of the dot's column, so the mark of the selected item stays
                // on the plain background.
                memory.DrawRectangle(dotWidth + 1, y, clientWidth - dotWidth - 2, h);
                memory.SetPen(wxPen(skin.highlightTextColour, 1, wxPENSTYLE_SOLID));
            }
            else
            {
                memory.SetTextForeground(skin.textColour);
                memory.SetPen(linePen);
            }
            item.Draw(memory, dotWidth + 1, y);
            if (i == selected && dot != nullptr)
            {
                wxMemoryDC source;
                source.SelectObjectAsSource(*dot);
                // Centres the dot on the item: a height of 20 and a dot of 8 put it 6 below the
                // item's top.
                memory.Blit(1, y + (h - dot->GetHeight()) / 2, dot->GetWidth(), dot->GetHeight(), &source, 0, 0,
                            wxCOPY, false);
            }
        }
        y += h;
    }
    // The scroll bar's column lies outside the clipping region, which must go before the bar is
    // drawn.
    memory.DestroyClippingRegion();
    memory.SetPen(wxNullPen);
    if (scrollBar)
        scrollBar->Draw(memory);
    // The buffer has to leave this DC before the one below selects it, as a bitmap belongs in one
    // DC at a time.
    memory.SelectObject(wxNullBitmap);
    wxMemoryDC source;
    source.SelectObjectAsSource(backBuffer);
    dc.Blit(0, 0, clientWidth, clientHeight, &source, 0, 0, wxCOPY, false);
}

// Paints at once instead of waiting for a paint event, so the highlight and the thumb keep up with
// a moving pointer. A hidden frame is only marked for repainting.
void ExpandedVornListBox::RedrawNow()
{
    if (!IsShown())
    {
        Refresh(false);
        return;
    }
    wxClientDC dc(this);
    Draw(dc);
}

// Moves the highlight for the keyboard and scrolls to it. The owner's selection stays as it is
// until Enter or a click.
void ExpandedVornListBox::Highlight(int index)
{
    highlighted = index;
    BringHighlightIntoView();
    Refresh(false);
}

// The scroll bar gets the press first, then a press outside closes the list, and only then does a
// press inside choose an item.
void ExpandedVornListBox::OnLeftDown(wxMouseEvent& event)
{
    if (owner == nullptr)
        return;
    if (scrollBar && scrollBar->OnMouseDown(event))
    {
        Refresh(false);
        return;
    }
    if (event.GetX() < 0 || event.GetY() < 0 || event.GetX() >= width || event.GetY() >= visibleHeight + 2)
    {
        // The screen position and the opener are worked out before Close, which hides the frame
        // and clears owner.
        const wxPoint screen = ClientToScreen(event.GetPosition());
        const auto* opener = dynamic_cast<const wxWindow*>(owner);
        Close(true);
        PassOnPress(event, screen, opener);
        return;
    }
    // The click takes the highlighted item, which OnMotion has kept under the pointer, rather than
    // looking the position up again. With nothing to choose the list stays open.
    if (!owner->IsValidIndex(highlighted) || !owner->Items()[static_cast<size_t>(highlighted)]->IsSelectable())
        return;
    VornListBoxCallback* listOwner = owner;
    const int chosen = highlighted;
    Close(true);
    dprintf("selected item %d\n", chosen);
    listOwner->SetSelected(chosen, true);
}

// Hands a press that closed the list to the window it was aimed at, since the capture had brought
// it here. Call it after Close: the list is hidden by then and is not found at the point. A press
// on the opener ends here, so it closes the list without acting on the opener too.
void ExpandedVornListBox::PassOnPress(const wxMouseEvent& press, const wxPoint& screen, const wxWindow* opener)
{
    wxWindow* target = wxFindWindowAtPoint(screen);
    if (target == nullptr || target == opener || dynamic_cast<ExpandedVornListBox*>(target) != nullptr)
        return;
    // The copy keeps buttons and modifiers but needs the target's own coordinates: screen point
    // 300,200 over a target whose client area begins at 250,180 becomes 50,20.
    wxMouseEvent down(press);
    down.SetPosition(target->ScreenToClient(screen));
    down.SetEventObject(target);
    down.SetId(target->GetId());
    target->GetEventHandler()->ProcessEvent(down);
}

void ExpandedVornListBox::OnLeftUp(wxMouseEvent& event)
{
    if (owner != nullptr && scrollBar && scrollBar->OnMouseUp(event))
        Refresh(false);
}

void ExpandedVornListBox::OnMotion(wxMouseEvent& event)
{
    if (owner == nullptr)
        return;
    if (scrollBar && scrollBar->OnMouseMove(event))
    {
        RedrawNow();
        return;
    }
    if (event.GetX() < 0 || event.GetX() >= width)
        return;
    // Turns the pointer's y into a distance from the first item's top: y 25 with scrollOffset -40
    // gives 65, which is item 3 when each is 20 high.
    const int p = event.GetY() - scrollOffset;
    const auto& items = owner->Items();
    int top = 0;
    int candidate = -1;
    bool overDisabled = false;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
    {
        const VornListBoxElement& item = *items[static_cast<size_t>(i)];
        const int h = item.GetHeight();
        // Both ends count, so on a shared edge the upper item wins if it can be chosen; otherwise
        // the loop goes on and the lower one gets its chance.
        if (top <= p && p <= top + h)
        {
            if (item.IsSelectable())
            {
                candidate = i;
                break;
            }
            overDisabled = overDisabled || item.IsDisabled();
        }
        top += h;
    }
    // Over a greyed choice nothing stays highlighted: a click there must not
    // choose the item the pointer passed on its way.
    if (candidate < 0 && !overDisabled)
        return;
    if (candidate != highlighted)
    {
        highlighted = candidate;
        RedrawNow();
    }
}

// The highlight outlives the pointer's leaving, so the keys can carry on from it.
void ExpandedVornListBox::OnLeave(wxMouseEvent&)
{
}

void ExpandedVornListBox::OnWheel(wxMouseEvent& event)
{
    if (owner == nullptr || !scrollBar || !scrollBar->IsVisible())
        return;
    // A delta of zero would make the loops below run forever, so 120 stands in.
    const int delta = event.GetWheelDelta() > 0 ? event.GetWheelDelta() : 120;
    // Fine-grained wheels send parts of a step, which add up here: with delta 120, three turns of
    // 50 make one step and leave 30. Each step moves by a quarter of the thumb ratio, so 0.4 gives
    // 0.1.
    wheelRemainder += event.GetWheelRotation();
    while (wheelRemainder >= delta)
    {
        wheelRemainder -= delta;
        scrollBar->SetPosition(scrollBar->GetPosition() - 0.25 * scrollBar->GetThumbRatio());
    }
    while (wheelRemainder <= -delta)
    {
        wheelRemainder += delta;
        scrollBar->SetPosition(scrollBar->GetPosition() + 0.25 * scrollBar->GetThumbRatio());
    }
}

// Losing the focus closes the list and leaves the selection alone.
void ExpandedVornListBox::OnKillFocus(wxFocusEvent&)
{
    if (owner != nullptr)
        Close(true);
}

// wxWidgets demands this handler of a window that captures the mouse. The capture is already gone,
// so Close must not release it.
void ExpandedVornListBox::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    captured = false;
}

void ExpandedVornListBox::OnPaint(wxPaintEvent&)
{
    // The paint DC must be made even if Draw returns early, or the area stays marked as needing
    // paint.
    wxPaintDC dc(this);
    Draw(dc);
}

// Left empty because Draw covers the whole area; erasing first would flicker.
void ExpandedVornListBox::OnEraseBackground(wxEraseEvent&)
{
}

void ExpandedVornListBox::OnChar(wxKeyEvent& event)
{
    if (owner == nullptr)
        return;
    const auto& items = owner->Items();
    const int count = static_cast<int>(items.size());
    const auto selectable = [&](int i) { return items[static_cast<size_t>(i)]->IsSelectable(); };
    switch (event.GetKeyCode())
    {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    {
        VornListBoxCallback* listOwner = owner;
        const int chosen = highlighted;
        Close(true);
        listOwner->SetSelected(chosen, true);
        return;
    }
    case WXK_ESCAPE:
        Close(true);
        return;
    case WXK_END:
    case WXK_NUMPAD_END:
        if (count > 0)
            Highlight(count - 1);
        return;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        if (count > 0)
            Highlight(0);
        return;
    case WXK_LEFT:
    case WXK_UP:
    case WXK_NUMPAD_LEFT:
    case WXK_NUMPAD_UP:
        // Items that cannot be chosen are passed over, though going up ends at item 0 whatever it
        // is, while going down moves only if a selectable item follows. With no highlight neither
        // arrow does anything.
        if (highlighted > 0 && highlighted < count)
        {
            int k = highlighted - 1;
            while (k > 0 && !selectable(k))
                --k;
            Highlight(k);
        }
        return;
    case WXK_RIGHT:
    case WXK_DOWN:
    case WXK_NUMPAD_RIGHT:
    case WXK_NUMPAD_DOWN:
        if (highlighted >= 0 && highlighted < count - 1)
        {
            int k = highlighted + 1;
            while (k < count && !selectable(k))
                ++k;
            if (k < count)
                Highlight(k);
        }
        return;
    default:
        break;
    }
    const wxChar character = event.GetUnicodeKey();
    if (character == WXK_NONE || !utf8pos::IsTypable(static_cast<long>(character)))
        return;
    // Letters typed in quick succession build one prefix: "s" then "t" looks for "st". Each key
    // restarts the timer, whose end clears the prefix.
    typeAhead += utf8pos::Lower(utf8pos::Encode(static_cast<unsigned long>(character)));
    typeAheadTimer.Stop();
    typeAheadTimer.StartOnce(TypeAheadMs);
    // The search runs from the top each time and stops at the first match. An item shorter than
    // the prefix cannot match.
    for (int i = 0; i < count; ++i)
        if (utf8pos::Lower(items[static_cast<size_t>(i)]->GetText()).compare(0, typeAhead.size(), typeAhead) == 0)
        {
            Highlight(i);
            return;
        }
}

void ExpandedVornListBox::OnTypeAheadTimer(wxTimerEvent&)
{
    typeAhead.clear();
}
