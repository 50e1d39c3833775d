#pragma once

#include <wx/timer.h>

#include <chrono>
#include <functional>

class VornMomentBtn;

// The repeat timer of an auto-repeat button. Each tick re-arms it as a
// one-shot of the button's repeat interval and reports k + 2 times, where k
// counts the whole intervals that passed since the last tick (0 on the first
// tick after a press), the rest being carried to the next tick. The clock
// is injectable so that tests need no real waiting.
class VornButtonTimer : public wxTimer
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // A null clock means steady_clock::now. The stop watch starts now.
    explicit VornButtonTimer(VornMomentBtn* button, Clock clock = nullptr);
    ~VornButtonTimer() override;

    void Notify() override;

    // Replaces the clock and restarts the stop watch with it.
    void SetClock(Clock newClock);
    void SetFirstTick(bool first) { firstTick = first; }
    bool IsFirstTick() const { return firstTick; }
    // Milliseconds carried to the next tick; kept across presses.
    int GetRemainder() const { return remainder; }

private:
    VornMomentBtn* button;
    Clock clock;
    std::chrono::steady_clock::time_point watchStart;
    int remainder = 0;
    bool firstTick = true;
};
