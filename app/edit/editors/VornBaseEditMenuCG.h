#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIBaseEditPanel;

// The entries of an editor frame's pop-up menu; closes the menu when it
// reports itself closed.
class VornBaseEditMenuCG : public VornControlGroup
{
public:
    explicit VornBaseEditMenuCG(VornMUIBaseEditPanel* frame) : frame(frame) {}

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VirtualControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUIBaseEditPanel* frame;
};
