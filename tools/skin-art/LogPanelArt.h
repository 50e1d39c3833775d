#pragma once

#include <string>

// Writes the browse log panel's frame, buttons, fields, scroll-bar tabs and
// movie slider with their image scripts into folder; false after reporting
// a failure.
bool WriteLogPanelArt(const std::string& folder);
