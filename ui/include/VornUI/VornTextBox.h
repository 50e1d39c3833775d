#pragma once

#include "VornUI/TextBoxCore.h"
#include "VornUI/TextKeys.h"
#include "VornUI/VornControl.h"

#include <wx/colour.h>

// What the one-line and the multi-line text box do alike with the GUI
// library's events: the checks that lock a read-only or disabled box, Tab,
// the press that takes the focus and starts a drag, and its end. Each box
// fills in the editing through the hooks below.
class VornTextBox : public VornControl
{
public:
    enum
    {
        CaretTimerId = 101
    };

    using VornControl::VornControl;

    virtual void SetEditable(bool editable);
    virtual bool IsEditable();
    // In characters.
    virtual int GetLength() const = 0;

    bool IsTabbable() override;
    void TabSetFocus() override;

    int GetCaret() const { return marks.caret; }
    void GetSelection(int& start, int& end) const;
    bool IsModified() const { return modified; }
    void GetTextArea(int& left, int& top, int& width, int& height) const;

protected:
    void OnVornKeyDown(wxKeyEvent& event) override;
    void OnVornKeyUp(wxKeyEvent& event) override;
    void OnCaptureLost() override;

    // A character typed into an editable, enabled box; never Tab.
    virtual void OnTyped(const textkeys::Typed& typed) = 0;
    // Any other key down but Tab; keys the box does not use are skipped.
    virtual void OnEditKey(wxKeyEvent& event) = 0;
    // A press in the text area: the box has the focus, a drag starts after.
    virtual void OnPress(const wxMouseEvent& event) = 0;
    virtual void OnDragTo(const wxMouseEvent& event) = 0;
    // A double click in the text area selects the word under it.
    virtual void OnWordClick(int x, int y) = 0;
    // True for a double click. A press reaches it from a read-only box, a
    // double click from one that is read-only or disabled.
    virtual void OnLockedClick(bool) {}

    TextBoxCore box{*this, CaretTimerId};
    TextMarks marks;
    bool editable = false;
    bool modified = true;
    wxColour selectionColour;
    wxColour textColour;

private:
    void LocalChar(wxKeyEvent& event);
    void LocalLeftDown(wxMouseEvent& event);
    // Also for a box locked during its drag: the capture must not outlive
    // the button.
    void LocalLeftUp(wxMouseEvent& event);
    void LocalLeftDClick(wxMouseEvent& event);
    void LocalMotion(wxMouseEvent& event);

    wxDECLARE_EVENT_TABLE();
};
