#pragma once

#include <string>

// Writes the colour art of the text buttons, the panel's title bar, the
// sizer button, the split slider's tab and the skinned dialogs' buttons and
// grip into folder; false after reporting a failure.
bool WritePanelWidgetArt(const std::string& folder);
