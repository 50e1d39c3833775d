/*
 * Extends a start-up button with a second picture that sits flush against its right edge and
 * appears only while the pointer is over the button.
 */
#include "shell/SideTextButton.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

#include "VornUI/VornwxBitmapCache.h"

SideTextButton::SideTextButton(BaseStateClass* owner, int buttonId, std::unique_ptr<VornwxBitmapCache> set, int left,
                               int top, int w, int h, std::unique_ptr<wxBitmap> sidePicture,
                               std::unique_ptr<wxBitmap> pressedPicture)
    : BaseStartUpButton(owner, buttonId, std::move(set), left, top, w, h), side(std::move(sidePicture)),
      pressedSide(std::move(pressedPicture)), sideX(left + w), sideY(top)
{
}

SideTextButton::~SideTextButton() = default;

void SideTextButton::Draw(wxDC& dc)
{
    BaseStartUpButton::Draw(dc);
    if (!hover || side == nullptr)
        return;
    // The pressed picture is optional: without one the ordinary side picture stays up while the
    // button is held down.
    const wxBitmap& shown = pressed && pressedSide != nullptr ? *pressedSide : *side;
    if (shown.IsOk())
        dc.DrawBitmap(shown, sideX, sideY, false);
}
