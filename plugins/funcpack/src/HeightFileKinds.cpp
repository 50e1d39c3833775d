#include "HeightFileKinds.h"

#include "VornCore/BitmapManager.h"
#include "VornUtil/NameHelpers.h"

std::vector<VornFileType> DemFileTypes() { return {VornFileType("dem", "DEM Files (*.dem)")}; }

std::vector<VornFileType> SdtsFileTypes() { return {VornFileType("ddf", "STDSDEM Files (*.ddf)")}; }

std::vector<VornFileType> PgmFileTypes() { return {VornFileType("pgm", "PGM Files (*.pgm)")}; }

std::vector<VornFileType> CacheImageTypes()
{
    std::vector<VornFileType> types;
    if (globalBitmapManager)
        globalBitmapManager->GetSupportedFileTypes(types);
    return types;
}

HeightFileKind HeightFileKindOf(const std::string& name)
{
    if (name.size() <= 3)
        return HeightFileKind::None;
    const std::string kind = ToLower(name.substr(name.size() - 3));
    if (ContainsExtention(DemFileTypes(), kind))
        return HeightFileKind::Dem;
    if (ContainsExtention(CacheImageTypes(), kind) || ContainsExtention(PgmFileTypes(), kind))
        return HeightFileKind::Image;
    if (ContainsExtention(SdtsFileTypes(), kind))
        return HeightFileKind::Sdts;
    return HeightFileKind::None;
}
