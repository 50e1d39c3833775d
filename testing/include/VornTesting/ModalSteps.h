#pragma once

#include <wx/timer.h>

#include <chrono>
#include <cstddef>
#include <functional>
#include <vector>

class wxDialog;

// Drives a modal dialog from inside its run: once the dialog is mapped where
// it was put, one step a tick. A step answering false is tried again on the
// next tick (a wait for the X server or the event queue); when a step has
// waited longer than any effect takes, the run ends with TimedOut, so a stuck
// test fails instead of hanging. Made before ShowModal, alive until it
// returns.
class ModalSteps : public wxTimer
{
public:
    static constexpr int TimedOut = -7;
    using Step = std::function<bool()>;
    using Finder = std::function<wxDialog*()>;

    ModalSteps(wxDialog* dialog, std::vector<Step> steps);
    // For a dialog the code under test makes and runs itself: looked up
    // every tick until found.
    ModalSteps(Finder find, std::vector<Step> steps);

    // A step that always finishes.
    static Step Do(std::function<void()> action);
    // A step that waits for the condition.
    static Step Until(std::function<bool()> condition) { return condition; }

    void Notify() override;
    bool Finished() const { return next >= steps.size(); }
    // The step being tried (the step count once finished).
    std::size_t NextStep() const { return next; }

private:
    Finder find;
    wxDialog* dialog = nullptr;
    std::vector<Step> steps;
    std::size_t next = 0;
    // Since the dialog was looked for, or the last step finished.
    std::chrono::steady_clock::time_point waitingSince = std::chrono::steady_clock::now();
    int settled = 0;
};
