/*
 * Holds the caret, selection, pointer and focus handling of a text box on behalf of an owning
 * control. Timer events arrive at the owner and are bound to OnBlink here, so the owner must
 * outlive this object. Focus starts and stops the blinking, and DrawCaret reads the resulting
 * flags. Pointer calls swap the cursor as the mouse crosses the text area, except during a drag.
 */
#include "VornUI/TextBoxCore.h"

#include "VornUI/VornControl.h"
#include "VornUI/VornTabbingMachine.h"

#include <wx/dc.h>

void TextMarks::Clamp(int length)
{
    // Needs length >= 0, since std::clamp requires ordered bounds. Run it after the text gets
    // shorter, or the marks may point past its end.
    caret = std::clamp(caret, 0, length);
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
}

void TextMarks::Select(int a, int b, int length)
{
    // The ends may come in either order: a = 7, b = 3 in a text of 5 selects 3 to 5. The caret is
    // not moved.
    start = std::clamp(std::min(a, b), 0, length);
    end = std::clamp(std::max(a, b), 0, length);
}

void TextMarks::SelectAll(int length, int caretAt)
{
    start = 0;
    end = length;
    caret = caretAt;
}

TextBoxCore::TextBoxCore(VornControl& window, int timer)
    : owner(window), timerId(timer), textCursor(wxCURSOR_IBEAM)
{
    blinkTimer.SetOwner(&owner, timerId);
    owner.Bind(wxEVT_TIMER, &TextBoxCore::OnBlink, this, timerId);
}

TextBoxCore::~TextBoxCore()
{
    blinkTimer.Stop();
    // The owner lives on, so the handler must go or a late timer event would reach a destroyed
    // object.
    owner.Unbind(wxEVT_TIMER, &TextBoxCore::OnBlink, this, timerId);
}

void TextBoxCore::SetArea(int areaLeft, int areaTop, int areaWidth, int areaHeight)
{
    left = areaLeft;
    top = areaTop;
    width = areaWidth;
    height = areaHeight;
}

void TextBoxCore::GetArea(int& areaLeft, int& areaTop, int& areaWidth, int& areaHeight) const
{
    areaLeft = left;
    areaTop = top;
    areaWidth = width;
    areaHeight = height;
}

bool TextBoxCore::InArea(int x, int y) const
{
    return x >= left && x <= left + width && y >= top && y <= top + height;
}

void TextBoxCore::WholeGlyphSpan(const std::vector<int>& prefix, int offset, int& from, int& to) const
{
    from = width;
    to = 0;
    // Takes in glyphs that fit entirely: with prefix 0, 10, 20, 30, offset -5 and width 22, the
    // middle glyph alone fits, giving 5 to 15. When no glyph fits, the whole width is returned.
    for (std::size_t i = 0; i + 1 < prefix.size(); ++i)
    {
        const int glyphLeft = offset + prefix[i];
        const int glyphRight = offset + prefix[i + 1];
        if (glyphLeft >= 0 && glyphRight <= width)
        {
            from = std::min(from, glyphLeft);
            to = std::max(to, glyphRight);
        }
    }
    if (from >= to)
    {
        from = 0;
        to = width;
    }
}

void TextBoxCore::FocusGained()
{
    focused = true;
    // Starting lit shows the caret at once instead of after the first blink.
    caretLit = true;
    blinkTimer.Start(CaretBlinkMs);
}

void TextBoxCore::FocusLost()
{
    focused = false;
    blinkTimer.Stop();
}

void TextBoxCore::OnBlink(wxTimerEvent&)
{
    caretLit = !caretLit;
    owner.Refresh(false);
}

void TextBoxCore::DrawCaret(wxDC& dc, const wxColour& colour, int x, int caretTop, int caretBottom) const
{
    if (!focused || !caretLit)
        return;
    const wxPen previous = dc.GetPen();
    dc.SetPen(wxPen(colour, CaretWidth, wxPENSTYLE_SOLID));
    dc.DrawLine(x, caretTop, x, caretBottom);
    dc.SetPen(previous);
}

void TextBoxCore::ShowTextCursor(bool show)
{
    owner.SetCursor(show ? textCursor : wxNullCursor);
    cursorShown = show;
}

void TextBoxCore::PointerEntered(bool showTextCursor)
{
    pointerOver = true;
    if (showTextCursor)
        ShowTextCursor(true);
}

void TextBoxCore::PointerLeft(bool hideTextCursor)
{
    pointerOver = false;
    if (hideTextCursor)
        ShowTextCursor(false);
}

bool TextBoxCore::PointerMoved(int x, int y)
{
    // True reports a drag in progress; the cursor then stays as it is, even outside the area.
    if (dragging)
        return true;
    if (pointerOver && InArea(x, y) != cursorShown)
        ShowTextCursor(!cursorShown);
    return false;
}

void TextBoxCore::HideTextCursor()
{
    ShowTextCursor(false);
}

void TextBoxCore::StartDrag()
{
    dragging = true;
    // Capture keeps mouse events coming when the pointer leaves the window. Pair it with one
    // EndDrag, as the library expects matching releases.
    owner.CaptureMouse();
}

void TextBoxCore::PassFocusOn(bool backwards)
{
    VornTabbingMachine* const order = owner.GetTabbingMachine();
    if (order == nullptr)
        return;
    if (backwards)
        order->ShiftTabKeyPressed(&owner);
    else
        order->TabKeyPressed(&owner);
}

void TextBoxCore::EndDrag()
{
    dragging = false;
    owner.ReleaseMouse();
}
