#pragma once

#include "VornUI/GradientControlHint.h"

// The display range, the part of the gradient the slug and key editor show.
class GradientHintRange : public GradientControlHint
{
public:
    GradientHintRange() = default;
    GradientHintRange(double a, double b) : minimum(a), maximum(b) {}
    GradientHintRange(const GradientHintRange&) = default;
    GradientHintRange& operator=(const GradientHintRange&) = default;
    ~GradientHintRange() override;

    double minimum = 0.0;
    double maximum = 0.0;
};
