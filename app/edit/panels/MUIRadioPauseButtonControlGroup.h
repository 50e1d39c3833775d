#pragma once

#include "VornUI/VornControlGroup1ofN.h"

// The own group of a real-time renderer's pause or start button: pressing
// pause pauses the program, pressing start leaves every busy and paused
// state.
class MUIRadioPauseButtonControlGroup : public VornControlGroup1ofN
{
public:
    ~MUIRadioPauseButtonControlGroup() override;
    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
};
