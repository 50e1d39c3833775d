/*
 * Looks the skin's picture up once, takes the window's size from it and paints it at the origin;
 * without a picture, size and drawing stay with the base window.
 */
#include "edit/panels/BackgroundPanel.h"

#include "services/GlobalAssets.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

BackgroundPanel::BackgroundPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const char* skin)
    : VornWindow(position.x, position.y, parent, id, 0), background(SkinPicture(skin))
{
    if (background != nullptr)
        SetSize(background->GetWidth(), background->GetHeight());
}

void BackgroundPanel::OnDraw(wxDC* dc)
{
    if (background != nullptr)
        dc->DrawBitmap(*background, 0, 0, false);
    else
        VornWindow::OnDraw(dc);
}
