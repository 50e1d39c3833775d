#include "VornTesting/ModalSteps.h"

#include "VornTesting/EffectWait.h"

#include <wx/dialog.h>

ModalSteps::ModalSteps(wxDialog* dialog, std::vector<Step> steps)
    : ModalSteps([dialog] { return dialog; }, std::move(steps))
{
}

ModalSteps::ModalSteps(Finder finder, std::vector<Step> steps)
    : find(std::move(finder)), steps(std::move(steps))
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
    // Once the steps are done the dialog may go at any time.
    if (Finished())
    {
        Stop();
        return;
    }
    if (dialog == nullptr)
        dialog = find();
    if (std::chrono::steady_clock::now() - waitingSince > std::chrono::milliseconds(EffectWaitMs))
    {
        Stop();
        if (dialog != nullptr && dialog->IsModal())
            dialog->EndModal(TimedOut);
        return;
    }
    if (dialog == nullptr)
        return;
    // A few ticks on the screen where it was put, so the X server has it
    // mapped and placed before the pointer acts on it.
    if (!dialog->IsShownOnScreen() || dialog->GetScreenPosition() != dialog->GetPosition())
    {
        settled = 0;
        return;
    }
    if (++settled < 3)
        return;
    if (steps[next]())
    {
        ++next;
        waitingSince = std::chrono::steady_clock::now();
    }
}
