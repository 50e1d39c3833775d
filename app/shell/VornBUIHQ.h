#pragma once

#include "shell/ViewModeHQ.h"

// The browse mode's manager: for now the main 3-D view alone.
class VornBUIHQ : public ViewModeHQ
{
public:
    VornBUIHQ();
    ~VornBUIHQ() override;
};
