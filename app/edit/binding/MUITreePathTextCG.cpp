/*
 * Passes a press on to the row's OnBrowse, only when its own browse button sent it.
 */
#include "edit/binding/MUITreePathTextCG.h"

#include "edit/binding/MUITreePathText.h"

#include "VornUI/VornPushButton.h"

void MUITreePathTextCG::ControlSelected(unsigned, VornControl* control)
{
    if (row != nullptr && control != nullptr && control == row->GetBrowseButton())
        row->OnBrowse();
}
