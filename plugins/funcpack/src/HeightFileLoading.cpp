/*
 * Loads an elevation file by its extension: it locates the file, hands it to the DEM or SDTS
 * reader and delivers a picture with north at the top. DEM data arrives as profiles and is turned
 * here; the SDTS reader fills the caller's grid directly.
 */
#include "HeightFileLoading.h"

#include <new>

#include "ElevationFiles.h"
#include "LoadDEM.h"
#include "LoadSTDSDEM.h"
#include "LocateFile.h"
#include "VornUtil/NameHelpers.h"

namespace
{
// The DEM reader keeps one row per profile (west to east), each running from
// south to north; the height node reads a picture, row 0 north and column 0
// west.
HeightGrid PictureOfProfiles(const HeightGrid& profiles)
{
    // Width and height swap. Two profiles of three points become a picture 2 wide and 3 high,
    // whose top right cell is profiles.values[1 * 3 + 2], the north end of the eastern profile.
    HeightGrid picture;
    picture.width = profiles.height;
    picture.height = profiles.width;
    const std::size_t columns = static_cast<std::size_t>(picture.width);
    const std::size_t rows = static_cast<std::size_t>(picture.height);
    picture.values = std::make_unique<float[]>(columns * rows);
    for (std::size_t row = 0; row < rows; ++row)
        for (std::size_t column = 0; column < columns; ++column)
            picture.values[row * columns + column] = profiles.values[column * rows + (rows - 1 - row)];
    return picture;
}

bool LoadDemPicture(const std::string& path, HeightGrid& grid)
{
    HeightGrid profiles;
    // LoadDEM has already told the user why it failed.
    if (!LoadDEM(path, profiles))
        return false;
    try
    {
        grid = PictureOfProfiles(profiles);
    }
    catch (const std::bad_alloc&)
    {
        ReportElevationFailure("There is not enough memory to read the DEM file.\n" + path);
        return false;
    }
    return true;
}
} // namespace

std::string HeightFileExtension(const std::string& name)
{
    if (name.size() <= 3)
        return std::string();
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t dot = name.rfind('.');
    // A dot before the last slash belongs to a directory, and a dot at the very end has no text
    // after it; both cases use the last three characters instead, so "maps.v2/hill" gives "ill".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash) && dot + 1 < name.size())
        return ToLower(name.substr(dot + 1));
    return ToLower(name.substr(name.size() - 3));
}

ElevationFileKind ElevationFileKindOf(const std::string& name)
{
    const std::string extension = HeightFileExtension(name);
    if (extension == "dem")
        return ElevationFileKind::Dem;
    if (extension == "ddf")
        return ElevationFileKind::Sdts;
    return ElevationFileKind::None;
}

bool LoadElevationFile(std::string& path, HeightGrid& grid)
{
    const ElevationFileKind kind = ElevationFileKindOf(path);
    if (kind == ElevationFileKind::None)
    {
        ReportElevationFailure("Cannot handle File [" + path + "]");
        return false;
    }
    std::string resolved;
    // Not found anywhere: the locate dialog was the user's message.
    if (!LocateFile(path, resolved, true))
        return false;
    const bool read = kind == ElevationFileKind::Dem ? LoadDemPicture(resolved, grid) : LoadSTDSDEM(resolved, grid);
    // A failed read leaves the caller's reference as it was.
    if (read)
        path = resolved;
    return read;
}
