// VornApp: the library browser's road to a planet file.
#include "shell/VornApp.h"

// No library browser exists yet: the command chooses nothing.
std::string VornApp::ChoosePlanetFromLibrary() { return ""; }
