#pragma once

#include "VornOhNo/VornFileType.h"

#include <string>
#include <vector>

// The filter entry a file dialog starts on: the entry of the first type that
// lists the default file's extension (exact, case-sensitive), counted after
// the "All Supported Files (" entry when the wildcard begins with it. A
// name without extension, or with one no type lists, starts on the first
// type's entry.
int InitialFilterIndex(const std::vector<VornFileType>& types, const std::string& defaultFile,
                       const std::string& wildcard);
