#pragma once

#include "VornUI/MultiEditLayout.h"
#include "VornUI/VornTextBox.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <string>
#include <unordered_map>

class VornEditInfo;
class VornMultiEditScrollBar;

// The multi-line text box: plain text wrapped at word boundaries to the
// width of its text area, a blinking caret, selection by mouse and Shift
// keys, clipboard cut, copy and paste, and vertical scrolling by its own
// scroll bar, the mouse wheel and the caret. It draws everything into a back
// buffer, optionally over a skin bitmap. The text is UTF-8 outside and
// characters inside: every position (caret, selection, line ends) counts
// characters, so no edit ever splits one. A finished edit reaches the group
// when the focus leaves, as ControlSelected followed by a StringValChanged
// update; nothing is reported while the user types.
class VornMultiEdit : public VornTextBox
{
public:
    // Window style bit: no scroll bar, the text area keeps the skin's width.
    static constexpr long NoScrollBar = wxVSCROLL;
    // The strip a scroll bar takes at the right of the text area.
    static constexpr int ScrollStrip = 13;

    VornMultiEdit();
    // Sized to the skin bitmap, else to the skin's text area and margins.
    // Check IsCreated: a skin with no area is refused.
    VornMultiEdit(const wxBitmap* skin, VornEditInfo& info, int x, int y, wxWindow* parent, int id,
                  bool editable, VornControlGroup* group, long style);
    ~VornMultiEdit() override;

    using VornControl::Create;
    // False, with nothing created, when the skin gives no area (a size or a
    // text area of zero or less, or a text area starting left of or above
    // the window) or the window cannot be made.
    virtual bool Create(const wxBitmap* skin, VornEditInfo& info, int x, int y, wxWindow* parent, int id,
                        bool editable, VornControlGroup* group, long style);
    // The caret and selection stay where they were, within the new text.
    virtual void SetText(const std::string& text, bool notify);
    virtual void GetText(std::string& out);
    void SetEditable(bool editable) override;

    bool SetFont(const wxFont& font) override;
    void OnDraw(wxDC* dc) override;

    // Used when the scroll bar is made (the first time it is needed).
    void SetScrollColours(const wxColour& line, const wxColour& background, const wxColour& highlight);
    // Scrolls the view by pixels (positive: towards the end of the text).
    void SetScrollPos(double pixels);
    using VornControl::SetScrollPos;
    // Scrolls to a fraction of the scroll range: 0 top, 1 end.
    void ScrollToFraction(double fraction);

    void CheckForScroll();
    void UpdateLineBreaks();
    // Editing at the caret; each ends with the selection collapsed there.
    // Insert replaces the selection.
    void Insert(const std::string& text);
    void Delete();
    void Backspace();
    // Moves the caret (clamped to the text) and scrolls it into view; true
    // when the view scrolled.
    bool UpdateCaretPos(int index);
    // Caret position to text-area pixels and back; both clamp to the text.
    void IndexToScreen(int index, int& x, int& y) const;
    bool ScreenToIndex(int x, int y, int& index) const;

    bool IsCreated() const { return created; }
    int GetLength() const override { return static_cast<int>(text.length()); }
    bool IsSelecting() const { return box.Dragging(); }
    bool HasScrollBar() const { return hasScrollBar; }
    VornMultiEditScrollBar* GetScrollBar() const { return scrollBar; }
    double GetFirstVisibleLine() const { return firstVisibleLine; }
    int GetVisibleLines() const;
    int GetLineHeight() const { return charHeight; }
    const MultiEditLayout& GetLayout() const { return layout; }

private:
    int TextWidth(const wxString& piece) const;
    MultiEditLayout::Measure Measurer() const;
    void MeasureCharHeight();
    // The selection becomes [start, end), in order and within the text.
    void SetSelection(int start, int end);
    void ExtendSelection(int oldCaret, int newCaret);
    void ReplaceSelection(const wxString& with);
    int MaxFirstLine() const;
    void MakeScrollBar();
    void Report(bool byProgram);
    void MoveVertically(bool up, bool shift);
    // False when nothing reached the clipboard.
    bool CopySelection();
    void Paste();
    void DrawSingleLine(wxDC& dc, int line, int y);

    void OnTyped(const textkeys::Typed& typed) override;
    void OnEditKey(wxKeyEvent& event) override;
    // Shift extends the selection to the press.
    void OnPress(const wxMouseEvent& event) override;
    void OnDragTo(const wxMouseEvent& event) override;
    void OnWordClick(int x, int y) override;

    void LocalEnterWindow(wxMouseEvent& event);
    void LocalLeaveWindow(wxMouseEvent& event);
    void LocalSetFocus(wxFocusEvent& event);
    void LocalKillFocus(wxFocusEvent& event);
    void LocalOnSize(wxSizeEvent& event);

    bool created = false;
    wxColour scrollLine;
    wxColour scrollBackground;
    wxColour scrollHighlight;
    bool hasScrollBar = true;
    // A child window: it ends with the edit's window.
    VornMultiEditScrollBar* scrollBar = nullptr;
    wxString text;
    wxBitmap backBuffer;
    const wxBitmap* skin = nullptr;
    double firstVisibleLine = 0.0;
    int charHeight = 1;
    MultiEditLayout layout;
    // Widths of single characters in the window font; cleared with the font.
    mutable std::unordered_map<wxUint32, int> charWidths;

    wxDECLARE_EVENT_TABLE();
};
