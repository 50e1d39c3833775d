/*
 * Opens the one progress window when a Start finds none, and stacks a further bar on it for later
 * ones. End pops a bar, and at depth zero Close ends the busy state and gives up the window, so
 * each bar pushed needs its own End.
 */
#include "shell/ProgressWindowHolder.h"

#include "shell/DialogProgressBarWrapper.h"
#include "shell/MainWindow.h"
#include "shell/VornApp.h"
#include "shell/VornProgressBarDialog.h"

#include <wx/app.h>

#include <utility>

bool ProgressWindowHolder::Start(int mode, std::string title, bool cancellable)
{
    VornApp* app = GetVornApp();
    MainWindow* main = app != nullptr ? app->GetMainWindow() : nullptr;
    if (main == nullptr)
        return false;
    if (window == nullptr)
    {
        window = main->CreateProgressDialog();
        if (window == nullptr)
            return false;
        app->BeginBusy();
        window->ShowModeless();
        // Lets the new window paint before the caller's work holds up the event loop.
        wxYield();
    }
    return window->PushBar(mode, std::move(title), cancellable);
}

void ProgressWindowHolder::End()
{
    if (window == nullptr)
        return;
    window->PopBar();
    if (window->GetDepth() != 0)
        return;
    // Ended from inside the window's own yield, the window goes once that
    // yield has returned; the next turn of the loop then deletes it.
    const bool inItsYield = window->IsYielding();
    // Close clears the window pointer, so the yield state has to be read before it.
    Close();
    if (!inItsYield)
        wxYield();
}

void ProgressWindowHolder::Close()
{
    if (VornApp* app = GetVornApp())
        app->EndBusy();
    window->DestroyAfterYield();
    window = nullptr;
}

VornProgressBar* ProgressWindowHolder::GetTopBar() const
{
    return window != nullptr ? window->GetTopBar() : nullptr;
}

int ProgressWindowHolder::GetDepth() const { return window != nullptr ? window->GetDepth() : 0; }
