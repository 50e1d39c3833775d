#pragma once

#include <string>

#include "VornTesting/ScratchFolder.h"

// While one lives, the planet is saved for real, by the program's own save,
// to a scratch file before each command row chosen where a user could save
// (no modal dialog up, the frame's commands on): "last saved" is then true
// for the program and for the unmarked-change check alike. A row run inside
// a dialog or the wizard starts from the save made before it opened, as a
// user's would. The planet's own file name comes back when it goes.
class PlanetSavedBeforeEachRow
{
public:
    PlanetSavedBeforeEachRow();
    ~PlanetSavedBeforeEachRow();
    PlanetSavedBeforeEachRow(const PlanetSavedBeforeEachRow&) = delete;
    PlanetSavedBeforeEachRow& operator=(const PlanetSavedBeforeEachRow&) = delete;

    // Saves the planet when a user could; a save that fails fails the test.
    void BeforeRow();

private:
    ScratchFolder scratch;
    std::string fileName;
};
