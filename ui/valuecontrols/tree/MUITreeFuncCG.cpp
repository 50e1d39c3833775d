/*
 * Hands a pick in the function button to the owning row, or drops it once the owner is cleared.
 */
#include "VornUI/MUITreeFuncCG.h"

#include "VornUI/MUITreeControlBase.h"

void MUITreeFuncCG::ControlSelected(unsigned, VornControl*)
{
    if (owner != nullptr)
        owner->OnFunctionButtonPush();
}
