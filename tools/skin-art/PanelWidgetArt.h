#pragma once

#include <string>

// Writes the colour art of the text buttons, the panel's title bar, the
// sizer button and the split slider's tab into folder; false after
// reporting a failure.
bool WritePanelWidgetArt(const std::string& folder);
