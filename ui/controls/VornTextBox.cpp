/*
 * Filters keyboard and mouse input for text controls and hands what remains to hooks such as
 * OnEditKey, OnTyped and OnPress. The hooks for editing run only while the control is editable and
 * enabled. Key-down events lead to editing keys and focus changes, while character events carry
 * typed text. The box member handles text area, focus and dragging, and marks holds the selection.
 */
#include "VornUI/VornTextBox.h"

wxBEGIN_EVENT_TABLE(VornTextBox, VornControl)
    EVT_CHAR(VornTextBox::LocalChar)
    EVT_LEFT_DOWN(VornTextBox::LocalLeftDown)
    EVT_LEFT_UP(VornTextBox::LocalLeftUp)
    EVT_LEFT_DCLICK(VornTextBox::LocalLeftDClick)
    EVT_MOTION(VornTextBox::LocalMotion)
wxEND_EVENT_TABLE()

void VornTextBox::SetEditable(bool canEdit)
{
    editable = canEdit;
    box.HideTextCursor();
}

bool VornTextBox::IsEditable()
{
    return editable;
}

bool VornTextBox::IsTabbable()
{
    // Read-only text is passed over when tabbing.
    return IsEditable() && VornControl::IsTabbable();
}

void VornTextBox::TabSetFocus()
{
    SetFocus();
    marks.SelectAll(GetLength(), 0);
    Refresh(false);
}

void VornTextBox::GetSelection(int& start, int& end) const
{
    start = marks.start;
    end = marks.end;
}

void VornTextBox::GetTextArea(int& left, int& top, int& width, int& height) const
{
    box.GetArea(left, top, width, height);
}

void VornTextBox::OnVornKeyDown(wxKeyEvent& event)
{
    if (!IsEditable() || !GetEnabled())
    {
        VornWindow::OnVornKeyDown(event);
        return;
    }
    // Tab is taken here and never reaches OnEditKey; Shift reverses the direction.
    if (event.GetKeyCode() == WXK_TAB)
    {
        box.PassFocusOn(event.ShiftDown());
        return;
    }
    OnEditKey(event);
}

void VornTextBox::OnVornKeyUp(wxKeyEvent& event)
{
    // An editable, enabled control swallows key releases, as their key-down was handled here.
    if (!IsEditable() || !GetEnabled())
        VornWindow::OnVornKeyUp(event);
}

void VornTextBox::OnCaptureLost()
{
    // Once capture is gone the button release may never arrive, so the drag has to end here.
    box.DragLost();
    VornControl::OnCaptureLost();
}

void VornTextBox::LocalChar(wxKeyEvent& event)
{
    textkeys::Typed typed;
    // The order matters: typed is used only after ReadTyping reports success.
    if (IsEditable() && GetEnabled() && textkeys::ReadTyping(event, typed))
        OnTyped(typed);
}

void VornTextBox::LocalLeftDown(wxMouseEvent& event)
{
    if (!GetEnabled())
        return;
    if (!IsEditable())
    {
        OnLockedClick(false);
        return;
    }
    // A press outside the text area is dropped before focus or selection changes.
    if (!box.InArea(event.GetX(), event.GetY()))
        return;
    if (!box.Focused())
        SetFocus();
    OnPress(event);
    box.StartDrag();
    Refresh(false);
}

void VornTextBox::LocalLeftUp(wxMouseEvent&)
{
    box.EndDrag();
}

void VornTextBox::LocalLeftDClick(wxMouseEvent& event)
{
    if (!GetEnabled() || !IsEditable())
    {
        OnLockedClick(true);
        return;
    }
    if (!box.InArea(event.GetX(), event.GetY()))
        return;
    OnWordClick(event.GetX(), event.GetY());
    Refresh(false);
}

void VornTextBox::LocalMotion(wxMouseEvent& event)
{
    if (IsEditable() && GetEnabled() && box.PointerMoved(event.GetX(), event.GetY()))
        OnDragTo(event);
}
