#include "shell/VornThumbNailWindow.h"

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
        image = wxBitmap(*picture);
        hasImage = true;
    }
    else
        hasImage = false;
    Refresh(false);
}

void VornThumbNailWindow::OnDraw(wxDC* dc)
{
    dc->SetBackground(wxBrush(GetBackgroundColour(), wxBRUSHSTYLE_SOLID));
    dc->Clear();
    if (!hasImage)
        return;
    wxMemoryDC source;
    source.SelectObjectAsSource(image);
    dc->Blit(0, 0, image.GetWidth(), image.GetHeight(), &source, 0, 0, wxCOPY, false);
    source.SelectObject(wxNullBitmap);
}
