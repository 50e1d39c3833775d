/*
 * Ties a button to a pop-up menu that it owns. A press turns the button on, sets the menu up and
 * shows it; the menu later calls Reset on the button to close, which turns it off again. The on
 * state therefore stands for an open menu and blocks a second opening. The item methods pass
 * through to the menu and do nothing, or return a default, when there is none.
 */
#include "VornUI/VornMenuOwnerButton.h"

#include "VornUI/VornMenu.h"
#include "VornUI/VornwxBitmapCache.h"

VornMenuOwnerButton::VornMenuOwnerButton() = default;

VornMenuOwnerButton::VornMenuOwnerButton(const VornwxBitmapCache* cache, VornMenu* newMenu,
                                         int first, int second, int x, int y, wxWindow* parent,
                                         int id, VornControlGroup* group, long style)
    : VornButton(cache, x, y, parent, id, group, style)
{
    Adopt(newMenu, first, second);
}

VornMenuOwnerButton::VornMenuOwnerButton(const VornwxBitmapCache* cache, VornMenu* newMenu,
                                         int first, int second, int x, int y, int w, int h,
                                         wxWindow* parent, int id, VornControlGroup* group,
                                         long style)
    : VornButton(cache, x, y, w, h, parent, id, group, style)
{
    int cacheW = 0;
    int cacheH = 0;
    // One missing dimension is enough to take both from the cache: w = 0 and h = 30 uses the
    // cached width and height, not 30.
    if ((w <= 0 || h <= 0) && cache != nullptr && cache->GetSize(cacheW, cacheH))
        SetSize(cacheW, cacheH);
    Adopt(newMenu, first, second);
}

VornMenuOwnerButton::~VornMenuOwnerButton()
{
    if (menu == nullptr)
        return;
    // The link back is cut first, so events raised while the menu is torn down cannot reach a
    // half-destroyed button. A menu that now points to another button keeps that link.
    if (menu->GetPopUpButton() == this)
        menu->SetPopUpButton(nullptr);
    if (menu->HasCapture())
        menu->ReleaseMouse();
    if (ownsMenu)
        menu->Destroy();
}

bool VornMenuOwnerButton::Create(const VornwxBitmapCache* cache, VornMenu* newMenu, int first,
                                 int second, int x, int y, int w, int h, wxWindow* parent, int id,
                                 VornControlGroup* group, long style)
{
    const bool made = VornButton::Create(cache, x, y, w, h, parent, id, group, style);
    // Set after the base Create, and before SetUpMenu, which needs the menu in place. The result
    // reports only whether the button itself was created.
    Adopt(newMenu, first, second);
    if (menu != nullptr)
        SetUpMenu();
    return made;
}

bool VornMenuOwnerButton::Create(const VornwxBitmapCache* cache, VornMenu* newMenu, int first,
                                 int second, int x, int y, wxWindow* parent, int id,
                                 VornControlGroup* group, long style)
{
    const bool made = VornButton::Create(cache, x, y, parent, id, group, style);
    Adopt(newMenu, first, second);
    if (menu != nullptr)
        SetUpMenu();
    return made;
}

// Takes ownership of the menu: the destructor will destroy it, so the caller must not delete it.
void VornMenuOwnerButton::Adopt(VornMenu* newMenu, int first, int second)
{
    menu = newMenu;
    placement1 = first;
    placement2 = second;
    ownsMenu = true;
}

wxPoint VornMenuOwnerButton::ToScreen(int x, int y) const
{
    // Button positions are relative to the parent; without a parent they are taken as screen
    // coordinates already.
    return GetParent() != nullptr ? GetParent()->ClientToScreen(wxPoint(x, y)) : wxPoint(x, y);
}

bool VornMenuOwnerButton::ClaimMenu(wxRect& button)
{
    if (menu == nullptr)
        return false;
    // The menu keeps one pop-up button, so it has to be pointed at this one before opening, or its
    // ResetButton would reach another button or none. On false the rectangle is left unchanged.
    menu->SetPopUpButton(this);
    GetWindowPos(button.x, button.y, button.width, button.height);
    return true;
}

void VornMenuOwnerButton::OnMouseButton()
{
    SetButtonDown(GetMouseDown());
    // Releases only update the pressed look; a press while the button is on is ignored because its
    // menu is already open.
    if (!GetMouseDown() || GetOn() || menu == nullptr)
        return;
    SetOn(true);
    Refresh(false);
    SetUpMenu();
    ShowMenu();
}

void VornMenuOwnerButton::Reset()
{
    // Turning the button off first lets the next press pass the GetOn test in OnMouseButton.
    SetOn(false);
    // The menu took the pointer with the press, so the release that ended
    // it never reached this button: forget the press, or the next one is lost.
    if (GetMouseDownLeft() && !IsMouseCaptive())
        SetMouseDownLeft(false);
    SetButtonDown(false);
    if (menu != nullptr)
    {
        // Show(false) gives up the toolkit grab and hides the frame; ShowMenu(false) then releases
        // the mouse if it is still captured.
        menu->Show(false);
        menu->ShowMenu(false);
    }
    HideExtras();
    Refresh(false);
}

void VornMenuOwnerButton::AppendRadioItem(wxString text, int id, VornControlGroup* group)
{
    if (menu != nullptr)
        menu->AppendRadioItem(text, id, group);
}

void VornMenuOwnerButton::AppendSelectItem(wxString text, int id, VornControlGroup* group)
{
    if (menu != nullptr)
        menu->AppendSelectItem(text, id, group);
}

void VornMenuOwnerButton::AppendLineBreak()
{
    if (menu != nullptr)
        menu->AppendLineBreak();
}

void VornMenuOwnerButton::SetItemText(int id, wxString text)
{
    if (menu != nullptr)
        menu->SetItemText(id, text);
}

void VornMenuOwnerButton::DeleteItemID(int id)
{
    if (menu != nullptr)
        menu->DeleteItemID(id);
}

void VornMenuOwnerButton::DeleteItemPos(int position)
{
    if (menu != nullptr)
        menu->DeleteItemPos(position);
}

void VornMenuOwnerButton::ClearAll()
{
    if (menu != nullptr)
        menu->ClearAll();
}

int VornMenuOwnerButton::FindItem(int id) const
{
    return menu != nullptr ? menu->FindItem(id) : -1;
}

int VornMenuOwnerButton::GetCount() const
{
    return menu != nullptr ? menu->GetCount() : 0;
}

int VornMenuOwnerButton::GetSelected() const
{
    return menu != nullptr ? menu->GetSelected() : -1;
}

void VornMenuOwnerButton::SetSelected(int id)
{
    if (menu != nullptr)
        menu->SetSelected(id);
}
