/*
 * Forwards chosen menu entries to the dialog as commands, and resets its menu button when the menu
 * reports its release.
 */
#include "materialeditors/VornBaseDialogMenuCG.h"

#include "materialeditors/VornMUIBaseDialogEdit.h"

void VornBaseDialogMenuCG::ControlSelected(unsigned id, VirtualControl*)
{
    dialog->MenuChosen(static_cast<int>(id));
}

void VornBaseDialogMenuCG::ControlUnSelected(unsigned id, VirtualControl*)
{
    if (id == VornMUIBaseDialogEdit::MenuId)
        dialog->ResetMenuButton();
}
