/*
 * Resizes the parent window while the button is dragged. A press captures the mouse and notes the
 * pointer position, each move adds the distance travelled to the parent's size, and the release
 * ends the drag. The button then returns to the parent's bottom right corner.
 */
#include "VornUI/VornSizerButton.h"

#include <algorithm>

VornSizerButton::~VornSizerButton() = default;

void VornSizerButton::OnMouseButton()
{
    VornButton::OnMouseButton();
    if (GetMouseDown() && !sizing)
    {
        CaptureMouse();
        int x = 0;
        int y = 0;
        GetLastDownPos(x, y);
        last = wxPoint(x, y);
        sizeAtPress = GetSize();
        sizing = true;
        Refresh(false);
    }
    else if (!GetMouseDown())
    {
        ReleaseMouse();
        SetDirty();
        const bool wasSizing = sizing;
        sizing = false;
        if (wasSizing)
            PlaceInCorner();
        Refresh(false);
    }
}

void VornSizerButton::OnMouseMove(int x, int y)
{
    wxWindow* parent = GetParent();
    if (!GetMouseDown() || !sizing || parent == nullptr)
        return;
    const wxPoint pointer(x, y);
    const wxPoint moved = pointer - last;
    last = pointer;
    const wxSize now = parent->GetSize();
    // The parent never gets smaller than the button itself: a 16-wide button keeps it at 16 or
    // more.
    parent->SetSize(std::max(now.x + moved.x, GetWidth()), std::max(now.y + moved.y, GetHeight()));
}

void VornSizerButton::PlaceInCorner()
{
    wxWindow* parent = GetParent();
    if (parent == nullptr)
        return;
    const wxSize client = parent->GetClientSize();
    // A 16 by 16 button in a 400 by 300 client area goes to 384, 284.
    SetWindowPos(client.x - GetWidth(), client.y - GetHeight(), -1, -1);
}
