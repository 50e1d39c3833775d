/*
 * Hands the list's current selection to the dialog and drops events of other ids or control types;
 * the dialog pointer is not owned and must stay valid.
 */
#include "renderroom/RenderDialogControlGroup.h"

#include "VornUI/VornListBox.h"
#include "renderroom/VornMUIRenderDialog.h"

RenderDialogControlGroup::RenderDialogControlGroup(VornMUIRenderDialog* dialog) : dialog(dialog) {}

void RenderDialogControlGroup::ControlSelected(unsigned id, VornControl* control)
{
    if (id != VornMUIRenderDialog::ListId)
        return;
    if (auto* list = dynamic_cast<VornListBox*>(control))
        dialog->Select(list->GetSelected());
}
