#pragma once

#include "VornUI/GradientControlHint.h"

// The key editor deleted the key with this id.
class GradientHintDelete : public GradientControlHint
{
public:
    GradientHintDelete() = default;
    explicit GradientHintDelete(unsigned v) : id(v) {}
    GradientHintDelete(const GradientHintDelete&) = default;
    GradientHintDelete& operator=(const GradientHintDelete&) = default;
    ~GradientHintDelete() override;

    unsigned id = 0;
};
