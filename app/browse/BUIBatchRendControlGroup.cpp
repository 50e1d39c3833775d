/*
 * Turns presses and releases of the batch buttons into calls on the queue panel. The panel is
 * looked up through the owner on each event, so a missing owner or panel makes the event do
 * nothing.
 */
#include "browse/BUIBatchRendControlGroup.h"

#include "browse/BrowseIds.h"
#include "browse/VornBUIHQ.h"
#include "browse/panels/VornProcessPanelWidget.h"

BUIBatchRendControlGroup::~BUIBatchRendControlGroup() = default;

void BUIBatchRendControlGroup::ControlSelected(unsigned id, VornControl*)
{
    VornProcessPanelWidget* queue = owner != nullptr ? owner->GetQueuePanel() : nullptr;
    if (queue != nullptr && id == BUI_PAUSE_BATCH)
        queue->SetQueuePaused(true);
}

void BUIBatchRendControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    VornProcessPanelWidget* queue = owner != nullptr ? owner->GetQueuePanel() : nullptr;
    if (queue == nullptr)
        return;
    switch (id)
    {
    // Pause is a toggle, so its release resumes the queue; the two cancel buttons act on release
    // alone.
    case BUI_PAUSE_BATCH:
        queue->SetQueuePaused(false);
        break;
    case BUI_CANCEL_BATCH:
        queue->StopQueue();
        break;
    case BUI_CANCEL_IMAGE:
        queue->SkipCurrentJob();
        break;
    default:
        break;
    }
}
