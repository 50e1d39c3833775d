#pragma once

#include "VornUI/VornSlider.h"

#include <wx/colour.h>
#include <wx/image.h>

#include <memory>

// The slider of the tree rows, drawn with pixel primitives: a line from the
// left edge to the knob and a small anti-aliased arc as the knob, in the
// foreground colour on the background colour. The knob is 12 by 12.
class VornSliderB : public VornSlider
{
public:
    VornSliderB();
    VornSliderB(wxColour background, wxColour foreground, int x, int y, int width, int height,
                wxWindow* parent, int id, VornControlGroupValue* group, long style);
    ~VornSliderB() override;

    using VornSlider::Create;
    virtual bool Create(wxColour background, wxColour foreground, int x, int y, int width, int height,
                        wxWindow* parent, int id, VornControlGroupValue* group, long style);

    void OnDraw(wxDC* dc) override;

private:
    wxColour background;
    wxColour foreground;
    std::unique_ptr<wxImage> image;
};
