#pragma once

#include <string>

// Writes edit mode's navigation console into folder: its background with
// the readouts' labels, their edit field, the compass and its step
// buttons; false after reporting a failure.
bool WriteNavConsoleArt(const std::string& folder);
