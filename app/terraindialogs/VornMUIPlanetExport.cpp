/*
 * Supplies the planet's side of the export dialog: which endings give which format code, each
 * format's options, its limit per side and the square coupling of the boxes. The rules are static
 * functions that need no open dialog, and the overrides the base calls while rows change forward
 * to them. On OK the rows become one request, which goes to the planet exporter.
 */
#include "terraindialogs/VornMUIPlanetExport.h"

#include "VornOhNo/VornFileType.h"
#include "VornUtil/ExtremeHelper.h"
#include "export/PlanetExporter.h"
#include "terraindialogs/ExportDialogRules.h"

const wxSize VornMUIPlanetExport::DefaultSize(450, 350);

// Aspect 1 opens both resolutions at 128 by 128. There are no aspect switches, since Coupled holds
// the boxes square in any case.
VornMUIPlanetExport::VornMUIPlanetExport() : VornMUIExportDialog(DefaultSize, "Map Sample Resolution", 1.0, false)
{
}

UIFileDialogInfo VornMUIPlanetExport::GetExportFileInfo()
{
    // Each ending offered here needs its entry in FormatOfName, or a name saved with it gets no
    // format.
    return ExportDialogRules::SaveInfo(
        "Save Planet Export as",
        {VornFileType("png", "PNG files (*.png)"), VornFileType("pgm", "PGM files (*.pgm)"),
         VornFileType("dem", "DEM files (*.dem)"), VornFileType("obj", "OBJ files (*.obj)"),
         VornFileType("dxf", "DXF files (*.dxf)"), VornFileType("bt", "BT files (*.bt)"),
         VornFileType("3ds", "3DS files (*.3ds)"), VornFileType("lwo", "Lightwave files (*.lwo)")});
}

UIFileDialogInfo VornMUIPlanetExport::GetTextureFileInfo() { return ExportDialogRules::TextureSaveInfo(); }

int VornMUIPlanetExport::FormatOfName(const std::string& name)
{
    using R = PlanetExportRequest;
    return ExportDialogRules::CodeOfName(name, {{"png", R::Png}, {"pgm", R::Pgm}, {".bt", R::Bt}, {"dem", R::Dem},
                                                {"obj", R::Obj}, {"dxf", R::Dxf}, {"3ds", R::ThreeDs},
                                                {"lwo", R::Lightwave}});
}

int VornMUIPlanetExport::TextureFormatOfName(const std::string& name)
{
    using R = PlanetExportRequest;
    return ExportDialogRules::CodeOfName(name, {{"png", R::TexturePng}, {"bmp", R::TextureBmp},
                                                {"tga", R::TextureTga}, {"jpg", R::TextureJpeg},
                                                {"tif", R::TextureTiff}});
}

EnumStringParser VornMUIPlanetExport::FormatOptions(int format)
{
    // The position of a text is the option number used elsewhere: LimitResolution takes Lightwave
    // 0 and 1 in this order, and CanOk takes OBJ 1 as raw vertices. Reordering a list changes what
    // is exported.
    switch (format)
    {
    case PlanetExportRequest::Png:
    case PlanetExportRequest::Pgm:
        return ExportDialogRules::OptionList({"8bit format", "16bit format"});
    case PlanetExportRequest::Obj:
    case PlanetExportRequest::ThreeDs:
        return ExportDialogRules::OptionList({"TexureVertices", "RawVerticies"});
    case PlanetExportRequest::Dxf:
        return ExportDialogRules::OptionList({"3DFACE", "VERTEX"});
    case PlanetExportRequest::Lightwave:
        return ExportDialogRules::OptionList({"LWO pre v6.0", "LWO v6.0"});
    default:
        return ExportDialogRules::OptionList({});
    }
}

void VornMUIPlanetExport::LimitResolution(Vec2d& value, int format, int option)
{
    // The limit holds for each side, and 0 means none. For 3DS, 181 by 181 makes 32761 samples,
    // just under the 32768 the terrain dialog allows in total.
    double limit = 0.0;
    if (format == PlanetExportRequest::ThreeDs)
        limit = 181.0;
    else if (format == PlanetExportRequest::Lightwave && option == 0)
        limit = 104.0;
    else if (format == PlanetExportRequest::Lightwave && option == 1)
        limit = 16777216.0;
    // Changes value in place: 500 by 500 as 3DS becomes 181 by 181.
    if (limit > 0.0)
        ExtremeHelper::ClampValue(Vec2d(2.0), Vec2d(limit), value);
}

Vec2d VornMUIPlanetExport::Coupled(const Vec2d& value, const Vec2d& last, bool) const
{
    // From 128 by 128, setting either box to 256 gives 256 by 256.
    return ExportDialogRules::SquareCoupled(value, last);
}

PlanetExportRequest VornMUIPlanetExport::MakeRequest()
{
    // Choices fills what both exporters share; the texture's format is the planet's own field and
    // is set only when a texture is written.
    PlanetExportRequest request = Choices<PlanetExportRequest>();
    if (request.writeTexture)
        request.textureFormat = TextureFormatOfName(request.textureName);
    return request;
}

void VornMUIPlanetExport::OnOk()
{
    // Without a successful BuildContents there may be no rows to read.
    if (!IsBuilt())
        return;
    const PlanetExportRequest request = MakeRequest();
    // The lambda holds request by reference, so RunExport must call it before OnOk returns.
    ExportDialogRules::RunExport([&request](std::string& error) { return PlanetExporter::Export(request, error); });
}
