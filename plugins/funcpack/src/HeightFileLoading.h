#pragma once

#include <string>

#include "VornUtil/HeightGrid.h"

// Elevation files of the height node: USGS ASCII DEM (".dem") and SDTS
// raster transfers (".ddf", the transfer's catalogue module).
enum class ElevationFileKind
{
    None,
    Dem,
    Sdts
};

// The extension a height file's kind is told by, lower-cased: the text after
// the last dot of the file name, so ".tiff" and ".jpeg" count whole; a name
// without one falls back to its last three characters; empty for names of
// three characters or fewer.
std::string HeightFileExtension(const std::string& name);

ElevationFileKind ElevationFileKindOf(const std::string& name);

// Finds the DEM or SDTS file (as given, beside the current planet file, or
// by a case-insensitive match of its name) and reads it into grid. Every
// failure (not found, unreadable, damaged, not an elevation file) is told to
// the user; path is never emptied, so the planet keeps the reference. On
// success path becomes the resolved file.
bool LoadElevationFile(std::string& path, HeightGrid& grid);
