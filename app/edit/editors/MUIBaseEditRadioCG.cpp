/*
 * Passes the chosen button's id on to the editor frame.
 */
#include "edit/editors/MUIBaseEditRadioCG.h"

#include "edit/editors/VornMUIBaseEditPanel.h"

void MUIBaseEditRadioCG::ControlSelected(unsigned id, VornControl*)
{
    frame->OnRadioChosen(static_cast<int>(id));
}
