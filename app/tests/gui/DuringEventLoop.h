#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <wx/timer.h>
#include <wx/uiaction.h>

#include "RealPointer.h"

// Acts while a long command (a render) turns the event loop: every 20 ms
// it asks the next step's condition and, once it holds, runs the step.
class DuringEventLoop : public wxTimer
{
public:
    struct Step
    {
        std::function<bool()> ready;
        std::function<void()> act;
    };
    explicit DuringEventLoop(std::vector<Step> s) : steps(std::move(s)) { Start(20); }
    ~DuringEventLoop() override { Stop(); }
    DuringEventLoop(const DuringEventLoop&) = delete;
    DuringEventLoop& operator=(const DuringEventLoop&) = delete;
    void Notify() override
    {
        if (next < steps.size() && steps[next].ready())
            steps[next++].act();
    }
    bool Done() const { return next == steps.size(); }

private:
    std::vector<Step> steps;
    std::size_t next = 0;
};

// A click with the real pointer that does not wait for the program to see
// it, for a step of DuringEventLoop: the loop is already turning.
inline void ClickWithoutWaiting(const wxWindow* window)
{
    wxUIActionSimulator pointer;
    pointer.MouseMove(realpointer::ScreenCentre(window));
    pointer.MouseClick();
}
