#pragma once

#include "VornUI/VornControlHint.h"
#include "VornUtil/Color.h"

// The reference colour a picker shows beside the current one (RGB).
class ColourHintPrev : public VornControlHint
{
public:
    ColourHintPrev() = default;
    explicit ColourHintPrev(const Color& v) : colour(v) {}
    ColourHintPrev(const ColourHintPrev&) = default;
    ColourHintPrev& operator=(const ColourHintPrev&) = default;
    ~ColourHintPrev() override;

    Color colour{0.0, 0.0, 0.0};
};
