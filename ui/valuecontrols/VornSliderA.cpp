/*
 * Paints a slider from bitmaps: a cap at the left chosen by the slider type, a bar from the cap to
 * the knob, and the end image as the knob. VornSlider handles the input and the position; Create
 * gives it the range that fits these images. OnDraw composes everything in a bitmap made once in
 * Create and then shows it.
 */
#include "VornUI/VornSliderA.h"

#include "Painting.h"

#include <wx/dcmemory.h>

VornSliderA::VornSliderA() = default;

VornSliderA::VornSliderA(SliderType type, const wxBitmap* start, const wxBitmap* end,
                         const wxBitmap* topCorner, const wxBitmap* middle, const wxBitmap* bottomCorner,
                         const wxBitmap* bar, int x, int y, int height, int width, wxColour colour,
                         wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    Create(type, start, end, topCorner, middle, bottomCorner, bar, x, y, height, width, colour, parent, id,
           group, style);
}

VornSliderA::~VornSliderA() = default;

bool VornSliderA::Create(SliderType type, const wxBitmap* start, const wxBitmap* end,
                         const wxBitmap* topCorner, const wxBitmap* middle, const wxBitmap* bottomCorner,
                         const wxBitmap* bar, int x, int y, int height, int width, wxColour colour,
                         wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    const bool made = VornSlider::Create(x, y, height, width, parent, id, group, style);
    startImage = start;
    endImage = end;
    topCornerImage = topCorner;
    middleImage = middle;
    bottomCornerImage = bottomCorner;
    barImage = bar;
    sliderType = type;
    background = colour;
    // The travel starts right of the cap: a cap of 20 and a knob of 12 in a width of 200 let the
    // knob's left edge run from 20 to 188.
    SetupSlider(painting::Width(start), painting::Width(end), painting::Height(end), -1);
    // A bitmap cannot have a zero side, so at least one pixel is used.
    offscreen.Create(width > 0 ? width : 1, height > 0 ? height : 1);
    return made;
}

void VornSliderA::SetSliderType(SliderType type)
{
    sliderType = type;
    Refresh(false);
}

const wxBitmap* VornSliderA::CapImage() const
{
    switch (sliderType)
    {
    case SLIDER_TOP:
        return topCornerImage;
    case SLIDER_BOTTOM:
        return bottomCornerImage;
    case SLIDER_SINGLE:
        return startImage;
    default:
        return middleImage;
    }
}

void VornSliderA::OnDraw(wxDC* dc)
{
    if (!offscreen.IsOk())
        return;
    {
        // The inner block ends the memory context before the bitmap is read by Show.
        wxMemoryDC memory(offscreen);
        memory.SetBackground(wxBrush(background, wxBRUSHSTYLE_SOLID));
        memory.Clear();
        // The start image's size and the range set in Create serve whichever cap is shown.
        const int startWidth = painting::Width(startImage);
        const int knob = GetCurPosition();
        const int gap = GetGap();
        painting::DrawPart(memory, CapImage(), 0, 0, startWidth, painting::Height(startImage));
        // At value 0 the knob stands at the cap's edge and the bar has no width.
        painting::DrawPart(memory, barImage, startWidth, gap, knob - startWidth, painting::Height(barImage));
        painting::DrawWhole(memory, endImage, knob, gap);
    }
    painting::Show(*dc, offscreen, IsEnabled(), background);
}
