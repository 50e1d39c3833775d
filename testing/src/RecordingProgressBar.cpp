/*
 * Stands in for a progress bar by counting calls and keeping the last text and value. Whatever a
 * window would show goes to the owning RecordingUIServices, and only from the innermost bar, which
 * OnTop checks; a redraw is passed on from outer bars too. The owner also supplies the answers for
 * NeedsUpdate and the pressed stop button.
 */
#include "VornTesting/RecordingProgressBar.h"

#include "VornTesting/RecordingUIServices.h"

#include <utility>

RecordingProgressBar::RecordingProgressBar(RecordingUIServices& owner, int mode, std::string title,
                                           bool cancellable)
    : owner_(owner), mode_(mode), title_(std::move(title)), cancellable_(cancellable)
{
}

int RecordingProgressBar::GetMode() const
{
    return mode_;
}

bool RecordingProgressBar::NeedsUpdate()
{
    ++needsUpdateCalls_;
    return owner_.needsUpdateAnswer_;
}

void RecordingProgressBar::Ping()
{
    ++pings_;
    owner_.CountPing();
}

void RecordingProgressBar::Refresh()
{
    ++refreshes_;
    owner_.RedrawProgress();
}

void RecordingProgressBar::SetText(const char* text, bool refresh)
{
    text_ = text != nullptr ? text : "";
    if (OnTop())
        owner_.ShowProgressText(text_);
    if (refresh)
        owner_.RedrawProgress();
}

void RecordingProgressBar::SetValue(float fraction, bool refresh)
{
    value_ = fraction;
    if (OnTop())
        owner_.ShowProgressValue(fraction);
    if (refresh)
        owner_.RedrawProgress();
}

bool RecordingProgressBar::IsCancellable() const
{
    return cancellable_;
}

bool RecordingProgressBar::WasCancelled() const
{
    // The press is stored in the owner, so it cancels all cancellable bars of the stack together.
    return cancellable_ && owner_.stopPressed_;
}

bool RecordingProgressBar::OnTop() const
{
    return owner_.GetProgressBar() == this;
}
