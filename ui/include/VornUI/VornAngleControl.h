#pragma once

#include "VornUI/VornControl.h"
#include "VornUI/VornValueSteps.h"

class VornControlGroupValue;

// A dial that holds a direction as a fraction of a full turn (0 to 1),
// counter-clockwise from 3 o'clock plus a zero direction, shown as a needle
// from a centre to a circle. Dragging points the needle at the mouse; with
// Alt or Shift held it turns at a tenth of the mouse's angular speed, and
// may then carry the angle beyond one turn. Reports go to the value group:
// ControlSelected at the press, ControlDrag and RealValChanging on each
// step that turns the needle, ControlUnSelected and RealValChanged at the
// release when the value differs from the one at the press. The base draws
// a small disc at the needle end.
class VornAngleControl : public VornControl, public VornValueSteps
{
public:
    VornAngleControl();
    VornAngleControl(int centreX, int centreY, int radius, int x, int y, int width, int height,
                     wxWindow* parent, int id, VornControlGroupValue* group, long style);
    VornAngleControl(int centreX, int centreY, int radius, int x, int y, wxWindow* parent, int id,
                     VornControlGroupValue* group, long style);
    ~VornAngleControl() override;

    using VornControl::Create;
    virtual bool Create(int centreX, int centreY, int radius, int x, int y, int width, int height,
                        wxWindow* parent, int id, VornControlGroupValue* group, long style);
    virtual VornControlGroupValue* GetGroup() const { return valueGroup; }

    // A fraction of a turn from the zero direction; NaN is refused, other
    // values wrap into one turn. With notify a change is reported.
    void SetValue(float value, bool notify);
    // The angle less the zero direction, one turn added when negative.
    float GetValue() const;
    // Degrees counter-clockwise from 3 o'clock; points the needle there
    // (value 0) without a report.
    void SetZeroVal(double degrees);
    double GetZeroVal() const { return zero; }
    void SetClockwiseVal(bool flag) { clockwise = flag; }
    bool GetClockwiseVal() const { return clockwise; }
    void GetCurPosition(int& x, int& y) const;

    void OnDraw(wxDC* dc) override;

protected:
    void GetCentre(int& x, int& y) const;
    int GetRadius() const { return radius; }
    // One drag step towards the mouse.
    void SetValue(int x, int y);

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void StepValue(int steps, bool fine) override;

private:
    void Setup(int centreX, int centreY, int radius, VornControlGroupValue* group);
    void PlaceNeedle();

    float angle = 0.0f;
    int needleX = 0;
    int needleY = 0;
    int centreX = 0;
    int centreY = 0;
    int radius = 0;
    bool clockwise = false;
    double zero = 0.0;
    double previousDirection = 0.0;
    VornControlGroupValue* valueGroup = nullptr;
    // A release reports the change when the value moved since the press or
    // a change was reported on the way, even one that came back.
    float pressValue = 0.0f;
    bool reportedSincePress = false;
};
