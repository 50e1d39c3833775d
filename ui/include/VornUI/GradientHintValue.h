#pragma once

#include "VornUI/GradientControlHint.h"

// A key's position or colour was changed through the rows or the colour dot.
class GradientHintValue : public GradientControlHint
{
public:
    GradientHintValue() = default;
    GradientHintValue(const GradientHintValue&) = default;
    GradientHintValue& operator=(const GradientHintValue&) = default;
    ~GradientHintValue() override;
};
