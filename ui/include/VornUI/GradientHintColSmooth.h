#pragma once

#include "VornUI/GradientControlHint.h"

// Asks the parts to repaint without rebuilding their colours.
class GradientHintColSmooth : public GradientControlHint
{
public:
    GradientHintColSmooth() = default;
    GradientHintColSmooth(const GradientHintColSmooth&) = default;
    GradientHintColSmooth& operator=(const GradientHintColSmooth&) = default;
    ~GradientHintColSmooth() override;
};
