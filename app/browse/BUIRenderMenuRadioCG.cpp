/*
 * Makes the chosen entry of the render menu the current render setting, through one template for
 * both kinds of control.
 */
#include "browse/BUIRenderMenuRadioCG.h"

#include "browse/BrowseIds.h"
#include "browse/VornBUIHQ.h"
#include "shell/VornApp.h"

BUIRenderMenuRadioCG::~BUIRenderMenuRadioCG() = default;

template <class Control>
void BUIRenderMenuRadioCG::Choose(unsigned id, Control* control)
{
    if (owner == nullptr || id == BUI_RENDER_MENU)
        return;
    owner->CloseRenderMenu();
    SetOnAll(control, false, nullptr);
    // The setting is read from the group's selection and not from id, so SetOnAll has to come
    // first.
    GetVornApp()->SelectRenderSetting(GetSelected());
}

void BUIRenderMenuRadioCG::ControlSelected(unsigned id, VirtualControl* control) { Choose(id, control); }

void BUIRenderMenuRadioCG::ControlSelected(unsigned id, VornControl* control) { Choose(id, control); }
