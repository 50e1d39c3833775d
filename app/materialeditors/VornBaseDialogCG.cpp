/*
 * Passes released buttons on to the dialog as answers; ids other than OK and Cancel are dropped.
 */
#include "materialeditors/VornBaseDialogCG.h"

#include "materialeditors/VornMUIBaseDialogEdit.h"

void VornBaseDialogCG::ControlUnSelected(unsigned id, VornControl*)
{
    if (id == VornMUIBaseDialogEdit::OkId || id == VornMUIBaseDialogEdit::CancelId)
        dialog->Answer(static_cast<int>(id));
}
