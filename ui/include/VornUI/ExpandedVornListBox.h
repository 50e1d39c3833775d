#pragma once

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include "VornUI/PointerGrabRetry.h"

#include <memory>
#include <string>

class ExpandedListScrollBar;
class VornListBoxCallback;

// The list that drops down from a list box or a list button: a borderless
// top-level frame over its opener showing every item, or a scrolling window
// onto them with its own scroll bar. The pointer and the arrow keys move a
// highlight, typed letters jump to an item, the wheel scrolls. A click on a
// selectable item or Enter hands the highlight to the owner (SetSelected
// with notify); Escape, a press outside the frame or the loss of the
// keyboard focus closes it without a choice; a press outside also reaches
// the window under it, so the click that closes the list is not lost.
// Closing clears the owner's drop-down pointer, shows the owner, hides the
// frame and destroys it after the current event.
class ExpandedVornListBox : public wxFrame
{
public:
    enum
    {
        TypeAheadTimerId = 101
    };
    static constexpr int TypeAheadMs = 1000;

    ExpandedVornListBox(VornListBoxCallback* owner, wxWindow* parent, const wxFont* font, bool hasFont,
                        int x, int y, int width, int height, int initialOffset);
    ~ExpandedVornListBox() override;

    // Shows the frame, raises it, takes the keyboard focus and the mouse.
    void Open();
    // Closes without a choice and without touching the owner again (the
    // owner is going or has already let go).
    void Dismiss();
    // The whole list: items, highlight, selection dot, frame and bar.
    void Draw(wxDC& dc);
    void UpdateScrollBar();

    int GetScrollOffset() const { return scrollOffset; }
    void SetScrollOffset(int offset) { scrollOffset = offset; }
    int GetHighlighted() const { return highlighted; }
    int GetVisibleHeight() const { return visibleHeight; }
    int GetListWidth() const { return width; }
    int GetTotalHeight() const { return totalHeight; }
    const std::string& GetTypeAhead() const { return typeAhead; }
    ExpandedListScrollBar* GetScrollBar() const { return scrollBar.get(); }
    bool IsClosed() const { return owner == nullptr; }

private:
    void Close(bool notifyOwner);
    // Hands a press outside the list to the window under it, as if the list
    // had not been there; never to the opener, whose press would reopen it.
    static void PassOnPress(const wxMouseEvent& press, const wxPoint& screen, const wxWindow* opener);
    void BringHighlightIntoView();
    void Highlight(int index);
    void RedrawNow();
    int ItemTop(int index) const;

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnChar(wxKeyEvent& event);
    void OnTypeAheadTimer(wxTimerEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    int width;
    int visibleHeight;
    int totalHeight = 0;
    wxColour backgroundColour;
    wxColour textColour;
    wxColour highlightTextColour;
    std::unique_ptr<ExpandedListScrollBar> scrollBar;
    VornListBoxCallback* owner;
    int scrollOffset;
    int highlighted;
    wxBitmap backBuffer;
    std::string typeAhead;
    wxTimer typeAheadTimer;
    wxFont font;
    bool hasFont;
    bool captured = false;
    PointerGrabRetry pointerGrab{*this};
    // In the toolkit's grab while open (see Open).
    bool grabbed = false;
    // Wheel rotation not yet worth a whole notch.
    int wheelRemainder = 0;

    wxDECLARE_EVENT_TABLE();
};
