#pragma once

#include "VornUI/VornControl.h"
#include "renderroom/BaseRenderImageWindow.h"

#include <memory>

class wxBitmap;

// Shows a render at a zoom with panning: the render room's and the edit
// mode's render window. The zoom given with the image size is the fit and
// the least zoom; ZoomIn doubles, ZoomOut halves down to it, and in drag
// mode the mouse pans a zoomed picture. Only the bands a pan uncovers are
// converted anew; the rest moves between two display bitmaps.
class ZoomRenderImageWindow : public VornControl, public BaseRenderImageWindow
{
public:
    ZoomRenderImageWindow();
    ~ZoomRenderImageWindow() override;

    using VornControl::Create;
    virtual bool Create(int width, int height, float zoom, int x, int y, wxWindow* parent);

    bool RectDone(int x0, int y0, int x1, int y1) override;
    void SetRenderCallBack(VornRenderCallBack* callBack) override { callback = callBack; }
    VornRenderCallBack* GetRenderCallBack() const override { return callback; }
    Bitmap* GetBuffer() override { return buffer.get(); }
    void Clear() override;
    void SetBufferSize(int width, int height) override;

    // The buffer and display are made anew unless their sizes are unchanged;
    // the zoom becomes the least zoom; the offsets are kept as far as the
    // view at that zoom allows. False, with the window unchanged, for a size
    // of 0 or one whose image cannot be allocated.
    bool SetImageSize(int width, int height, float zoom);
    // Takes the picture (owned with adopt, else copied) and converts the
    // visible part; the sizes must already be set.
    void SetImage(Bitmap* image, bool adopt);
    // The owner's answer to a resize: the view keeps its centre.
    void SetViewSize(int width, int height);
    // The control's size at a zoom: at the least zoom (or below) the fit,
    // unlimited; otherwise limited to maxW x maxH.
    void GetZoomedSize(double zoomTo, int maxW, int maxH, int& w, int& h) const;
    void ZoomIn(bool refresh);
    void ZoomOut(bool refresh);
    void SetDragMode(bool on);

    float GetZoom() const { return zoom; }
    float GetMinZoom() const { return minZoom; }
    int GetOffsetX() const { return offsetX; }
    int GetOffsetY() const { return offsetY; }
    bool IsDragging() const { return dragging; }

    void OnDraw(wxDC* dc) override;

protected:
    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void OnMouseOver() override {}
    void OnMouseDownLeft() override {}
    void OnMouseDownRight() override {}
    void OnMouseEntering() override {}
    void OnMouseLeaving() override {}
    void OnCaptureLost() override;

private:
    int ControlWidth() const;
    int ControlHeight() const;
    // Keeps the view inside the picture: offsets at least 0 and no further
    // than a view of that size allows.
    void LimitOffsets(int viewWidth, int viewHeight);
    // Converts the view's pixels from (x, y) on, w x h display pixels, into
    // the target, starting at the display pixel where the image pixel under
    // (x, y) begins.
    void PaintView(wxBitmap& target, int x, int y, int w, int h) const;
    void PaintWholeView(wxBitmap& target) const;
    void Redraw();
    void BeginDrag();
    void EndDrag();

    std::unique_ptr<Bitmap> buffer;
    VornRenderCallBack* callback = nullptr;
    std::unique_ptr<wxBitmap> display;
    std::unique_ptr<wxBitmap> spare;
    bool dragMode = false;
    int imageWidth = 0;
    int imageHeight = 0;
    int displayWidth = 0;
    int displayHeight = 0;
    float minZoom = 1.0f;
    float zoom = 1.0f;
    int offsetX = 0;
    int offsetY = 0;
    float lastZoom = -10000.0f;
    int lastOffsetX = 0;
    int lastOffsetY = 0;
    bool dragging = false;
    int dragStartX = 0;
    int dragStartY = 0;
    int dragOffsetX = 0;
    int dragOffsetY = 0;
    bool created = false;
};
