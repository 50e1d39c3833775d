/*
 * Carries one number as a VornControlHint, the type in which OnUpdate receives changes.
 */
#pragma once

#include "VornUI/VornControlHint.h"

// A saturation alone.
class ColourHintSaturation : public VornControlHint
{
public:
    ColourHintSaturation() = default;
    explicit ColourHintSaturation(double v) : value(v) {}
    ColourHintSaturation(const ColourHintSaturation&) = default;
    ColourHintSaturation& operator=(const ColourHintSaturation&) = default;
    ~ColourHintSaturation() override;

    // Stored as given, without clamping; 0 when default-constructed.
    double value = 0.0;
};
