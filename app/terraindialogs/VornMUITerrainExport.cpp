/*
 * Supplies the terrain area's side of the export dialog: format codes, options, limits and a
 * coupling that follows the area's proportions while a switch asks for it. The aspect, height over
 * width, is taken from the area once at construction and serves both the opening resolution and
 * later edits. Limits here bound the product of both sides, except for Terragen, which picks from
 * fixed square sizes. OK turns the rows, the area and the switches into one request for the
 * terrain exporter.
 */
#include "terraindialogs/VornMUITerrainExport.h"

#include <cmath>
#include <vector>

#include "VornCore/HelperObject.h"
#include "VornOhNo/VornFileType.h"
#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/ImageFiles.h"
#include "export/TerrainExporter.h"
#include "terraindialogs/ExportDialogRules.h"

// Thirty pixels taller than the planet's dialog, which lacks the two aspect switch rows.
const wxSize VornMUITerrainExport::DefaultSize(450, 380);

// AspectOf runs twice because the base is constructed before the aspect member exists. The area is
// kept as a plain pointer and goes into the request, so it has to outlive the dialog's use.
VornMUITerrainExport::VornMUITerrainExport(HelperObject* area)
    : VornMUIExportDialog(DefaultSize, "Sample Resolution", AspectOf(area), true), area(area), aspect(AspectOf(area))
{
}

double VornMUITerrainExport::AspectOf(const HelperObject* area)
{
    if (area == nullptr)
        return 1.0;
    // Inverted to get y over x: an area twice as wide as high gives 0.5, and the dialog opens with
    // 128 by 64 unless UsableAspect changes the value.
    return ExportDialogRules::UsableAspect(1.0 / area->WidthHeightRatio());
}

UIFileDialogInfo VornMUITerrainExport::GetExportFileInfo()
{
    return ExportDialogRules::SaveInfo(
        "Save Terrain Export as",
        {VornFileType("png", "PNG files (*.png)"), VornFileType("pgm", "PGM files (*.pgm)"),
         VornFileType("dem", "DEM files (*.dem)"), VornFileType("obj", "OBJ files (*.obj)"),
         VornFileType("wrl", "VRML files (*.wrl)"), VornFileType("dxf", "DXF files (*.dxf)"),
         VornFileType("3ds", "3DS files (*.3ds)"), VornFileType("lwo", "Lightwave files (*.lwo)"),
         VornFileType("bt", "BT files (*.bt)"), VornFileType("ter", "Terragen files (*.ter)")});
}

UIFileDialogInfo VornMUITerrainExport::GetTextureFileInfo() { return ExportDialogRules::TextureSaveInfo(); }

int VornMUITerrainExport::FormatOfName(const std::string& name)
{
    using R = TerrainExportRequest;
    return ExportDialogRules::CodeOfName(name, {{"png", R::Png}, {"dxf", R::Dxf}, {"obj", R::Obj}, {"dem", R::Dem},
                                                {"lwo", R::Lightwave}, {"wrl", R::Vrml}, {".bt", R::Bt},
                                                {"ter", R::Terragen}, {"pgm", R::Pgm}, {"3ds", R::ThreeDs}});
}

int VornMUITerrainExport::TextureFormatOfName(const std::string& name)
{
    // Any ending the image library can write is accepted, all under one code; a name without an
    // ending gets -1. The code therefore says only that the file can be written, not which type it
    // is.
    const std::string ending = ExportDialogRules::EndingOf(name);
    std::vector<VornFileType> types;
    GetUtilImageWriteTypes(types);
    return !ending.empty() && ContainsExtention(types, ending) ? TerrainExportRequest::TextureImage : -1;
}

EnumStringParser VornMUITerrainExport::FormatOptions(int format)
{
    // As in the planet's dialog, a text's position is its option number, so the order within each
    // list matters.
    switch (format)
    {
    case TerrainExportRequest::Png:
    case TerrainExportRequest::Pgm:
        return ExportDialogRules::OptionList({"8bit format", "16bit format"});
    case TerrainExportRequest::Dxf:
        return ExportDialogRules::OptionList({"3DFACE", "VERTEX"});
    case TerrainExportRequest::Obj:
        return ExportDialogRules::OptionList({"TextureVertices", "RawVertices"});
    case TerrainExportRequest::Lightwave:
        return ExportDialogRules::OptionList({"LWO pre v6.0", "LWO v6.0"});
    case TerrainExportRequest::Vrml:
        return ExportDialogRules::OptionList(
            {"VRML1 TextCoords", "VRML1 RawVerts", "VRML2 TextCoords", "VRML2 RawVerts"});
    default:
        return ExportDialogRules::OptionList({});
    }
}

void VornMUITerrainExport::LimitResolution(Vec2d& value, int format, int option)
{
    if (format == TerrainExportRequest::Terragen)
    {
        // Terragen sizes are 2^m + 1, chosen from x alone.
        static const double steps[][2] = {{193.0, 129.0}, {385.0, 257.0}, {769.0, 513.0}, {1537.0, 1025.0},
                                          {2050.0, 2049.0}};
        // An x of 128 gives 129, 200 gives 257, and 2050 or more stays at this 4097. Every size in
        // the table maps to itself, which matters because the limit runs again on each update and
        // must not move a settled value.
        double size = 4097.0;
        for (const auto& step : steps)
            if (value.x < step[0])
            {
                size = step[1];
                break;
            }
        // y is overwritten too, so Terragen is square even while the aspect switch is on.
        value = Vec2d(size);
        return;
    }
    // The most samples in all, x times y, where 0 means no limit.
    double total = 0.0;
    if (format == TerrainExportRequest::Lightwave)
        total = option == 0 ? 65536.0 : 16777216.0;
    else if (format == TerrainExportRequest::ThreeDs)
        total = 32768.0;
    if (total > 0.0 && value.x * value.y > total)
    {
        // The square root spreads the cut evenly over both sides and so keeps their proportion.
        // For 3DS, 512 by 256 is 131072 samples, k is 0.5, and the result is 256 by 128, exactly
        // 32768.
        const double k = std::sqrt(total / (value.x * value.y));
        ExtremeHelper::ClampValue(Vec2d(2.0), Vec2d(k * value.x, k * value.y), value);
    }
}

Vec2d VornMUITerrainExport::Coupled(const Vec2d& value, const Vec2d& last, bool keep) const
{
    // With the switch off the boxes are independent and the edit passes unchanged.
    return keep ? ExportDialogRules::ProportionalCoupled(value, last, aspect) : value;
}

TerrainExportRequest VornMUITerrainExport::MakeRequest()
{
    TerrainExportRequest request = Choices<TerrainExportRequest>();
    request.area = area;
    // The switches go along as well as the resolution, and the texture's is read only when a
    // texture is written.
    request.preserveAspect = KeepsAspect(GetAspectSwitch());
    if (request.writeTexture)
        request.texturePreserveAspect = KeepsAspect(GetTextureAspectSwitch());
    return request;
}

void VornMUITerrainExport::OnOk()
{
    // Without a successful BuildContents MakeRequest might find no rows.
    if (!IsBuilt())
        return;
    const TerrainExportRequest request = MakeRequest();
    // request is captured by reference and must not be used after OnOk returns.
    ExportDialogRules::RunExport([&request](std::string& error) { return TerrainExporter::Export(request, error); });
}
