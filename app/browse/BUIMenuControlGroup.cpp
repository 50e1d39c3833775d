/*
 * Closes the render menu and then carries out the chosen command through the browse manager.
 */
#include "browse/BUIMenuControlGroup.h"

#include "browse/BrowseIds.h"
#include "browse/VornLogEntry.h"
#include "browse/VornBUIHQ.h"

BUIMenuControlGroup::~BUIMenuControlGroup() = default;

void BUIMenuControlGroup::ControlSelected(unsigned id, VirtualControl*)
{
    // Ids are checked before the menu is closed, so an id of another control leaves it open.
    if (owner == nullptr || (id != BUI_LOG_VIEW && id != BUI_QUEUE_VIEW && id != BUI_PANORAMA))
        return;
    owner->CloseRenderMenu();
    // The log comes forward only if the entry was added; otherwise the current panel stays.
    if (id == BUI_LOG_VIEW && owner->LogCurrentView(VornLogEntry::PlaceKind))
        owner->ShowLogPanel();
    else if (id == BUI_QUEUE_VIEW && owner->QueueCurrentView(0))
        owner->ShowProcessPanel();
    else if (id == BUI_PANORAMA)
        owner->StartPanoramaRender();
}

void BUIMenuControlGroup::ControlUnSelected(unsigned id, VirtualControl*)
{
    if (owner != nullptr && id == BUI_RENDER_MENU)
        owner->CloseRenderMenu();
}
