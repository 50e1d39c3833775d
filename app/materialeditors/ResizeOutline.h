#pragma once

#include <wx/popupwin.h>

// The rubber band of a dialog resize. X11 offers no drawing on the screen
// outside one's own windows, so the outline is a borderless pop-up shaped
// to a two-pixel ring: everything inside it stays visible and clickable
// through it.
class ResizeOutline : public wxPopupWindow
{
public:
    explicit ResizeOutline(wxWindow* parent);

    // Shows the ring around the rectangle of the given screen origin and size.
    void ShowAt(const wxPoint& origin, const wxSize& size);

    static constexpr int Thickness = 2;

private:
    void OnPaint(wxPaintEvent& event);

    wxDECLARE_EVENT_TABLE();
};
