#pragma once

#include "VornUI/VornSlider.h"

#include <wx/bitmap.h>

// A slider of two images: a track, which also gives the control its size,
// and a knob that travels from the left inset to the track's width less the
// right inset and the knob. The images belong to the caller.
class VornSliderC : public VornSlider
{
public:
    VornSliderC();
    VornSliderC(const wxBitmap* knob, const wxBitmap* track, int left, int right, int x, int y,
                wxWindow* parent, int id, VornControlGroupValue* group, long style);
    ~VornSliderC() override;

    using VornSlider::Create;
    virtual bool Create(const wxBitmap* knob, const wxBitmap* track, int left, int right, int x, int y,
                        wxWindow* parent, int id, VornControlGroupValue* group, long style);

    void OnDraw(wxDC* dc) override;

private:
    const wxBitmap* knobImage = nullptr;
    const wxBitmap* trackImage = nullptr;
};
