#pragma once

#include <string>
#include <string_view>

// Writes a whole file through a new file beside it, flushed to the disk and
// renamed over the old one, so a failure at any step leaves the old file as
// it was and no half-written file behind. False with a reason on failure.
bool WriteFileReplacing(const std::string& path, std::string_view bytes, std::string& error);
