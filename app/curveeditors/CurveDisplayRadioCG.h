#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class CurveEditControl;

// The group of the curve panel's four tool buttons: a pressed button
// chooses the display's tool.
class CurveDisplayRadioCG : public VornControlGroup1ofN
{
public:
    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

    void SetPanel(CurveEditControl* p) { panel = p; }
    CurveEditControl* GetPanel() const { return panel; }

private:
    CurveEditControl* panel = nullptr;
};
