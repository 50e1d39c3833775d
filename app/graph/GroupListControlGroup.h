#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUICreateBox;

// Passes the clicks on the creation box's two tables to the box.
class GroupListControlGroup : public VornControlGroup
{
public:
    explicit GroupListControlGroup(VornMUICreateBox* box);

    using VornControlGroup::ControlDoubleClick;
    using VornControlGroup::ControlSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlDoubleClick(unsigned id, VornControl* control) override;

private:
    VornMUICreateBox* box;
};
