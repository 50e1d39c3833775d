#include "HeightFileLoading.h"

#include "ElevationFiles.h"
#include "LoadDEM.h"
#include "LoadSTDSDEM.h"
#include "LocateFile.h"
#include "VornUtil/NameHelpers.h"

std::string HeightFileExtension(const std::string& name)
{
    if (name.size() <= 3)
        return std::string();
    const std::size_t slash = name.find_last_of("/\\");
    const std::size_t dot = name.rfind('.');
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
    const bool read = kind == ElevationFileKind::Dem ? LoadDEM(resolved, grid) : LoadSTDSDEM(resolved, grid);
    if (read)
        path = resolved;
    return read;
}
