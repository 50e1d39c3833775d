#pragma once

#include <string>

#include "VornTesting/ScratchFolder.h"

// While one lives, the planet is saved for real, by the program's own save,
// to a scratch file before each command row chosen where a user could save
// (no modal dialog up, the frame's commands on): "last saved" is then true
// for the program and for the check after the row alike, which a clearing
// of the mark is not (the wizard's Cancel puts back the planet it found). A
// row run inside a dialog or the wizard starts from the save made before it
// opened, as a user's would. The planet's own file name comes back when it
// goes.
class PlanetSavedBeforeEachRow
{
public:
    PlanetSavedBeforeEachRow();
    ~PlanetSavedBeforeEachRow();
    PlanetSavedBeforeEachRow(const PlanetSavedBeforeEachRow&) = delete;
    PlanetSavedBeforeEachRow& operator=(const PlanetSavedBeforeEachRow&) = delete;

    // Saves the planet when a user could; a save that fails fails the test.
    void BeforeRow();
    // Where the planet, not marked changed, differs from the one last saved
    // (but for what flying, resizing or rendering wrote); empty when it does
    // not. A row that ends where a user can neither save nor quit (a dialog,
    // the wizard) is looked at once that is left, and a table that began
    // there only after its first save.
    std::string UnmarkedChange() const;

private:
    ScratchFolder scratch;
    std::string fileName;
    // The last save for a row went through: the check has its baseline.
    bool lastSaveDone = false;
};
