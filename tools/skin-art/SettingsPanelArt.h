#pragma once

#include <string>

// Writes the browse settings panel's frame (header, the state list's and
// scroll bar's wells, the labelled places of the fields), its state
// buttons, add and remove buttons, fields and scroll-bar tabs with their
// image scripts into folder; false after reporting a failure.
bool WriteSettingsPanelArt(const std::string& folder);
