#pragma once

#include <string>

// Writes the OK buttons of the terrain dialogs with their image scripts into
// folder, at the skinned dialogs' 24 x 24 in the OK button's push states:
// "Export" (a green arrow rising out of a tray) for the planet and terrain
// export dialogs, "Import" (a green arrow dropping into it) for the terrain
// import dialog; false after reporting a failure.
bool WriteTerrainDialogArt(const std::string& folder);
