#pragma once

#include "VornUI/VornControlGroup.h"

class VornMUIStateEdit;

// The state editor's two tables and their buttons: a click selects a row,
// Tab and Shift+Tab move the selection, a double click renames a state or
// opens a setting's details, and a button acts when released over itself.
class StateListBoxCG : public VornControlGroup
{
public:
    explicit StateListBoxCG(VornMUIStateEdit* editor) : editor(editor) {}
    ~StateListBoxCG() override;

    using VornControlGroup::ControlDoubleClick;
    using VornControlGroup::ControlSelected;
    using VornControlGroup::ControlUnSelected;
    void ControlSelected(unsigned id, VornControl* control) override;
    void ControlUnSelected(unsigned id, VornControl* control) override;
    void ControlDoubleClick(unsigned id, VornControl* control) override;

private:
    // The row and column of a cell in either table; false for no cell.
    bool FindCell(VornControl* control, bool& inStates, int& row, int& column) const;

    VornMUIStateEdit* editor;
};
