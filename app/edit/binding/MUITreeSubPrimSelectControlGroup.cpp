/*
 * Forwards a selection in the list to its chooser, unless the owner was cleared.
 */
#include "edit/binding/MUITreeSubPrimSelectControlGroup.h"

#include "edit/binding/SubPrimSelectBase.h"

void MUITreeSubPrimSelectControlGroup::ControlSelected(unsigned, VornControl*)
{
    if (owner != nullptr)
        owner->OnListSelection();
}
