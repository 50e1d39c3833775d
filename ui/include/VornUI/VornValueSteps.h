#pragma once

#include "VornUI/VornScrollBase.h"

class VornControl;

// Key and wheel stepping of a value control: a wheel notch or an arrow key
// moves the value by one step (up and right raise it), Page Up and Page Down
// by ten; Shift or Alt makes the step fine where the control has one. The
// control registers itself as its window's wheel target and takes the value
// keys of its own key events; other keys climb on to the parents. Nothing
// steps while the control is disabled or a mouse button is down on it.
class VornValueSteps : public VornScrollBase
{
public:
    ~VornValueSteps() override;

    void ScrollUp(int steps) override;
    void ScrollDown(int steps) override;
    // False for a key that is not a value key (the caller lets it climb).
    bool StepForKey(int keyCode, bool fine);

protected:
    // Called once the control's window exists.
    void AttachSteps(VornControl* control);
    virtual void StepValue(int steps, bool fine) = 0;

private:
    bool CanStep() const;

    VornControl* owner = nullptr;
};
