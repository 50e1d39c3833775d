#pragma once

#include "VornUI/VornControlGroup.h"

// The group of the colour slug's two page buttons; the slug hears them
// through it.
class SlugButtonGroup : public VornControlGroup
{
public:
    SlugButtonGroup() = default;
    ~SlugButtonGroup() override;
};
