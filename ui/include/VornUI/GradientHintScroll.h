#pragma once

#include "VornUI/GradientControlHint.h"

// A dragged key sits at an end of the display range: 1 the maximum end, 0 the minimum end.
class GradientHintScroll : public GradientControlHint
{
public:
    GradientHintScroll() = default;
    GradientHintScroll(int a, double b) : direction(a), amount(b) {}
    GradientHintScroll(const GradientHintScroll&) = default;
    GradientHintScroll& operator=(const GradientHintScroll&) = default;
    ~GradientHintScroll() override;

    int direction = 0;
    double amount = 0.0;
};
