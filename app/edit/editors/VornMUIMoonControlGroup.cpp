/*
 * Forwards each selection to the strip as one scale increase without looking at the id or control,
 * so a second button in this group would widen it too.
 */
#include "edit/editors/VornMUIMoonControlGroup.h"

#include "edit/editors/MoonPanelWidget.h"

VornMUIMoonControlGroup::VornMUIMoonControlGroup(MoonPanelWidget* scaledStrip) : strip(scaledStrip) {}

void VornMUIMoonControlGroup::ControlSelected(unsigned, VornControl*)
{
    strip->IncreaseScale();
}
