#include "VornTesting/ModalSteps.h"

#include <wx/dialog.h>

ModalSteps::ModalSteps(wxDialog* dialog, std::vector<Step> steps, int maxTicks)
    : dialog(dialog), steps(std::move(steps)), maxTicks(maxTicks)
{
    Start(40);
}

ModalSteps::Step ModalSteps::Do(std::function<void()> action)
{
    return [action = std::move(action)] {
        action();
        return true;
    };
}

void ModalSteps::Notify()
{
    if (++ticks > maxTicks)
    {
        Stop();
        if (dialog->IsModal())
            dialog->EndModal(TimedOut);
        return;
    }
    // A few ticks on the screen where it was put, so the X server has it
    // mapped and placed before the pointer acts on it.
    if (!dialog->IsShownOnScreen() || dialog->GetScreenPosition() != dialog->GetPosition())
    {
        settled = 0;
        return;
    }
    if (++settled < 3 || Finished())
        return;
    if (steps[next]())
        ++next;
}
