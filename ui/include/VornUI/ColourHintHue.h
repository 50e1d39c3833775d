#pragma once

#include "VornUI/VornControlHint.h"

// A hue alone, as a fraction of a turn.
class ColourHintHue : public VornControlHint
{
public:
    ColourHintHue() = default;
    explicit ColourHintHue(double v) : value(v) {}
    ColourHintHue(const ColourHintHue&) = default;
    ColourHintHue& operator=(const ColourHintHue&) = default;
    ~ColourHintHue() override;

    double value = 0.0;
};
