#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUICreatePanel;

// Receives the commands of the create panel's side menu.
class CreatePanelMenuCG : public VornControlGroup
{
public:
    enum Command : unsigned
    {
        LibraryPrimitive = 101,
        ImportMesh = 102,
        RiverScatterfall = 103,
        MenuId = 341
    };

    explicit CreatePanelMenuCG(VornMUICreatePanel* panel) : panel(panel) {}

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    VornMUICreatePanel* panel;
};
