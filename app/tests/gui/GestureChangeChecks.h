#pragma once

#include <string>

// Each input gesture (from a key or button pressed to its release, or a
// wheel turn) begun on a planet not marked changed must leave it as it found
// it, or mark it, but for what the gesture changed by flying, resizing,
// rendering or going to a job's or log entry's planet: else the running
// test fails, naming where the planet differs. UnmarkedChangeCheck.cpp does
// the looking, in every test of the suite.
class GestureChangeChecks
{
public:
    // Where the planet, not marked changed, differs from the one last saved,
    // loaded or made (a clearing of the mark by a test counts as a save),
    // but for what the paths that deliberately leave the mark alone (flying,
    // resizing, rendering) wrote since; empty when it does not, or when it
    // is marked.
    static std::string UnmarkedChange();
    // The same against the planet as the program last saved, loaded or made
    // it, what its file holds: a clearing of the mark does not count.
    static std::string ChangeSinceSaved();
    // The program was started by the running test: its planet, as read,
    // is where the test found it.
    static void ProgramStarted();
};
