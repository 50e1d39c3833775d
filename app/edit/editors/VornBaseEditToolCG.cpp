/*
 * Forwards a tool button's id to the frame on unselection.
 */
#include "edit/editors/VornBaseEditToolCG.h"

#include "edit/editors/VornMUIBaseEditPanel.h"

void VornBaseEditToolCG::ControlUnSelected(unsigned id, VornControl*)
{
    frame->OnToolCommand(static_cast<int>(id));
}
