/*
 * Feeds both selection and unselection of the frame's controls into OnPanelControl, with a flag
 * telling them apart.
 */
#include "edit/editors/VornBaseEditPanelCG.h"

#include "edit/editors/VornMUIBaseEditPanel.h"

void VornBaseEditPanelCG::ControlSelected(unsigned id, VornControl* control)
{
    frame->OnPanelControl(static_cast<int>(id), true, control);
}

void VornBaseEditPanelCG::ControlUnSelected(unsigned id, VornControl* control)
{
    frame->OnPanelControl(static_cast<int>(id), false, control);
}
