/*
 * Connects the tool strip to the browse manager. Crop follows its toggle, the view-mode list sets
 * the shared wireframe flag on selection, and the push buttons act on release.
 */
#include "browse/BUIStatusControlGroup.h"

#include <cstdint>

#include "VornUI/VornListBox.h"
#include "browse/BrowseIds.h"
#include "browse/VornBUIHQ.h"
#include "services/App.h"

BUIStatusControlGroup::~BUIStatusControlGroup() = default;

void BUIStatusControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    if (owner == nullptr)
        return;
    if (id == BUI_CROP)
    {
        owner->ShowCropWindow(true);
        return;
    }
    auto* list = dynamic_cast<VornListBox*>(control);
    if (id != BUI_VIEW_MODE || list == nullptr)
        return;
    // The item data is not an address but an id that the browse manager packed into a pointer when
    // it filled the list. A value other than the two tested leaves the wireframe flag as it was.
    const auto data = reinterpret_cast<std::intptr_t>(list->GetItemData(list->GetSelected()));
    if (data == BUI_TEXTURED)
        GlobalAppState.WireframeViewFlag = 0;
    else if (data == BUI_WIREFRAME)
        GlobalAppState.WireframeViewFlag = 1;
    owner->CloseRenderMenu();
}

void BUIStatusControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (owner == nullptr)
        return;
    switch (id)
    {
    case BUI_CROP:
        owner->ShowCropWindow(false);
        break;
    case BUI_RENDER:
        owner->StartRender();
        break;
    case BUI_MINIMISE:
        owner->Minimize();
        break;
    case BUI_CLOSE:
        owner->Quit();
        break;
    default:
        break;
    }
}
