#pragma once

#include "VornUI/VornControlGroup.h"

class VornMoviePanelWidget;

// The Process Movie menu: its two choices hand the camera path on, and a
// menu closed without a choice puts its button back.
class MovieMenuControlGroup : public VornControlGroup
{
public:
    explicit MovieMenuControlGroup(VornMoviePanelWidget* panel) : panel(panel) {}
    ~MovieMenuControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override;
    void ControlUnSelected(unsigned id, VirtualControl* control) override;

private:
    VornMoviePanelWidget* panel;
};
