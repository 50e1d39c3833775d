/*
 * Passes the buttons of a still render on to the browse manager. Pause follows its toggle, on to
 * pause and off to resume, while save and close act on release; without an owner nothing happens.
 */
#include "browse/BUIRenderingControlGroup.h"

#include "browse/BrowseIds.h"
#include "browse/VornBUIHQ.h"

BUIRenderingControlGroup::~BUIRenderingControlGroup() = default;

void BUIRenderingControlGroup::ControlSelected(unsigned id, VornControl*)
{
    if (owner != nullptr && id == BUI_PAUSE_RENDER)
        owner->SetRenderPaused(true);
}

void BUIRenderingControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    if (owner == nullptr)
        return;
    switch (id)
    {
    case BUI_PAUSE_RENDER:
        owner->SetRenderPaused(false);
        break;
    case BUI_SAVE_RENDER:
        owner->SaveRender();
        break;
    case BUI_CLOSE_RENDER:
        owner->CloseRender();
        break;
    default:
        break;
    }
}
