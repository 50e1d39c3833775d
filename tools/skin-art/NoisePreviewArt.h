#pragma once

#include <string>

// Writes the noise editor preview's zoom buttons into folder; false after
// reporting a failure.
bool WriteNoisePreviewArt(const std::string& folder);
