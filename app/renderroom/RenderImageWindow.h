#pragma once

#include "VornUI/VornWindow.h"
#include "renderroom/BaseRenderImageWindow.h"

#include <memory>

class wxBitmap;
class wxCloseEvent;

// A plain window of the image's size over the 3-D view that shows a render
// as it builds. A backing picture keeps everything drawn so far for repaints.
// Closing it stops the render it shows; while a render still holds its
// buffer, the window only hides and goes once the render has let go.
class RenderImageWindow : public VornWindow, public BaseRenderImageWindow
{
public:
    RenderImageWindow(wxWindow* parent, int x, int y, int width, int height);
    ~RenderImageWindow() override;

    bool RectDone(int x0, int y0, int x1, int y1) override;
    // Null after a render lets a closed window go.
    void SetRenderCallBack(VornRenderCallBack* callBack) override;
    VornRenderCallBack* GetRenderCallBack() const override { return callback; }
    Bitmap* GetBuffer() override { return buffer.get(); }
    void Clear() override;
    // A new black buffer unless one of that size exists; the backing picture
    // is left as it is.
    void SetBufferSize(int width, int height) override;

    void OnDraw(wxDC* dc) override;

    // Browse mode marks the window whose render is running.
    bool IsRendering() const { return rendering; }
    void SetRendering(bool on) { rendering = on; }
    bool IsClosed() const { return closed; }

private:
    void OnClose(wxCloseEvent& event);
    // Releases the buffer and destroys the window once the program is idle.
    void Retire();
    bool EnsureBacking();

    std::unique_ptr<wxBitmap> backing;
    bool closed = false;
    VornRenderCallBack* callback = nullptr;
    std::unique_ptr<Bitmap> buffer;
    bool rendering = false;
};
