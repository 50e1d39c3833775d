#pragma once

#include "VornUI/VornWindow.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

class wxImage;

// Shows one picture unscaled at its top-left corner, cut at the window's
// edge; the background colour elsewhere. With no picture it shows an empty
// well in the background colour. Previews of the browse panels and the
// render-job and log editors.
class VornThumbNailWindow : public VornWindow
{
public:
    VornThumbNailWindow(wxWindow* parent, int id, const wxPoint& position, int width, int height, long style);

    // Null shows the empty well (the old picture is kept, not drawn).
    void SetImage(const wxImage* image);
    bool HasImage() const { return hasImage; }

    void OnDraw(wxDC* dc) override;

private:
    // Redrawn only when the window's size or colour changed.
    const wxBitmap& EmptyPicture();

    wxBitmap image;
    wxBitmap empty;
    wxColour emptyColour;
    bool hasImage = false;
};
