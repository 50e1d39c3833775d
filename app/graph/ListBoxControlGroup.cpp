/*
 * Translates a clicked cell control into its table row, which a single click chooses and a double
 * click chooses and closes with. A negative row is ignored.
 */
#include "graph/ListBoxControlGroup.h"

#include "graph/VornMUISelectionBox.h"

ListBoxControlGroup::ListBoxControlGroup(VornMUISelectionBox* owner) : box(owner) {}

void ListBoxControlGroup::ControlSelected(unsigned, VornControl* control)
{
    const int row = box->RowOf(control);
    if (row >= 0)
        box->ChooseRow(row);
}

void ListBoxControlGroup::ControlDoubleClick(unsigned, VornControl* control)
{
    const int row = box->RowOf(control);
    if (row >= 0)
        box->ChooseAndClose(row);
}
