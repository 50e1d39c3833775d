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
    if (menu == nullptr)
        return;
    menu->SetPopUpButton(this);
    int bx = 0;
    int by = 0;
    int bw = 0;
    int bh = 0;
    GetWindowPos(bx, by, bw, bh);
    const int x = placement1 != 0 ? bx + bw : bx - menu->GetMenuSize().x;
    menu->Move(ToScreen(x, by));
}

void VornPopSideButton::ShowMenu()
{
    menu->Show(true);
    menu->CaptureMouse();
    if (VornControlGroup* group = GetGroup())
        group->ControlSelected(GetId(), this);
}
