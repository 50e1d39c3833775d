/*
 * Loads a cached image and takes on its size, then paints it at the top left corner. A failed load
 * or an invalid bitmap leaves the window at zero size with nothing to draw.
 */
#include "edit/editors/VornMUIGroupWindow.h"

#include "services/GlobalAssets.h"

#include "VornUI/AssetManager.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

VornMUIGroupWindow::VornMUIGroupWindow(wxWindow* parent, int id, const std::string& imageName,
                                       const wxPoint& position)
    : VornWindow(position.x, position.y, 0, 0, parent, id, 0)
{
    if (!GlobalAssetManager.LoadImageCached(imageName.c_str(), image) || !image->IsOk())
        image = nullptr;
    if (image != nullptr)
        SetSize(image->GetWidth(), image->GetHeight());
}

void VornMUIGroupWindow::OnDraw(wxDC* dc)
{
    if (image != nullptr)
        dc->DrawBitmap(*image, 0, 0, false);
}
