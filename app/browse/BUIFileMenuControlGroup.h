#pragma once

#include "VornUI/VornControlGroup.h"
#include "browse/ControlGroup.h"

class VornBUIHQ;

// The browse file and help pop-up menus: each entry closes its menu, then
// posts its command to the main frame, edits the planet's author
// information or quits.
class BUIFileMenuControlGroup : public ControlGroup<VornBUIHQ, VornControlGroup>
{
public:
    using ControlGroup::ControlGroup;
    ~BUIFileMenuControlGroup() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VirtualControl* control) override;
    void ControlUnSelected(unsigned id, VirtualControl* control) override;

    // The main-frame command an entry posts; 0 for none.
    static int CommandFor(unsigned entry);
    // The file menu's entry for edit mode.
    static constexpr unsigned EditModeEntry = 103;
};
