#pragma once

#include "VornCore/RenderCallback.h"

// A render callback that lets the render run to its end and shows nothing.
class GoOnRenderCallback : public RenderCallback
{
public:
    int TimeToYield() override { return 0; }
    int KeepGoing() override { return 1; }
    int YieldNow() override { return 1; }
    int StatusText(const char*, int) override { return 1; }
    int Progress(float, int) override { return 1; }
    int RectDone(int, int, int, int, int) override { return 1; }
};
