#pragma once

#include "VornOhNo/VornFileType.h"

#include <string>
#include <vector>

// The wildcard string of a file dialog: pairs of display text and patterns
// separated by "|". With allSupported, an "All Supported Files" pair comes
// first and an "All Files" pair last (unless a type already takes "*").
std::string ParseFileTypeList(std::vector<VornFileType>& types, bool allSupported);
