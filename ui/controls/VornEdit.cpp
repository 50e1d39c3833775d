#include "VornUI/VornEdit.h"

#include "VornOhNo/PathHelpers.h"
#include "VornUI/ClassicNumbers.h"
#include "VornUI/PrefixWidths.h"
#include "VornUI/StringValChanged.h"
#include "VornUI/TextFitting.h"
#include "VornUI/TextKeys.h"
#include "VornUI/Utf8Positions.h"
#include "VornUI/VornControlGroupValue.h"
#include "VornUI/VornEditInfo.h"
#include "VornUI/VornEnterPushedHint.h"
#include "VornUI/VornTabbingMachine.h"
#include "VornUtil/TextForms.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cctype>
#include <cwctype>

wxBEGIN_EVENT_TABLE(VornEdit, VornControl)
    EVT_CHAR(VornEdit::LocalChar)
    EVT_LEFT_DOWN(VornEdit::LocalLeftDown)
    EVT_LEFT_UP(VornEdit::LocalLeftUp)
    EVT_LEFT_DCLICK(VornEdit::LocalLeftDClick)
    EVT_MOTION(VornEdit::LocalMotion)
    EVT_ENTER_WINDOW(VornEdit::LocalEnterWindow)
    EVT_LEAVE_WINDOW(VornEdit::LocalLeaveWindow)
    EVT_TIMER(VornEdit::CaretTimerId, VornEdit::LocalTimer)
    EVT_TIMER(VornEdit::ScrollTimerId, VornEdit::ShooftyTimer)
    EVT_SET_FOCUS(VornEdit::LocalSetFocus)
    EVT_KILL_FOCUS(VornEdit::LocalKillFocus)
    EVT_SIZE(VornEdit::LocalOnSize)
wxEND_EVENT_TABLE()

namespace
{
constexpr int CaretBlinkMs = 500;
constexpr int AutoScrollMs = 50;
constexpr int AutoScrollStep = 8;
constexpr int AutoScrollMargin = 8;
constexpr long ReadOnlyRightAlignBit = 0x200;

wxString Wide(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

bool IsSpace(const wxString& text, int position)
{
    return position >= 0 && position < static_cast<int>(text.length())
           && std::iswspace(static_cast<wint_t>(text[static_cast<size_t>(position)].GetValue()));
}
} // namespace

VornEdit::VornEdit()
{
    Init();
}

VornEdit::VornEdit(const wxBitmap* backingBitmap, VornEditInfo& skin, int x, int y,
                   wxWindow* parent, int id, bool canEdit, int style, VornControlGroup* group,
                   long windowStyle)
    : VornControl(x, y, parent, id, group, wxWANTS_CHARS)
{
    Init();
    SetUpSkinned(backingBitmap, skin, canEdit, style, windowStyle);
}

VornEdit::VornEdit(int x, int y, int w, int h, wxWindow* parent, const wxColour& text,
                   const wxColour& background, int id, VornControlGroup* group, long windowStyle)
    : VornControl(x, y, parent, id, group, wxWANTS_CHARS)
{
    Init();
    SetUpPlain(w, h, text, background, windowStyle);
}

VornEdit::~VornEdit()
{
    caretTimer.Stop();
    scrollTimer.Stop();
}

void VornEdit::Init()
{
    allowChangeInFocus = false;
    allowChangeCount = 0;
    blankMode = false;
    rightAlign = false;
    firstClickOnDisplayForm = false;
    backing = nullptr;
    caret = selStart = selEnd = 0;
    scroll = 0;
    dragging = mouseOver = hasFocus = cursorShown = false;
    caretVisible = true;
    textCursor = wxCursor(wxCURSOR_IBEAM);
    modified = true;
}

void VornEdit::CreateTimers()
{
    caretTimer.SetOwner(this, CaretTimerId);
    scrollTimer.SetOwner(this, ScrollTimerId);
}

bool VornEdit::Create(int x, int y, int w, int h, wxWindow* parent, const wxColour& text,
                      const wxColour& background, int id, VornControlGroup* group,
                      long windowStyle)
{
    backing = nullptr;
    if (!VornControl::Create(x, y, parent, id, group, wxWANTS_CHARS))
        return false;
    SetUpPlain(w, h, text, background, windowStyle);
    return true;
}

bool VornEdit::Create(const wxBitmap* backingBitmap, VornEditInfo& skin, int x, int y,
                      wxWindow* parent, int id, bool canEdit, int style, VornControlGroup* group,
                      long windowStyle)
{
    if (!VornControl::Create(x, y, parent, id, group, wxWANTS_CHARS))
        return false;
    SetUpSkinned(backingBitmap, skin, canEdit, style, windowStyle);
    return true;
}

void VornEdit::SetUpPlain(int w, int h, const wxColour& text, const wxColour& background, long windowStyle)
{
    SizeTo(w, h);
    editStyle = EDITSTYLE_STRING;
    editable = false;
    textLeft = textTop = 0;
    textWidth = w;
    textHeight = h;
    textColour = text;
    selectionColour = *wxBLACK;
    backgroundColour = background;
    CreateTimers();
    readOnlyRightAlign = (windowStyle & ReadOnlyRightAlignBit) != 0;
}

void VornEdit::SetUpSkinned(const wxBitmap* backingBitmap, const VornEditInfo& skin, bool canEdit, int style,
                            long windowStyle)
{
    backing = backingBitmap;
    if (backing != nullptr && backing->IsOk())
        SizeTo(backing->GetWidth(), backing->GetHeight());
    else
        SizeTo(skin.left + skin.width, skin.top + skin.height);
    editStyle = style;
    editable = canEdit;
    textLeft = skin.left;
    textTop = skin.top;
    textWidth = skin.width;
    textHeight = skin.height;
    textColour = skin.textColour;
    selectionColour = skin.selectionColour;
    backgroundColour = skin.backgroundColour;
    CreateTimers();
    readOnlyRightAlign = (windowStyle & ReadOnlyRightAlignBit) != 0;
    if (skin.font.IsOk())
        SetFont(skin.font);
}

void VornEdit::SizeTo(int w, int h)
{
    VornWindow::SetSize(w, h);
    if (w > 0 && h > 0)
        work = wxBitmap(w, h);
}

void VornEdit::SetText(const std::string& newText, bool notify)
{
    if (hasFocus && !allowChangeInFocus)
        return;
    text = newText;
    CheckFormating();
    textBeforeEdit = text;
    modified = true;
    caret = selStart = selEnd = scroll = 0;
    if (notify)
    {
        const auto alive = Watch();
        SetAllowChangeInFocus(true);
        if (GetGroup() != nullptr)
        {
            if (auto* values = dynamic_cast<VornControlGroupValue*>(GetGroup()))
                values->ControlDrag(GetId(), this);
            if (alive.expired())
                return;
            SendValue(true);
            if (alive.expired())
                return;
        }
        SetAllowChangeInFocus(false);
    }
    Refresh(false);
}

void VornEdit::GetText(std::string& out)
{
    out = text;
}

void VornEdit::SetEditable(bool canEdit)
{
    editable = canEdit;
    SetCursor(wxNullCursor);
    cursorShown = false;
}

bool VornEdit::IsEditable()
{
    return editable;
}

bool VornEdit::IsTabbable()
{
    return IsEditable() && VornControl::IsTabbable();
}

void VornEdit::TabSetFocus()
{
    SetFocus();
    selStart = 0;
    selEnd = utf8pos::Length(text);
    caret = 0;
    Refresh(false);
}

void VornEdit::SetNewBackingBitmap(const wxBitmap* newBacking)
{
    if (newBacking == nullptr || !newBacking->IsOk())
        return;
    backing = newBacking;
    work = wxBitmap(backing->GetWidth(), backing->GetHeight());
    textWidth = backing->GetWidth() - textLeft;
    textHeight = backing->GetHeight() - textTop;
}

void VornEdit::SetAllowChangeInFocus(bool allow)
{
    if (allow)
    {
        ++allowChangeCount;
        allowChangeInFocus = true;
        return;
    }
    if (allowChangeCount <= 1)
    {
        allowChangeCount = 0;
        allowChangeInFocus = false;
    }
    else
        --allowChangeCount;
}

void VornEdit::SetBackgroundCol(const wxColour& colour)
{
    backgroundColour = colour;
    Refresh(false);
}

void VornEdit::GetSelection(int& start, int& end) const
{
    start = selStart;
    end = selEnd;
}

void VornEdit::GetTextArea(int& left, int& top, int& width, int& height) const
{
    left = textLeft;
    top = textTop;
    width = textWidth;
    height = textHeight;
}

void VornEdit::DoSendTranslation(std::string&)
{
}

std::string VornEdit::GetFloatPrecision()
{
    return "%f";
}

void VornEdit::CheckFormating()
{
    const bool numeric = IsEditable() && !text.empty();
    switch (editStyle)
    {
    case EDITSTYLE_INT:
        if (numeric)
            text = std::to_string(classicnum::ReadInt(text));
        break;
    case EDITSTYLE_REAL:
        if (numeric)
            text = classicnum::FormatReal(GetFloatPrecision(), classicnum::ReadReal(text));
        break;
    case EDITSTYLE_REAL2:
        if (numeric)
            text = classicnum::FormatReal("%.2f", classicnum::ReadReal(text));
        break;
    case EDITSTYLE_LONGITUDE:
        text = MakeInputTextLong(GetLongFromInputText(text));
        break;
    case EDITSTYLE_LATITUDE:
        text = MakeInputTextLat(GetLatFromInputText(text));
        break;
    case EDITSTYLE_DEGREES:
        text = MakeInuptTextDeg(GetDegFromInputText(text));
        break;
    case EDITSTYLE_FILE:
        EnsureCorrectPlatformPath(text);
        break;
    case EDITSTYLE_DIRECTORY:
        EnsureEndingSlash(text);
        EnsureCorrectPlatformPath(text);
        break;
    default:
        break;
    }
    const int n = utf8pos::Length(text);
    caret = std::clamp(caret, 0, n);
    selStart = std::clamp(selStart, 0, n);
    selEnd = std::clamp(selEnd, 0, n);
    Refresh(false);
}

std::string VornEdit::DisplayText() const
{
    switch (editStyle)
    {
    case EDITSTYLE_LONGITUDE:
        return MakeLong(GetLongFromInputText(text));
    case EDITSTYLE_LATITUDE:
        return MakeLat(GetLatFromInputText(text));
    case EDITSTYLE_DEGREES:
        return MakeDeg(GetDegFromInputText(text));
    case EDITSTYLE_FILE:
    case EDITSTYLE_DIRECTORY:
        return MakeUIDisplayFilePath(text, GetFont(), textWidth);
    case EDITSTYLE_REAL:
    case EDITSTYLE_REAL2:
        return FittedNumber();
    default:
        return text;
    }
}

std::string VornEdit::FittedNumber() const
{
    double value = 0.0;
    if (TextWidth(Wide(text)) <= textWidth || !classicnum::ParseReal(text, value))
        return text;
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    std::string shown = text;
    for (int d = decimals - 1; d >= 0; --d)
    {
        shown = classicnum::FormatReal("%." + std::to_string(d) + "f", value);
        if (TextWidth(Wide(shown)) <= textWidth)
            return shown;
    }
    for (int digits = 6; digits >= 1; --digits)
    {
        shown = classicnum::FormatReal("%." + std::to_string(digits) + "g", value);
        if (TextWidth(Wide(shown)) <= textWidth)
            return shown;
    }
    return shown;
}

int VornEdit::TextWidth(const wxString& shown) const
{
    if (shown.empty())
        return 0;
    int w = 0;
    int h = 0;
    GetTextExtent(shown, &w, &h);
    return w;
}

int VornEdit::TextWidth(const std::string& shown, int characters) const
{
    return TextWidth(Wide(shown).Left(static_cast<size_t>(std::max(characters, 0))));
}

int VornEdit::MapMouseToCharacter(const wxString& shown, int x)
{
    const std::vector<int> widths = PrefixWidths(shown, GetFont());
    const int n = static_cast<int>(shown.length());
    if (x >= widths[static_cast<size_t>(n)])
        return n;
    for (int k = n - 1; k >= 0; --k)
        if (x >= (widths[static_cast<size_t>(k)] + widths[static_cast<size_t>(k) + 1]) / 2)
            return k + 1;
    return 0;
}

void VornEdit::SendValue(bool byProgram)
{
    StringValChanged hint(byProgram, text);
    DoSendTranslation(hint.value);
    GetGroup()->Update(0, this, &hint);
}

bool VornEdit::VetCommit()
{
    if (AcceptCommit(text))
        return true;
    text = textBeforeEdit;
    caret = selStart = selEnd = 0;
    CheckFormating();
    modified = false;
    return false;
}

void VornEdit::CommitEnter()
{
    if (!VetCommit())
        return;
    CheckFormating();
    textBeforeEdit = text;
    if (GetGroup() != nullptr)
    {
        const auto alive = Watch();
        SetAllowChangeInFocus(true);
        GetGroup()->ControlSelected(GetId(), this);
        if (alive.expired() || GetGroup() == nullptr)
            return;
        SendValue(false);
        if (alive.expired() || GetGroup() == nullptr)
            return;
        VornEnterPushedHint enter;
        GetGroup()->Update(0, this, &enter);
        if (alive.expired())
            return;
        SetAllowChangeInFocus(false);
    }
    modified = false;
}

void VornEdit::EmptySelectionAtCaret()
{
    selStart = selEnd = caret;
}

void VornEdit::DeleteSelection(std::string& working)
{
    const int from = std::min(selStart, selEnd);
    const int to = std::max(selStart, selEnd);
    working = utf8pos::Erase(working, from, to);
    if (caret == to)
        caret = from;
    caret = std::min(caret, utf8pos::Length(working));
    EmptySelectionAtCaret();
}

// Measures the characters as they are drawn: a password box shows one
// asterisk per character, so its caret and clicks follow the asterisks.
void VornEdit::CaretScrollStep(const std::string& working)
{
    const wxString shown = editStyle == EDITSTYLE_PASSWORD
                               ? wxString(wxUniChar('*'), static_cast<size_t>(utf8pos::Length(working)))
                               : Wide(working);
    const int n = static_cast<int>(shown.length());
    const auto charWidth = [&](int i) {
        return i >= 0 && i < n ? TextWidth(wxString(shown[static_cast<size_t>(i)])) : 0;
    };
    int x = TextWidth(shown.Left(static_cast<size_t>(std::clamp(caret, 0, n)))) + scroll;
    if (x > textWidth)
    {
        for (int i = caret; x > textWidth && i >= 0; --i)
        {
            const int d = charWidth(i);
            x -= d;
            scroll -= d;
        }
    }
    else if (x < 0)
    {
        for (int i = caret - 1; x < 0 && i >= 0 && i < n; ++i)
        {
            const int d = charWidth(i);
            x += d;
            scroll += d;
        }
    }
    if (caret == 0)
        scroll = 0;
    text = working;
    Refresh(false);
}

bool VornEdit::PutOnClipboard(const std::string& working)
{
    const int from = std::min(selStart, selEnd);
    const int to = std::max(selStart, selEnd);
    return textkeys::PutText(Wide(utf8pos::Mid(working, from, to - from)));
}

void VornEdit::Copy()
{
    if (editStyle == EDITSTYLE_PASSWORD || selStart == selEnd)
        return;
    PutOnClipboard(text);
}

void VornEdit::Cut(std::string& working)
{
    if (editStyle == EDITSTYLE_PASSWORD || selStart == selEnd)
        return;
    if (PutOnClipboard(working))
        DeleteSelection(working);
    modified = true;
}

void VornEdit::Paste(std::string& working)
{
    wxString taken;
    if (!textkeys::TakeText(taken))
        return;
    const std::string pasted = taken.utf8_string();
    if (selStart != selEnd)
        DeleteSelection(working);
    working = utf8pos::Insert(working, caret, pasted);
    caret += utf8pos::Length(pasted);
    EmptySelectionAtCaret();
    modified = true;
}

void VornEdit::LocalChar(wxKeyEvent& event)
{
    if (!IsEditable() || !GetEnabled())
        return;
    const textkeys::Typed typed = textkeys::Read(event);
    const long code = typed.code;
    const long character = typed.character;
    const bool control = typed.control;
    if (code == WXK_TAB)
        return;
    std::string working = text;
    if (code == WXK_BACK)
    {
        if (selStart != selEnd)
            DeleteSelection(working);
        else if (caret > 0)
        {
            working = utf8pos::Erase(working, caret - 1, caret);
            --caret;
        }
        EmptySelectionAtCaret();
        modified = true;
    }
    else if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER)
    {
        const auto alive = Watch();
        CommitEnter();
        if (alive.expired())
            return;
        working = text;
        modified = false;
    }
    else if (control && character < 127 && utf8pos::IsTypable(character))
    {
        switch (std::tolower(static_cast<int>(character)))
        {
        case 'a':
            selStart = 0;
            selEnd = caret = utf8pos::Length(working);
            break;
        case 'c':
            Copy();
            break;
        case 'v':
            Paste(working);
            break;
        case 'x':
            Cut(working);
            break;
        default:
            break;
        }
    }
    else if (!control && utf8pos::IsTypable(character))
    {
        if (selStart != selEnd)
            DeleteSelection(working);
        working = utf8pos::Insert(working, caret, utf8pos::Encode(static_cast<unsigned long>(character)));
        ++caret;
        EmptySelectionAtCaret();
        modified = true;
    }
    CaretScrollStep(working);
}

void VornEdit::OnVornKeyDown(wxKeyEvent& event)
{
    if (!IsEditable() || !GetEnabled())
    {
        VornWindow::OnVornKeyDown(event);
        return;
    }
    const int code = event.GetKeyCode();
    const bool shift = event.ShiftDown();
    const int n = utf8pos::Length(text);
    std::string working = text;
    switch (code)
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
        if (selStart != selEnd)
            DeleteSelection(working);
        else if (caret < n)
            working = utf8pos::Erase(working, caret, caret + 1);
        EmptySelectionAtCaret();
        modified = true;
        break;
    case WXK_END:
    case WXK_NUMPAD_END:
        if (shift)
            selStart = selEnd;
        else
            selStart = n;
        selEnd = caret = n;
        break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        if (shift)
            selEnd = selStart;
        else
            selEnd = 0;
        selStart = caret = 0;
        break;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        if (shift)
        {
            if (caret == 0)
                break;
            if (selStart == selEnd || caret == selStart)
                --selStart;
            else
                --selEnd;
            --caret;
        }
        else
        {
            if (caret > 0)
                --caret;
            EmptySelectionAtCaret();
        }
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        if (shift)
        {
            if (caret >= n)
                break;
            if (selStart != selEnd && caret == selStart)
                ++selStart;
            else
                ++selEnd;
            ++caret;
        }
        else
        {
            if (caret < n)
                ++caret;
            EmptySelectionAtCaret();
        }
        break;
    default:
        // Left to the GUI library, which turns it into a character event.
        event.Skip();
        return;
    }
    CaretScrollStep(working);
}

void VornEdit::OnVornKeyUp(wxKeyEvent& event)
{
    if (!IsEditable() || !GetEnabled())
        VornWindow::OnVornKeyUp(event);
}

void VornEdit::LocalEnterWindow(wxMouseEvent&)
{
    if (GetEnabled())
        mouseOver = true;
}

void VornEdit::LocalLeaveWindow(wxMouseEvent&)
{
    if (GetEnabled())
        mouseOver = false;
}

bool VornEdit::InTextArea(int x, int y) const
{
    return x >= textLeft && x <= textLeft + textWidth && y >= textTop && y <= textTop + textHeight;
}

void VornEdit::LocalLeftDown(wxMouseEvent& event)
{
    if (!GetEnabled())
        return;
    if (!IsEditable())
    {
        if (GetGroup() != nullptr)
            GetGroup()->ControlSelected(GetId(), this);
        return;
    }
    const int mx = event.GetX();
    const int my = event.GetY();
    if (!InTextArea(mx, my))
        return;
    if (!hasFocus)
        SetFocus();
    const int x = mx - scroll - textLeft;
    if (editStyle == EDITSTYLE_PASSWORD)
        caret = MapMouseToCharacter(wxString(wxUniChar('*'), static_cast<size_t>(utf8pos::Length(text))), x);
    else if (firstClickOnDisplayForm && (editStyle == EDITSTYLE_FILE || editStyle == EDITSTYLE_DIRECTORY))
    {
        // The box showed the shortened path before it had the focus: map the
        // click from that form onto the full path.
        const std::string display = MakeUIDisplayFilePath(text, GetFont(), textWidth);
        const int p = MapMouseToCharacter(Wide(display), x);
        const std::size_t marker = display.find(".../");
        const int n = utf8pos::Length(text);
        if (marker == std::string::npos)
        {
            caret = std::min(p, n);
            scroll = TextWidth(display, p) - TextWidth(text, caret);
        }
        else if (p <= utf8pos::Length(display.substr(0, marker)) + 4)
            caret = std::min(p, n);
        else
        {
            caret = std::clamp(p + (n - utf8pos::Length(display)), 0, n);
            scroll = TextWidth(display, p) - TextWidth(text, caret);
        }
    }
    else
        caret = MapMouseToCharacter(Wide(text), x);
    EmptySelectionAtCaret();
    firstClickOnDisplayForm = false;
    Refresh(false);
    dragging = true;
    CaptureMouse();
}

void VornEdit::LocalLeftUp(wxMouseEvent&)
{
    if (!GetEnabled() || !IsEditable())
        return;
    dragging = false;
    ReleaseMouse();
}

void VornEdit::OnCaptureLost()
{
    dragging = false;
    scrollTimer.Stop();
    VornControl::OnCaptureLost();
}

void VornEdit::LocalMotion(wxMouseEvent& event)
{
    if (!IsEditable() || !GetEnabled())
        return;
    const int mx = event.GetX();
    const int my = event.GetY();
    if (!dragging)
    {
        if (!mouseOver)
            return;
        const bool inside = InTextArea(mx, my);
        if (inside && !cursorShown)
        {
            SetCursor(textCursor);
            cursorShown = true;
        }
        else if (!inside && cursorShown)
        {
            SetCursor(wxNullCursor);
            cursorShown = false;
        }
        return;
    }
    const int x = std::clamp(mx - scroll - textLeft, -scroll, -scroll + textWidth);
    const wxString shown = editStyle == EDITSTYLE_PASSWORD
                               ? wxString(wxUniChar('*'), static_cast<size_t>(utf8pos::Length(text)))
                               : Wide(text);
    const int p = MapMouseToCharacter(shown, x);
    if (p < caret)
        selStart = p;
    else
        selEnd = p;
    Refresh(false);
    const int n = utf8pos::Length(text);
    bool stepped = false;
    if (mx - textLeft < AutoScrollMargin && selStart > 0 && scroll < 0)
    {
        scroll = std::min(scroll + AutoScrollStep, 0);
        stepped = true;
    }
    else if (mx > textLeft + textWidth && selEnd < n)
    {
        scroll -= AutoScrollStep;
        stepped = true;
    }
    if (stepped)
    {
        savedMouseEvent = event;
        scrollTimer.StartOnce(AutoScrollMs);
    }
}

void VornEdit::ShooftyTimer(wxTimerEvent&)
{
    if (!dragging)
        return;
    wxMouseEvent again(savedMouseEvent);
    again.SetEventObject(this);
    AddPendingEvent(again);
}

void VornEdit::LocalLeftDClick(wxMouseEvent& event)
{
    if (!GetEnabled() || !IsEditable())
    {
        if (GetGroup() != nullptr)
            GetGroup()->ControlDoubleClick(GetId(), this);
        return;
    }
    if (!InTextArea(event.GetX(), event.GetY()))
        return;
    const wxString wide = Wide(text);
    const int n = static_cast<int>(wide.length());
    int p = MapMouseToCharacter(wide, event.GetX() - scroll - textLeft);
    if (IsSpace(wide, p))
    {
        while (p >= 0 && IsSpace(wide, p))
            --p;
        p = std::max(p, 0);
    }
    int start = p;
    while (start >= 0 && !IsSpace(wide, start))
        --start;
    selStart = start + 1;
    int end = p;
    while (end < n && !IsSpace(wide, end))
        ++end;
    while (end < n && IsSpace(wide, end))
        ++end;
    selEnd = end;
    caret = selEnd;
    Refresh(false);
}

void VornEdit::LocalTimer(wxTimerEvent&)
{
    caretVisible = !caretVisible;
    Refresh(false);
}

void VornEdit::LocalSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (!GetEnabled())
        return;
    firstClickOnDisplayForm = true;
    hasFocus = true;
    caretVisible = true;
    caretTimer.Start(CaretBlinkMs);
    Refresh(false);
    modified = false;
    textBeforeEdit = text;
}

void VornEdit::LocalKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (!GetEnabled())
        return;
    hasFocus = false;
    // The text shown without the focus starts at the box's left edge, not
    // where the caret had scrolled it.
    scroll = 0;
    caretTimer.Stop();
    ReleaseMouse();
    Refresh(false);
    if (modified && VetCommit())
    {
        CheckFormating();
        textBeforeEdit = text;
    }
    if (GetGroup() != nullptr && modified)
    {
        modified = false;
        const auto alive = Watch();
        GetGroup()->ControlSelected(GetId(), this);
        if (alive.expired())
            return;
        if (GetGroup() != nullptr)
            SendValue(false);
        if (alive.expired())
            return;
    }
    scroll = caret = selStart = selEnd = 0;
    if (IsShown())
    {
        wxClientDC dc(this);
        OnDraw(&dc);
    }
    modified = false;
}

void VornEdit::LocalOnSize(wxSizeEvent& event)
{
    if (backing != nullptr)
        return;
    const wxSize size = event.GetSize();
    if (size.x > 0 && size.y > 0)
        work = wxBitmap(size.x, size.y);
    textWidth = size.x - textLeft;
    textHeight = size.y - textTop;
}

void VornEdit::OnDraw(wxDC* dc)
{
    if (!IsShown() || (GetParent() != nullptr && !GetParent()->IsShown()) || !work.IsOk())
        return;
    wxMemoryDC memory(work);
    memory.SetFont(GetFont());
    const bool plain = plainWhenReadOnly && !IsEditable();
    if (plain)
    {
        const wxColour ground = GetParent() != nullptr ? GetParent()->GetBackgroundColour() : backgroundColour;
        memory.SetBackground(wxBrush(ground, wxBRUSHSTYLE_SOLID));
        memory.Clear();
    }
    else if (backing != nullptr && backing->IsOk())
    {
        wxMemoryDC source;
        source.SelectObjectAsSource(*backing);
        memory.Blit(0, 0, backing->GetWidth(), backing->GetHeight(), &source, 0, 0, wxCOPY, false);
    }
    else
    {
        memory.SetBackground(wxBrush(backgroundColour, wxBRUSHSTYLE_SOLID));
        memory.Clear();
    }
    if (!blankMode)
    {
        memory.SetTextForeground(plain ? wxColour((textColour.Red() * 3 + 128) / 4, (textColour.Green() * 3 + 128) / 4,
                                                  (textColour.Blue() * 3 + 128) / 4)
                                       : textColour);
        memory.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        memory.SetClippingRegion(textLeft, textTop, textWidth, textHeight);
        if (editStyle == EDITSTYLE_SHORT && utf8pos::Length(text) > ShortLength)
        {
            text = utf8pos::Left(text, ShortLength);
            caret = ShortLength;
        }
        std::string shown = hasFocus ? text : DisplayText();
        if (editStyle == EDITSTYLE_PASSWORD)
            shown.assign(static_cast<size_t>(utf8pos::Length(text)), '*');
        const wxString wide = Wide(shown);
        const int n = static_cast<int>(wide.length());
        if ((!IsEditable() && readOnlyRightAlign) || (rightAlign && !hasFocus))
            memory.DrawText(wide, textLeft + textWidth - TextWidth(wide), textTop);
        else
        {
            const int from = std::clamp(std::min(selStart, selEnd), 0, n);
            const int to = std::clamp(std::max(selStart, selEnd), 0, n);
            if (from == to)
                memory.DrawText(wide, textLeft + scroll, textTop);
            else
            {
                const wxString first = wide.Left(static_cast<size_t>(from));
                const wxString selected = wide.Mid(static_cast<size_t>(from), static_cast<size_t>(to - from));
                const wxString last = wide.Mid(static_cast<size_t>(to));
                const int firstWidth = TextWidth(first);
                if (from != 0)
                    memory.DrawText(first, textLeft + scroll, textTop);
                memory.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
                memory.SetTextBackground(selectionColour);
                memory.DrawText(selected, textLeft + scroll + firstWidth, textTop);
                memory.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
                memory.DrawText(last, textLeft + scroll + firstWidth + TextWidth(selected), textTop);
            }
            if (IsEditable() && hasFocus && caretVisible)
            {
                const wxPen previous = memory.GetPen();
                memory.SetPen(wxPen(textColour, 2, wxPENSTYLE_SOLID));
                const int x = textLeft + scroll + TextWidth(wide.Left(static_cast<size_t>(std::clamp(caret, 0, n))));
                memory.DrawLine(x, textTop, x, textTop + textHeight);
                memory.SetPen(previous);
            }
        }
        memory.DestroyClippingRegion();
    }
    memory.SelectObject(wxNullBitmap);
    wxMemoryDC source;
    source.SelectObjectAsSource(work);
    dc->Blit(0, 0, work.GetWidth(), work.GetHeight(), &source, 0, 0, wxCOPY, false);
}
