#include "wizard/VornSunListCG.h"

#include "wizard/VornPlanetWizardHQ.h"

VornSunListCG::VornSunListCG(VornPlanetWizardHQ* w) : wizard(w) {}

VornSunListCG::~VornSunListCG() = default;

void VornSunListCG::ControlSelected(unsigned id, VornControl* control)
{
    if (wizard->StopPreviewRenders())
    {
        wizard->QueueEyeGroupClick(this, id, control);
        return;
    }
    wizard->ClearEyeGroupClick();
    wizard->RefreshPreview(VornPlanetWizardHQ::SkyPreview);
}
