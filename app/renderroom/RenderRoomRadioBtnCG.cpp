/*
 * Passes the queue buttons' reports on to the room: a press starts, skips, pauses or stops, and of
 * the off reports only the pause toggle's has an effect, resuming the render; a null owner turns
 * both methods into no-ops.
 */
#include "renderroom/RenderRoomRadioBtnCG.h"

#include "renderroom/VornRRHQ.h"

RenderRoomRadioBtnCG::~RenderRoomRadioBtnCG() = default;

void RenderRoomRadioBtnCG::ControlSelected(unsigned id, VornControl*)
{
    if (owner == nullptr)
        return;
    switch (id)
    {
    case VornRRHQ::StartId:
        owner->StartQueue();
        break;
    case VornRRHQ::SkipId:
        owner->SkipCurrent();
        break;
    case VornRRHQ::PauseId:
        owner->SetRenderPaused(true);
        break;
    case VornRRHQ::StopId:
        owner->StopQueue();
        break;
    default:
        break;
    }
}

void RenderRoomRadioBtnCG::ControlUnSelected(unsigned id, VornControl*)
{
    if (owner != nullptr && id == VornRRHQ::PauseId)
        owner->SetRenderPaused(false);
}
