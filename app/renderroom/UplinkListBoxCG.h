#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIUplinkEdit;

// The render-queue editor's job table, its buttons and its jump button:
// Tab and Shift+Tab move the selected row, a cell's report becomes the
// editor's cell action, the buttons delete, duplicate or jump.
class UplinkListBoxCG : public VornControlGroup
{
public:
    explicit UplinkListBoxCG(VornMUIUplinkEdit* editor) : editor(editor) {}
    ~UplinkListBoxCG() override;

    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;

private:
    // The cell action of the control's cell; nothing for a control that is
    // no cell.
    void CellAction(VornControl* control);

    VornMUIUplinkEdit* editor;
};
