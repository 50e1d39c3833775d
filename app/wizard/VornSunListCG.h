#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class VornPlanetWizardHQ;

// The radio eyes of the wizard's sky column (Sun, Starfield): a click
// refreshes the sky preview, or waits while a preview renders.
class VornSunListCG : public VornControlGroup1ofN
{
public:
    explicit VornSunListCG(VornPlanetWizardHQ* wizard);
    ~VornSunListCG() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornPlanetWizardHQ* wizard;
};
