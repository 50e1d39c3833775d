#pragma once

#include "VornUI/VornControl.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <memory>

class BitmapA;
class VornControlGroupValue;

// An artificial horizon over a background image: a roll line through a
// centre with a handle at each end, and a pitch handle that slides along the
// line's normal. Roll is a fraction of a turn counter-clockwise from the
// horizontal, pitch 0 (a radius above the centre at roll 0) to 1 (below).
// Dragging a handle reports ControlDrag to the value group on each step;
// the owner reads both values there. Nothing else is reported.
class VornAHorizonControl : public VornControl
{
public:
    VornAHorizonControl();
    VornAHorizonControl(const BitmapA* background, int centreX, int centreY, int radius, int x, int y,
                        int width, int height, wxWindow* parent, int id, VornControlGroupValue* group,
                        long style);
    ~VornAHorizonControl() override;

    virtual VornControlGroupValue* GetGroup() const { return valueGroup; }
    using VornControl::Create;
    virtual bool Create(const BitmapA* background, int centreX, int centreY, int radius, int x, int y,
                        int width, int height, wxWindow* parent, int id, VornControlGroupValue* group,
                        long style);

    // Roll wraps into one turn and pitch is clamped to 0..1; NaN is refused
    // and an unchanged value does nothing. Neither reports.
    void SetValue(float roll);
    float GetValue() const { return roll; }
    void SetPitchValue(float pitch);
    float GetPitchValue() const { return pitch; }
    void GetCurPosition(int& x, int& y) const;
    bool WeCurrentlyDragging() const { return currentlyDragging; }

    void OnDraw(wxDC* dc) override;

protected:
    // Drag steps of the first end, the second end and the pitch handle.
    void SetAValue(int x, int y);
    void SetBValue(int x, int y);
    void SetCValue(int x, int y);
    // Places the pitch handle for the pitch on the current normal.
    void SetCValue(float pitch);

    void OnMouseMove(int x, int y) override;
    void OnMouseButton() override;
    void OnEnable(bool enable) override;

private:
    void Init();
    void PlaceEnds();
    // The two ends from a unit direction; false at the centre pixel itself.
    bool EndsToward(int x, int y, bool first);
    void EndDrag();
    void Recompose();

    const BitmapA* background = nullptr;
    std::unique_ptr<wxBitmap> cached;
    std::unique_ptr<wxImage> backgroundCopy;
    float roll = 0.0f;
    float pitch = 0.0f;
    float lastRoll = -1000.0f;
    float lastPitch = -1000.0f;
    bool lastEnabled = true;
    int centreX = 0;
    int centreY = 0;
    int radius = 0;
    bool draggingFirst = false;
    int firstX = 0;
    int firstY = 0;
    bool draggingSecond = false;
    int secondX = 0;
    int secondY = 0;
    bool draggingPitch = false;
    int pitchX = 0;
    int pitchY = 0;
    int lastMouseX = 0;
    int lastMouseY = 0;
    int normal1X = 0;
    int normal1Y = 0;
    int normal2X = 0;
    int normal2Y = 0;
    bool currentlyDragging = false;
    VornControlGroupValue* valueGroup = nullptr;
};
