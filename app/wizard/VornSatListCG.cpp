/*
 * Passes a click in the satellite column to the wizard, naming the satellite preview as its
 * target.
 */
#include "wizard/VornSatListCG.h"

#include "wizard/VornPlanetWizardHQ.h"

VornSatListCG::VornSatListCG(VornPlanetWizardHQ* w) : wizard(w) {}

VornSatListCG::~VornSatListCG() = default;

void VornSatListCG::ControlSelected(unsigned id, VornControl* control)
{
    wizard->EyeGroupClicked(this, id, control, VornPlanetWizardHQ::SatellitePreview);
}
