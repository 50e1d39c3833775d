#pragma once

class VornApp;

// Runs the program inside a process that is not the program itself (the
// test suites and the benchmarks), so they drive the very windows a user
// sees: the GUI library starts with a VornApp and its start-up runs.
class EmbeddedArvelle
{
public:
    // Starts once per process; null without a display or when start-up
    // failed.
    static VornApp* Start();
    // Handles pending events and idle steps for about the given time.
    static void Pump(int milliseconds);
    // Handles events until the condition holds or the time is up; answers
    // the condition.
    template <class Condition>
    static bool PumpUntil(Condition done, int milliseconds);
    // Runs the main loop until the program quits (a quit command must be
    // on its way), then the exit steps; the GUI library stays up.
    static int RunUntilQuit();

private:
    static bool PumpOnce();
    static long NowMs();
};

template <class Condition>
bool EmbeddedArvelle::PumpUntil(Condition done, int milliseconds)
{
    const long end = NowMs() + milliseconds;
    while (!done())
    {
        if (NowMs() > end)
            return false;
        PumpOnce();
    }
    return true;
}
