#pragma once

#include "VornUI/VornControl.h"
#include "VornUI/VornValueSteps.h"

class VornControlGroupValue;

// A horizontal slider holding one value from 0 to 1 as the position of a
// knob along a track. Positions are kept in tenths of a pixel so that a
// drag with Alt or Shift held moves the knob at a tenth of the mouse's
// speed. Press, drag and release go to the value group: ControlSelected;
// ControlDrag and a RealValChanging hint on each step that moves the knob;
// ControlUnSelected and a RealValChanged hint at the release when the value
// differs from the one at the press. The base draws a plain disc; the
// variants draw images or primitives.
class VornSlider : public VornControl, public VornValueSteps
{
public:
    VornSlider();
    // Note the height before the width.
    VornSlider(int x, int y, int height, int width, wxWindow* parent, int id,
               VornControlGroupValue* group, long style);
    ~VornSlider() override;

    using VornControl::Create;
    virtual bool Create(int x, int y, int height, int width, wxWindow* parent, int id,
                        VornControlGroupValue* group, long style);

    // Clamped to 0..1; NaN is refused. With notify the group hears of a
    // change of the knob's position (never of a value that stays).
    void SetValue(double value, bool notify);
    // 0 for a slider whose track has no length.
    double GetValue() const;
    virtual VornControlGroupValue* GetGroup() const { return valueGroup; }

    void OnDraw(wxDC* dc) override;

    int GetCurPosition() const;
    int GetGap() const;

protected:
    // Knob travel from left to width - right - knobWidth; a right inset of
    // -1 counts as 0. Resets the value to 0 without a report.
    void SetupSlider(int left, int knobWidth, int knobHeight, int right);
    // One drag step to the mouse x.
    void SetValue(int x, int y);

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void OnEnable(bool enable) override;
    void StepValue(int steps, bool fine) override;

    int GetKnobWidth() const { return knobWidth; }
    int GetKnobHeight() const { return knobHeight; }
    int GetSliderWidth() const { return width; }
    int GetSliderHeight() const { return height; }

private:
    void Init();
    void MoveBy(double delta);
    void EndDrag();

    int maxPosition = 0;
    double position = 0.0;
    int knobX = 0;
    int knobWidth = 10;
    int knobHeight = 10;
    int minPosition = 0;
    bool dragging = false;
    int width = 0;
    int height = 0;
    int scale = 10;
    VornControlGroupValue* valueGroup = nullptr;
    // A release reports the change when the value moved since the press or
    // a change was reported on the way, even one that came back.
    double pressValue = 0.0;
    bool reportedSincePress = false;
};
