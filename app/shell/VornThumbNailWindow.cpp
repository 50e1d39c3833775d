/*
 * Keeps a bitmap copy of the given image and draws it, or a generated placeholder when there is
 * none. SetImage only sets the state and asks for a repaint; OnDraw then picks the bitmap.
 */
#include "shell/VornThumbNailWindow.h"

#include "shell/EmptyThumbnail.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

VornThumbNailWindow::VornThumbNailWindow(wxWindow* parent, int id, const wxPoint& position, int width, int height,
                                         long style)
    : VornWindow(position.x, position.y, width, height, parent, id, style)
{
}

void VornThumbNailWindow::SetImage(const wxImage* picture)
{
    if (picture != nullptr && picture->IsOk())
    {
        // The picture is converted at once, so the caller's image is not needed afterwards.
        image = wxBitmap(*picture);
        hasImage = true;
    }
    else
        hasImage = false;
    Refresh(false);
}

const wxBitmap& VornThumbNailWindow::EmptyPicture()
{
    const wxSize size = GetClientSize();
    // The cached bitmap is rebuilt on first use, or after a size or colour change.
    if (!empty.IsOk() || empty.GetSize() != size || emptyColour != GetBackgroundColour())
    {
        emptyColour = GetBackgroundColour();
        empty = wxBitmap(EmptyThumbnail(emptyColour, size.x, size.y));
    }
    return empty;
}

void VornThumbNailWindow::OnDraw(wxDC* dc)
{
    // Cleared first, since the picture may be smaller than the window.
    dc->SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc->Clear();
    const wxBitmap& shown = hasImage ? image : EmptyPicture();
    wxMemoryDC source;
    source.SelectObjectAsSource(shown);
    dc->Blit(0, 0, shown.GetWidth(), shown.GetHeight(), &source, 0, 0, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}
