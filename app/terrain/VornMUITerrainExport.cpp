/*
 * Lets the user set up the export of one terrain area and hands the result to the terrain
 * exporter. The area's proportions are worked out once in the constructor and shape both the
 * starting resolutions and later edits. BuildContents creates the rows and then sets built,
 * without which OnUpdate, CanOk and OnOk have no effect or refuse. On a change, OnUpdate settles
 * the format, the option and the two resolutions in that order; MakeRequest later reads the rows
 * themselves. The area is held as a plain pointer and passed on in the request, so it must outlive
 * the dialog's use.
 */
#include "terrain/VornMUITerrainExport.h"

#include <cmath>

#include "VornCore/HelperObject.h"
#include "VornOhNo/VornFileType.h"
#include "VornUI/MUITreeCheckBox.h"
#include "VornUI/MUITreeEnumLB.h"
#include "VornUI/MUITreeTextEdits.h"
#include "VornUI/VornMainMUITreeControl.h"
#include "VornUI/VornTerminatorControl.h"
#include "VornUI/VornTreeBuilding.h"
#include "VornUtil/ExtremeHelper.h"
#include "VornUtil/ImageFiles.h"
#include "edit/binding/MUITreeFileText.h"
#include "export/TerrainExporter.h"
#include "terrain/ExportDialogRows.h"
#include "terrain/ExportDialogRules.h"

namespace
{
// The starting width of both resolutions; the height is this times the aspect.
constexpr double Start = 128.0;
} // namespace

const wxSize VornMUITerrainExport::DefaultSize(450, 380);

// The aspect is taken once, so a later change to the area's shape does not reach an open dialog.
VornMUITerrainExport::VornMUITerrainExport(HelperObject* area) : area(area), aspect(AspectOf(area)) {}

VornMUITerrainExport::~VornMUITerrainExport()
{
    // Done in the destructor body, while the frame and the hidden rows still exist as members.
    ExportDialogRows::Dismantle(hiddenTextureRows, frame);
}

// Gives height over width, the inverse of what the area reports: a ratio of 2 becomes 0.5 before
// UsableAspect checks it, and 128 samples across then go with 64 down. Without an area the shape
// counts as square.
double VornMUITerrainExport::AspectOf(const HelperObject* area)
{
    if (area == nullptr)
        return 1.0;
    return ExportDialogRules::UsableAspect(1.0 / area->WidthHeightRatio());
}

bool VornMUITerrainExport::BuildContents(wxWindow* parent, int id, wxString title, wxString iconImage,
                                         wxPoint position)
{
    const bool made =
        frame.Build(*this, parent, id, title, iconImage, position, DefaultSize, "mui_dialog_export_states.sts");
    AddRows();
    frame.Finish(this);
    // Until this is set, OnUpdate returns at once, so the SetValue calls in AddRows cannot work on
    // half-made rows. It stays false when the frame could not be made.
    built = made;
    textureSwitch->SetValue(0);
    // Settles the rows once by hand, after the texture switch has been turned off, so that the
    // texture rows match it from the start.
    OnUpdate(static_cast<unsigned>(-1), nullptr, nullptr);
    return made;
}

void VornMUITerrainExport::AddRows()
{
    VornMainMUITreeControl* panel = frame.GetTreePanel();
    fileName = ExportDialogRows::NewFileRow("File Name", GetExportFileInfo());
    resolution = ExportDialogRows::NewResolutionRow("Sample Resolution");
    options = ExportDialogRows::NewOptionsRow();
    aspectSwitch = ExportDialogRows::NewSwitch("Preserve Aspect Ratio?");
    textureSwitch = ExportDialogRows::NewSwitch("Write Texture File?");
    textureName = ExportDialogRows::NewFileRow("Texture File Name", GetTextureFileInfo());
    textureResolution = ExportDialogRows::NewResolutionRow("Texture File Resolution");
    textureAspectSwitch = ExportDialogRows::NewSwitch("Preserve Aspect Ratio?");
    // The casts give the braced list one common pointer type, which the loop needs; the order in
    // the list is the order in the panel.
    for (VornMUIControl* row : {static_cast<VornMUIControl*>(fileName), static_cast<VornMUIControl*>(resolution),
                                static_cast<VornMUIControl*>(options), static_cast<VornMUIControl*>(aspectSwitch)})
        AddToEnd(panel, row);
    ExportDialogRows::AddSeparator(panel);
    for (VornMUIControl* row :
         {static_cast<VornMUIControl*>(textureSwitch), static_cast<VornMUIControl*>(textureName),
          static_cast<VornMUIControl*>(textureResolution), static_cast<VornMUIControl*>(textureAspectSwitch)})
        AddToEnd(panel, row);
    AddToEnd(panel, new VornTerminatorControl());
    static_cast<VornStringVal*>(fileName)->SetValue(std::string());
    ExportDialogRows::Show(resolution, Vec2d(Start, Start * aspect));
    aspectSwitch->SetValue(1);
    textureSwitch->SetValue(1);
    static_cast<VornStringVal*>(textureName)->SetValue(std::string());
    ExportDialogRows::Show(textureResolution, Vec2d(Start, Start * aspect));
    textureAspectSwitch->SetValue(1);
    // Read back from the rows, so that the first update compares with what the boxes hold and not
    // with the computed numbers.
    lastResolution = ExportDialogRows::ValueOf(resolution);
    lastTextureResolution = ExportDialogRows::ValueOf(textureResolution);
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
    // The two-letter extension is listed with its dot, which makes it three characters long like
    // the other keys.
    return ExportDialogRules::CodeOfName(name, {{"png", R::Png},
                                                {"dxf", R::Dxf},
                                                {"obj", R::Obj},
                                                {"dem", R::Dem},
                                                {"lwo", R::Lightwave},
                                                {"wrl", R::Vrml},
                                                {".bt", R::Bt},
                                                {"ter", R::Terragen},
                                                {"pgm", R::Pgm},
                                                {"3ds", R::ThreeDs}});
}

// Accepts whatever the image library can write instead of a fixed list. All those types share one
// code, and the request carries only the file name. A name without an ending gives -1, as does an
// unknown one.
int VornMUITerrainExport::TextureFormatOfName(const std::string& name)
{
    const std::string ending = ExportDialogRules::EndingOf(name);
    std::vector<VornFileType> types;
    GetUtilImageWriteTypes(types);
    return !ending.empty() && ContainsExtention(types, ending) ? TerrainExportRequest::TextureImage : -1;
}

// The position in a list is the option number used by LimitResolution and the request: for
// Lightwave, 0 is the entry with the smaller limit. Reordering the texts would change what a
// selection means.
EnumStringParser VornMUITerrainExport::FormatOptions(int format)
{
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

// Changes the value in place to fit the format. Terragen gets a square of a fixed size, Lightwave
// and 3DS get a limit on the total number of samples, and other formats are left alone.
void VornMUITerrainExport::LimitResolution(Vec2d& value, int format, int option)
{
    if (format == TerrainExportRequest::Terragen)
    {
        // Terragen sizes are 2^m + 1, chosen from x alone.
        static const double steps[][2] = {{193.0, 129.0}, {385.0, 257.0}, {769.0, 513.0}, {1537.0, 1025.0},
                                          {2050.0, 2049.0}};
        // Used when x is 2050 or more and so no step matches.
        double size = 4097.0;
        // The first match wins, so the steps must stay in ascending order. An x of 192 gives 129
        // and an x of 200 gives 257. A size from the table maps to itself, so repeated updates
        // leave it unchanged.
        for (const auto& step : steps)
            if (value.x < step[0])
            {
                size = step[1];
                break;
            }
        // Overwrites y too, even when the aspect ratio is to be preserved.
        value = Vec2d(size);
        return;
    }
    double total = 0.0;
    if (format == TerrainExportRequest::Lightwave)
        total = option == 0 ? 65536.0 : 16777216.0;
    else if (format == TerrainExportRequest::ThreeDs)
        total = 32768.0;
    if (total > 0.0 && value.x * value.y > total)
    {
        // The square root shares the reduction between both sides and so keeps their proportion.
        // For 3DS, 512 by 256 is 131072 samples, four times the limit; k is 0.5 and the result is
        // 256 by 128, exactly 32768.
        const double k = std::sqrt(total / (value.x * value.y));
        ExtremeHelper::ClampValue(Vec2d(2.0), Vec2d(k * value.x, k * value.y), value);
    }
}

// Serves both resolutions, each with its own last value and its own switch. With the switch off
// the two boxes are independent and only the general clamp applies.
Vec2d VornMUITerrainExport::Proportioned(const Vec2d& value, const Vec2d& last, MUITreeCheckBox* keep) const
{
    const Vec2d coupled =
        ExportDialogRows::IsOn(keep) ? ExportDialogRules::ProportionalCoupled(value, last, aspect) : value;
    return ExportDialogRules::Clamped(coupled);
}

void VornMUITerrainExport::OnUpdate(unsigned, VornControl*, VornControlHint*)
{
    if (!built)
        return;
    // Comes before the selection is read, because an option number belongs to the list of the
    // current format.
    ExportDialogRows::FollowFormat(options, formatCode, FormatOfName(ExportDialogRows::TextOf(fileName)),
                                   &FormatOptions);
    const int option = ExportDialogRows::Selection(options);
    // The rule still sees the previous lastResolution, which Settle replaces only afterwards. The
    // format's limit comes after the proportions, so a Terragen size stays square whatever the
    // aspect switch says.
    ExportDialogRows::Settle(resolution, lastResolution, [this, option](const Vec2d& value) {
        Vec2d samples = Proportioned(value, lastResolution, aspectSwitch);
        if (formatCode != -1)
            LimitResolution(samples, formatCode, option);
        return samples;
    });
    // No format limit here: the texture is an image of its own, not part of the export format.
    ExportDialogRows::Settle(textureResolution, lastTextureResolution, [this](const Vec2d& value) {
        return Proportioned(value, lastTextureResolution, textureAspectSwitch);
    });
    hiddenTextureRows.Follow(frame.GetTreePanel(), ExportDialogRows::IsOn(textureSwitch));
}

bool VornMUITerrainExport::CanOk()
{
    if (!built)
        return false;
    return ExportDialogRows::AcceptRows(fileName, textureSwitch, textureName, &FormatOfName, &TextureFormatOfName);
}

// Takes everything from the rows as they stand, including the format, which is worked out from the
// name again. The texture fields are filled only when a texture is wanted and otherwise keep their
// defaults.
TerrainExportRequest VornMUITerrainExport::MakeRequest()
{
    TerrainExportRequest request;
    request.area = area;
    request.fileName = ExportDialogRows::TextOf(fileName);
    request.format = FormatOfName(request.fileName);
    request.option = ExportDialogRows::Selection(options, &request.optionTexts);
    request.resolution = ExportDialogRules::WholeSamples(ExportDialogRows::ValueOf(resolution));
    request.preserveAspect = ExportDialogRows::IsOn(aspectSwitch);
    request.writeTexture = ExportDialogRows::IsOn(textureSwitch);
    if (request.writeTexture)
    {
        request.textureName = ExportDialogRows::TextOf(textureName);
        request.textureResolution = ExportDialogRules::WholeSamples(ExportDialogRows::ValueOf(textureResolution));
        request.texturePreserveAspect = ExportDialogRows::IsOn(textureAspectSwitch);
    }
    return request;
}

void VornMUITerrainExport::OnOk()
{
    if (!built)
        return;
    const TerrainExportRequest request = MakeRequest();
    // The request is a local captured by reference, so the export must finish using it before this
    // method returns.
    ExportDialogRules::RunExport([&request](std::string& error) { return TerrainExporter::Export(request, error); });
}
