#pragma once

#include "VornUI/VornControl.h"

#include <wx/string.h>

// Shows a title and moves its parent window by the pointer's movement while
// dragged with either mouse button (the mouse is captured for the drag, so
// the pointer may leave the bar). Dragging the bar of an undecorated
// top-level frame moves the frame.
class VornTitleBar : public VornControl
{
public:
    VornTitleBar();
    // No group. A negative size counts as zero.
    VornTitleBar(const wxString& title, int x, int y, int w, int h, wxWindow* parent, int id,
                 long style);
    ~VornTitleBar() override;

    using VornControl::Create;
    bool Create(const wxString& title, int x, int y, int w, int h, wxWindow* parent, int id,
                long style);

    void SetTitle(const wxString& title);
    const wxString& GetTitle() const { return title; }
    // Where the title's top-left corner is drawn; (100, 2) at first.
    void SetTitlePos(int x, int y);
    bool SetFont(const wxFont& font) override;
    bool IsDragging() const { return dragging; }

    // Draws the title in the window's font and foreground colour.
    void OnDraw(wxDC* dc) override;

protected:
    void OnMouseButton() override;
    void OnMouseMove(int x, int y) override;

private:
    void OnFocus(wxFocusEvent& event);

    bool dragging = false;
    wxPoint anchor;
    wxString title;
    int titleX = 100;
    int titleY = 2;

    wxDECLARE_EVENT_TABLE();
};
