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

// Locates the DEM or SDTS file (asking the user when it is nowhere to be
// found) and reads it into grid as a picture: row 0 north, column 0 west
// (a DEM's profiles become its columns). Every failure is told to the user: a file
// not found by the locate dialog, a damaged or unreadable one by its reader,
// another kind by "Cannot handle File". path is never emptied, so the planet
// keeps the reference. On success path becomes the located file.
bool LoadElevationFile(std::string& path, HeightGrid& grid);
