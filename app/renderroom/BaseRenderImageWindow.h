#pragma once

class Bitmap;
class VornRenderCallBack;

// What a render driver and its callback see of a window that shows a render
// as it builds. The buffer is 3-channel RGB, rows bottom-up (buffer row y is
// shown at screen row height - 1 - y); rectangles are inclusive buffer bounds.
class BaseRenderImageWindow
{
public:
    virtual ~BaseRenderImageWindow() = default;

    // Copies a finished rectangle of the buffer to the screen; false when the
    // window can no longer show it (closed, no buffer), which stops the render.
    virtual bool RectDone(int x0, int y0, int x1, int y1) = 0;
    // The callback of the running render (null when none), so the window's
    // stop and pause commands reach it.
    virtual void SetRenderCallBack(VornRenderCallBack* callback) = 0;
    virtual Bitmap* GetBuffer() = 0;
    virtual void Clear() = 0;
    virtual void SetBufferSize(int width, int height) = 0;

    virtual VornRenderCallBack* GetRenderCallBack() const = 0;
};
