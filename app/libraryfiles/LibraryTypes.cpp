#include "libraryfiles/LibraryTypes.h"

#include <array>

#include "libraryfiles/LibraryHome.h"

namespace
{
struct LibraryTypeRow
{
    const char* tag;
    const char* folder;
    const char* name;
    const char* icon;
};

// The position is the code: the first row belongs to FirstLibraryType, and Curve and Gradient must
// stay at 14 and 15, which are written as plain numbers elsewhere. LastWorkingDirHolder saves
// codes too, so a row inserted in the middle would change the meaning of stored settings. Tags are
// not unique: codes 1, 3 and 4 share "20VornLibTEX", so a tag alone does not give back a code.
constexpr std::array<LibraryTypeRow, LastLibraryType> kRows{{
    {"20VornLibTEX", "LandTextures/", "Planet Height Texture", "mui_lib_icon_texture.sts"},
    {"20VornLibMAT", "LandMaterials/", "Planet Material", "mui_lib_icon_material.sts"},
    {"20VornLibTEX", "Textures/Value/", "Value Texture", "mui_lib_icon_texture.sts"},
    {"20VornLibTEX", "Textures/Color/", "Color Texture", "mui_lib_icon_texture.sts"},
    {"20VornLibMAT", "Materials/", "Material", "mui_lib_icon_material.sts"},
    {"20VornLibSAT", "Satellites/", "Moon", "mui_lib_icon_moon.sts"},
    {"20VornLibSTA", "Starfields/", "Starfield", "mui_lib_icon_stars.sts"},
    {"20VornLibSUN", "Suns/", "Sun", "mui_lib_icon_sun.sts"},
    {"20VornLibPRI", "Primitives/", "Primitive", "mui_lib_icon_primitive.sts"},
    {"20VornLibSKY", "Skies/", "Atmosphere", "mui_lib_icon_atmos.sts"},
    {"20VornLibRIN", "Satellites/", "Ring", "mui_lib_icon_moon.sts"},
    {"20VornLibCLO", "CloudLayers/", "Cloud Layer", "mui_lib_icon_atmos.sts"},
    {"20VornLibOCE", "Oceans/", "Ocean", "mui_lib_icon_ocean.sts"},
    {"20VornLibCUR", "Curves/", "Curve", "mui_icon_curve.sts"},
    {"20VornLibGRD", "Gradients/", "Gradient", "mui_icon_gradient.sts"},
    {"20VornLibPKX", "Planets/", "Planet", "mui_lib_icon_planet.sts"},
    {"20VornLibPKQ", "Planets/", "Planet", "mui_lib_icon_planet.sts"},
}};

constexpr LibraryTypeRow kNoRow{BadLibraryTypeTag, "", "", ""};

const LibraryTypeRow& Row(int code)
{
    if (code < FirstLibraryType || code > LastLibraryType)
        return kNoRow;
    // Codes start at 1 and the array at 0: code 14 reads index 13, the Curve row.
    return kRows[static_cast<std::size_t>(code - FirstLibraryType)];
}

// The distinct tags of the table without curve, gradient and the two planet kinds. A new item tag
// has to be added here as well, or IsLibraryItemTag rejects it and LibraryInputHandler does not
// try the old library format for it.
constexpr std::array<const char*, 10> kItemTags{"20VornLibTEX", "20VornLibMAT", "20VornLibSAT", "20VornLibSTA",
                                               "20VornLibSUN", "20VornLibOCE", "20VornLibPRI", "20VornLibSKY",
                                               "20VornLibRIN", "20VornLibCLO"};
} // namespace

std::string LibraryTypeTag(int code) { return Row(code).tag; }
std::string LibraryDisplayName(int code) { return Row(code).name; }
std::string LibraryItemIcon(int code) { return Row(code).icon; }
// A code out of range has an empty folder and so gives "Libraries/" itself.
std::string LibraryRelativeFolder(int code) { return std::string("Libraries/") + Row(code).folder; }

bool IsLibraryItemTag(const std::string& tag)
{
    for (const char* item : kItemTags)
        if (tag == item)
            return true;
    return false;
}

bool IsPlanetTag(const std::string& tag)
{
    return tag == LibraryTypeTag(PlanetLibraryType) || tag == LibraryTypeTag(TransportLibraryType);
}

bool IsCurveTag(const std::string& tag) { return tag == LibraryTypeTag(14); }
bool IsGradientTag(const std::string& tag) { return tag == LibraryTypeTag(15); }
// Decided by the code's tag, so codes 14 to 17 answer false.
bool IsLibraryItemType(int code) { return IsLibraryItemTag(LibraryTypeTag(code)); }

UIFileDialogInfo LibraryLoadDialogInfo(int code)
{
    UIFileDialogInfo info;
    const VornFileType library("pkz", "Arvelle Library Files (*.pkz)");
    switch (code)
    {
    case 14:
        info.title = "Select Curve File For Loading";
        info.types = {VornFileType("crv", "Arvelle 1.x Curve Files (*.crv)"), library};
        break;
    case 15:
        info.title = "Select Gradient File For Loading";
        info.types = {VornFileType("grd", "Arvelle 1.x Gradient Files (*.grd)"), library};
        break;
    case PlanetLibraryType:
    case TransportLibraryType:
        info.title = "Select World File For Loading";
        info.types = {VornFileType("pkx", "Arvelle Planet Files (*.pkx)"),
                      VornFileType("pkq", "Arvelle Roamex Files (*.pkq)")};
        break;
    default:
        info.title = "Select Library File For Loading";
        info.types = {library};
        // With a single file type, an entry for all supported types would only repeat it.
        info.allSupportedEntry = false;
        break;
    }
    info.saveMode = 0;
    info.openMode = 1;
    // The library's own folder, not the directory LastWorkingDirHolder remembers. This can be the
    // call that settles the library home, and so the one that shows its missing-directory dialog.
    info.defaultFolder = LibraryFolderPath(code);
    info.defaultFile.clear();
    return info;
}
