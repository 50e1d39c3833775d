#include "edit/panels/MUIRenderMenuRadioCG.h"

#include "edit/panels/VornMUIHQ.h"
#include "shell/VornApp.h"

MUIRenderMenuRadioCG::~MUIRenderMenuRadioCG() = default;

void MUIRenderMenuRadioCG::ControlSelected(unsigned, VirtualControl* control)
{
    if (host != nullptr)
        host->ResetRenderButton();
    SetOnAll(control, false, nullptr);
    // Current even when it was already the selected item.
    GetVornApp()->SelectRenderSetting(GetSelected());
}
