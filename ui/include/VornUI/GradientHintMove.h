#pragma once

#include "VornUI/GradientControlHint.h"

// A key moved (or a channel flag changed, the positions then equal).
class GradientHintMove : public GradientControlHint
{
public:
    GradientHintMove() = default;
    GradientHintMove(double a, double b) : oldPosition(a), newPosition(b) {}
    GradientHintMove(const GradientHintMove&) = default;
    GradientHintMove& operator=(const GradientHintMove&) = default;
    ~GradientHintMove() override;

    double oldPosition = 0.0;
    double newPosition = 0.0;
};
