#include "VornTesting/ModalScript.h"

#include "VornTesting/EffectWait.h"

#include <wx/dialog.h>

ModalScript::ModalScript(std::function<wxDialog*()> finder, std::vector<std::function<void()>> script)
    : find(std::move(finder)), steps(std::move(script))
{
    Start(60);
}

ModalScript::ModalScript(wxDialog* dialog, std::vector<std::function<void()>> script)
    : ModalScript([dialog] { return dialog; }, std::move(script))
{
}

void ModalScript::Notify()
{
    wxDialog* dialog = find();
    if (std::chrono::steady_clock::now() - waitingSince > std::chrono::milliseconds(EffectWaitMs))
    {
        Stop();
        timedOut = true;
        if (dialog != nullptr && dialog->IsModal())
            dialog->EndModal(TimedOut);
        return;
    }
    // A few ticks on the screen where it was put, so the X server has it
    // mapped and placed before the pointer acts on it.
    if (dialog == nullptr || !dialog->IsModal() || !dialog->IsShownOnScreen() ||
        dialog->GetScreenPosition() != dialog->GetPosition())
    {
        settled = 0;
        return;
    }
    if (++settled < 3 || next >= steps.size())
        return;
    steps[next++]();
    waitingSince = std::chrono::steady_clock::now();
}
