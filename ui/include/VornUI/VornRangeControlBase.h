#pragma once

#include "VornUI/VornControl.h"
#include "VornUtil/Color.h"

#include <wx/bitmap.h>

#include <memory>

// A zoom bar: a block on a track shows a visible window inside a whole
// range. Dragging the block pans the window; dragging the handle at either
// end widens or narrows it about its centre, never closer than 5 pixels to
// that centre. The model is two fractions: the zoom (the window's share of
// the track) and the slider (0 window at the track start, 1 at the end).
// Changes reach derived classes through three hooks, never a group. The
// horizontal and vertical bars differ only in their axis.
class VornRangeControlBase : public VornControl
{
public:
    ~VornRangeControlBase() override;

    // Clamped to 0..1; NaN is refused. With notify OnSliderChange, then
    // OnAnyChange.
    void SetSliderValue(double value, bool notify);
    double GetSliderValue() const { return sliderValue; }
    // Keeps the window's centre where the track allows; clamped to 0..1,
    // NaN refused. With notify OnZoomChange, then OnAnyChange.
    void SetZoomValue(double zoom, bool notify);
    double GetZoomValue() const { return zoomValue; }

    virtual void OnSliderChange() {}
    virtual void OnZoomChange() {}
    virtual void OnAnyChange() {}

    void OnDraw(wxDC* dc) override;

    // Window start and length along the track, in pixels.
    int GetWindowStart() const;
    int GetWindowLength() const;

protected:
    VornRangeControlBase(bool vertical, const Color& line, const Color& background, int handleWidth,
                         int handleHeight, int left, int top, int right, int bottom,
                         const wxBitmap* backgroundImage);

    void OnMouseButton() override;
    void OnMouseMove(int x, int y) override;
    void OnEnable(bool enable) override;

private:
    int TrackStart() const { return vertical ? top : left; }
    int TrackEnd() const { return vertical ? bottom : right; }
    int TrackLength() const { return TrackEnd() - TrackStart(); }
    // Handle size along the track.
    int HandleLength() const { return vertical ? handleHeight : handleWidth; }
    double WindowCentre() const;
    void MakeBlitImages();
    void DragWindow(int p);
    void DragStartHandle(int p);
    void DragEndHandle(int p);
    void SetFromWidth(double width, double start);
    void EndDrag();
    // Calls the hooks one after the other, stopping when one destroyed the bar.
    void Tell(std::initializer_list<void (VornRangeControlBase::*)()> hooks);

    bool vertical;
    Color lineColour;
    Color backgroundColour;
    int handleHeight;
    int handleWidth;
    int left;
    int right;
    int top;
    int bottom;
    const wxBitmap* givenBackground;
    std::unique_ptr<wxBitmap> madeBackground;
    std::unique_ptr<wxBitmap> startHandle;
    std::unique_ptr<wxBitmap> endHandle;
    double sliderValue = 1.0;
    double zoomValue = 1.0;
    int dragOffset = 0;
    bool draggingStart = false;
    bool draggingEnd = false;
    bool draggingWindow = false;
};
