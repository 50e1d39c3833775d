#pragma once

#include "VornUI/GradientControlHint.h"

// A key was added to the gradient; it becomes the selection.
class GradientHintAdd : public GradientControlHint
{
public:
    GradientHintAdd() = default;
    explicit GradientHintAdd(unsigned v) : id(v) {}
    GradientHintAdd(const GradientHintAdd&) = default;
    GradientHintAdd& operator=(const GradientHintAdd&) = default;
    ~GradientHintAdd() override;

    unsigned id = 0;
};
