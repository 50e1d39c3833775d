#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUISelectionBox;

// Passes the clicks on the selection box's table rows to the box.
class ListBoxControlGroup : public VornControlGroup
{
public:
    explicit ListBoxControlGroup(VornMUISelectionBox* box);

    using VornControlGroup::ControlDoubleClick;
    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlDoubleClick(unsigned id, VornControl* control) override;

private:
    VornMUISelectionBox* box;
};
