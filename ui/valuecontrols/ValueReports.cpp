/*
 * Sends a control's selection, drag and value reports to its group and tells the caller whether
 * the control outlived them. A receiver may destroy the control, so each function that reports
 * takes a Watch handle first and tests it afterwards.
 */
#include "ValueReports.h"

#include "VornUI/RealValChanged.h"
#include "VornUI/RealValChanging.h"
#include "VornUI/VornControl.h"
#include "VornUI/VornControlGroupValue.h"

namespace valuereports
{
bool Selected(VornControl& control, VornControlGroup* group)
{
    const auto alive = control.Watch();
    if (group != nullptr)
        group->ControlSelected(control.GetId(), &control);
    return !alive.expired();
}

bool UnSelected(VornControl& control, VornControlGroup* group)
{
    const auto alive = control.Watch();
    if (group != nullptr)
        group->ControlUnSelected(control.GetId(), &control);
    return !alive.expired();
}

bool Drag(VornControl& control, VornControlGroupValue* group)
{
    const auto alive = control.Watch();
    if (group != nullptr)
        group->ControlDrag(control.GetId(), &control);
    return !alive.expired();
}

bool Changing(VornControl& control, VornControlGroupValue* group, double value)
{
    // Without a group nobody can destroy the control, so the answer is true.
    if (group == nullptr)
        return true;
    const auto alive = control.Watch();
    group->ControlDrag(control.GetId(), &control);
    // The control must not be passed to Update once the drag report has destroyed it.
    if (alive.expired())
        return false;
    RealValChanging hint(value);
    group->Update(0, &control, &hint);
    return !alive.expired();
}

bool Changed(VornControl& control, VornControlGroup* group, double value)
{
    if (group == nullptr)
        return true;
    const auto alive = control.Watch();
    RealValChanged hint(false, value);
    group->Update(0, &control, &hint);
    return !alive.expired();
}

bool Stepped(VornControl& control, VornControlGroupValue* group, double value)
{
    // The && stops Changed from touching a control that Changing found destroyed.
    return Changing(control, group, value) && Changed(control, group, value);
}
} // namespace valuereports
