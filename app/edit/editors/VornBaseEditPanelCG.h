#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIBaseEditPanel;

// The title-bar buttons and the tool-bar list box of an editor frame.
class VornBaseEditPanelCG : public VornControlGroup
{
public:
    explicit VornBaseEditPanelCG(VornMUIBaseEditPanel* frame) : frame(frame) {}

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUIBaseEditPanel* frame;
};
