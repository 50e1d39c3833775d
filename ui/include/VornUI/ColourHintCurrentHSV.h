#pragma once

#include "VornUI/VornControlHint.h"
#include "VornUtil/Color.h"

// The current colour of a colour picker, as hue, saturation and value.
class ColourHintCurrentHSV : public VornControlHint
{
public:
    ColourHintCurrentHSV() = default;
    explicit ColourHintCurrentHSV(const Color& v) : colour(v) {}
    ColourHintCurrentHSV(const ColourHintCurrentHSV&) = default;
    ColourHintCurrentHSV& operator=(const ColourHintCurrentHSV&) = default;
    ~ColourHintCurrentHSV() override;

    Color colour{0.0, 0.0, 0.0};
};
