#pragma once

#include <string>

// The progress window for one long operation of the program, open from its
// construction to End or its destruction. Meanwhile the application's
// status texts and progress go to the window instead of the mode's status
// strip. During start-up the splash reports progress and none is opened.
class ProgressScope
{
public:
    explicit ProgressScope(const std::string& title);
    ~ProgressScope();
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

    // Closes the display early, for instance before a message about the
    // operation is shown.
    void End();
    bool IsOpen() const { return open; }

private:
    bool open = false;
};
