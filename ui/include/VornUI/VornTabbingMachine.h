#pragma once

#include <vector>

class VornControl;

// The Tab and Shift-Tab order of a set of controls: the order of
// registration. A control is in at most one machine at a time.
class VornTabbingMachine
{
public:
    VornTabbingMachine() = default;
    // Copies share the member list; the members keep naming the original.
    VornTabbingMachine(const VornTabbingMachine& other) = default;
    VornTabbingMachine& operator=(const VornTabbingMachine& other) = default;
    // Detaches every member that names this machine.
    virtual ~VornTabbingMachine();

    // Appends the control once, taking it out of any other machine first.
    // False only for a null control.
    bool Register(VornControl* control);
    // False only for a null control; true also when it was not listed.
    bool DeRegister(VornControl* control);
    bool CurrentlyRegistered(VornControl* control) const;
    void Clear();

    // Focus moves to the next (previous) tabbable member, wrapping around;
    // nothing happens when current is not listed or no other member can
    // take the focus.
    void TabKeyPressed(VornControl* current);
    void ShiftTabKeyPressed(VornControl* current);

private:
    void Step(VornControl* current, int direction);

    std::vector<VornControl*> members;
};
