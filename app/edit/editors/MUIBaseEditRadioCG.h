#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class VornMUIBaseEditPanel;

// The two buttons of an editor frame that pause and start the 3-D view's
// real-time rendering.
class MUIBaseEditRadioCG : public VornControlGroup1ofN
{
public:
    explicit MUIBaseEditRadioCG(VornMUIBaseEditPanel* frame) : frame(frame) {}

    using VornControlGroup1ofN::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    VornMUIBaseEditPanel* frame;
};
