#pragma once

#include "materials/RandomiseStripGroup.h"

// The material editor's six randomise buttons.
class MatRandomizeControlGroup : public RandomiseStripGroup<MaterialRandomiseKinds>
{
public:
    using RandomiseStripGroup::RandomiseStripGroup;
};
