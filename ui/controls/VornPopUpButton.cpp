/*
 * Opens a menu above or below its button. SetUpMenu works out the position and, when placement2 is
 * 1, also makes a small frame that fills the strip between button and menu. ShowMenu shows that
 * frame ahead of the menu, and HideExtras hides it again.
 */
#include "VornUI/VornPopUpButton.h"

#include "VornUI/VornMenu.h"

VornPopUpButton::VornPopUpButton() = default;

VornPopUpButton::VornPopUpButton(const VornwxBitmapCache* cache, VornMenu* menu, int placement1,
                                 int placement2, int x, int y, wxWindow* parent, int id,
                                 VornControlGroup* group, long style)
    : VornMenuOwnerButton(cache, menu, placement1, placement2, x, y, parent, id, group, style)
{
    if (menu != nullptr)
        SetUpMenu();
}

VornPopUpButton::VornPopUpButton(const VornwxBitmapCache* cache, VornMenu* menu, int placement1,
                                 int placement2, int x, int y, int w, int h, wxWindow* parent,
                                 int id, VornControlGroup* group, long style)
    : VornMenuOwnerButton(cache, menu, placement1, placement2, x, y, w, h, parent, id, group,
                          style)
{
    if (menu != nullptr)
        SetUpMenu();
}

VornPopUpButton::~VornPopUpButton()
{
    // The frame is parented to the menu's parent, not to this button, so it would outlive the
    // button without this call.
    if (connecting != nullptr)
        connecting->Destroy();
}

void VornPopUpButton::SetUpMenu()
{
    wxRect button;
    if (!ClaimMenu(button))
        return;
    const int bx = button.x;
    const int by = button.y;
    const int bw = button.width;
    const int bh = button.height;
    const wxSize size = menu->GetMenuSize();
    const int line = menu->GetLineHeight();
    // Above the button, one menu line is left free: with the button at y 200, a menu 90 high and a
    // line of 15, the menu covers 95 to 185 and the gap runs from 185 to 200.
    const int y = placement2 != 0 ? by - size.y - line : by + bh;
    // Nonzero placement1 lines up the left edges, zero the right edges.
    const int x = placement1 != 0 ? bx : bx + bw - size.x;
    menu->Move(ToScreen(x, y));
    if (placement2 != 1)
        return;
    const wxPoint gapAt = ToScreen(bx, by - line);
    const wxSize gapSize(bw, line);
    // A repeated set-up moves the existing frame, so there is one at most to destroy.
    if (connecting != nullptr)
    {
        connecting->SetSize(wxRect(gapAt, gapSize));
        return;
    }
    connecting = new wxFrame(menu->GetParent(), wxID_ANY, wxString(), gapAt, gapSize,
                             menu->GetWindowStyle(), wxFrameNameStr);
    connecting->SetBackgroundColour(menu->GetBackgroundColour());
}

void VornPopUpButton::ShowMenu()
{
    if (placement2 == 1 && connecting != nullptr)
    {
        connecting->Show(true);
        connecting->Refresh(true);
    }
    menu->Show(true);
    menu->Raise();
    menu->TakePointer();
}

void VornPopUpButton::HideExtras()
{
    if (placement2 == 1 && connecting != nullptr)
        connecting->Show(false);
}
