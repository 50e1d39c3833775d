#pragma once

#include "VornCore/RenderCallback.h"

class VornRenderCallBack;

// What the light sources see while they prepare their shadows: the render's
// callback, except that their rectangles are not pictures and are never
// copied to the window.
class VornShadowRenderCallBack : public RenderCallback
{
public:
    // The wrapped callback is not owned.
    explicit VornShadowRenderCallBack(VornRenderCallBack* wrapped);

    int TimeToYield() override;
    int KeepGoing() override;
    int YieldNow() override;
    int StatusText(const char* text, int yield) override;
    int Progress(float percent, int yield) override;
    int RectDone(int x0, int y0, int x1, int y1, int yield) override;

private:
    VornRenderCallBack* wrapped;
};
