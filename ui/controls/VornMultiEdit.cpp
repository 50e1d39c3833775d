/*
 * Edits wrapped text over several lines, held as one string with a caret and a selection given as
 * positions in it. Typing, deleting and pasting go the same way: change the string, rebuild the
 * line breaks in the layout, then move the caret, which may scroll the view. The scroll position
 * is a fractional line number shared by drawing, hit testing and the scroll bar, so the view can
 * stop between lines. The group hears of changes when focus is lost, or at once if SetText is
 * asked to notify.
 */
#include "VornUI/VornMultiEdit.h"

#include "VornUI/StringValChanged.h"
#include "VornUI/TextKeys.h"
#include "VornUI/Utf8Positions.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEditScrollBar.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cwctype>

wxBEGIN_EVENT_TABLE(VornMultiEdit, VornTextBox)
    EVT_ENTER_WINDOW(VornMultiEdit::LocalEnterWindow)
    EVT_LEAVE_WINDOW(VornMultiEdit::LocalLeaveWindow)
    EVT_SET_FOCUS(VornMultiEdit::LocalSetFocus)
    EVT_KILL_FOCUS(VornMultiEdit::LocalKillFocus)
    EVT_SIZE(VornMultiEdit::LocalOnSize)
wxEND_EVENT_TABLE()

namespace
{
// The scroll bar is 11 wide: it sits this far into its 13-pixel strip.
constexpr int BarInset = 2;
// Larger windows than the display system allows are refused.
constexpr long long MaxSide = 32767;

bool IsSpace(const wxString& text, int position)
{
    return std::iswspace(static_cast<wint_t>(text[static_cast<size_t>(position)].GetValue())) != 0;
}

// The colour under the skin's text area, for skins that name no background.
wxColour SkinColourAt(const wxBitmap& skin, int x, int y)
{
    // A point outside the skin gives an invalid colour, which makes Create fall back to the
    // parent's.
    if (x < 0 || y < 0 || x >= skin.GetWidth() || y >= skin.GetHeight())
        return wxColour();
    const wxImage pixel = skin.GetSubBitmap(wxRect(x, y, 1, 1)).ConvertToImage();
    return wxColour(pixel.GetRed(0, 0), pixel.GetGreen(0, 0), pixel.GetBlue(0, 0));
}
} // namespace

VornMultiEdit::VornMultiEdit() = default;

VornMultiEdit::VornMultiEdit(const wxBitmap* skinBitmap, VornEditInfo& info, int x, int y, wxWindow* parent,
                             int id, bool canEdit, VornControlGroup* group, long style)
{
    Create(skinBitmap, info, x, y, parent, id, canEdit, group, style);
}

VornMultiEdit::~VornMultiEdit()
{
    RemoveScrollHandler();
}

bool VornMultiEdit::Create(const wxBitmap* skinBitmap, VornEditInfo& info, int x, int y, wxWindow* parent, int id,
                           bool canEdit, VornControlGroup* group, long style)
{
    if (created)
        return false;
    const bool skinned = skinBitmap != nullptr && skinBitmap->IsOk();
    const long long w = skinned ? skinBitmap->GetWidth() : static_cast<long long>(info.left) + info.width;
    const long long h = skinned ? skinBitmap->GetHeight() : static_cast<long long>(info.top) + info.height;
    if (w <= 0 || h <= 0 || w > MaxSide || h > MaxSide || info.left < 0 || info.top < 0 || info.width <= 0
        || info.height <= 0)
        return false;
    hasScrollBar = (style & NoScrollBar) == 0;
    textColour = info.textColour.IsOk() ? info.textColour : *wxBLACK;
    selectionColour = info.selectionColour.IsOk() ? info.selectionColour : wxColour(80, 140, 220);
    wxColour background = info.backgroundColour;
    if (!background.IsOk() && skinned)
        background = SkinColourAt(*skinBitmap, info.left + 1, info.top + 1);
    if (!background.IsOk() && parent != nullptr)
        background = parent->GetBackgroundColour();
    scrollLine = textColour;
    scrollBackground = background;
    scrollHighlight = wxColour(255, 255, 255);
    // The window's own scroll bar style would give it a native bar.
    if (!VornControl::Create(x, y, static_cast<int>(w), static_cast<int>(h), parent, id, group,
                             (style & ~NoScrollBar) | wxWANTS_CHARS))
        return false;
    SetBackgroundColour(background);
    SetForegroundColour(textColour);
    // Only the pointer is kept, and OnDraw reads it, so the bitmap must live as long as this
    // control.
    skin = skinned ? skinBitmap : nullptr;
    backBuffer = wxBitmap(static_cast<int>(w), static_cast<int>(h));
    // The strip is set aside even while the bar is hidden, so showing the bar does not change
    // where lines wrap.
    box.SetArea(info.left, info.top, info.width - (hasScrollBar ? ScrollStrip : 0), info.height);
    editable = canEdit;
    if (info.font.IsOk())
        VornControl::SetFont(info.font);
    MeasureCharHeight();
    created = true;
    UpdateLineBreaks();
    return true;
}

void VornMultiEdit::MeasureCharHeight()
{
    if (GetHandle() == nullptr)
        return;
    int w = 0;
    int h = 0;
    GetTextExtent("Ag", &w, &h);
    // GetVisibleLines and the scroll sums divide by this, so it must not be 0.
    charHeight = std::max(1, h);
}

// Single characters are measured once and then looked up; longer pieces are measured whole each
// time. SetFont empties the cache, since the widths belong to the font.
int VornMultiEdit::TextWidth(const wxString& piece) const
{
    // A refused edit has no window to measure with.
    if (piece.empty() || GetHandle() == nullptr)
        return 0;
    if (piece.length() == 1)
    {
        const wxUint32 key = piece[0].GetValue();
        const auto known = charWidths.find(key);
        if (known != charWidths.end())
            return known->second;
    }
    int w = 0;
    int h = 0;
    GetTextExtent(piece, &w, &h);
    if (piece.length() == 1)
        charWidths[piece[0].GetValue()] = w;
    return w;
}

MultiEditLayout::Measure VornMultiEdit::Measurer() const
{
    return [this](const wxString& piece) { return TextWidth(piece); };
}

bool VornMultiEdit::SetFont(const wxFont& font)
{
    const bool changed = VornControl::SetFont(font);
    charWidths.clear();
    MeasureCharHeight();
    if (created)
    {
        UpdateLineBreaks();
        CheckForScroll();
        Refresh(false);
    }
    return changed;
}

void VornMultiEdit::UpdateLineBreaks()
{
    layout.Rebuild(text, box.Width(), Measurer());
}

int VornMultiEdit::GetVisibleLines() const
{
    return std::max(0, box.Height()) / charHeight;
}

int VornMultiEdit::MaxFirstLine() const
{
    return std::max(0, layout.LineCount() - GetVisibleLines());
}

void VornMultiEdit::SetSelection(int start, int end)
{
    marks.Select(start, end, GetLength());
}

// Call it after the caret has moved, with its old place. Growing right from 5, the empty selection
// takes 5 as anchor and covers 5 to 6. On the next step the old caret 6 is not the start, so the
// anchor stays 5 and the range becomes 5 to 7.
void VornMultiEdit::ExtendSelection(int oldCaret, int newCaret)
{
    // The end away from the caret stays put.
    int anchor = oldCaret;
    if (!marks.Empty())
        anchor = oldCaret == marks.start ? marks.end : marks.start;
    SetSelection(anchor, newCaret);
}

// Caret and selection are cut to the new length before the text is laid out. Without notify the
// text is marked modified, so the group hears of it when focus is lost; with notify it is told at
// once.
void VornMultiEdit::SetText(const std::string& newText, bool notify)
{
    text = utf8pos::Decode(newText);
    marks.caret = std::clamp(marks.caret, 0, GetLength());
    SetSelection(marks.start, marks.end);
    UpdateLineBreaks();
    CheckForScroll();
    Refresh(false);
    if (!notify)
    {
        modified = true;
        return;
    }
    if (GetGroup() != nullptr)
        Report(true);
    else
        modified = false;
}

void VornMultiEdit::GetText(std::string& out)
{
    out = text.utf8_string();
}

// Needs a group. The flag is cleared first, so a focus loss during the callbacks does not report
// the same change again. The first callback may destroy the edit or take it from its group, hence
// both tests; after the second call no member may be used.
void VornMultiEdit::Report(bool byProgram)
{
    modified = false;
    const auto alive = Watch();
    GetGroup()->ControlSelected(GetId(), this);
    if (alive.expired() || GetGroup() == nullptr)
        return;
    StringValChanged hint(byProgram, text.utf8_string());
    GetGroup()->Update(0, this, &hint);
}

void VornMultiEdit::SetEditable(bool canEdit)
{
    VornTextBox::SetEditable(canEdit);
    Refresh(false);
}

// The bar takes these colours when it is made, and Create overwrites them, so they count only if
// set between Create and the first CheckForScroll.
void VornMultiEdit::SetScrollColours(const wxColour& line, const wxColour& background, const wxColour& highlight)
{
    scrollLine = line;
    scrollBackground = background;
    scrollHighlight = highlight;
}

// Moves by a distance and not to a place: 32 pixels at a line height of 16 add two lines to the
// present position.
void VornMultiEdit::SetScrollPos(double pixels)
{
    if (!std::isfinite(pixels))
        return;
    firstVisibleLine = std::clamp(pixels / charHeight + firstVisibleLine, 0.0, static_cast<double>(MaxFirstLine()));
    CheckForScroll();
    Refresh(false);
}

void VornMultiEdit::ScrollToFraction(double fraction)
{
    if (std::isnan(fraction))
        return;
    firstVisibleLine = std::clamp(fraction, 0.0, 1.0) * MaxFirstLine();
    Refresh(false);
}

void VornMultiEdit::MakeScrollBar()
{
    scrollBar = new VornMultiEditScrollBar(this);
    scrollBar->Create(scrollLine, scrollBackground, scrollHighlight, box.Left() + box.Width() + BarInset, box.Top(),
                      box.Height(), this, -1, nullptr, 0);
    RegisterScrollHandler(scrollBar);
}

void VornMultiEdit::CheckForScroll()
{
    firstVisibleLine = std::clamp(firstVisibleLine, 0.0, static_cast<double>(MaxFirstLine()));
    if (!hasScrollBar || !created || box.Height() <= 0)
        return;
    if (scrollBar == nullptr)
        MakeScrollBar();
    const int lines = layout.LineCount();
    if (GetVisibleLines() < lines)
    {
        // More lines than fit means MaxFirstLine is at least 1, so the division is defined. With
        // 10 lines, 6 in view and the first at 1, the slider stands at 0.25 and the fraction is
        // 0.6.
        scrollBar->SetSliderVal(firstVisibleLine / MaxFirstLine(), false);
        scrollBar->Show(true);
        scrollBar->SetFractionVal(static_cast<double>(GetVisibleLines()) / lines);
    }
    else
    {
        firstVisibleLine = 0.0;
        Refresh(false);
        scrollBar->Hide();
    }
}

void VornMultiEdit::IndexToScreen(int index, int& x, int& y) const
{
    const int position = std::clamp(index, 0, GetLength());
    x = layout.XOf(text, position, Measurer());
    y = static_cast<int>((layout.LineOf(position) - firstVisibleLine) * charHeight);
}

bool VornMultiEdit::ScreenToIndex(int x, int y, int& index) const
{
    const int px = std::clamp(x, 0, std::max(0, box.Width()));
    const int py = std::clamp(y, 0, std::max(0, box.Height()));
    const int line = static_cast<int>(std::floor(static_cast<double>(py) / charHeight + firstVisibleLine));
    if (line >= layout.LineCount())
        index = GetLength();
    else
        index = layout.PositionAt(text, line, px, Measurer());
    return true;
}

bool VornMultiEdit::UpdateCaretPos(int index)
{
    marks.caret = std::clamp(index, 0, GetLength());
    const double before = firstVisibleLine;
    int x = 0;
    int y = 0;
    IndexToScreen(marks.caret, x, y);
    // Line by line, so the view moves as far as the caret needs and no further.
    for (int guard = layout.LineCount(); guard > 0 && y > 0 && y > box.Height() - charHeight; --guard)
    {
        firstVisibleLine += 1.0;
        IndexToScreen(marks.caret, x, y);
    }
    // Up only for a line cut at the top: a click on the top line keeps the
    // text under the pointer.
    for (int guard = layout.LineCount(); guard > 0 && firstVisibleLine == before && firstVisibleLine > 0.0 && y < 0;
         --guard)
    {
        firstVisibleLine = std::max(0.0, firstVisibleLine - 1.0);
        IndexToScreen(marks.caret, x, y);
    }
    return firstVisibleLine != before;
}

void VornMultiEdit::Insert(const std::string& inserted)
{
    ReplaceSelection(utf8pos::Decode(inserted));
}

// A selection is deleted first, which leaves the caret at its start, and the new text goes in
// there. Breaks are rebuilt before the caret moves, because UpdateCaretPos looks up lines in the
// layout.
void VornMultiEdit::ReplaceSelection(const wxString& with)
{
    if (!marks.Empty())
        Delete();
    if (with.empty())
        return;
    text.insert(static_cast<size_t>(marks.caret), with);
    modified = true;
    UpdateLineBreaks();
    UpdateCaretPos(marks.caret + static_cast<int>(with.length()));
    marks.Collapse();
}

void VornMultiEdit::Delete()
{
    if (!marks.Empty())
    {
        text.erase(static_cast<size_t>(marks.start), static_cast<size_t>(marks.end - marks.start));
        modified = true;
        UpdateLineBreaks();
        UpdateCaretPos(marks.start);
    }
    else if (marks.caret < GetLength())
    {
        // Without a selection the character after the caret goes; at the end of the text nothing
        // does.
        text.erase(static_cast<size_t>(marks.caret), 1);
        modified = true;
        UpdateLineBreaks();
        UpdateCaretPos(marks.caret);
    }
    marks.Collapse();
}

void VornMultiEdit::Backspace()
{
    if (!marks.Empty())
    {
        Delete();
        return;
    }
    if (marks.caret > 0)
    {
        text.erase(static_cast<size_t>(marks.caret - 1), 1);
        modified = true;
        UpdateLineBreaks();
        UpdateCaretPos(marks.caret - 1);
    }
    marks.Collapse();
}

// False both for an empty selection and when the text did not reach the clipboard; Ctrl+X relies
// on that to keep the text.
bool VornMultiEdit::CopySelection()
{
    return !marks.Empty()
           && textkeys::PutText(text.Mid(static_cast<size_t>(marks.start), static_cast<size_t>(marks.end - marks.start)));
}

void VornMultiEdit::Paste()
{
    wxString pasted;
    if (textkeys::TakeText(pasted))
        ReplaceSelection(pasted);
}

// Editing keys come first, then Ctrl with a letter, then plain characters, so a Ctrl combination
// is not inserted as text. The branches meet at the end, where bar and picture are brought up to
// date.
void VornMultiEdit::OnTyped(const textkeys::Typed& typed)
{
    const long character = typed.character;
    const bool control = typed.control;
    if (typed.code == WXK_BACK)
        Backspace();
    else if (typed.code == WXK_RETURN || typed.code == WXK_NUMPAD_ENTER)
        ReplaceSelection("\n");
    else if (control && character < 127 && std::isalpha(static_cast<int>(character)))
    {
        switch (std::tolower(static_cast<int>(character)))
        {
        case 'a':
            SetSelection(0, GetLength());
            UpdateCaretPos(GetLength());
            break;
        case 'c':
            CopySelection();
            break;
        case 'x':
            // Only what reached the clipboard is taken away.
            if (CopySelection())
                Delete();
            break;
        case 'v':
            Paste();
            break;
        default:
            break;
        }
    }
    else if (!control && utf8pos::IsTypable(character))
        ReplaceSelection(wxString(wxUniChar(static_cast<wxUint32>(character))));
    CheckForScroll();
    Refresh(false);
}

// The x position is taken from the caret's present place on each call, so no column is remembered
// across a shorter line. Up on the first line goes to position 0, down on the last to the end of
// the text.
void VornMultiEdit::MoveVertically(bool up, bool shift)
{
    const int line = layout.LineOf(marks.caret);
    const int x = layout.XOf(text, marks.caret, Measurer());
    int target = 0;
    if (up)
        target = line == 0 ? 0 : layout.PositionAt(text, line - 1, x, Measurer());
    else
        target = line + 1 >= layout.LineCount() ? GetLength() : layout.PositionAt(text, line + 1, x, Measurer());
    const int oldCaret = marks.caret;
    if (shift)
    {
        UpdateCaretPos(target);
        ExtendSelection(oldCaret, marks.caret);
        return;
    }
    if (!(up && marks.caret == 0))
        UpdateCaretPos(target);
    marks.Collapse();
}

void VornMultiEdit::OnEditKey(wxKeyEvent& event)
{
    const bool shift = event.ShiftDown();
    // Kept before the caret moves, since ExtendSelection needs the old place to find the fixed
    // end.
    const int oldCaret = marks.caret;
    switch (event.GetKeyCode())
    {
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        Delete();
        break;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        if (!shift)
        {
            UpdateCaretPos(marks.caret - 1);
            marks.Collapse();
        }
        else if (marks.caret > 0)
        {
            UpdateCaretPos(marks.caret - 1);
            ExtendSelection(oldCaret, marks.caret);
        }
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        if (!shift)
        {
            UpdateCaretPos(marks.caret + 1);
            marks.Collapse();
        }
        else if (marks.caret < GetLength())
        {
            UpdateCaretPos(marks.caret + 1);
            ExtendSelection(oldCaret, marks.caret);
        }
        break;
    case WXK_UP:
    case WXK_NUMPAD_UP:
    case WXK_DOWN:
    case WXK_NUMPAD_DOWN:
        MoveVertically(event.GetKeyCode() == WXK_UP || event.GetKeyCode() == WXK_NUMPAD_UP, shift);
        break;
    default:
        // Left to the GUI library, which turns it into a character event.
        event.Skip();
        return;
    }
    CheckForScroll();
    Refresh(false);
}

void VornMultiEdit::OnPress(const wxMouseEvent& event)
{
    int index = 0;
    ScreenToIndex(event.GetX() - box.Left(), event.GetY() - box.Top(), index);
    UpdateCaretPos(index);
    // With Shift the side of the click decides. For a selection of 4 to 9, a click at 12 gives 4
    // to 12, one at 6 gives 4 to 6, and one at 2 gives 2 to 9.
    if (!event.ShiftDown())
        marks.Collapse();
    else if (marks.start < marks.caret)
        SetSelection(marks.start, marks.caret);
    else
        SetSelection(marks.caret, marks.end);
    CheckForScroll();
}

void VornMultiEdit::OnDragTo(const wxMouseEvent& event)
{
    // The caret stays where the press put it; the drag moves the end of the
    // selection on the pointer's side of it.
    int index = 0;
    ScreenToIndex(event.GetX() - box.Left(), event.GetY() - box.Top(), index);
    if (index <= marks.caret)
        SetSelection(index, marks.end);
    else
        SetSelection(marks.start, index);
    Refresh(false);
}

// Selects a word with the spaces after it. In "one two  three" a click at 5 gives start 4, and the
// end runs to 7 and over both spaces to 9. A click on the space at 8 first walks back to 6 and
// gives the same range. Bounds are tested before IsSpace, which needs a valid position.
void VornMultiEdit::OnWordClick(int x, int y)
{
    const int n = GetLength();
    int i = 0;
    ScreenToIndex(x - box.Left(), y - box.Top(), i);
    while (i > 0 && i < n && IsSpace(text, i))
        --i;
    int start = i;
    while (start > 0 && !IsSpace(text, start - 1))
        --start;
    int end = i;
    while (end < n && !IsSpace(text, end))
        ++end;
    while (end < n && IsSpace(text, end))
        ++end;
    SetSelection(start, end);
    UpdateCaretPos(end);
    CheckForScroll();
}

void VornMultiEdit::LocalEnterWindow(wxMouseEvent&)
{
    box.PointerEntered(GetEnabled() && IsEditable());
}

void VornMultiEdit::LocalLeaveWindow(wxMouseEvent&)
{
    box.PointerLeft(true);
}

void VornMultiEdit::LocalSetFocus(wxFocusEvent& event)
{
    event.Skip();
    box.FocusGained();
    Refresh(false);
}

void VornMultiEdit::LocalKillFocus(wxFocusEvent& event)
{
    event.Skip();
    box.FocusLost();
    box.EndDrag();
    marks.Collapse();
    Refresh(false);
    // Comes last, because the group's handlers may destroy the edit. Report clears the flag, so
    // unchanged text is not sent again.
    if (GetGroup() != nullptr && modified)
        Report(false);
}

void VornMultiEdit::LocalOnSize(wxSizeEvent& event)
{
    const wxSize size = event.GetSize();
    // A skinned edit keeps the layout of its bitmap, and size events that arrive during Create are
    // ignored.
    if (!created || skin != nullptr || size.x <= 0 || size.y <= 0)
        return;
    backBuffer = wxBitmap(size.x, size.y);
    // The margins at the left and top stay: at width 200 with left 10 and a strip of 13 the text
    // gets 177.
    box.Resize(size.x - box.Left() - (hasScrollBar ? ScrollStrip : 0), size.y - box.Top());
    if (scrollBar != nullptr)
        scrollBar->SetWindowPos(box.Left() + box.Width() + BarInset, box.Top(), -1, std::max(1, box.Height()));
    // The order matters: the new width gives new breaks, the breaks place the caret, and both
    // decide the view and the bar.
    UpdateLineBreaks();
    UpdateCaretPos(marks.caret);
    CheckForScroll();
    Refresh(false);
}

void VornMultiEdit::DrawSingleLine(wxDC& dc, int line, int y)
{
    const int start = layout.LineStart(line);
    const int end = layout.LineEnd(line);
    int from = start;
    int to = start;
    if (IsEditable() && !marks.Empty())
    {
        from = std::clamp(marks.start, start, end);
        to = std::clamp(marks.end, start, end);
    }
    // Three pieces: before, inside and after the selection. A line of 10 to 20 with 14 to 17
    // selected gives 10 to 14, 14 to 17 and 17 to 20. A selection elsewhere is clamped to one
    // point, so the middle piece is empty and gets skipped.
    const int bounds[4] = {start, from, to, end};
    int x = box.Left();
    dc.SetTextForeground(textColour);
    dc.SetTextBackground(selectionColour);
    for (int piece = 0; piece < 3; ++piece)
    {
        if (bounds[piece + 1] <= bounds[piece])
            continue;
        const wxString part = text.Mid(static_cast<size_t>(bounds[piece]),
                                       static_cast<size_t>(bounds[piece + 1] - bounds[piece]));
        dc.SetBackgroundMode(piece == 1 ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(part, x, box.Top() + y);
        x += TextWidth(part);
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void VornMultiEdit::OnDraw(wxDC* dc)
{
    if (!created || !backBuffer.IsOk())
        return;
    {
        // The block releases the buffer before it is selected as the source below; a bitmap can be
        // in only one memory DC at a time.
        wxMemoryDC memory(backBuffer);
        memory.SetFont(GetFont());
        if (skin != nullptr)
        {
            wxMemoryDC source;
            source.SelectObjectAsSource(*skin);
            memory.Blit(0, 0, skin->GetWidth(), skin->GetHeight(), &source, 0, 0, wxCOPY, false);
        }
        else
        {
            memory.SetBackground(wxBrush(GetBackgroundColour()));
            memory.Clear();
        }
        if (box.Width() > 0 && box.Height() > 0)
        {
            memory.SetClippingRegion(box.Left(), box.Top(), box.Width(), box.Height());
            const int first = static_cast<int>(firstVisibleLine);
            const int last = std::min(layout.LineCount() - 1, first + GetVisibleLines() + 1);
            for (int line = first; line <= last; ++line)
            {
                const int y = static_cast<int>((line - firstVisibleLine) * charHeight);
                if (y > -charHeight)
                    DrawSingleLine(memory, line, y);
            }
            int x = 0;
            int y = 0;
            IndexToScreen(marks.caret, x, y);
            if (IsEditable())
                box.DrawCaret(memory, textColour, box.Left() + x, box.Top() + y, box.Top() + y + charHeight);
            memory.DestroyClippingRegion();
        }
    }
    wxMemoryDC source;
    source.SelectObjectAsSource(backBuffer);
    dc->Blit(0, 0, backBuffer.GetWidth(), backBuffer.GetHeight(), &source, 0, 0, wxCOPY, false);
}
