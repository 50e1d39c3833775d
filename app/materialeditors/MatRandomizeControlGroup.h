#pragma once

#include "materialeditors/RandomiseStripGroup.h"

// The material editor's six randomise buttons.
class MatRandomizeControlGroup : public RandomiseStripGroup<MaterialRandomiseKinds>
{
public:
    using RandomiseStripGroup::RandomiseStripGroup;
};
