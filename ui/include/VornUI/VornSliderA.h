#pragma once

#include "VornUI/VornSlider.h"

#include <wx/bitmap.h>
#include <wx/colour.h>

// Which cap a stacked slider row shows at its left: the first row of a
// stack, an inner row, the last row, or a stack of one. Any other number
// shows the middle cap, so the type holds every int.
enum SliderType : int
{
    SLIDER_TOP = 0,
    SLIDER_MIDDLE = 1,
    SLIDER_BOTTOM = 2,
    SLIDER_SINGLE = 3
};

// A slider painted from six images on a background colour: the cap for its
// place in a stack, a bar that grows from the cap to the knob, and the knob
// (the end image). The images belong to the caller.
class VornSliderA : public VornSlider
{
public:
    VornSliderA();
    VornSliderA(SliderType type, const wxBitmap* start, const wxBitmap* end, const wxBitmap* topCorner,
                const wxBitmap* middle, const wxBitmap* bottomCorner, const wxBitmap* bar, int x, int y,
                int height, int width, wxColour background, wxWindow* parent, int id,
                VornControlGroupValue* group, long style);
    ~VornSliderA() override;

    using VornSlider::Create;
    virtual bool Create(SliderType type, const wxBitmap* start, const wxBitmap* end,
                        const wxBitmap* topCorner, const wxBitmap* middle, const wxBitmap* bottomCorner,
                        const wxBitmap* bar, int x, int y, int height, int width, wxColour background,
                        wxWindow* parent, int id, VornControlGroupValue* group, long style);

    void SetSliderType(SliderType type);
    SliderType GetSliderType() const { return sliderType; }

    void OnDraw(wxDC* dc) override;

private:
    const wxBitmap* CapImage() const;

    const wxBitmap* startImage = nullptr;
    const wxBitmap* endImage = nullptr;
    const wxBitmap* topCornerImage = nullptr;
    const wxBitmap* middleImage = nullptr;
    const wxBitmap* bottomCornerImage = nullptr;
    const wxBitmap* barImage = nullptr;
    SliderType sliderType = SLIDER_MIDDLE;
    wxBitmap offscreen;
    wxColour background;
};
