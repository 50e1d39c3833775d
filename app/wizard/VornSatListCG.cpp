#include "wizard/VornSatListCG.h"

#include "wizard/VornPlanetWizardHQ.h"

VornSatListCG::VornSatListCG(VornPlanetWizardHQ* w) : wizard(w) {}

VornSatListCG::~VornSatListCG() = default;

void VornSatListCG::ControlSelected(unsigned id, VornControl* control)
{
    if (wizard->StopPreviewRenders())
    {
        wizard->QueueEyeGroupClick(this, id, control);
        return;
    }
    wizard->ClearEyeGroupClick();
    wizard->RefreshPreview(VornPlanetWizardHQ::SatellitePreview);
}
