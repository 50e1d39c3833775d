#pragma once

#include <string>

// While one lives, each input gesture (from a key or button pressed to its
// release, or a wheel turn) begun on a planet not marked changed must leave
// it as it found it, or mark it, but for what the gesture changed by
// flying, resizing or rendering: else the running test fails, naming where
// the planet differs. The after-test check of UnmarkedChangeCheck.cpp does
// the looking.
class GestureChangeChecks
{
public:
    GestureChangeChecks();
    GestureChangeChecks(const GestureChangeChecks&) = delete;
    GestureChangeChecks& operator=(const GestureChangeChecks&) = delete;
    ~GestureChangeChecks();

    static bool On();
    // Where the planet, not marked changed, differs from the one last saved,
    // loaded or made (a clearing of the mark by a test counts as a save),
    // but for what the paths that deliberately leave the mark alone (flying,
    // resizing, rendering) wrote since; empty when it does not, or when it
    // is marked.
    static std::string UnmarkedChange();
    // The same against the planet as the program last saved, loaded or made
    // it, what its file holds: a clearing of the mark does not count.
    static std::string ChangeSinceSaved();
};
