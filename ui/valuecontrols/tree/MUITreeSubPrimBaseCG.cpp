/*
 * Passes a control selection on to the attached row, if any.
 */
#include "VornUI/MUITreeSubPrimBaseCG.h"

#include "VornUI/MUITreeSubPrimBase.h"

void MUITreeSubPrimBaseCG::ControlSelected(unsigned, VornControl*)
{
    if (row != nullptr)
        row->OnButtonPush();
}
