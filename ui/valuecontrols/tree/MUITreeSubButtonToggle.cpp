/*
 * Switches on for a nonzero int hint and off for zero; other hints change nothing.
 */
#include "VornUI/MUITreeSubButtonToggle.h"

#include "VornUI/TreeHintValues.h"

void MUITreeSubButtonToggle::OnUpdate(unsigned, VornControl* source, VornControlHint* hint)
{
    if (source == this)
        return;
    if (const auto* whole = treehint::Int(hint))
        SetOn(whole->value != 0);
}
