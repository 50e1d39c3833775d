/*
 * Passes each timer tick to the owner, which must outlive the running timer.
 */
#include "render/RenderWheelTimer.h"

#include "render/VornRenderCallBack.h"

RenderWheelTimer::RenderWheelTimer(VornRenderCallBack* wheelOwner) : owner(wheelOwner)
{
}

void RenderWheelTimer::Notify()
{
    owner->OnWheelTick();
}
