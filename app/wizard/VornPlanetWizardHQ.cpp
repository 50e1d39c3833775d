#include "wizard/VornPlanetWizardHQ.h"

VornPlanetWizardHQ::VornPlanetWizardHQ() : ViewModeHQ(1024, 768, 1024, 768, 0) {}

VornPlanetWizardHQ::~VornPlanetWizardHQ() = default;
