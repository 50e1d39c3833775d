#pragma once

#include "shell/ViewModeHQ.h"

// The render room's manager: for now the main 3-D view alone.
class VornRRHQ : public ViewModeHQ
{
public:
    VornRRHQ();
    ~VornRRHQ() override;
};
