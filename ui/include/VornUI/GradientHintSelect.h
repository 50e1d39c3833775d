/*
 * Tells the parts of a gradient control which key is now selected, by its id.
 */
#pragma once

#include "VornUI/GradientControlHint.h"

// The key editor selected another key.
class GradientHintSelect : public GradientControlHint
{
public:
    GradientHintSelect() = default;
    explicit GradientHintSelect(unsigned v) : id(v) {}
    GradientHintSelect(const GradientHintSelect&) = default;
    GradientHintSelect& operator=(const GradientHintSelect&) = default;
    ~GradientHintSelect() override;

    // 0 matches GradientControlComp's value for no selection.
    unsigned id = 0;
};
