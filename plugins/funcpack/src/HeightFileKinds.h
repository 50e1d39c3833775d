#pragma once

#include <string>
#include <vector>

#include "VornOhNo/VornFileType.h"

// Kinds of height files, told by the name's extension in lower case
// (HeightFileExtension).
enum class HeightFileKind
{
    None,    // no reader for it
    Dem,     // USGS ASCII DEM
    Sdts,    // SDTS raster elevation transfer
    Image    // an image of the shared cache's types, or a plain PGM
};

std::vector<VornFileType> DemFileTypes();
std::vector<VornFileType> SdtsFileTypes();
std::vector<VornFileType> PgmFileTypes();
// The image types of the shared cache (none without a core).
std::vector<VornFileType> CacheImageTypes();

HeightFileKind HeightFileKindOf(const std::string& name);
