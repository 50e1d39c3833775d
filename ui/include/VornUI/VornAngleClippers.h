#pragma once

#include "VornUI/VornControl.h"
#include "VornUI/VornValueSteps.h"
#include "VornUtil/ColorA.h"

#include <wx/bitmap.h>

#include <memory>

class VornControlGroupValue;
class wxImage;

// Callipers that show a value from 0 to 1 as their opening: two arms leave
// a hub at the right, mirrored about the horizontal, opening from the
// horizontal (0) to the vertical (1) over two quarter arcs that change
// colour at the arms. Dragging down opens them; the travel in pixels covers
// the whole range, in steps of a tenth of a pixel (Alt or Shift moves one
// step per pixel). Reports go to the value group as for the sliders.
class VornAngleClippers : public VornControl, public VornValueSteps
{
public:
    VornAngleClippers();
    VornAngleClippers(ColorA background, ColorA line, ColorA open, int travel, int x, int y, int width,
                      int height, wxWindow* parent, int id, VornControlGroupValue* group, long style);
    ~VornAngleClippers() override;

    using VornControl::Create;
    virtual bool Create(ColorA background, ColorA line, ColorA open, int travel, int x, int y, int width,
                        int height, wxWindow* parent, int id, VornControlGroupValue* group, long style);

    // Clamped to 0..1; NaN is refused. With notify a change of step is
    // reported.
    void SetValue(double value, bool notify);
    double GetValue() const { return value; }
    // Drawn instead of the joining line, its top at y; not owned.
    void SetJoiningLineImage(const wxImage* image, int y);

    void OnDraw(wxDC* dc) override;

protected:
    VornControlGroupValue* GetGroup() const { return valueGroup; }
    // One drag step to the mouse coordinate.
    void SetValue(int coordinate);

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void StepValue(int steps, bool fine) override;

private:
    void Init();
    void MoveToStep(int newStep);
    void Recompose(double direction);

    ColorA lineColour;
    ColorA backgroundColour;
    ColorA openColour;
    const wxImage* joiningImage = nullptr;
    int joiningY = 0;
    std::unique_ptr<wxBitmap> cached;
    double cachedAngle = -1.0;
    bool cachedEnabled = true;
    int arcRadius = 0;
    int armEndX = 0;
    int armEndY = 0;
    int centreX = 0;
    int centreY = 0;
    int armLength = 0;
    double value = 0.0;
    int step = 0;
    int range = 0;
    int scale = 10;
    int lastCoordinate = 0;
    bool vertical = true;
    VornControlGroupValue* valueGroup = nullptr;
    // A release reports the change when the value moved since the press or
    // a change was reported on the way, even one that came back.
    double pressValue = 0.0;
    bool reportedSincePress = false;
};
