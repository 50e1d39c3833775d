#pragma once

#include "VornUI/VornControl.h"
#include "VornUtil/Color.h"

// Base of the colour picker and of its drawing parts: the current colour,
// held both as hue, saturation, value and as red, green, blue, and the
// previous (reference) colour. The parts keep these in step through the
// colour hints broadcast in the picker's own group.
class ColourPickerComp : public VornControl
{
public:
    ColourPickerComp();
    ~ColourPickerComp() override;

    // Colour hints from anyone but this control replace the colours.
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
    virtual void OnMouseDown() {}

    const Color& GetHSV() const { return hsv; }
    const Color& GetRGB() const { return rgb; }
    const Color& GetPrevious() const { return previous; }

    // The conversions of the colour library, as values.
    static Color ToHSV(Color rgb);
    static Color ToRGB(Color hsv);

protected:
    // Hovering a part does not repaint it.
    void OnMouseOver() override {}
    // Sends the HSV colour as the current colour to the group.
    void ReportHSV();

    Color hsv{0.0, 0.0, 0.0};
    Color rgb{0.0, 0.0, 0.0};
    Color previous{0.0, 0.0, 0.0};
};
