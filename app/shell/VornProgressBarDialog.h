#pragma once

#include "materialeditors/VornMUIBaseDialogEdit.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class DialogProgressBarWrapper;
class ProgressBarWidget;

// The one progress window of a long operation: a modeless skinned dialog
// with a stack of bars, each StartProgress pushing one and each EndProgress
// popping one; it always shows the top bar. The work runs inside the
// caller's own call chain on the GUI thread, so the window lives only
// through the yields its bars make (at most every 500 ms), and holds the
// caller while the user has paused.
class VornProgressBarDialog : public VornMUIBaseDialogEdit
{
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // The shortest time between two yields of Ping.
    static constexpr int YieldStepMs = 500;
    // The sleep between two looks at the pause toggle while paused.
    static constexpr int PausedSleepMs = 100;

    VornProgressBarDialog();
    ~VornProgressBarDialog() override;

    // The skinned window, 352 x 162, with the drawing widget and without
    // OK and Cancel.
    bool BuildContents(wxWindow* parent, const wxPoint& position);

    bool PushBar(int mode, std::string title, bool cancellable);
    void PopBar();
    // Null with an empty stack.
    DialogProgressBarWrapper* GetTopBar() const;
    int GetDepth() const { return static_cast<int>(bars.size()); }
    bool IsTop(const DialogProgressBarWrapper* bar) const;

    // What the bars route through the window.
    void EnsureStarted();
    bool NeedsUpdate();
    void Ping();
    void Update() override;
    void WaitWhilePaused();
    void ShowText(const std::string& text, bool refresh);
    void ShowValue(float fraction, bool refresh);

    // Set by the widget's pause toggle and stop button.
    void SetPaused(bool on) { paused = on; }
    bool IsPaused() const { return paused; }
    // Never cleared while the window exists.
    void SetStopped() { stopped = true; }
    bool IsStopped() const { return stopped; }

    // A null clock means steady_clock::now. The wheel restarts on the new
    // clock, as readings of two clocks do not mix.
    void SetClock(Clock newClock);
    std::chrono::steady_clock::time_point Now() const;

    ProgressBarWidget* GetWidget() const { return widget; }

    // True while an event handler runs inside one of this window's yields.
    bool IsYielding() const { return yielding; }
    // Destroys the window now, or, from inside one of its yields, hides it
    // and destroys it once that yield has returned.
    void DestroyAfterYield();

private:
    // Advances the yield clock by the whole steps of 500 ms passed.
    void AdvanceYieldClock();
    // One turn of the event loop, also when the work itself runs inside
    // another yield. An event handler that reaches this window again from
    // inside the turn gets no second one: false then.
    bool YieldToEvents();
    void ShowBar(const DialogProgressBarWrapper& bar);

    std::vector<std::unique_ptr<DialogProgressBarWrapper>> bars;
    // A child window: the window tree owns it.
    ProgressBarWidget* widget = nullptr;
    bool paused = false;
    bool stopped = false;
    bool started = false;
    bool yielding = false;
    bool closing = false;
    Clock clock;
    std::chrono::steady_clock::time_point lastYield;
};
