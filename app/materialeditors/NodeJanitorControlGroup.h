#pragma once

#include "VornUI/VornControlGroup.h"

class NodeJanitor;

// The node janitor's buttons: a press asks for confirmation (unless the
// user switched that warning off), runs the row's clean and reports that it
// is done (unless that report is switched off).
class NodeJanitorControlGroup : public VornControlGroup
{
public:
    explicit NodeJanitorControlGroup(NodeJanitor* janitor);

    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;

private:
    NodeJanitor* janitor;
};
