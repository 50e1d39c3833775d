#pragma once

#include <string>

// Elevation files are read whole; none may be larger than this.
constexpr long long kMaxElevationFileBytes = 1LL << 30;

// Reads a regular file (never a device, FIFO or folder) into bytes; false
// with a message when it cannot.
bool ReadRegularFile(const std::string& path, std::string& bytes, std::string& error);

// Tells the user that a height file could not be loaded, with the core kept
// out of its stable state while the message is up.
void ReportElevationFailure(const std::string& message);
