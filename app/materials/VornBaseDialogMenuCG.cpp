/*
 * Passes a chosen menu entry's id to the dialog. An unselect resets the menu button only when it
 * carries the menu's own id, so other unselects have no effect.
 */
#include "materials/VornBaseDialogMenuCG.h"

#include "materials/VornMUIBaseDialogEdit.h"

void VornBaseDialogMenuCG::ControlSelected(unsigned id, VirtualControl*)
{
    dialog->MenuChosen(static_cast<int>(id));
}

void VornBaseDialogMenuCG::ControlUnSelected(unsigned id, VirtualControl*)
{
    if (id == VornMUIBaseDialogEdit::MenuId)
        dialog->ResetMenuButton();
}
