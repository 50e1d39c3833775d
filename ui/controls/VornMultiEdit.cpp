#include "VornUI/VornMultiEdit.h"

#include "VornUI/StringValChanged.h"
#include "VornUI/TextKeys.h"
#include "VornUI/Utf8Positions.h"
#include "VornUI/VornControlGroup.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornMultiEditScrollBar.h"
#include "VornUI/VornTabbingMachine.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cwctype>

wxBEGIN_EVENT_TABLE(VornMultiEdit, VornControl)
    EVT_CHAR(VornMultiEdit::LocalChar)
    EVT_LEFT_DOWN(VornMultiEdit::LocalLeftDown)
    EVT_LEFT_UP(VornMultiEdit::LocalLeftUp)
    EVT_LEFT_DCLICK(VornMultiEdit::LocalLeftDClick)
    EVT_MOTION(VornMultiEdit::LocalMotion)
    EVT_ENTER_WINDOW(VornMultiEdit::LocalEnterWindow)
    EVT_LEAVE_WINDOW(VornMultiEdit::LocalLeaveWindow)
    EVT_TIMER(VornMultiEdit::CaretTimerId, VornMultiEdit::LocalTimer)
    EVT_SET_FOCUS(VornMultiEdit::LocalSetFocus)
    EVT_KILL_FOCUS(VornMultiEdit::LocalKillFocus)
    EVT_SIZE(VornMultiEdit::LocalOnSize)
wxEND_EVENT_TABLE()

namespace
{
constexpr int CaretBlinkMs = 500;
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
    if (x < 0 || y < 0 || x >= skin.GetWidth() || y >= skin.GetHeight())
        return wxColour();
    const wxImage pixel = skin.GetSubBitmap(wxRect(x, y, 1, 1)).ConvertToImage();
    return wxColour(pixel.GetRed(0, 0), pixel.GetGreen(0, 0), pixel.GetBlue(0, 0));
}
} // namespace

VornMultiEdit::VornMultiEdit()
{
    Init();
}

VornMultiEdit::VornMultiEdit(const wxBitmap* skinBitmap, VornEditInfo& info, int x, int y, wxWindow* parent,
                             int id, bool canEdit, VornControlGroup* group, long style)
{
    Init();
    Create(skinBitmap, info, x, y, parent, id, canEdit, group, style);
}

VornMultiEdit::~VornMultiEdit()
{
    caretTimer.Stop();
    RemoveScrollHandler();
}

void VornMultiEdit::Init()
{
    textCursor = wxCursor(wxCURSOR_IBEAM);
    caretTimer.SetOwner(this, CaretTimerId);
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
    skin = skinned ? skinBitmap : nullptr;
    backBuffer = wxBitmap(static_cast<int>(w), static_cast<int>(h));
    textLeft = info.left;
    textTop = info.top;
    textWidth = info.width - (hasScrollBar ? ScrollStrip : 0);
    textHeight = info.height;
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
    charHeight = std::max(1, h);
}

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
    layout.Rebuild(text, textWidth, Measurer());
}

int VornMultiEdit::GetVisibleLines() const
{
    return std::max(0, textHeight) / charHeight;
}

int VornMultiEdit::MaxFirstLine() const
{
    return std::max(0, layout.LineCount() - GetVisibleLines());
}

void VornMultiEdit::GetTextArea(int& left, int& top, int& width, int& height) const
{
    left = textLeft;
    top = textTop;
    width = textWidth;
    height = textHeight;
}

void VornMultiEdit::GetSelection(int& start, int& end) const
{
    start = selStart;
    end = selEnd;
}

void VornMultiEdit::SetSelection(int start, int end)
{
    const int n = GetLength();
    selStart = std::clamp(std::min(start, end), 0, n);
    selEnd = std::clamp(std::max(start, end), 0, n);
}

void VornMultiEdit::CollapseSelection()
{
    SetSelection(caret, caret);
}

void VornMultiEdit::ExtendSelection(int oldCaret, int newCaret)
{
    // The end away from the caret stays put.
    int anchor = oldCaret;
    if (HasSelection())
        anchor = oldCaret == selStart ? selEnd : selStart;
    SetSelection(anchor, newCaret);
}

void VornMultiEdit::SetText(const std::string& newText, bool notify)
{
    text = utf8pos::Decode(newText);
    caret = std::clamp(caret, 0, GetLength());
    SetSelection(selStart, selEnd);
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
    editable = canEdit;
    SetCursor(wxNullCursor);
    cursorSet = false;
    Refresh(false);
}

bool VornMultiEdit::IsEditable()
{
    return editable;
}

bool VornMultiEdit::IsTabbable()
{
    return IsEditable() && VornControl::IsTabbable();
}

void VornMultiEdit::TabSetFocus()
{
    SetFocus();
    SetSelection(0, GetLength());
    caret = 0;
    Refresh(false);
}

void VornMultiEdit::SetScrollColours(const wxColour& line, const wxColour& background, const wxColour& highlight)
{
    scrollLine = line;
    scrollBackground = background;
    scrollHighlight = highlight;
}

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
    scrollBar->Create(scrollLine, scrollBackground, scrollHighlight, textLeft + textWidth + BarInset, textTop,
                      textHeight, this, -1, nullptr, 0);
    RegisterScrollHandler(scrollBar);
}

void VornMultiEdit::CheckForScroll()
{
    firstVisibleLine = std::clamp(firstVisibleLine, 0.0, static_cast<double>(MaxFirstLine()));
    if (!hasScrollBar || !created || textHeight <= 0)
        return;
    if (scrollBar == nullptr)
        MakeScrollBar();
    const int lines = layout.LineCount();
    if (GetVisibleLines() < lines)
    {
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
    const int px = std::clamp(x, 0, std::max(0, textWidth));
    const int py = std::clamp(y, 0, std::max(0, textHeight));
    const int line = static_cast<int>(std::floor(static_cast<double>(py) / charHeight + firstVisibleLine));
    if (line >= layout.LineCount())
        index = GetLength();
    else
        index = layout.PositionAt(text, line, px, Measurer());
    return true;
}

bool VornMultiEdit::UpdateCaretPos(int index)
{
    caret = std::clamp(index, 0, GetLength());
    const double before = firstVisibleLine;
    int x = 0;
    int y = 0;
    IndexToScreen(caret, x, y);
    // Line by line, so the view moves as far as the caret needs and no further.
    for (int guard = layout.LineCount(); guard > 0 && y > 0 && y > textHeight - charHeight; --guard)
    {
        firstVisibleLine += 1.0;
        IndexToScreen(caret, x, y);
    }
    // Up only for a line cut at the top: a click on the top line keeps the
    // text under the pointer.
    for (int guard = layout.LineCount(); guard > 0 && firstVisibleLine == before && firstVisibleLine > 0.0 && y < 0;
         --guard)
    {
        firstVisibleLine = std::max(0.0, firstVisibleLine - 1.0);
        IndexToScreen(caret, x, y);
    }
    return firstVisibleLine != before;
}

void VornMultiEdit::Insert(const std::string& inserted)
{
    ReplaceSelection(utf8pos::Decode(inserted));
}

void VornMultiEdit::ReplaceSelection(const wxString& with)
{
    if (HasSelection())
        Delete();
    if (with.empty())
        return;
    text.insert(static_cast<size_t>(caret), with);
    modified = true;
    UpdateLineBreaks();
    UpdateCaretPos(caret + static_cast<int>(with.length()));
    CollapseSelection();
}

void VornMultiEdit::Delete()
{
    if (HasSelection())
    {
        text.erase(static_cast<size_t>(selStart), static_cast<size_t>(selEnd - selStart));
        modified = true;
        UpdateLineBreaks();
        UpdateCaretPos(selStart);
    }
    else if (caret < GetLength())
    {
        text.erase(static_cast<size_t>(caret), 1);
        modified = true;
        UpdateLineBreaks();
        UpdateCaretPos(caret);
    }
    CollapseSelection();
}

void VornMultiEdit::Backspace()
{
    if (HasSelection())
    {
        Delete();
        return;
    }
    if (caret > 0)
    {
        text.erase(static_cast<size_t>(caret - 1), 1);
        modified = true;
        UpdateLineBreaks();
        UpdateCaretPos(caret - 1);
    }
    CollapseSelection();
}

bool VornMultiEdit::CopySelection()
{
    return HasSelection()
           && textkeys::PutText(text.Mid(static_cast<size_t>(selStart), static_cast<size_t>(selEnd - selStart)));
}

void VornMultiEdit::Paste()
{
    wxString pasted;
    if (textkeys::TakeText(pasted))
        ReplaceSelection(pasted);
}

void VornMultiEdit::LocalChar(wxKeyEvent& event)
{
    if (!IsEditable() || !GetEnabled())
        return;
    const textkeys::Typed typed = textkeys::Read(event);
    const long code = typed.code;
    const long character = typed.character;
    const bool control = typed.control;
    if (code == WXK_TAB)
        return;
    if (code == WXK_BACK)
        Backspace();
    else if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER)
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

void VornMultiEdit::MoveVertically(bool up, bool shift)
{
    const int line = layout.LineOf(caret);
    const int x = layout.XOf(text, caret, Measurer());
    int target = 0;
    if (up)
        target = line == 0 ? 0 : layout.PositionAt(text, line - 1, x, Measurer());
    else
        target = line + 1 >= layout.LineCount() ? GetLength() : layout.PositionAt(text, line + 1, x, Measurer());
    const int oldCaret = caret;
    if (shift)
    {
        UpdateCaretPos(target);
        ExtendSelection(oldCaret, caret);
        return;
    }
    if (!(up && caret == 0))
        UpdateCaretPos(target);
    CollapseSelection();
}

void VornMultiEdit::OnVornKeyDown(wxKeyEvent& event)
{
    if (!IsEditable() || !GetEnabled())
    {
        VornWindow::OnVornKeyDown(event);
        return;
    }
    const bool shift = event.ShiftDown();
    const int oldCaret = caret;
    switch (event.GetKeyCode())
    {
    case WXK_TAB:
        if (GetTabbingMachine() != nullptr)
        {
            if (shift)
                GetTabbingMachine()->ShiftTabKeyPressed(this);
            else
                GetTabbingMachine()->TabKeyPressed(this);
        }
        return;
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        Delete();
        break;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        if (!shift)
        {
            UpdateCaretPos(caret - 1);
            CollapseSelection();
        }
        else if (caret > 0)
        {
            UpdateCaretPos(caret - 1);
            ExtendSelection(oldCaret, caret);
        }
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        if (!shift)
        {
            UpdateCaretPos(caret + 1);
            CollapseSelection();
        }
        else if (caret < GetLength())
        {
            UpdateCaretPos(caret + 1);
            ExtendSelection(oldCaret, caret);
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

void VornMultiEdit::OnVornKeyUp(wxKeyEvent& event)
{
    if (!IsEditable() || !GetEnabled())
        VornWindow::OnVornKeyUp(event);
}

bool VornMultiEdit::InTextArea(int x, int y) const
{
    return x >= textLeft && x <= textLeft + textWidth && y >= textTop && y <= textTop + textHeight;
}

void VornMultiEdit::LocalLeftDown(wxMouseEvent& event)
{
    if (!GetEnabled() || !IsEditable() || !InTextArea(event.GetX(), event.GetY()))
        return;
    if (!hasFocus)
        SetFocus();
    int index = 0;
    ScreenToIndex(event.GetX() - textLeft, event.GetY() - textTop, index);
    UpdateCaretPos(index);
    if (!event.ShiftDown())
        CollapseSelection();
    else if (selStart < caret)
        SetSelection(selStart, caret);
    else
        SetSelection(caret, selEnd);
    selecting = true;
    CheckForScroll();
    CaptureMouse();
    Refresh(false);
}

void VornMultiEdit::LocalMotion(wxMouseEvent& event)
{
    if (!GetEnabled() || !IsEditable())
        return;
    const int mx = event.GetX();
    const int my = event.GetY();
    if (!selecting)
    {
        if (!mouseInside)
            return;
        const bool inside = InTextArea(mx, my);
        if (inside && !cursorSet)
            SetCursor(textCursor);
        else if (!inside && cursorSet)
            SetCursor(wxNullCursor);
        cursorSet = inside;
        return;
    }
    // The caret stays where the press put it; the drag moves the end of the
    // selection on the pointer's side of it.
    int index = 0;
    ScreenToIndex(mx - textLeft, my - textTop, index);
    if (index <= caret)
        SetSelection(index, selEnd);
    else
        SetSelection(selStart, index);
    Refresh(false);
}

void VornMultiEdit::LocalLeftUp(wxMouseEvent&)
{
    selecting = false;
    ReleaseMouse();
}

void VornMultiEdit::OnCaptureLost()
{
    selecting = false;
    VornControl::OnCaptureLost();
}

void VornMultiEdit::LocalLeftDClick(wxMouseEvent& event)
{
    if (!GetEnabled() || !IsEditable() || !InTextArea(event.GetX(), event.GetY()))
        return;
    const int n = GetLength();
    int i = 0;
    ScreenToIndex(event.GetX() - textLeft, event.GetY() - textTop, i);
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
    Refresh(false);
}

void VornMultiEdit::LocalEnterWindow(wxMouseEvent&)
{
    mouseInside = true;
    if (GetEnabled() && IsEditable())
    {
        SetCursor(textCursor);
        cursorSet = true;
    }
}

void VornMultiEdit::LocalLeaveWindow(wxMouseEvent&)
{
    mouseInside = false;
    SetCursor(wxNullCursor);
    cursorSet = false;
}

void VornMultiEdit::LocalSetFocus(wxFocusEvent& event)
{
    event.Skip();
    hasFocus = true;
    caretPhase = true;
    caretTimer.Start(CaretBlinkMs);
    Refresh(false);
}

void VornMultiEdit::LocalTimer(wxTimerEvent&)
{
    caretPhase = !caretPhase;
    Refresh(false);
}

void VornMultiEdit::LocalKillFocus(wxFocusEvent& event)
{
    event.Skip();
    hasFocus = false;
    caretTimer.Stop();
    selecting = false;
    ReleaseMouse();
    CollapseSelection();
    Refresh(false);
    if (GetGroup() != nullptr && modified)
        Report(false);
}

void VornMultiEdit::LocalOnSize(wxSizeEvent& event)
{
    const wxSize size = event.GetSize();
    if (!created || skin != nullptr || size.x <= 0 || size.y <= 0)
        return;
    backBuffer = wxBitmap(size.x, size.y);
    textWidth = size.x - textLeft - (hasScrollBar ? ScrollStrip : 0);
    textHeight = size.y - textTop;
    if (scrollBar != nullptr)
        scrollBar->SetWindowPos(textLeft + textWidth + BarInset, textTop, -1, std::max(1, textHeight));
    UpdateLineBreaks();
    UpdateCaretPos(caret);
    CheckForScroll();
    Refresh(false);
}

void VornMultiEdit::DrawSingleLine(wxDC& dc, int line, int y)
{
    const int start = layout.LineStart(line);
    const int end = layout.LineEnd(line);
    int from = start;
    int to = start;
    if (IsEditable() && HasSelection())
    {
        from = std::clamp(selStart, start, end);
        to = std::clamp(selEnd, start, end);
    }
    const int bounds[4] = {start, from, to, end};
    int x = textLeft;
    dc.SetTextForeground(textColour);
    dc.SetTextBackground(selectionColour);
    for (int piece = 0; piece < 3; ++piece)
    {
        if (bounds[piece + 1] <= bounds[piece])
            continue;
        const wxString part = text.Mid(static_cast<size_t>(bounds[piece]),
                                       static_cast<size_t>(bounds[piece + 1] - bounds[piece]));
        dc.SetBackgroundMode(piece == 1 ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(part, x, textTop + y);
        x += TextWidth(part);
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

void VornMultiEdit::DrawBlinkingCaret(wxDC& dc, int x, int y)
{
    if (!IsEditable() || !hasFocus || !caretPhase)
        return;
    const wxPen previous = dc.GetPen();
    dc.SetPen(wxPen(textColour, 2, wxPENSTYLE_SOLID));
    dc.DrawLine(textLeft + x, textTop + y, textLeft + x, textTop + y + charHeight);
    dc.SetPen(previous);
}

void VornMultiEdit::OnDraw(wxDC* dc)
{
    if (!created || !backBuffer.IsOk())
        return;
    {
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
        if (textWidth > 0 && textHeight > 0)
        {
            memory.SetClippingRegion(textLeft, textTop, textWidth, textHeight);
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
            IndexToScreen(caret, x, y);
            DrawBlinkingCaret(memory, x, y);
            memory.DestroyClippingRegion();
        }
    }
    wxMemoryDC source;
    source.SelectObjectAsSource(backBuffer);
    dc->Blit(0, 0, backBuffer.GetWidth(), backBuffer.GetHeight(), &source, 0, 0, wxCOPY, false);
}
