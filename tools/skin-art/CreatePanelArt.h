#pragma once

#include <string>

// Writes edit mode's create panel into folder: its background, a button in
// every state for each kind it creates, the import button and its menu;
// false after reporting a failure.
bool WriteCreatePanelArt(const std::string& folder);
