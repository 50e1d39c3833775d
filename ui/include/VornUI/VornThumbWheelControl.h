#pragma once

#include "VornUI/VornControl.h"
#include "VornUI/VornValueSteps.h"

class BitmapA;
class VornControlGroupValue;

// A ridged wheel that edits an unbounded real value. Dragging scrolls the
// ridges under the mouse and changes the value in proportion to the travel,
// with a step fixed at each press as a 350th of the value's magnitude, so a
// drag of a few hundred pixels changes the value by about its own size at
// any order of magnitude. Moving right (horizontal wheel) or up (vertical)
// raises it; Alt or Shift drags at a tenth of the speed. The three images
// (frame on top and sizing the control, the ridged strip, the shading
// overlay sizing the visible window of the strip) belong to the caller.
class VornThumbWheelControl : public VornControl, public VornValueSteps
{
public:
    VornThumbWheelControl();
    VornThumbWheelControl(const BitmapA* frame, const BitmapA* strip, const BitmapA* overlay, int x, int y,
                          bool vertical, int repeatLength, wxWindow* parent, int id,
                          VornControlGroupValue* group, long style);
    ~VornThumbWheelControl() override;

    using VornControl::Create;
    virtual bool Create(const BitmapA* frame, const BitmapA* strip, const BitmapA* overlay, int x, int y,
                        bool vertical, int repeatLength, wxWindow* parent, int id,
                        VornControlGroupValue* group, long style);

    // NaN is refused by all four setters.
    void SetMinValue(float minimum);
    void SetMaxValue(float maximum);
    void SetStepAmount(float amount);
    // Clamped to the bounds; no repaint and no report.
    void SetCurrentValue(float value);
    float GetCurrentValue() const { return current; }

    void OnDraw(wxDC* dc) override;

protected:
    virtual VornControlGroupValue* GetGroup() const { return valueGroup; }
    // One drag step without the repaint.
    void SetValue(int coordinate);

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void StepValue(int steps, bool fine) override;

private:
    // The value change of one pixel of travel for the current value.
    double PixelStep() const;
    void Turn(int delta, bool fine, double step);
    void Limit(double value);

    const BitmapA* frameImage = nullptr;
    const BitmapA* stripImage = nullptr;
    const BitmapA* overlayImage = nullptr;
    int phase = 0;
    int period = 10;
    int scale = 10;
    int lastCoordinate = 0;
    bool vertical = false;
    VornControlGroupValue* valueGroup = nullptr;
    float current = 0.0f;
    double maximum = 1e50;
    double minimum = -1e50;
    double step = 10.0;
    // A release reports the change when the value moved since the press or
    // a change was reported on the way, even one that came back.
    float pressValue = 0.0f;
    bool reportedSincePress = false;
};
