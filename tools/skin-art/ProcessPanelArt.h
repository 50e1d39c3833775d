#pragma once

#include <string>

// Writes the uplink queue panel's frame, buttons, toggles, row pieces,
// fields, list and scroll thumbs with their image scripts into folder;
// false after reporting a failure.
bool WriteProcessPanelArt(const std::string& folder);
