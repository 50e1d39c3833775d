/*
 * Gives a lone double its own VornControlHint subtype, distinct from the saturation one.
 */
#pragma once

#include "VornUI/VornControlHint.h"

// A value (brightness) alone.
class ColourHintValue : public VornControlHint
{
public:
    ColourHintValue() = default;
    // Explicit, so a bare double never converts silently.
    explicit ColourHintValue(double v) : value(v) {}
    ColourHintValue(const ColourHintValue&) = default;
    ColourHintValue& operator=(const ColourHintValue&) = default;
    ~ColourHintValue() override;

    double value = 0.0;
};
