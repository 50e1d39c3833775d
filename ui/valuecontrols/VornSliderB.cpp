#include "VornUI/VornSliderB.h"

#include "Painting.h"

#include "VornUI/FilterDrawing.h"
#include "VornUI/FilterFactories.h"
#include "VornUI/RasterConvert.h"

#include <wx/dc.h>

VornSliderB::VornSliderB() = default;

VornSliderB::VornSliderB(wxColour back, wxColour fore, int x, int y, int width, int height,
                         wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    Create(back, fore, x, y, width, height, parent, id, group, style);
}

VornSliderB::~VornSliderB() = default;

bool VornSliderB::Create(wxColour back, wxColour fore, int x, int y, int width, int height,
                         wxWindow* parent, int id, VornControlGroupValue* group, long style)
{
    const bool made = VornSlider::Create(x, y, height, width, parent, id, group, style);
    background = back;
    foreground = fore;
    SetupSlider(0, 12, 12, -1);
    if (width > 0 && height > 0)
        image = std::make_unique<wxImage>(width, height);
    return made;
}

void VornSliderB::OnDraw(wxDC* dc)
{
    if (!image || !image->IsOk())
        return;
    const ColorA line = WxCtoCA(foreground);
    const int knob = GetCurPosition();
    const int gap = GetGap();
    std::unique_ptr<Filter> plain = CreateFilter(*image);
    Clear(*plain, WxCtoCA(background));
    DrawLine(*plain, 0, gap, knob, gap, line);
    std::unique_ptr<Filter> smooth = AntiAlias(CreateFilter(*image));
    DrawArc(*smooth, knob, gap, knob + 11, gap + 11, line);
    painting::Show(*dc, wxBitmap(*image), IsEnabled(), background);
}
