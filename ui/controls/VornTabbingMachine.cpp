/*
 * Moves keyboard focus around a list of controls, in the order they were registered. Tab steps
 * forward and Shift+Tab backward, both wrapping at the ends and passing over controls that are not
 * tabbable. The machine does not own the controls, but registering and deregistering also maintain
 * each control's link back to it.
 */
#include "VornUI/VornTabbingMachine.h"

#include "VornUI/VornControl.h"

#include <algorithm>

VornTabbingMachine::~VornTabbingMachine()
{
    Clear();
}

bool VornTabbingMachine::Register(VornControl* control)
{
    if (control == nullptr)
        return false;
    // A second registration adds no duplicate and still succeeds; only null fails.
    if (!CurrentlyRegistered(control))
    {
        control->SetTabbingMachine(this);
        members.push_back(control);
    }
    return true;
}

bool VornTabbingMachine::DeRegister(VornControl* control)
{
    if (control == nullptr)
        return false;
    const auto found = std::find(members.begin(), members.end(), control);
    // A control that is not listed counts as success, since there is nothing to remove.
    if (found == members.end())
        return true;
    members.erase(found);
    // A copied machine lists controls that name the original: leave those be.
    if (control->tabbingMachine == this)
        control->tabbingMachine = nullptr;
    return true;
}

bool VornTabbingMachine::CurrentlyRegistered(VornControl* control) const
{
    return control != nullptr && std::find(members.begin(), members.end(), control) != members.end();
}

void VornTabbingMachine::Clear()
{
    // Going through DeRegister resets the back links too. Each pass removes one entry, so the loop
    // ends.
    while (!members.empty())
        DeRegister(members.front());
}

void VornTabbingMachine::TabKeyPressed(VornControl* current)
{
    Step(current, 1);
}

void VornTabbingMachine::ShiftTabKeyPressed(VornControl* current)
{
    Step(current, -1);
}

void VornTabbingMachine::Step(VornControl* current, int direction)
{
    const auto found = std::find(members.begin(), members.end(), current);
    if (found == members.end())
        return;
    std::size_t index = static_cast<std::size_t>(found - members.begin());
    // Bounded, in case a member's IsTabbable changes the list.
    for (std::size_t steps = 0; steps < members.size(); ++steps)
    {
        const std::size_t count = members.size();
        // Count is added before subtracting because the index is unsigned. With four members,
        // going back from 0 gives (0 + 4 - 1) % 4 = 3, and going forward from 3 gives 0.
        index = direction > 0 ? (index + 1) % count : (index + count - 1) % count;
        VornControl* candidate = members[index];
        // Back at the start, no other member accepted focus, so it stays where it is.
        if (candidate == current)
            return;
        if (candidate->IsTabbable())
        {
            candidate->TabSetFocus();
            return;
        }
    }
}
