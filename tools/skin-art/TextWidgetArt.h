#pragma once

#include <string>

// Writes the colour art of the edit box, the multi-line edit, list box, list
// button and the drop-down's selection dot into folder; false after
// reporting a failure.
bool WriteTextWidgetArt(const std::string& folder);
