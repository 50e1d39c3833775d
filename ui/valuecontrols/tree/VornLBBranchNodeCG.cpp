/*
 * Passes a selection on to the owning node only when it comes from that node's own list box.
 */
#include "VornUI/VornLBBranchNodeCG.h"

#include "VornUI/VornLBBranchNode.h"
#include "VornUI/VornListBox.h"

void VornLBBranchNodeCG::ControlSelected(unsigned, VornControl* control)
{
    if (owner != nullptr && owner->GetListBox() != nullptr && control == owner->GetListBox())
        owner->OnItemSelected();
}
