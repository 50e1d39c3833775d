#pragma once

#include <wx/timer.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

class wxDialog;

// Runs steps inside a modal loop once its dialog is on the screen, one step
// a tick, so tests drive modal dialogs with the real pointer and keyboard.
// The dialog is found anew each tick (it may be made inside the call under
// test). When the run has not ended long after a step, longer than any
// effect takes, it is ended with TimedOut.
class ModalScript : public wxTimer
{
public:
    static constexpr int TimedOut = -7;

    ModalScript(std::function<wxDialog*()> find, std::vector<std::function<void()>> steps);
    ModalScript(wxDialog* dialog, std::vector<std::function<void()>> steps);

    void Notify() override;
    bool TimedOutOnce() const { return timedOut; }

private:
    std::function<wxDialog*()> find;
    std::vector<std::function<void()>> steps;
    std::size_t next = 0;
    // Since the script started, or its last step ran.
    std::chrono::steady_clock::time_point waitingSince = std::chrono::steady_clock::now();
    int settled = 0;
    bool timedOut = false;
};
