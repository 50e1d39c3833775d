#pragma once

#include "VornUI/VornAngleControl.h"
#include "VornUtil/ColorA.h"

#include <wx/image.h>

#include <memory>

// The angle dial of the tree rows, drawn with pixel primitives in one
// colour on a background: a lead line from the left edge to the circle, the
// circle, the needle reaching a fifth of the radius beyond it, and a hub.
// The dial's radius is half the height; its centre stands that far from the
// right edge.
class VornAngleControlB : public VornAngleControl
{
public:
    VornAngleControlB();
    VornAngleControlB(ColorA background, ColorA foreground, int x, int y, int width, int height,
                      wxWindow* parent, int id, VornControlGroupValue* group, long style);
    ~VornAngleControlB() override;

    using VornAngleControl::Create;
    virtual bool Create(ColorA background, ColorA foreground, int x, int y, int width, int height,
                        wxWindow* parent, int id, VornControlGroupValue* group, long style);

    void OnDraw(wxDC* dc) override;

private:
    ColorA foreground;
    ColorA background;
    std::unique_ptr<wxImage> image;
    int half = 0;
};
