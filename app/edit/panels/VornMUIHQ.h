#pragma once

#include "shell/ViewModeHQ.h"

// The edit mode's manager: for now the main 3-D view alone.
class VornMUIHQ : public ViewModeHQ
{
public:
    VornMUIHQ();
    ~VornMUIHQ() override;
};
