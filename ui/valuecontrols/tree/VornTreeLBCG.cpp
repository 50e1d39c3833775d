/*
 * Passes a selection on to the row only when it comes from the row's own list box.
 */
#include "VornUI/VornTreeLBCG.h"

#include "VornUI/MUITreeLB.h"
#include "VornUI/VornListBox.h"

void VornTreeLBCG::ControlSelected(unsigned, VornControl* control)
{
    if (row != nullptr && row->GetListBox() != nullptr && control == row->GetListBox())
        row->OnItemSelected();
}
