/*
 * Holds the colour state shared by the picker's parts: rgb and hsv for the current colour, and the
 * previous one. OnUpdate takes colour hints in, works out the other form and asks for a repaint,
 * while ReportHSV sends hsv out to the group.
 */
#include "VornUI/ColourPickerComp.h"

#include "VornUI/ColourHintCurrentHSV.h"
#include "VornUI/ColourHintCurrentRGB.h"
#include "VornUI/ColourHintPrev.h"
#include "VornUI/VornControlGroup.h"

ColourPickerComp::ColourPickerComp() = default;

ColourPickerComp::~ColourPickerComp() = default;

Color ColourPickerComp::ToHSV(Color colour)
{
    colour.RGBtoHSV();
    return colour;
}

Color ColourPickerComp::ToRGB(Color colour)
{
    colour.HSVtoRGB();
    return colour;
}

void ColourPickerComp::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    // A part skips its own report, so whoever calls ReportHSV must bring rgb and the drawing up to
    // date itself.
    if (source == this)
        return;
    if (auto* current = dynamic_cast<ColourHintCurrentRGB*>(hint))
    {
        rgb = current->colour;
        hsv = ToHSV(rgb);
        // A grey has no hue of its own: keep the previous colour's column.
        if (hsv.g == 0.0)
            hsv.r = ToHSV(previous).r;
    }
    else if (auto* currentHsv = dynamic_cast<ColourHintCurrentHSV*>(hint))
    {
        hsv = currentHsv->colour;
        rgb = ToRGB(hsv);
    }
    else if (auto* prev = dynamic_cast<ColourHintPrev*>(hint))
        previous = prev->colour;
    else
        return;
    // Reached for the three colour hints alone; other hints return above without a repaint.
    SetDirty();
    Refresh(false);
}

void ColourPickerComp::ReportHSV()
{
    if (GetGroup() == nullptr)
        return;
    ColourHintCurrentHSV hint(hsv);
    GetGroup()->Update(0, this, &hint);
}
