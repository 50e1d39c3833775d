/*
 * Opens a menu to one side of its button. Both constructors that receive a menu place it through
 * SetUpMenu, so ShowMenu only has to show it. ShowMenu then gives the menu the pointer before
 * telling the control group, if any.
 */
#include "VornUI/VornPopSideButton.h"

#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMenu.h"

VornPopSideButton::VornPopSideButton() = default;

VornPopSideButton::VornPopSideButton(const VornwxBitmapCache* cache, VornMenu* menu,
                                     int placement1, int placement2, int x, int y,
                                     wxWindow* parent, int id, VornControlGroup* group, long style)
    : VornMenuOwnerButton(cache, menu, placement1, placement2, x, y, parent, id, group, style)
{
    if (menu != nullptr)
        SetUpMenu();
}

VornPopSideButton::VornPopSideButton(const VornwxBitmapCache* cache, VornMenu* menu,
                                     int placement1, int placement2, int x, int y, int w, int h,
                                     wxWindow* parent, int id, VornControlGroup* group, long style)
    : VornMenuOwnerButton(cache, menu, placement1, placement2, x, y, w, h, parent, id, group,
                          style)
{
    if (menu != nullptr)
        SetUpMenu();
}

VornPopSideButton::~VornPopSideButton() = default;

void VornPopSideButton::SetUpMenu()
{
    wxRect button;
    if (!ClaimMenu(button))
        return;
    // Nonzero placement1 starts the menu just past the right edge; zero makes it end at the left
    // edge. For a button at x 100, 20 wide, GetRight() is 119 and the menu starts at 120; a
    // 50-wide menu on the left starts at 50.
    const int x = placement1 != 0 ? button.GetRight() + 1 : button.x - menu->GetMenuSize().x;
    menu->Move(ToScreen(x, button.y));
}

void VornPopSideButton::ShowMenu()
{
    menu->Show(true);
    menu->TakePointer();
    if (VornControlGroup* group = GetGroup())
        group->ControlSelected(GetId(), this);
}
