#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIObjectList;

// The object list's table and its two buttons: Tab and Shift+Tab move the
// highlight, a cell's report becomes the list's cell action, the buttons
// delete or duplicate on release and a double click opens the editor of
// the picked object.
class OListControlGroup : public VornControlGroup
{
public:
    explicit OListControlGroup(VornMUIObjectList* list) : list(list) {}
    ~OListControlGroup() override;

    using VornControlGroup::ControlDoubleClick;
    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void ControlDoubleClick(unsigned id, VornControl* control) override;

private:
    // The cell action of the control's cell; nothing for a control that is
    // no cell.
    void CellAction(VornControl* control);

    VornMUIObjectList* list;
};
