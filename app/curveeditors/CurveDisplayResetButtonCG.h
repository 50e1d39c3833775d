#pragma once

#include "VornUI/VornControlGroup.h"

class CurveEditControl;

// The group of the curve panel's Clear and Flip buttons (and its number
// boxes): a pressed button edits the current curve.
class CurveDisplayResetButtonCG : public VornControlGroup
{
public:
    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

    void SetPanel(CurveEditControl* p) { panel = p; }
    CurveEditControl* GetPanel() const { return panel; }

private:
    CurveEditControl* panel = nullptr;
};
