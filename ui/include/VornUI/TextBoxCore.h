#pragma once

#include <wx/colour.h>
#include <wx/cursor.h>
#include <wx/timer.h>

#include <algorithm>
#include <vector>

class VornControl;
class wxDC;

// Where a text box's caret and selection stand, in characters. The selection
// is [start, end); the caret is one of its ends or, after a drag past it,
// inside it.
struct TextMarks
{
    int caret = 0;
    int start = 0;
    int end = 0;

    bool Empty() const { return start == end; }
    int From() const { return std::min(start, end); }
    int To() const { return std::max(start, end); }
    void Collapse() { start = end = caret; }
    void Reset() { caret = start = end = 0; }
    // Each mark within 0 .. length, as it was otherwise.
    void Clamp(int length);
    // The selection becomes [a, b) in order, within 0 .. length.
    void Select(int a, int b, int length);
    void SelectAll(int length, int caretAt);
};

// What the one-line and the multi-line text box share beyond the text: the
// text area in the window, the focus and the blinking caret, the text
// cursor over the text area, and the drag that selects with the mouse. The
// box owns it and draws; the core only keeps the state and works the
// window's timer, cursor and capture.
class TextBoxCore
{
public:
    static constexpr int CaretBlinkMs = 500;
    // The width of the caret's line.
    static constexpr int CaretWidth = 2;

    // Blinks on the owner's timer events of timerId.
    TextBoxCore(VornControl& owner, int timerId);
    ~TextBoxCore();
    TextBoxCore(const TextBoxCore&) = delete;
    TextBoxCore& operator=(const TextBoxCore&) = delete;

    void SetArea(int left, int top, int width, int height);
    void Resize(int width, int height) { SetArea(left, top, width, height); }
    int Left() const { return left; }
    int Top() const { return top; }
    int Width() const { return width; }
    int Height() const { return height; }
    void GetArea(int& areaLeft, int& areaTop, int& areaWidth, int& areaHeight) const;
    // Edges included.
    bool InArea(int x, int y) const;
    // Where the caret may stand in the area and still be seen whole.
    int CaretLimit() const { return width - CaretWidth; }
    // The part of the area, [from, to) from its left edge, that holds the
    // glyphs of a line shown whole: prefix holds the widths of the line's
    // first 0 .. n characters, offset where the line starts. A glyph the
    // edge would cut is left out, so the digits shown are never half
    // drawn; the whole area when no glyph fits.
    void WholeGlyphSpan(const std::vector<int>& prefix, int offset, int& from, int& to) const;

    // The caret shows at once and blinks while the box has the focus.
    void FocusGained();
    void FocusLost();
    bool Focused() const { return focused; }
    void DrawCaret(wxDC& dc, const wxColour& colour, int x, int caretTop, int caretBottom) const;

    // The pointer over the window; the text cursor shows over the text area.
    void PointerEntered(bool showTextCursor);
    void PointerLeft(bool hideTextCursor);
    // True while a drag is on: the box then moves the selection instead.
    bool PointerMoved(int x, int y);
    void HideTextCursor();

    void StartDrag();
    // With the capture released; DragLost for a capture already gone.
    void EndDrag();
    void DragLost() { dragging = false; }
    bool Dragging() const { return dragging; }

    // Tab: the focus goes to the next box in the owner's tab order, or the
    // one before with Shift.
    void PassFocusOn(bool backwards);

private:
    void OnBlink(wxTimerEvent& event);
    void ShowTextCursor(bool show);

    VornControl& owner;
    const int timerId;
    wxTimer blinkTimer;
    wxCursor textCursor;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool focused = false;
    bool caretLit = true;
    bool pointerOver = false;
    bool cursorShown = false;
    bool dragging = false;
};
