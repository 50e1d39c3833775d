#pragma once

#include <string>

// Writes the navigation gauges panel's art into folder: its frame, the
// compass step buttons, the number fields, the globe's shading list, pause
// toggle, status field and picture, and the callipers' joining bar, each
// with its image script; false after reporting a failure.
bool WriteGaugesPanelArt(const std::string& folder);
