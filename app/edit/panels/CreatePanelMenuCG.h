/*
 * Declares the ids the menu handlers treat specially; ids outside this enum are taken as objects
 * to create, so a new special entry also needs its own case in Command.
 */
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

    // Menu entries report as window-less controls.
    void ControlSelected(unsigned id, VirtualControl* control) override;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VirtualControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    void Command(unsigned id);
    void Closed(unsigned id);

    // Not owned, and it may be null: both handlers check it before use.
    VornMUICreatePanel* panel;
};
