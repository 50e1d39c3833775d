#pragma once

#include <string>

// Writes the navigation editor's panel into folder: the background with
// its recesses and labels, the globe's picture cut from it, the typed
// fields, the map-mode list and the map status field; false after
// reporting a failure.
bool WriteNavEditorArt(const std::string& folder);
