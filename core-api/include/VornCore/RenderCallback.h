#pragma once

// What a render reports to, and asks of, the program while it runs. The
// renderer calls it on the thread that called Render only. Every int
// answer of 0 means stop: the renderer ends at its next call after it.
class RenderCallback
{
public:
    // Non-zero when the caller wants the renderer to yield soon.
    virtual int TimeToYield() = 0;
    // 0 asks the render to stop.
    virtual int KeepGoing() = 0;
    // Lets the program handle its events.
    virtual int YieldNow() = 0;
    // Text for the status line; a "*#*" in it stands for a turning wheel.
    virtual int StatusText(const char* text, int yield) = 0;
    // 0 .. 100.
    virtual int Progress(float percent, int yield) = 0;
    // A finished rectangle, inclusive, in buffer coordinates (row 0 bottom).
    virtual int RectDone(int x0, int y0, int x1, int y1, int yield) = 0;
    virtual ~RenderCallback();
};
