#pragma once

#include "VornUI/VornControlHint.h"

// Base of the hints the parts of a gradient control send one another.
class GradientControlHint : public VornControlHint
{
public:
    GradientControlHint() = default;
    GradientControlHint(const GradientControlHint&) = default;
    GradientControlHint& operator=(const GradientControlHint&) = default;
    ~GradientControlHint() override;
};
