/*
 * Hands a click in the sky column to the wizard together with the sky preview's id.
 */
#include "wizard/VornSunListCG.h"

#include "wizard/VornPlanetWizardHQ.h"

VornSunListCG::VornSunListCG(VornPlanetWizardHQ* w) : wizard(w) {}

VornSunListCG::~VornSunListCG() = default;

void VornSunListCG::ControlSelected(unsigned id, VornControl* control)
{
    wizard->EyeGroupClicked(this, id, control, VornPlanetWizardHQ::SkyPreview);
}
