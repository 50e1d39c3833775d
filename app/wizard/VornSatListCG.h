#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class VornPlanetWizardHQ;

// The radio eyes of the wizard's satellite column (Ring, Moon 1 to 3): a
// click refreshes the satellite preview, or waits while a preview renders.
class VornSatListCG : public VornControlGroup1ofN
{
public:
    explicit VornSatListCG(VornPlanetWizardHQ* wizard);
    ~VornSatListCG() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornPlanetWizardHQ* wizard;
};
