/*
 * Reports a button to its group on each timer tick, as a selection followed by an update. Ticks
 * that come late are made up by extra reports, with leftover milliseconds carried forward. The
 * clock can be replaced, and an empty one falls back to the steady clock.
 */
#include "VornUI/VornButtonTimer.h"

#include "VornUI/VornControlGroup.h"
#include "VornUI/VornMomentBtn.h"
#include "VornUI/VornMomentHint.h"

#include <algorithm>
#include <climits>

VornButtonTimer::VornButtonTimer(VornMomentBtn* owner, Clock newClock) : button(owner)
{
    SetClock(std::move(newClock));
}

VornButtonTimer::~VornButtonTimer() = default;

void VornButtonTimer::SetClock(Clock newClock)
{
    clock = newClock ? std::move(newClock) : Clock(&std::chrono::steady_clock::now);
    watchStart = clock();
}

void VornButtonTimer::Notify()
{
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;

    const long long elapsed = duration_cast<milliseconds>(clock() - watchStart).count();
    const int interval = button->GetRepeatInterval();
    // Measured from the start of this tick.
    StartOnce(std::max(1, interval));

    long long reports = 2;
    if (firstTick)
        firstTick = false;
    else if (interval > 0)
    {
        // At interval 50, with 130 ms elapsed and nothing carried, 2 reports are added to the
        // basic 2, and 30 ms remain for next time.
        const long long carried = std::max(0LL, elapsed) + remainder;
        reports += std::min<long long>(carried / interval, INT_MAX - 2);
        remainder = static_cast<int>(carried % interval);
    }

    // A receiver may destroy the button, and the button this timer with it.
    const auto alive = button->Watch();
    for (long long report = 0; report < reports; ++report)
    {
        VornControlGroup* group = button->GetGroup();
        if (group == nullptr)
            break;
        const unsigned id = button->GetId();
        group->ControlSelected(id, button);
        if (alive.expired())
            return;
        VornMomentHint hint(false);
        group = button->GetGroup();
        if (group != nullptr)
            group->Update(id, button, &hint);
        if (alive.expired())
            return;
    }
    // Restarting the clock here leaves the time spent in receivers out of the next count.
    watchStart = clock();
}
