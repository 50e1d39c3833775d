#pragma once

#include "VornUI/VornControl.h"

class VornControlGroup;
class VornControlGroupValue;

// The value protocol of the drag controls, reported to a group that may be
// null. Each answers false when a receiver destroyed the control, so the
// caller stops touching it.
namespace valuereports
{
bool Selected(VornControl& control, VornControlGroup* group);
bool UnSelected(VornControl& control, VornControlGroup* group);
// ControlDrag alone.
bool Drag(VornControl& control, VornControlGroupValue* group);
// ControlDrag, then Update(0, control, RealValChanging).
bool Changing(VornControl& control, VornControlGroupValue* group, double value);
// Update(0, control, RealValChanged) made by the user.
bool Changed(VornControl& control, VornControlGroup* group, double value);
// A key or wheel step: Changing, then Changed.
bool Stepped(VornControl& control, VornControlGroupValue* group, double value);

// Runs one drag step while a mouse button is down, then repaints unless a
// receiver destroyed the control.
template <class Step>
void DragStep(VornControl& control, Step step)
{
    if (!control.GetMouseDown())
        return;
    const auto alive = control.Watch();
    step();
    if (!alive.expired())
        control.Refresh(false);
}
} // namespace valuereports
