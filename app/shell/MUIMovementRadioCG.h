#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class VornMUIHQ;

// The edit mode's one-of-N group of the navigation and transform tool
// buttons: a chosen button sets the cursor, the transform tool and the 3-D
// view's navigation mode; an id it does not know names a plug-in whose
// object the user wants to create.
class MUIMovementRadioCG : public VornControlGroup1ofN
{
public:
    explicit MUIMovementRadioCG(VornMUIHQ* owner) : owner(owner) {}
    ~MUIMovementRadioCG() override;

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornMUIHQ* owner;
};
