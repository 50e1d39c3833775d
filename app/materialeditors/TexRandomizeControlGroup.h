#pragma once

#include "materialeditors/RandomiseStripGroup.h"

// The texture editor's randomise strip; its Commit leaves randomise mode.
class TexRandomizeControlGroup : public RandomiseStripGroup<TextureRandomiseKinds>
{
public:
    using RandomiseStripGroup::RandomiseStripGroup;
};
