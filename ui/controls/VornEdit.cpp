/*
 * Runs a one-line text box whose value is UTF-8 text, with caret and selection counted in
 * characters and a scroll offset in pixels that moves the drawing. Key handlers change a working
 * copy, which CaretScrollStep stores in text after bringing the caret into view. Enter and the
 * loss of focus put the text through VetCommit and CheckFormating and report it to the group,
 * whose handlers may destroy the box, so a watch is tested before members are used again. Without
 * the focus or after Enter the box can show a shortened or converted form, while text keeps the
 * full value.
 */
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
#include "VornUtil/TextForms.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cctype>
#include <cwctype>

wxBEGIN_EVENT_TABLE(VornEdit, VornTextBox)
    EVT_ENTER_WINDOW(VornEdit::LocalEnterWindow)
    EVT_LEAVE_WINDOW(VornEdit::LocalLeaveWindow)
    EVT_TIMER(VornEdit::ScrollTimerId, VornEdit::ShooftyTimer)
    EVT_SET_FOCUS(VornEdit::LocalSetFocus)
    EVT_KILL_FOCUS(VornEdit::LocalKillFocus)
    EVT_SIZE(VornEdit::LocalOnSize)
wxEND_EVENT_TABLE()

namespace
{
// Dragging past an edge scrolls 8 pixels per step with 50 ms between steps, so about 160 pixels a
// second while the pointer rests.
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

// Init comes before the set-up in the constructors, as it would otherwise reset the backing that
// SetUpSkinned has just stored.
VornEdit::VornEdit(const wxBitmap* backingBitmap, VornEditInfo& skin, int x, int y,
                   wxWindow* parent, int id, bool canEdit, int style, VornControlGroup* group,
                   long windowStyle)
    : VornTextBox(x, y, parent, id, group, wxWANTS_CHARS)
{
    Init();
    SetUpSkinned(backingBitmap, skin, canEdit, style, windowStyle);
}

VornEdit::VornEdit(int x, int y, int w, int h, wxWindow* parent, const wxColour& text,
                   const wxColour& background, int id, VornControlGroup* group, long windowStyle)
    : VornTextBox(x, y, parent, id, group, wxWANTS_CHARS)
{
    Init();
    SetUpPlain(w, h, text, background, windowStyle);
}

VornEdit::~VornEdit()
{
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
    marks.Reset();
    scroll = 0;
    modified = true;
}

void VornEdit::CreateTimers()
{
    // The id must match the event table entry, or the ticks would not reach ShooftyTimer.
    scrollTimer.SetOwner(this, ScrollTimerId);
}

// Second step for a box made with the default constructor. If the window cannot be created, false
// is returned and the set-up is skipped.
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
    box.SetArea(0, 0, w, h);
    textColour = text;
    selectionColour = *wxBLACK;
    backgroundColour = background;
    CreateTimers();
    readOnlyRightAlign = (windowStyle & ReadOnlyRightAlignBit) != 0;
}

void VornEdit::SetUpSkinned(const wxBitmap* backingBitmap, const VornEditInfo& skin, bool canEdit, int style,
                            long windowStyle)
{
    // Only the pointer is kept, so the bitmap must outlive the box or be replaced through
    // SetNewBackingBitmap first.
    backing = backingBitmap;
    // Without a usable bitmap the window reaches to the far edges of the text area: left 4 and
    // width 100 give 104.
    if (backing != nullptr && backing->IsOk())
        SizeTo(backing->GetWidth(), backing->GetHeight());
    else
        SizeTo(skin.left + skin.width, skin.top + skin.height);
    editStyle = style;
    editable = canEdit;
    box.SetArea(skin.left, skin.top, skin.width, skin.height);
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
    // While the box has the focus, a text set by the program is dropped without notice, unless
    // SetAllowChangeInFocus permits it.
    if (box.Focused() && !allowChangeInFocus)
        return;
    text = newText;
    CheckFormating();
    // Taken after formatting, so that a refused edit returns to the formatted text.
    textBeforeEdit = text;
    modified = true;
    marks.Reset();
    scroll = 0;
    if (notify)
    {
        const auto alive = Watch();
        // Lets handlers that run below set this box's text again although it has the focus.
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

int VornEdit::GetLength() const
{
    return utf8pos::Length(text);
}

void VornEdit::SetNewBackingBitmap(const wxBitmap* newBacking)
{
    if (newBacking == nullptr || !newBacking->IsOk())
        return;
    backing = newBacking;
    work = wxBitmap(backing->GetWidth(), backing->GetHeight());
    box.Resize(backing->GetWidth() - box.Left(), backing->GetHeight() - box.Top());
}

// Counts nested permissions, so an inner caller cannot end an outer one. After true, true, false
// the count is 1 and changes are still allowed; the next false brings 0 and ends it. A surplus
// false leaves the count at 0.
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

void VornEdit::DoSendTranslation(std::string&)
{
}

std::string VornEdit::GetFloatPrecision()
{
    return "%f";
}

void VornEdit::CheckFormating()
{
    // An empty box stays empty rather than turning into a number, and a read-only box keeps the
    // number text it was given. The coordinate and path styles below are converted regardless.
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
        // The slash goes on first, so that the platform step works on the finished path.
        EnsureEndingSlash(text);
        EnsureCorrectPlatformPath(text);
        break;
    default:
        break;
    }
    // The new form may be shorter than the old, which would leave the marks beyond its end.
    marks.Clamp(utf8pos::Length(text));
    Refresh(false);
}

// Derives what is drawn from text without changing it, so the full value is still there when
// editing resumes.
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
        return MakeUIDisplayFilePath(text, GetFont(), box.Width());
    case EDITSTYLE_REAL:
    case EDITSTYLE_REAL2:
        return FittedNumber();
    case EDITSTYLE_STRING:
        // Names have no longest value: one too wide ends in an ellipsis.
        return UIClipText(text, GetFont(), box.Width());
    default:
        return text;
    }
}

std::string VornEdit::GetShownText() const
{
    if (editStyle == EDITSTYLE_PASSWORD)
        return std::string(static_cast<size_t>(utf8pos::Length(text)), '*');
    return ShowsDisplayForm() ? DisplayText() : text;
}

// CommitEnter sets committed while the focus stays in the box; the next key or press comes here to
// go back to the editable text, seen from its start.
void VornEdit::LeaveDisplayForm()
{
    if (!committed)
        return;
    committed = false;
    scroll = 0;
}

// Shortens a number by rounding instead of cutting digits off, which would show another value.
// 3.14159 has five decimals, so 3.1416, 3.142 and so on down to 3 are tried. A text that fits or
// cannot be read as a number is returned unchanged.
std::string VornEdit::FittedNumber() const
{
    double value = 0.0;
    if (TextWidth(Wide(text)) <= box.Width() || !classicnum::ParseReal(text, value))
        return text;
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
    std::string shown = text;
    for (int d = decimals - 1; d >= 0; --d)
    {
        shown = classicnum::FormatReal("%." + std::to_string(d) + "f", value);
        if (TextWidth(Wide(shown)) <= box.Width())
            return shown;
    }
    // Reached when even the whole number is too wide. 1234567 becomes 1.23457e+06, then loses
    // digits down to 1e+06; that last form is returned even if it does not fit.
    for (int digits = 6; digits >= 1; --digits)
    {
        shown = classicnum::FormatReal("%." + std::to_string(digits) + "g", value);
        if (TextWidth(Wide(shown)) <= box.Width())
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
    // widths[k] is the width of the first k characters. A click counts for the gap nearer to it:
    // with widths 0, 10 and 20, x = 14 is short of the middle at 15 and gives 1, x = 16 gives 2,
    // and x = 3 gives 0.
    const std::vector<int> widths = PrefixWidths(shown, GetFont());
    const int n = static_cast<int>(shown.length());
    if (x >= widths[static_cast<size_t>(n)])
        return n;
    for (int k = n - 1; k >= 0; --k)
        if (x >= (widths[static_cast<size_t>(k)] + widths[static_cast<size_t>(k) + 1]) / 2)
            return k + 1;
    return 0;
}

// The group must not be null; callers test that. The id sent is 0, so receivers tell boxes apart
// by the source pointer. The hint lives on the stack and must not be kept after Update returns.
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
    // A refused text falls back to the one from before the edit. Clearing modified also keeps
    // LocalKillFocus from reporting anything to the group.
    text = textBeforeEdit;
    marks.Reset();
    CheckFormating();
    modified = false;
    return false;
}

void VornEdit::CommitEnter()
{
    committed = true;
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
        // The value goes out before the Enter hint, so receivers can already hold the new text
        // when they react to Enter.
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

// Removes the marked characters and puts the caret where they began. In abcdef with 2 to 4 marked
// and the caret at 4, abef remains with the caret at 2. A caret at the left end is already in
// place.
void VornEdit::DeleteSelection(std::string& working)
{
    const int from = marks.From();
    const int to = marks.To();
    working = utf8pos::Erase(working, from, to);
    if (marks.caret == to)
        marks.caret = from;
    marks.caret = std::min(marks.caret, utf8pos::Length(working));
    marks.Collapse();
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
    int x = TextWidth(shown.Left(static_cast<size_t>(std::clamp(marks.caret, 0, n)))) + scroll;
    if (x > box.CaretLimit())
    {
        // Moves the text left one character at a time. With a limit of 100, a caret at 115 behind
        // the last character and glyphs 8 wide, x goes to 107 and 99, and scroll drops by 16.
        for (int i = marks.caret; x > box.CaretLimit() && i >= 0; --i)
        {
            const int d = charWidth(i);
            x -= d;
            scroll -= d;
        }
    }
    else if (x < 0)
    {
        // The caret lies left of the box: widths from the character before it onwards are added
        // until x is no longer negative.
        for (int i = marks.caret - 1; x < 0 && i >= 0 && i < n; ++i)
        {
            const int d = charWidth(i);
            x += d;
            scroll += d;
        }
    }
    if (marks.caret == 0)
        scroll = 0;
    // Edits made on the working copy by OnTyped and OnEditKey take effect here.
    text = working;
    Refresh(false);
}

bool VornEdit::PutOnClipboard(const std::string& working)
{
    return textkeys::PutText(Wide(utf8pos::Mid(working, marks.From(), marks.To() - marks.From())));
}

void VornEdit::Copy()
{
    // A password must not reach the clipboard, nor should an empty selection replace what is on
    // it.
    if (editStyle == EDITSTYLE_PASSWORD || marks.Empty())
        return;
    PutOnClipboard(text);
}

void VornEdit::Cut(std::string& working)
{
    if (editStyle == EDITSTYLE_PASSWORD || marks.Empty())
        return;
    // The characters go only once the clipboard has them, so a failed copy loses no text.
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
    if (!marks.Empty())
        DeleteSelection(working);
    working = utf8pos::Insert(working, marks.caret, pasted);
    marks.caret += utf8pos::Length(pasted);
    marks.Collapse();
    modified = true;
}

void VornEdit::OnTyped(const textkeys::Typed& typed)
{
    LeaveDisplayForm();
    const long code = typed.code;
    const long character = typed.character;
    const bool control = typed.control;
    std::string working = text;
    if (code == WXK_BACK)
    {
        if (!marks.Empty())
            DeleteSelection(working);
        else if (marks.caret > 0)
        {
            working = utf8pos::Erase(working, marks.caret - 1, marks.caret);
            --marks.caret;
        }
        marks.Collapse();
        modified = true;
    }
    else if (code == WXK_RETURN || code == WXK_NUMPAD_ENTER)
    {
        const auto alive = Watch();
        CommitEnter();
        if (alive.expired())
            return;
        // Read again, because formatting, a refusal or a handler may have changed text; storing
        // the earlier copy would undo that.
        working = text;
        modified = false;
    }
    else if (control && character < 127 && utf8pos::IsTypable(character))
    {
        switch (std::tolower(static_cast<int>(character)))
        {
        case 'a':
            marks.SelectAll(utf8pos::Length(working), utf8pos::Length(working));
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
        if (!marks.Empty())
            DeleteSelection(working);
        working = utf8pos::Insert(working, marks.caret, utf8pos::Encode(static_cast<unsigned long>(character)));
        ++marks.caret;
        marks.Collapse();
        modified = true;
    }
    CaretScrollStep(working);
}

void VornEdit::OnEditKey(wxKeyEvent& event)
{
    const bool shift = event.ShiftDown();
    const int n = utf8pos::Length(text);
    std::string working = text;
    switch (event.GetKeyCode())
    {
    case WXK_DELETE:
    case WXK_NUMPAD_DELETE:
        if (!marks.Empty())
            DeleteSelection(working);
        else if (marks.caret < n)
            working = utf8pos::Erase(working, marks.caret, marks.caret + 1);
        marks.Collapse();
        modified = true;
        break;
    case WXK_END:
    case WXK_NUMPAD_END:
        // With no selection and the caret at 2, Shift marks from 2 to the end; without Shift both
        // marks land at the end.
        if (shift)
            marks.start = marks.end;
        else
            marks.start = n;
        marks.end = marks.caret = n;
        break;
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
        if (shift)
            marks.end = marks.start;
        else
            marks.end = 0;
        marks.start = marks.caret = 0;
        break;
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        if (shift)
        {
            if (marks.caret == 0)
                break;
            // The mark on the caret's side moves. From an empty selection at 3, Shift+Left gives 2
            // to 3 with the caret at 2; Shift+Right then moves start back to 3.
            if (marks.Empty() || marks.caret == marks.start)
                --marks.start;
            else
                --marks.end;
            --marks.caret;
        }
        else
        {
            if (marks.caret > 0)
                --marks.caret;
            marks.Collapse();
        }
        break;
    case WXK_RIGHT:
    case WXK_NUMPAD_RIGHT:
        if (shift)
        {
            if (marks.caret >= n)
                break;
            if (!marks.Empty() && marks.caret == marks.start)
                ++marks.start;
            else
                ++marks.end;
            ++marks.caret;
        }
        else
        {
            if (marks.caret < n)
                ++marks.caret;
            marks.Collapse();
        }
        break;
    default:
        // Left to the GUI library, which turns it into a character event.
        event.Skip();
        return;
    }
    LeaveDisplayForm();
    CaretScrollStep(working);
}

void VornEdit::LocalEnterWindow(wxMouseEvent&)
{
    if (GetEnabled())
        box.PointerEntered(false);
}

void VornEdit::LocalLeaveWindow(wxMouseEvent&)
{
    if (GetEnabled())
        box.PointerLeft(false);
}

void VornEdit::OnLockedClick(bool twice)
{
    if (GetGroup() == nullptr)
        return;
    if (twice)
        GetGroup()->ControlDoubleClick(GetId(), this);
    else
        GetGroup()->ControlSelected(GetId(), this);
}

void VornEdit::OnPress(const wxMouseEvent& event)
{
    // Read before LeaveDisplayForm clears it; x below is worked out after that call, which may
    // reset scroll.
    if (committed)
        firstClickOnDisplayForm = true;
    LeaveDisplayForm();
    const int x = event.GetX() - scroll - box.Left();
    if (editStyle == EDITSTYLE_PASSWORD)
        marks.caret = MapMouseToCharacter(wxString(wxUniChar('*'), static_cast<size_t>(utf8pos::Length(text))), x);
    else if (firstClickOnDisplayForm && (editStyle == EDITSTYLE_FILE || editStyle == EDITSTYLE_DIRECTORY))
    {
        // The box showed the shortened path before it had the focus: map the
        // click from that form onto the full path.
        const std::string display = MakeUIDisplayFilePath(text, GetFont(), box.Width());
        const int p = MapMouseToCharacter(Wide(display), x);
        // The shortened path may have .../ in place of its middle. Characters before it have the
        // same position in both forms, those after it the same distance from the end.
        const std::size_t marker = display.find(".../");
        const int n = utf8pos::Length(text);
        if (marker == std::string::npos)
        {
            marks.caret = std::min(p, n);
            scroll = TextWidth(display, p) - TextWidth(text, marks.caret);
        }
        else if (p <= utf8pos::Length(display.substr(0, marker)) + 4)
            marks.caret = std::min(p, n);
        else
        {
            // For a path of 40 characters shown as 25, p = 20 becomes 35, five from the end in
            // both. The scroll then shifts the full text so that this spot stays under the
            // pointer.
            marks.caret = std::clamp(p + (n - utf8pos::Length(display)), 0, n);
            scroll = TextWidth(display, p) - TextWidth(text, marks.caret);
        }
    }
    else
        marks.caret = MapMouseToCharacter(Wide(text), x);
    marks.Collapse();
    firstClickOnDisplayForm = false;
}

void VornEdit::OnCaptureLost()
{
    scrollTimer.Stop();
    VornTextBox::OnCaptureLost();
}

void VornEdit::OnDragTo(const wxMouseEvent& event)
{
    const int mx = event.GetX();
    // Limits the pointer to the visible part of the text. With scroll at -30 and a width of 100, x
    // stays between 30 and 130.
    const int x = std::clamp(mx - scroll - box.Left(), -scroll, -scroll + box.Width());
    const wxString shown = editStyle == EDITSTYLE_PASSWORD
                               ? wxString(wxUniChar('*'), static_cast<size_t>(utf8pos::Length(text)))
                               : Wide(text);
    const int p = MapMouseToCharacter(shown, x);
    // The caret stays where the press put it and serves as the fixed end of the selection.
    if (p < marks.caret)
        marks.start = p;
    else
        marks.end = p;
    Refresh(false);
    const int n = utf8pos::Length(text);
    bool stepped = false;
    // Scrolling to the right starts only outside the box, to the left already within the margin;
    // min keeps scroll from rising above 0.
    if (mx - box.Left() < AutoScrollMargin && marks.start > 0 && scroll < 0)
    {
        scroll = std::min(scroll + AutoScrollStep, 0);
        stepped = true;
    }
    else if (mx > box.Left() + box.Width() && marks.end < n)
    {
        scroll -= AutoScrollStep;
        stepped = true;
    }
    if (stepped)
    {
        // Keeps the event so that ShooftyTimer can play it again, which goes on scrolling while
        // the pointer rests.
        savedMouseEvent = event;
        scrollTimer.StartOnce(AutoScrollMs);
    }
}

void VornEdit::ShooftyTimer(wxTimerEvent&)
{
    if (!box.Dragging())
        return;
    wxMouseEvent again(savedMouseEvent);
    again.SetEventObject(this);
    AddPendingEvent(again);
}

void VornEdit::OnWordClick(int mx, int)
{
    const wxString wide = Wide(text);
    const int n = static_cast<int>(wide.length());
    int p = MapMouseToCharacter(wide, mx - scroll - box.Left());
    if (IsSpace(wide, p))
    {
        while (p >= 0 && IsSpace(wide, p))
            --p;
        p = std::max(p, 0);
    }
    // Selects the word and the spaces after it. In ab cd ef with p at 4, start stops at 2 and
    // becomes 3, end runs to 5 and past the space to 6.
    int start = p;
    while (start >= 0 && !IsSpace(wide, start))
        --start;
    marks.start = start + 1;
    int end = p;
    while (end < n && !IsSpace(wide, end))
        ++end;
    while (end < n && IsSpace(wide, end))
        ++end;
    marks.end = end;
    marks.caret = marks.end;
}

void VornEdit::LocalSetFocus(wxFocusEvent& event)
{
    event.Skip();
    if (!GetEnabled())
        return;
    // The press that brings the focus still landed on the display form, so OnPress has to map it
    // from there.
    firstClickOnDisplayForm = true;
    committed = false;
    box.FocusGained();
    Refresh(false);
    modified = false;
    textBeforeEdit = text;
}

void VornEdit::LocalKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (!GetEnabled())
        return;
    box.FocusLost();
    committed = false;
    // The text shown without the focus starts at the box's left edge, not
    // where the caret had scrolled it.
    scroll = 0;
    ReleaseMouse();
    Refresh(false);
    // If the text is refused, VetCommit clears modified and the report to the group below is left
    // out.
    if (modified && VetCommit())
    {
        CheckFormating();
        textBeforeEdit = text;
    }
    if (GetGroup() != nullptr && modified)
    {
        // Cleared before the calls, so that another loss of focus caused by a handler does not
        // report the same edit again.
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
    scroll = 0;
    marks.Reset();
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
    box.Resize(size.x - box.Left(), size.y - box.Top());
}

void VornEdit::OnDraw(wxDC* dc)
{
    if (!IsShown() || (GetParent() != nullptr && !GetParent()->IsShown()) || !work.IsOk())
        return;
    // Everything is drawn into the work bitmap and copied to the window in one step, which avoids
    // flicker.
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
        // Three parts text colour and one part middle grey: a channel of 0 becomes 32 and one of
        // 255 becomes 223.
        memory.SetTextForeground(plain ? wxColour((textColour.Red() * 3 + 128) / 4, (textColour.Green() * 3 + 128) / 4,
                                                  (textColour.Blue() * 3 + 128) / 4)
                                       : textColour);
        memory.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        // The cut is made in text itself, so GetText gives the short form from then on.
        if (editStyle == EDITSTYLE_SHORT && utf8pos::Length(text) > ShortLength)
        {
            text = utf8pos::Left(text, ShortLength);
            marks.caret = ShortLength;
        }
        // The display form is drawn from the box's left edge.
        const int offset = ShowsDisplayForm() ? 0 : scroll;
        const wxString wide = Wide(GetShownText());
        const int n = static_cast<int>(wide.length());
        int from = 0;
        int to = box.Width();
        // Text being edited may run past the box: the edges show no half
        // glyph, whose digit would read as another.
        if (!ShowsDisplayForm())
            box.WholeGlyphSpan(PrefixWidths(wide, GetFont()), offset, from, to);
        memory.SetClippingRegion(box.Left() + from, box.Top(), to - from, box.Height());
        if ((!IsEditable() && readOnlyRightAlign) || (rightAlign && !box.Focused()))
            memory.DrawText(wide, box.Left() + box.Width() - TextWidth(wide), box.Top());
        else
        {
            // These count characters, unlike the pixel span of the same names outside. The marks
            // may stand in either order or past the shown text, hence the sorting and clamping.
            const int from = std::clamp(std::min(marks.start, marks.end), 0, n);
            const int to = std::clamp(std::max(marks.start, marks.end), 0, n);
            if (from == to)
                memory.DrawText(wide, box.Left() + offset, box.Top());
            else
            {
                const wxString first = wide.Left(static_cast<size_t>(from));
                const wxString selected = wide.Mid(static_cast<size_t>(from), static_cast<size_t>(to - from));
                const wxString last = wide.Mid(static_cast<size_t>(to));
                const int firstWidth = TextWidth(first);
                if (from != 0)
                    memory.DrawText(first, box.Left() + offset, box.Top());
                // In solid mode DrawText fills the ground behind the glyphs, which paints the
                // selection.
                memory.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
                memory.SetTextBackground(selectionColour);
                memory.DrawText(selected, box.Left() + offset + firstWidth, box.Top());
                memory.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
                memory.DrawText(last, box.Left() + offset + firstWidth + TextWidth(selected), box.Top());
            }
            if (IsEditable() && box.Focused())
            {
                const int x = box.Left() + offset + TextWidth(wide.Left(static_cast<size_t>(std::clamp(marks.caret, 0, n))));
                // The span of whole glyphs may end short of the caret, so the clipping is widened
                // to the full box first.
                memory.DestroyClippingRegion();
                memory.SetClippingRegion(box.Left(), box.Top(), box.Width(), box.Height());
                box.DrawCaret(memory, textColour, x, box.Top(), box.Top() + box.Height());
            }
        }
        memory.DestroyClippingRegion();
    }
    // wx lets a bitmap be selected into one device context at a time, so it is released before the
    // copy reads it.
    memory.SelectObject(wxNullBitmap);
    wxMemoryDC source;
    source.SelectObjectAsSource(work);
    dc->Blit(0, 0, work.GetWidth(), work.GetHeight(), &source, 0, 0, wxCOPY, false);
}
