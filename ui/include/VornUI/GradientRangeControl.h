#pragma once

#include "VornUI/GradientControlComp.h"

#include <memory>

class wxBitmap;

// The range bar of the gradient control: the display range as a bar along
// the full width 0..1 with rounded ears at its ends. Dragging an ear moves
// that end (with Alt both ends about the middle), dragging the bar moves
// the whole range; the range keeps 0 <= min, max <= 1 and a width of at
// least 0.015. The range goes to the group at every step and on release.
class GradientRangeControl : public GradientControlComp
{
public:
    static constexpr double MinWidth = 0.015;

    GradientRangeControl();
    ~GradientRangeControl() override;

    void OnDraw(wxDC* dc) override;

    virtual void SetSpace(int left, int right);
    virtual void SetBarHeight(int height) { barHeight = height; }
    // The range from the drag's start values and a pointer offset in pixels.
    virtual void UpdateLeft(int dx);
    virtual void UpdateRight(int dx);
    virtual void UpdateMove(int dx);

    bool IsCapturing() const { return capturing; }
    // Pixel of a display position.
    int PixelOf(double v) const;

protected:
    void OnMouseMove(int x, int y) override;
    void OnMouseDownLeft() override;
    // The drag ends with the range it had; the group hears it once more.
    void OnCaptureLost() override;

private:
    int Usable() const;
    void EndDrag();
    void SendRange();

    int leftMargin = 0;
    int rightMargin = 0;
    int barHeight = 0;
    bool capturing = false;
    bool leftMode = false;
    bool rightMode = false;
    bool moveMode = false;
    int dragStartX = 0;
    double dragStartMin = 0.0;
    double dragStartMax = 1.0;
    std::unique_ptr<wxBitmap> leftCap;
    std::unique_ptr<wxBitmap> rightCap;
};
