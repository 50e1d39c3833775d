#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class MUITreeCurveSelectControl;

// The group of one curve row's buttons: it hands their presses to the row.
class CurveSelectGroup : public VornControlGroup1ofN
{
public:
    explicit CurveSelectGroup(MUITreeCurveSelectControl* row) : row(row) {}

    using VornControlGroup1ofN::ControlSelected;
    using VornControlGroup1ofN::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    MUITreeCurveSelectControl* row;
};
