/*
 * Turns the release of a message dialog's button into the dialog's matching action: the control id
 * picks the method to call, and ids without a case are ignored.
 */
#include "shell/VornMessageControlGroup.h"

#include "shell/VornMessageDialog.h"

void VornMessageControlGroup::ControlUnSelected(unsigned id, VornControl*)
{
    switch (id)
    {
    case VornMessageDialog::OkId:
        dialog->OnOk();
        break;
    case VornMessageDialog::CancelId:
        dialog->OnCancel();
        break;
    case VornMessageDialog::YesId:
        dialog->OnYes();
        break;
    case VornMessageDialog::NoId:
        dialog->OnNo();
        break;
    case VornMessageDialog::LinkId:
        dialog->OnLink();
        break;
    default:
        break;
    }
}
