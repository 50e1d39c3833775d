#pragma once

#include "VornUI/VornControlGroup.h"

class MUIKickStand;

// Passes every press or choice of a kick stand's controls to the stand.
class MUIKickStandControlGroup : public VornControlGroup
{
public:
    explicit MUIKickStandControlGroup(MUIKickStand* stand);

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    MUIKickStand* stand;
};
