#pragma once

#include <string>

#include "VornUtil/ReplacingFile.h"

// Writes a text export beside its final name and renames it into place;
// false with a message on failure.
inline bool WriteExportText(const std::string& path, const std::string& text, std::string& error)
{
    return WriteFileReplacing(path, text, error) == FileWriteStatus::Written;
}
