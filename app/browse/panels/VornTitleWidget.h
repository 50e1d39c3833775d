#pragma once

#include <string>

#include <wx/string.h>

#include "VornUI/VornWindow.h"

// The browse layout's caption: a strip across the top that shows the
// window title and moves the whole (undecorated) main frame while it is
// dragged with the left mouse button. Font and colours are the window's own.
class VornTitleWidget : public VornWindow
{
public:
    // The text starts this far from the strip's left edge.
    static constexpr int TextLeft = 150;

    VornTitleWidget(wxWindow* parent, wxPoint position, wxSize size, long style, wxString text);
    ~VornTitleWidget() override;

    void SetTitle(const std::string& text);
    const wxString& GetTitle() const { return title; }
    bool IsDragging() const { return dragging; }
    // The frame position worked out at the last drag step.
    wxPoint GetDragTarget() const { return framePosition; }

    void OnDraw(wxDC* dc) override;

protected:
    // Losing the capture ends a drag as a release would, so the busy level
    // the press took is given back.
    void OnCaptureLost() override;

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void EndDrag();

    wxString title;
    bool dragging = false;
    wxPoint lastMouse;
    wxPoint framePosition;
};
