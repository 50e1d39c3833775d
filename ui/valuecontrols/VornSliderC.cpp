/*
 * Shows a slider as a knob bitmap over a track bitmap that also gives the control its size. Input
 * and position come from VornSlider, and OnDraw builds a new picture at each paint.
 */
#include "VornUI/VornSliderC.h"

#include "Painting.h"

#include <wx/dcmemory.h>

VornSliderC::VornSliderC() = default;

VornSliderC::VornSliderC(const wxBitmap* knob, const wxBitmap* track, int left, int right, int x, int y,
                         wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    Create(knob, track, left, right, x, y, parent, id, group, style);
}

VornSliderC::~VornSliderC() = default;

bool VornSliderC::Create(const wxBitmap* knob, const wxBitmap* track, int left, int right, int x, int y,
                         wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    knobImage = knob;
    trackImage = track;
    const bool made = VornSlider::Create(x, y, painting::Height(track), painting::Width(track), parent, id,
                                         group, style);
    // Left and right are margins the knob stays out of: on a track of 120 with a knob of 10 and
    // margins of 5, its left edge runs from 5 to 105.
    SetupSlider(left, painting::Width(knob), painting::Height(knob), right);
    return made;
}

// Composed off-screen so that a disabled slider can be shown greyed.
void VornSliderC::OnDraw(wxDC* dc)
{
    const int w = painting::Width(trackImage);
    const int h = painting::Height(trackImage);
    if (w <= 0 || h <= 0)
        return;
    wxBitmap picture(w, h);
    {
        // The context must end before the picture is shown, hence the block.
        wxMemoryDC memory(picture);
        painting::DrawWhole(memory, trackImage, 0, 0);
        painting::DrawWhole(memory, knobImage, GetCurPosition(), 1);
    }
    painting::Show(*dc, picture, IsEnabled(), GetBackgroundColour());
}
