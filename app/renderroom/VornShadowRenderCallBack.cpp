/*
 * Forwards yield, status and progress calls to the render's callback, but answers finished
 * rectangles itself and drops their coordinates. The wrapped callback is used without a null test
 * and must outlive this object.
 */
#include "renderroom/VornShadowRenderCallBack.h"

#include "renderroom/VornRenderCallBack.h"

VornShadowRenderCallBack::VornShadowRenderCallBack(VornRenderCallBack* renderCallBack) : wrapped(renderCallBack)
{
}

int VornShadowRenderCallBack::TimeToYield()
{
    return wrapped->TimeToYield();
}

int VornShadowRenderCallBack::KeepGoing()
{
    return wrapped->KeepGoing();
}

int VornShadowRenderCallBack::YieldNow()
{
    return wrapped->YieldNow();
}

int VornShadowRenderCallBack::StatusText(const char* text, int yield)
{
    return wrapped->StatusText(text, yield);
}

int VornShadowRenderCallBack::Progress(float percent, int yield)
{
    return wrapped->Progress(percent, yield);
}

int VornShadowRenderCallBack::RectDone(int, int, int, int, int yield)
{
    if (yield)
    {
        // Asked before the wait, so a stopped render does not sit in a pause.
        if (wrapped->KeepGoing() == 0 || wrapped->IsStopped())
            return 0;
        wrapped->WaitWhilePaused();
    }
    // Asked again, as a stop may come during the wait.
    return wrapped->IsStopped() ? 0 : 1;
}
