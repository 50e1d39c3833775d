#pragma once

#include "VornUI/VornWindow.h"

#include <wx/bitmap.h>

class wxImage;

// Shows one picture unscaled at its top-left corner, cut at the window's
// edge; the background colour elsewhere. Previews of the browse panels and
// the render-job and log editors.
class VornThumbNailWindow : public VornWindow
{
public:
    VornThumbNailWindow(wxWindow* parent, int id, const wxPoint& position, int width, int height, long style);

    // Null shows the background only (the old picture is kept, not drawn).
    void SetImage(const wxImage* image);
    bool HasImage() const { return hasImage; }

    void OnDraw(wxDC* dc) override;

private:
    wxBitmap image;
    bool hasImage = false;
};
