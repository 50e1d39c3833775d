#pragma once

#include "VornUI/VornAngleClippers.h"

// A tree row's callipers: follow real, int and text hints as their opening.
class MUITreeSubAngleClippers : public VornAngleClippers
{
public:
    using VornAngleClippers::VornAngleClippers;
    void OnUpdate(unsigned id, VornControl* source, VornControlHint* hint) override;
};
