#pragma once

#include <string>

// Writes the planet wizard's art with its image scripts into folder, all on
// the wizard's slate ground: the ivory dice (six pips for the groups, 30 x
// 30; two for the entries, 21 x 21), the previews' round zoom buttons (18 x
// 18), the "Save Changes" and "Cancel Changes" pills (90 x 28), the
// entries' eye (21 x 21) and their list box (120 x 21); false after
// reporting a failure.
bool WritePlanetWizardArt(const std::string& folder);
