/*
 * Passes menu choices from virtual and real controls alike to the frame's OnMenuChosen, and resets
 * the menu button when the menu itself, known by MenuId, is unselected.
 */
#include "edit/editors/VornBaseEditMenuCG.h"

#include "edit/editors/VornMUIBaseEditPanel.h"

void VornBaseEditMenuCG::ControlSelected(unsigned id, VirtualControl*)
{
    frame->OnMenuChosen(static_cast<int>(id));
}

void VornBaseEditMenuCG::ControlSelected(unsigned id, VornControl*)
{
    frame->OnMenuChosen(static_cast<int>(id));
}

void VornBaseEditMenuCG::ControlUnSelected(unsigned id, VirtualControl*)
{
    if (id == VornMUIBaseEditPanel::MenuId)
        frame->ResetMenuButton();
}

void VornBaseEditMenuCG::ControlUnSelected(unsigned id, VornControl*)
{
    if (id == VornMUIBaseEditPanel::MenuId)
        frame->ResetMenuButton();
}
