#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUINavPanel;

// The navigation console's typed fields, compass and step buttons: Enter
// sends the keyboard focus back to the 3-D view, every other report goes to
// the console, which knows by the sender what was touched. Owns none of the
// controls registered in it.
class NavConsoleControlGroup : public VornControlGroup
{
public:
    explicit NavConsoleControlGroup(VornMUINavPanel* panel);
    ~NavConsoleControlGroup() override;

    using VornControlGroup::ControlSelected;
    void Update(unsigned id, VornControl* source, VornControlHint* hint) override;
    void ControlSelected(unsigned id, VornControl* control) override;

    VornMUINavPanel* GetPanel() const { return panel; }

private:
    VornMUINavPanel* panel;
};
