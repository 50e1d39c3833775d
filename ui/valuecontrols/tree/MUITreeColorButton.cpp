/*
 * Tree row whose push button shows a colour swatch. Create draws the swatch and hands its image
 * cache to the base class before the base creates the row, and SetValue recolours that swatch and
 * repaints the button.
 */
#include "VornUI/MUITreeColorButton.h"

#include "VornUI/VornColImageHolder.h"
#include "VornUI/VornPushButton.h"

#include <utility>

MUITreeColorButton::MUITreeColorButton(AssetManager* assets, std::string label, bool hasFunctionButton,
                                       Color initial)
    : MUITreeSubPrimBase(assets, std::move(label), hasFunctionButton), colour(initial)
{
}

MUITreeColorButton::~MUITreeColorButton() = default;

bool MUITreeColorButton::Create(wxWindow* parent, int id, VornControlGroup* group, long style)
{
    swatch = std::make_unique<VornColImageHolder>(17, 17, GetBackgroundCol(), GetLineCol(), GetMouseOverCol(),
                                                  GetMouseOverCol(), colour);
    SetImageCache(swatch->GetImageCache());
    return MUITreeSubPrimBase::Create(parent, id, group, style);
}

void MUITreeColorButton::SetValue(Color value)
{
    // Stored even when no swatch exists yet, because Create builds the swatch from this value.
    colour = value;
    if (swatch)
        swatch->ChangeColour(value);
    if (GetPushButton() != nullptr)
        GetPushButton()->wxWindow::Refresh(false);
}
