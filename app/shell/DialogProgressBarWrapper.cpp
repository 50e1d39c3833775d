/*
 * Stores one bar's text and fraction and passes them to the shared progress dialog only while this
 * bar is on top. Polling, pinging and refreshing go straight to the dialog, which is borrowed and
 * must outlive the bar.
 */
#include "shell/DialogProgressBarWrapper.h"

#include "shell/ProgressBarWidget.h"
#include "shell/VornProgressBarDialog.h"

#include <utility>

DialogProgressBarWrapper::DialogProgressBarWrapper(VornProgressBarDialog* dialog, int mode, bool cancellable,
                                                   std::string title)
    : dialog(dialog), mode(mode), cancellable(cancellable), title(std::move(title))
{
}

DialogProgressBarWrapper::~DialogProgressBarWrapper() = default;

bool DialogProgressBarWrapper::NeedsUpdate() { return dialog->NeedsUpdate(); }

void DialogProgressBarWrapper::Ping() { dialog->Ping(); }

void DialogProgressBarWrapper::Refresh() { dialog->Update(); }

void DialogProgressBarWrapper::SetText(const char* newText, bool refresh)
{
    text = newText != nullptr ? newText : "";
    // A covered bar only stores its text, but a requested refresh still updates the window.
    if (dialog->IsTop(this))
        dialog->ShowText(text, refresh);
    else if (refresh)
        dialog->Update();
}

void DialogProgressBarWrapper::SetValue(float fraction, bool refresh)
{
    // Outside 0 to 1 the bar would be drawn past its frame.
    value = ProgressBarWidget::ClampFraction(fraction);
    if (dialog->IsTop(this))
        dialog->ShowValue(value, refresh);
    else if (refresh)
        dialog->Update();
}

// The stop flag belongs to the whole dialog, so a bar that cannot be cancelled answers false even
// after a stop.
bool DialogProgressBarWrapper::WasCancelled() const { return cancellable && dialog->IsStopped(); }
