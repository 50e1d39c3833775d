#pragma once

#include "VornUI/VornWindow.h"

#include <wx/gdicmn.h>

class wxBitmap;

// A panel of the edit-mode left column: a skinned window the size of its
// background picture, which it paints under its controls.
class BackgroundPanel : public VornWindow
{
public:
    BackgroundPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const char* skin);

    void OnDraw(wxDC* dc) override;

private:
    const wxBitmap* background;
};
