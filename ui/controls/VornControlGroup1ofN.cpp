/*
 * Adds to the control group the memory of which of its buttons is the chosen one, kept in
 * selected.
 */
#include "VornUI/VornControlGroup1ofN.h"

#include "VornUI/VirtualButton.h"
#include "VornUI/VornButton.h"

VornControlGroup1ofN::~VornControlGroup1ofN() = default;

void VornControlGroup1ofN::SetOnControl(unsigned id, bool on, VornControlHint* hint)
{
    // Switching a button off leaves selected as it was.
    if (on)
        selected = static_cast<int>(id);
    VornControlGroup::SetOnControl(id, on, hint);
}

// The chosen button is recorded but not switched itself; the other numbered buttons receive the on
// value.
void VornControlGroup1ofN::SetOnAll(VornControl* chosen, bool on, VornControlHint*)
{
    ForEachControl([this, chosen, on](VornControl* control) {
        auto* button = dynamic_cast<VornButton*>(control);
        if (button == nullptr)
            return;
        if (control == chosen)
            selected = static_cast<int>(control->GetId());
        else
            button->SetOn(on);
    });
}

void VornControlGroup1ofN::SetOnAll(VirtualControl* chosen, bool on, VornControlHint*)
{
    ForEachVirtualControl([this, chosen, on](VirtualControl* control) {
        auto* button = dynamic_cast<VirtualButton*>(control);
        if (button == nullptr)
            return;
        if (control == chosen)
            selected = control->GetId();
        else
            button->SetOn(on);
    });
}
