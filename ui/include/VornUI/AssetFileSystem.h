#pragma once

#include <cstdint>
#include <string>
#include <vector>

// File-system access of the asset loaders. Resource and archive names are
// matched without regard to case (letters A-Z), as the resource trees are
// authored on systems that do not distinguish case.

// The regular files directly in the folder (symbolic links to regular files
// included), as full paths folder + name, sorted by name so that a scan is
// repeatable. Empty when the folder cannot be listed.
std::vector<std::string> ListRegularFiles(const std::string& folder);

// The folder reached from base by descending into each component in turn,
// each matched exactly or else without regard to case (an empty component
// stays in place). The result ends with '/'. False when a step has no match.
bool ResolveFolder(const std::string& base, const std::vector<std::string>& components,
                   std::string& resolved);

// The path itself when it names a regular file, else the file of its folder
// whose name matches the last component without regard to case. False when
// there is none.
bool ResolveFile(const std::string& path, std::string& resolved);

// Reads the whole file; false when it cannot be opened or read completely or
// is larger than maxBytes.
bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes, std::uint64_t maxBytes);
