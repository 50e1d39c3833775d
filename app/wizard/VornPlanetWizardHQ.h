#pragma once

#include "shell/ViewModeHQ.h"

// The planet wizard's manager: for now the main 3-D view alone.
class VornPlanetWizardHQ : public ViewModeHQ
{
public:
    VornPlanetWizardHQ();
    ~VornPlanetWizardHQ() override;
};
