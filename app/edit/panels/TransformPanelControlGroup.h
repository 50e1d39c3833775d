#pragma once

#include "VornUI/VornControlGroup1ofN.h"

class VornMUITransformPanel;

// The transform panel's own group: a choice in the space list is written to
// the application.
class TransformPanelControlGroup : public VornControlGroup1ofN
{
public:
    explicit TransformPanelControlGroup(VornMUITransformPanel* panel) : panel(panel) {}

    using VornControlGroup1ofN::ControlSelected;
    using VornControlGroup1ofN::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUITransformPanel* panel;
};
