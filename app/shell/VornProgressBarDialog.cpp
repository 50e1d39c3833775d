/*
 * Keeps a long operation's window responsive by running the event loop from inside the calls the
 * work makes. Ping does so only when more than a step has passed since the last yield, Update at
 * each call, and both then hold the caller while the user has paused. Event handlers may call back
 * into this window during a yield, so one flag refuses nested turns and another puts off
 * destruction until the turn has ended. The stack of bars decides what is shown, and each bar
 * keeps its own mode, text and value, so popping one brings back the one below.
 */
#include "shell/VornProgressBarDialog.h"

#include "shell/DialogProgressBarWrapper.h"
#include "shell/ProgressBarWidget.h"

#include "VornUI/VornPushButton.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <utility>

namespace
{
constexpr int WindowWidth = 352;
constexpr int WindowHeight = 162;
constexpr int WidgetLeft = 16;
constexpr int WidgetTop = 30;

long long ElapsedMs(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to)
{
    // The cast drops fractions: 500.9 ms reads as 500, which is not yet over the limit of 500.
    return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
}
} // namespace

VornProgressBarDialog::VornProgressBarDialog()
{
    // The widget fills the place of the toolbar strip.
    SetNoToolbarLine(true);
}

VornProgressBarDialog::~VornProgressBarDialog()
{
    // The widget reads this window's clock until it is gone.
    DestroyChildren();
    widget = nullptr;
}

bool VornProgressBarDialog::BuildContents(wxWindow* parent, const wxPoint& position)
{
    if (!Create(parent, -1, "Progress Bar", "mui_icon_blank.sts", position, wxSize(WindowWidth, WindowHeight)))
        return false;
    widget = new ProgressBarWidget(WidgetLeft, WidgetTop, this);
    if (GetOkButton() != nullptr)
        GetOkButton()->Hide();
    if (GetCancelButton() != nullptr)
        GetCancelButton()->Hide();
    return true;
}

bool VornProgressBarDialog::PushBar(int mode, std::string title, bool cancellable)
{
    // A nested bar is cancellable only when the bar below it is.
    if (!bars.empty() && !bars.back()->IsCancellable())
        cancellable = false;
    // The stored flag is the reduced one, so it carries down the stack: above a bar that cannot be
    // cancelled, no later bar can be either.
    bars.push_back(std::make_unique<DialogProgressBarWrapper>(this, mode, cancellable, std::move(title)));
    ShowBar(*bars.back());
    YieldToEvents();
    return true;
}

void VornProgressBarDialog::PopBar()
{
    if (bars.empty())
        return;
    bars.pop_back();
    // With the last bar gone the window stays as it is; popping does not close it.
    if (bars.empty())
        return;
    ShowBar(*bars.back());
    YieldToEvents();
}

void VornProgressBarDialog::ShowBar(const DialogProgressBarWrapper& bar)
{
    SetTitleText(wxString::FromUTF8(bar.GetTitle()));
    if (widget != nullptr)
    {
        widget->SetMode(bar.GetMode(), bar.IsCancellable());
        widget->SetText(bar.GetText());
        widget->SetValue(bar.GetValue());
    }
    Refresh();
}

DialogProgressBarWrapper* VornProgressBarDialog::GetTopBar() const
{
    return bars.empty() ? nullptr : bars.back().get();
}

bool VornProgressBarDialog::IsTop(const DialogProgressBarWrapper* bar) const
{
    return !bars.empty() && bars.back().get() == bar;
}

void VornProgressBarDialog::EnsureStarted()
{
    if (started)
        return;
    // Set before the yield, so that a handler calling back in does not start a second time.
    started = true;
    lastYield = Now();
    YieldToEvents();
    WaitWhilePaused();
    // Read again so that the first yield and a pause before the work began do not count as time
    // since the last yield.
    lastYield = Now();
}

bool VornProgressBarDialog::NeedsUpdate()
{
    EnsureStarted();
    return ElapsedMs(lastYield, Now()) > YieldStepMs;
}

void VornProgressBarDialog::Ping()
{
    EnsureStarted();
    // A refused nested yield leaves the clock alone, so the yield stays due.
    if (ElapsedMs(lastYield, Now()) > YieldStepMs && YieldToEvents())
        AdvanceYieldClock();
    if (paused && !stopped)
    {
        WaitWhilePaused();
        // Time spent paused is dropped; otherwise the next Ping would find a yield overdue at
        // once.
        lastYield = Now();
    }
}

void VornProgressBarDialog::Update()
{
    EnsureStarted();
    YieldToEvents();
    WaitWhilePaused();
    AdvanceYieldClock();
}

void VornProgressBarDialog::AdvanceYieldClock()
{
    // Whole steps only, so a late yield does not shift the grid.
    const long long steps = ElapsedMs(lastYield, Now()) / YieldStepMs;
    // After 1300 ms this moves on by two steps, 1000 ms, and the remaining 300 count towards the
    // next yield.
    if (steps > 0)
        lastYield += std::chrono::milliseconds(steps * YieldStepMs);
}

bool VornProgressBarDialog::YieldToEvents()
{
    if (yielding)
        return false;
    yielding = true;
    // Unlike wxYieldIfNeeded, this also runs the events when the work was
    // started from inside another yield (a command run by a status yield).
    wxYield();
    yielding = false;
    // Carries out a close requested during the turn, now that no handler of that turn is still
    // running.
    if (closing)
        Destroy();
    return true;
}

void VornProgressBarDialog::DestroyAfterYield()
{
    if (closing)
        return;
    closing = true;
    if (yielding)
        Hide();
    else
        Destroy();
}

void VornProgressBarDialog::WaitWhilePaused()
{
    // Nested in this window's own yield the toggle could never come up
    // again; a closed window has no toggle left.
    if (!paused || stopped || yielding || closing)
        return;
    // No refresh here: it would go through Update back into this method and recurse for as long as
    // the pause lasts.
    ShowText("Paused", false);
    while (paused && !stopped && !closing)
    {
        // The sleep keeps the loop from spinning, and the yield after it lets the user's click on
        // the toggle or stop button arrive.
        wxMilliSleep(PausedSleepMs);
        YieldToEvents();
    }
    ShowText("Working Again...", false);
}

void VornProgressBarDialog::ShowText(const std::string& text, bool refresh)
{
    if (widget != nullptr)
    {
        widget->SetText(text);
        widget->Refresh(false);
    }
    if (refresh)
        Update();
}

void VornProgressBarDialog::ShowValue(float fraction, bool refresh)
{
    if (widget != nullptr)
    {
        widget->SetValue(fraction);
        widget->Refresh(false);
    }
    if (refresh)
        Update();
}

void VornProgressBarDialog::SetClock(Clock newClock)
{
    clock = std::move(newClock);
    // The old reading came from another clock, so a difference with it would mean nothing.
    lastYield = Now();
    if (widget != nullptr)
        widget->RestartWheel();
}

std::chrono::steady_clock::time_point VornProgressBarDialog::Now() const
{
    // An empty std::function throws when called, hence the test.
    return clock ? clock() : std::chrono::steady_clock::now();
}
