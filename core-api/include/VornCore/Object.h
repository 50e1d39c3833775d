#pragma once

#include "VornCore/ParamObj.h"
#include "VornCore/Placed.h"

// A placed world object: primitives, lights, markers and the like. Edit mode
// casts to it; render objects, lights and satellites derive from it.
class Object : public ParamObj, public Placed
{
public:
    Object();
    ~Object() override;
};
