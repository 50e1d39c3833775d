#pragma once

#include <string>

// Writes the library importer's art into folder: the navigator's three
// buttons, the braces around the path display, the picture of files without
// a preview, the "View By:" and "Sort By:" list skin and the icon of every
// kind of library item, each with its image script; false after reporting a
// failure.
bool WriteLibraryArt(const std::string& folder);
