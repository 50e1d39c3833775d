/*
 * Sorts height files into kinds by comparing the name's extension with lists of file types, one of
 * which comes from the shared bitmap manager at run time.
 */
#include "HeightFileKinds.h"

#include "HeightFileLoading.h"
#include "VornCore/BitmapManager.h"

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
    const std::string kind = HeightFileExtension(name);
    if (kind.empty())
        return HeightFileKind::None;
    if (ContainsExtention(DemFileTypes(), kind))
        return HeightFileKind::Dem;
    // The order of the tests settles overlaps: "dem" is a DEM even if the image cache lists it,
    // but "ddf" would count as an image if the cache did.
    if (ContainsExtention(CacheImageTypes(), kind) || ContainsExtention(PgmFileTypes(), kind))
        return HeightFileKind::Image;
    if (ContainsExtention(SdtsFileTypes(), kind))
        return HeightFileKind::Sdts;
    return HeightFileKind::None;
}
