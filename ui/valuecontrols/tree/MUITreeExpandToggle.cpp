/*
 * Two-state button that opens and closes an expanding row. A release over the button flips its own
 * state before the row is told, so the row is asked not to set the toggle again; a row with
 * nothing to open may still switch it back off.
 */
#include "VornUI/MUITreeExpandToggle.h"

#include "VornUI/MUITreeExpandingRow.h"

MUITreeExpandToggle::MUITreeExpandToggle(MUITreeExpandingRow* owner, const VornwxBitmapCache* images, int x, int y,
                                         wxWindow* parent)
    : row(owner)
{
    VornButton::Create(images, x, y, parent, -1, nullptr, 0);
}

void MUITreeExpandToggle::OnMouseButton()
{
    if (GetButtonDown() || GetMouseDown() || !GetMouseOver())
        return;
    const bool open = !GetOn();
    SetOn(open);
    wxWindow::Refresh(false);
    if (row != nullptr)
        row->SetExpanded(open, false);
}
