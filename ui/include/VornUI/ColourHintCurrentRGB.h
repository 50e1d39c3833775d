#pragma once

#include "VornUI/VornControlHint.h"
#include "VornUtil/Color.h"

// The current colour of a colour picker, as red, green and blue.
class ColourHintCurrentRGB : public VornControlHint
{
public:
    ColourHintCurrentRGB() = default;
    explicit ColourHintCurrentRGB(const Color& v) : colour(v) {}
    ColourHintCurrentRGB(const ColourHintCurrentRGB&) = default;
    ColourHintCurrentRGB& operator=(const ColourHintCurrentRGB&) = default;
    ~ColourHintCurrentRGB() override;

    Color colour{0.0, 0.0, 0.0};
};
