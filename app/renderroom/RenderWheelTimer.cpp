/*
 * Hands each timer tick to the owner, which must outlive the running timer.
 */
#include "renderroom/RenderWheelTimer.h"

#include "renderroom/VornRenderCallBack.h"

RenderWheelTimer::RenderWheelTimer(VornRenderCallBack* wheelOwner) : owner(wheelOwner)
{
}

void RenderWheelTimer::Notify()
{
    owner->OnWheelTick();
}
