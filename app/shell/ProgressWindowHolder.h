#pragma once

#include <string>

class VornProgressBarDialog;
class VornProgressBar;

// The program's answer to the progress services: one progress window for a
// whole stack of bars, made by the first Start and destroyed by the End that
// pops its last bar. The window and the application's busy state last
// exactly as long as the stack.
class ProgressWindowHolder
{
public:
    ProgressWindowHolder() = default;
    ProgressWindowHolder(const ProgressWindowHolder&) = delete;
    ProgressWindowHolder& operator=(const ProgressWindowHolder&) = delete;

    // False without a main window.
    bool Start(int mode, std::string title, bool cancellable);
    // Without an open window nothing happens.
    void End();
    // Null without a window.
    VornProgressBar* GetTopBar() const;
    int GetDepth() const;
    VornProgressBarDialog* GetWindow() const { return window; }

private:
    void Close();

    VornProgressBarDialog* window = nullptr;
};
