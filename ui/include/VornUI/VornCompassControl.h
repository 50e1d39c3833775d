#pragma once

#include "VornUI/VornControl.h"
#include "VornUI/VornValueSteps.h"

#include <wx/bitmap.h>

#include <memory>

class BitmapA;

// A compass strip: a heading tape scrolling under a frame, its value the
// heading as a fraction of a turn. A full turn is 321 pixels of tape, kept
// in tenths of a pixel. Dragging scrolls the tape with the mouse (Alt or
// Shift at a tenth of the speed), MoveLeft and MoveRight step one pixel, and
// every user change reports ControlSelected to the group so that the owner
// reads the new heading; SetValue reports nothing. The three images are as
// for the thumb wheel and belong to the caller; the tape must hold 321
// pixels plus the window's width.
class VornCompassControl : public VornControl, public VornValueSteps
{
public:
    VornCompassControl();
    VornCompassControl(const BitmapA* frame, const BitmapA* strip, const BitmapA* overlay, int x, int y,
                       int width, int height, wxWindow* parent, int id, VornControlGroup* group, long style);
    ~VornCompassControl() override;

    using VornControl::Create;
    virtual bool Create(const BitmapA* frame, const BitmapA* strip, const BitmapA* overlay, int x, int y,
                        int width, int height, wxWindow* parent, int id, VornControlGroup* group,
                        long style);

    // Whole turns wrap away (1 itself stays a full turn); NaN is refused.
    void SetValue(float value);
    float GetValue() const { return value; }
    void MoveLeft();
    void MoveRight();

    void OnDraw(wxDC* dc) override;

protected:
    // One drag step to the mouse.
    void SetValue(int x, int y);

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void StepValue(int steps, bool fine) override;

private:
    // Moves the tape by tenths of a pixel, wraps, and tells the group.
    void MoveBy(int tenths);

    float value = 0.0f;
    const BitmapA* frameImage = nullptr;
    const BitmapA* stripImage = nullptr;
    const BitmapA* overlayImage = nullptr;
    int position = 0;
    int length = 3210;
    int lastMouseX = 0;
    int step = 10;
    std::unique_ptr<wxBitmap> cached;
    float lastOffset = -1000.0f;
    bool lastEnabled = true;
};
