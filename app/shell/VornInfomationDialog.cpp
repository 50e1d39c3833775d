/*
 * Makes room for a picture by adding its height to the dialog's height and to the message's top,
 * then paints it in that gap.
 */
#include "shell/VornInfomationDialog.h"

#include "services/GlobalAssets.h"

#include "VornUI/AssetManager.h"

#include <wx/dc.h>

VornInfomationDialog::VornInfomationDialog(wxWindow* parent, const wxString& message, const wxString& caption,
                                           const wxPoint& position)
    : VornMessageDialog(parent, message, caption, VMD_OK | VMD_MESSAGE_TEXT, position)
{
    if (!GlobalAssetManager.LoadImageCached("mui_infomation_image.png", picture))
        picture = nullptr;
    // A picture 100 high gives a dialog 504 high with text at 164, nine pixels below the picture;
    // without one, h is 0.
    const int h = picture != nullptr && picture->IsOk() ? picture->GetHeight() : 0;
    SetFixedSize(400, h + 404);
    textY = h + 64;
}

void VornInfomationDialog::PaintContents(wxDC& dc)
{
    if (picture != nullptr && picture->IsOk())
        dc.DrawBitmap(*picture, 6, 55, true);
}
